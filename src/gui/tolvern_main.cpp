// Tolvern: the program over the folder of its executable, shown through the Qt view.
#include "app/Tolvern.h"
#include "gui/QtMessageBoxes.h"
#include "gui/View.h"
#include "platform/Desktop.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <QApplication>

#include <clocale>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

// Qt ends the process with a plugin message of its own when it finds no display to open; the user is told
// instead what the program needs and what runs without one. A platform named on purpose (offscreen, a
// display of the user's own) is left to Qt.
bool NoDesktopSession(int argc, char** argv) {
#ifdef __linux__
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "-platform" || std::string_view(argv[i]) == "--platform") return false;
    return true;
#else
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (NoDesktopSession(argc, argv)) {
        // The programs named as the user started this one, so that the line can be typed as it stands.
        const std::filesystem::path self(argc > 0 ? argv[0] : "tolvern");
        std::cerr << "tolvern: the program needs a desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "without one, play a script with "
                  << (self.parent_path() / "tolvern-drive").string() << " or start it on a virtual display: xvfb-run "
                  << self.string() << "\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt takes the desktop's locale for the C library; the program reads and writes numbers with a point,
    // as its files and database hold them, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    // The program ends when it says so (End, or its last form unloaded), not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    tolvern::QtMessageBoxes messages;
    tolvern::SystemDesktop desktop;
    tolvern::Program program(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()), messages,
                             desktop);
    tolvern::RegisterTolvern(program);
    tolvern::View view(program);
    view.act([&program] { tolvern::StartProgram(program); });
    if (program.ended() || program.forms.loaded().empty()) return 0;
    return QApplication::exec();
}
