// A copy of the built program folder's data of a benchmark's own, for the benchmarks that write into the
// program folder (documents, selection files, the customer database); it is removed when done.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace tolvern {

struct ProgramFolderCopy {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tolvern-bench-" + std::to_string(std::random_device{}()));
    ProgramFolderCopy() {
        std::filesystem::create_directories(path);
        std::filesystem::copy(std::filesystem::path(TOLVERN_PROGRAM_FOLDER) / "data", path / "data",
                              std::filesystem::copy_options::recursive);
    }
    ProgramFolderCopy(const ProgramFolderCopy&) = delete;
    ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;
    ~ProgramFolderCopy() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

} // namespace tolvern
