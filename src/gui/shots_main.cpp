// tolvern-shots [--folder DIR] OUTDIR [SCRIPT]: plays a tolvern-drive script (standard input when none is
// given) with the Qt view attached, then writes every visible window to OUTDIR/<form name>.png. Runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; its exit code is the driver's.
#include "gui/FormWindow.h"
#include "gui/View.h"
#include "platform/Form.h"
#include "tools/Driver.h"

#include <QApplication>
#include <QPixmap>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const QString& s) {
    return fs::path(s.toStdU16String());
}

int Usage() {
    std::cerr << "usage: tolvern-shots [--folder DIR] OUTDIR [SCRIPT]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt takes the desktop's locale for the C library; the program reads and writes numbers with a point,
    // as its files and database hold them, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");

    QStringList args = QCoreApplication::arguments().mid(1);
    fs::path folder = PathOf(QCoreApplication::applicationDirPath());
    if (args.size() >= 2 && args.front() == QLatin1String("--folder")) {
        folder = PathOf(args.at(1));
        args = args.mid(2);
    }
    if (args.isEmpty() || args.size() > 2) return Usage();
    const fs::path out = PathOf(args.at(0));

    std::unique_ptr<tolvern::Driver> made;
    try {
        made = std::make_unique<tolvern::Driver>(folder, std::cout);
    } catch (const std::invalid_argument& refusal) {
        // A unit line refused as it registers: the program cannot be built, so there is nothing to show.
        std::cerr << "tolvern-shots: " << refusal.what() << "\n";
        return 1;
    }
    tolvern::Driver& driver = *made;
    tolvern::View view(driver.program());
    int code = 0;
    if (args.size() == 2) {
        std::ifstream script(PathOf(args.at(1)));
        if (!script) {
            std::cerr << "tolvern-shots: cannot read " << args.at(1).toStdString() << "\n";
            return 2;
        }
        code = driver.run(script);
    } else {
        code = driver.run(std::cin);
    }
    view.flush();
    QCoreApplication::processEvents();

    std::error_code ec;
    fs::create_directories(out, ec);
    for (tolvern::FormWindow* window : view.windows()) {
        if (window->isHidden() || window->form() == nullptr) continue;
        const fs::path file = out / (window->form()->name() + ".png");
        if (!window->grab().save(QString::fromStdU16String(file.u16string()), "PNG"))
            std::cerr << "tolvern-shots: cannot write " << file.string() << "\n";
    }
    return code;
}
