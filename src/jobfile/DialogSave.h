// The selection-file dialog: the one window through which a job is saved to a ".TLV" file or opened from
// one. It checks the name, builds the path, hands it to the writer or reader of the job's unit line and,
// after an open, shows that line's Choice of Units or Engineering screen.
#pragma once

#include "platform/Form.h"

#include <filesystem>
#include <string>

namespace tolvern {

class Program;

class DialogSave : public Form {
public:
    explicit DialogSave(Program& p);

    // The dialog shown ready for a name to save the job as, or to open: in `folder` where that is a folder, its
    // captions and its OK button saying which, the keyboard in the name box and a name kept from the last time
    // selected, so that typing takes its place.
    void openToSave(const std::filesystem::path& folder);
    void openToOpen(const std::filesystem::path& folder);

private:
    void openTo(const std::filesystem::path& folder, const char* okCaption, const char* caption);
    void OKButton_Click();
    void saveSelection();
    void openSelection();
    void refuseName(const std::string& message);
    std::filesystem::path fullPath(const std::string& name) const;
    Program& p_;
};

// The folder the dialog shows until the start-folder file names one: the user's documents folder
// ($HOME/Documents, else $HOME, else the current folder).
std::filesystem::path DocumentsFolder();

// The dialog's messages.
inline constexpr const char* NoSaveNameMessage = "You must enter a filename before saving!";
inline constexpr const char* NoOpenNameMessage = "You must enter a filename to retrieve!";
inline constexpr const char* NoUnitTypeMessage = "You must make a Unit Type selection before saving a job!";
inline const std::string CannotSaveLineMessage = "The selection was not saved: this program cannot save ";
inline constexpr const char* InvalidFileMessage = "Save file is invalid. Please select a valid .TLV file.";
inline constexpr const char* FolderInNameMessage =
    "A file name cannot hold a folder. Please choose the folder in the folder list and type the name alone.";
inline constexpr const char* LeadingDotMessage =
    "A file name cannot begin with a dot: the file list never shows such a file. Please type a name without a dot "
    "at its start.";
// A name, with its extension, longer than the folder's names may be (`most` bytes).
std::string NameTooLongMessage(const std::string& name, std::size_t most);

} // namespace tolvern
