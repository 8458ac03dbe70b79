// Twips, colours and fonts of the model as Qt takes them.
#include "gui/Look.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tolvern {

namespace {

// The installed fonts closest to the original's Arial, Tahoma and MS Sans Serif, best first: a face of
// Arial's widths (Liberation Sans, Arimo) for all three. At the screens' sizes Tahoma sets its captions
// about as wide as Arial does, and the screens' controls are that tight: DejaVu Sans Condensed, a little
// wider in bold, would push a dozen captions past their controls. Liberation Sans also keeps lines as
// close together as the originals (at most 1.2 em), so a label two lines high shows both lines whole.
const QStringList SansFonts = {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"};

QString InstalledFamily() {
    static const QString family = [] {
        QStringList installed;
        for (QString name : QFontDatabase::families()) {
            // Qt adds " [foundry]" where two foundries give one name.
            if (const auto foundry = name.indexOf(QLatin1String(" [")); foundry > 0) name.truncate(foundry);
            installed.append(name);
        }
        for (const QString& candidate : SansFonts)
            if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
        return QStringLiteral("Sans Serif");
    }();
    return family;
}

} // namespace

int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(TwipsPerPixel)));
}

int Twips(int pixels) {
    return pixels * TwipsPerPixel;
}

QColor ToQColor(Color c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont ToQFont(const Font& f) {
    QFont font(InstalledFamily());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

} // namespace tolvern
