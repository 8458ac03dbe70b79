// tolvern-shots [--folder DIR] OUTDIR [SCRIPT]: plays a tolvern-drive script (standard input when none is
// given) with the Qt view attached, then writes every visible window to OUTDIR/<form name>.png. Runs on
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; its exit code is the driver's.
#include "gui/Shots.h"
#include "tools/Driver.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: tolvern-shots [--folder DIR] OUTDIR [SCRIPT]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const tolvern::ShotsApplication app(argc, argv);
    std::vector<fs::path> args = app.arguments();
    fs::path folder = app.folder();
    if (args.size() >= 2 && args.front() == "--folder") {
        folder = args.at(1);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || args.size() > 2) return Usage();
    const fs::path out = args.at(0);

    std::unique_ptr<tolvern::Driver> made;
    try {
        made = std::make_unique<tolvern::Driver>(folder, std::cout);
    } catch (const std::invalid_argument& refusal) {
        // A unit line refused as it registers: the program cannot be built, so there is nothing to show.
        std::cerr << "tolvern-shots: " << refusal.what() << "\n";
        return 1;
    }
    tolvern::Driver& driver = *made;
    const tolvern::ShotsView view(driver.program());
    int code = 0;
    if (args.size() == 2) {
        std::ifstream script(args.at(1));
        if (!script) {
            std::cerr << "tolvern-shots: cannot read " << args.at(1).string() << "\n";
            return 2;
        }
        code = driver.run(script);
    } else {
        code = driver.run(std::cin);
    }
    view.write(out);
    return code;
}
