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

int main(int argc, char** argv) {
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
