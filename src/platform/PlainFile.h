// Reading a file that someone put beside the program or chose in the dialog, as the program reads every
// such file: only a plain file of a size it can hold is read, and a pipe, a device or a folder of the name
// is named, never waited on or read without end.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvern {

// Why a file was not read: what() is the end of a sentence without its full stop ("it is a pipe", "it is
// far too large to be a selection file", the system's "No such file or directory"), `error` the system's
// error number, 0 where the name holds no plain file or too much.
struct FileNotRead : std::runtime_error {
    FileNotRead(const std::string& why, int errorNumber) : std::runtime_error(why), error(errorNumber) {}
    // Nothing stands at the name: an optional file was simply not put there.
    bool missing() const { return error == ENOENT; }
    int error;
};

// What stands at `path` when it is no plain file, as a message names it ("a folder", "a pipe", "a device",
// "a socket"), a symbolic link followed; nothing for a plain file or where nothing stands.
std::optional<std::string> NoFileKind(const std::filesystem::path& path);

// The limit the folder's file system sets on the length of a name, in bytes (255 on most); nothing where it
// sets none or cannot say.
std::optional<std::size_t> NameLengthLimit(const std::filesystem::path& folder);

// The bytes of the plain file `file`, when it holds at most `largest`; `what` is what such a file is, for
// the refusal of a larger one ("a selection file"). The file is opened without waiting and looked at
// again once open, so a pipe or a device that takes the name meanwhile is refused all the same. Throws
// FileNotRead.
std::string ReadPlainFile(const std::filesystem::path& file, std::uintmax_t largest, std::string_view what);

// The largest text file of the program folder that is read (the settings, the start folder, the
// conditions and the important notes): far beyond any of them, short of a stray file.
inline constexpr std::uintmax_t LargestProgramText = std::uintmax_t{1024} * 1024;

} // namespace tolvern
