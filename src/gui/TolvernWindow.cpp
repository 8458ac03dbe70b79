// tolvern's start on Qt: the platform, the message boxes and the view over the program the registration builds.
#include "gui/TolvernWindow.h"

#include "gui/PlatformStart.h"
#include "gui/QtMessageBoxes.h"
#include "gui/View.h"
#include "platform/Desktop.h"
#include "program/Program.h"
#include "shell/frmSplash.h"

#include <QApplication>

#include <clocale>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace tolvern {

int RunTolvern(int argc, char** argv, void (*registerAll)(Program&)) {
    const std::unique_ptr<QApplication> app = StartPlatform(argc, argv);
    if (!app) return 1;
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Qt takes the desktop's locale for the C library; the program reads and writes numbers with a point,
    // as its files and database hold them, whatever the desktop's language.
    std::setlocale(LC_NUMERIC, "C");
    // The program ends when it says so (End, or its last form unloaded), not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtMessageBoxes messages;
    SystemDesktop desktop;
    Program program(std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()), messages, desktop);
    try {
        registerAll(program);
    } catch (const std::invalid_argument& refusal) {
        // A line the shared screens would serve wrongly (a copied folder with its original's names left in
        // it) stops the start: the one who added it is told which line and why, on the terminal and, where
        // the platform shows windows, in a message box.
        std::cerr << "tolvern: " << refusal.what() << "\n";
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
            messages.show({refusal.what(), MsgIcon::Critical, MsgButtons::OK, "Tolvern Message", 1});
        return 1;
    }
    View view(program);
    view.act([&program] { StartProgram(program); });
    if (program.ended() || program.forms.loaded().empty()) return program.exitCode();
    return QApplication::exec();
}

} // namespace tolvern
