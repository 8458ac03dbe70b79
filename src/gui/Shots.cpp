// tolvern-shots' application and the pictures of its windows.
#include "gui/Shots.h"

#include "gui/FormWindow.h"
#include "gui/View.h"
#include "platform/Form.h"

#include <QApplication>
#include <QPixmap>

#include <clocale>
#include <iostream>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

fs::path PathOf(const QString& s) {
    return fs::path(s.toStdU16String());
}

// Qt reads the platform as the application starts.
int& OnOffscreen(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
}

} // namespace

ShotsApplication::ShotsApplication(int& argc, char** argv)
    : app_(std::make_unique<QApplication>(OnOffscreen(argc), argv)) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt takes the desktop's locale for the C library; the program reads and writes numbers with a point,
    // as its files and database hold them, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
}

ShotsApplication::~ShotsApplication() = default;

std::vector<fs::path> ShotsApplication::arguments() const {
    std::vector<fs::path> paths;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const QString& arg : args)
        paths.push_back(PathOf(arg));
    return paths;
}

fs::path ShotsApplication::folder() const {
    return PathOf(QCoreApplication::applicationDirPath());
}

ShotsView::ShotsView(Program& program) : view_(std::make_unique<View>(program)) {}

ShotsView::~ShotsView() = default;

void ShotsView::write(const fs::path& out) const {
    view_->flush();
    QCoreApplication::processEvents();

    std::error_code ec;
    fs::create_directories(out, ec);
    for (FormWindow* window : view_->windows()) {
        if (window->isHidden() || window->form() == nullptr) continue;
        const fs::path file = out / (window->form()->name() + ".png");
        if (!window->grab().save(QString::fromStdU16String(file.u16string()), "PNG"))
            std::cerr << "tolvern-shots: cannot write " << file.string() << "\n";
    }
}

} // namespace tolvern
