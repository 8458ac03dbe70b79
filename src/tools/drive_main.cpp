// tolvern-drive [--folder DIR] [SCRIPT]: plays a script of user actions against the headless program over
// the program folder DIR (default: the folder of this executable), from SCRIPT or standard input.
#include "tools/Driver.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path folder;
    const char* scriptFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else if (scriptFile == nullptr && !arg.starts_with("--")) {
            scriptFile = argv[i];
        } else {
            std::cerr << "usage: tolvern-drive [--folder DIR] [SCRIPT]\n";
            return 2;
        }
    }
    // A folder mistyped would otherwise run the script over nothing, every line failing on the missing data.
    std::error_code error;
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        std::cerr << "tolvern-drive: there is no program folder " << folder.string() << "\n";
        return 2;
    }
    try {
        if (folder.empty()) folder = fs::read_symlink("/proc/self/exe").parent_path();
        tolvern::Driver driver(folder, std::cout);
        if (scriptFile == nullptr) return driver.run(std::cin);
        std::ifstream script(scriptFile);
        if (!script) {
            std::cerr << "tolvern-drive: cannot read " << scriptFile << "\n";
            return 2;
        }
        return driver.run(script);
    } catch (const std::exception& e) {
        std::cerr << "tolvern-drive: " << e.what() << "\n";
        return 1;
    }
}
