// Twips, colours and fonts of the model as Qt takes them.
#include "gui/Look.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

namespace tolvern {

namespace {

// The original's fonts and the installed fonts closest to each, best first: a face of Arial's widths
// (Liberation Sans, Arimo), else DejaVu Sans Condensed, which is about as wide and keeps wrapped lines
// as close together as the originals.
struct FontChoice {
    const char* original;
    QStringList candidates;
};
const FontChoice FontChoices[] = {
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"}},
    {"Tahoma", {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"}},
    {"MS Sans Serif", {"DejaVu Sans Condensed", "Liberation Sans", "Arimo", "DejaVu Sans"}},
};
const QStringList OtherFonts = {"Liberation Sans", "Arimo", "DejaVu Sans"};

// The installed families by their plain names (Qt adds " [foundry]" where two foundries give one name).
QStringList InstalledFamilies() {
    QStringList names;
    for (QString family : QFontDatabase::families()) {
        if (const auto foundry = family.indexOf(QLatin1String(" [")); foundry > 0) family.truncate(foundry);
        names.append(family);
    }
    return names;
}

QString InstalledFamily(const std::string& original) {
    static std::map<std::string, QString> chosen;
    if (auto it = chosen.find(original); it != chosen.end()) return it->second;
    static const QStringList installed = InstalledFamilies();
    const QStringList* candidates = &OtherFonts;
    for (const FontChoice& choice : FontChoices)
        if (QString::fromStdString(original).compare(QLatin1String(choice.original), Qt::CaseInsensitive) == 0)
            candidates = &choice.candidates;
    QString family = QStringLiteral("Sans Serif");
    for (const QString& candidate : *candidates)
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            family = candidate;
            break;
        }
    chosen.emplace(original, family);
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
    QFont font(InstalledFamily(f.name));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

} // namespace tolvern
