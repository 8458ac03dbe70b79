// The safe save of a whole file, as a desktop program makes it: the new contents go into a file of their
// own beside the target and take its place only once they are whole on the disk, so a failed save, a full
// disk or a killed program leaves the previous file as it was.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvern {

// Why a save failed: what() is the step and its cause as the end of a sentence ("the new file could not
// be written (File too large)."), `error` the system's error number.
struct SaveFailure : std::runtime_error {
    SaveFailure(const std::string& why, int errorNumber) : std::runtime_error(why), error(errorNumber) {}
    int error;
};

// Writes `bytes` as the file `target` with the old file's permissions. A symbolic link stays a link: the
// file it points to is replaced, and a name that leads nowhere a file could stand (a loop of links) is
// refused with the system's cause; a device or a pipe is written as it is, never waited on: a pipe that no
// program reads, or that takes no more, fails the save. A file nobody may write, or the
// user saving may not, is read-only and not replaced. Temporary files that earlier saves into the same
// folder left behind when their program was killed are removed, whatever file they were saving. Throws
// SaveFailure.
void SaveWhole(const std::filesystem::path& target, std::string_view bytes);

} // namespace tolvern
