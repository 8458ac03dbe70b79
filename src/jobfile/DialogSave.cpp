#include "jobfile/DialogSave.h"

#include "jobfile/SelectionFile.h"
#include "platform/PlainFile.h"
#include "platform/Windows1252.h"
#include "program/Program.h"
#include "shell/DialogFrame.h"
#include "shell/Palette.h"
#include "shell/ShowScreen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

constexpr Color Grey = palette::Grey;
constexpr Color Blue = palette::Blue;

bool KnownLayout(const std::string& tag) {
    return tag == LayoutNew || tag == LayoutV2;
}

// The name is joined to the folder of the folder list, so it may not lead anywhere else: no separator,
// and no drive of its own (where names have drives, "C:job" would leave the folder).
bool HoldsFolder(const std::string& name) {
    return name.find_first_of(std::string("/\\\0", 3)) != std::string::npos || fs::path(name).has_root_name();
}

// A name that begins with a dot (".x", "..") would be saved as a hidden file (".x.TLV", "...TLV") that the file
// list never shows, so the user would find no trace of the save.
bool BeginsWithDot(const std::string& name) {
    return name.starts_with('.');
}

struct Header {
    std::string unitType, tag;
    int withoutValue = 0; // the first of lines 1 and 2 that holds no value between double quotes, 0: none
};

// The values of lines 1 and 2 of the file. A file that ends before them throws, naming the file and the
// missing line.
Header ReadHeaderLines(const fs::path& file) {
    SelectionFileReader reader(file);
    Header h;
    try {
        h.unitType = reader.ReadValue();
        h.tag = reader.ReadValue();
    } catch (const SelectionFileError&) {
        if (reader.lineNumber() > reader.lineCount()) throw;
        h.withoutValue = reader.lineNumber();
    }
    return h;
}

// How the file's first bytes say it was written by another program: a byte-order mark, or lines ended by
// a carriage return or a line feed alone. Nothing when its lines end as a selection file's do, or when it
// cannot be read: its reader then says why.
std::optional<std::string> FramingFault(const fs::path& file) {
    std::string start;
    try {
        start = ReadPlainFile(file, LargestSelectionFile, "a selection file");
    } catch (const FileNotRead&) {
        return std::nullopt;
    }
    start.resize(std::min<std::size_t>(start.size(), 4096));
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (start.starts_with(mark)) return "begins with a byte-order mark, which a selection file never holds";
    const auto end = start.find_first_of("\r\n");
    if (end == std::string::npos) return std::nullopt;
    if (start[end] == '\n')
        return "ends its lines with a line feed alone, where a selection file ends them with a carriage return and "
               "a line feed";
    if (end + 1 < start.size() && start[end + 1] != '\n')
        return "ends its lines with a carriage return alone, where a selection file ends them with a carriage "
               "return and a line feed";
    return std::nullopt;
}

// What is wrong with lines 1 and 2 for this program; nothing when they name a line it opens and a layout
// of its files.
std::optional<std::string> HeaderFault(const Program& p, const Header& header) {
    if (header.withoutValue != 0)
        return "holds no value between double quotes on line " + std::to_string(header.withoutValue);
    const UnitLine* line = p.line(header.unitType);
    if (line == nullptr)
        return "names \"" + QuotedValue(header.unitType) + "\" on line 1, which is no unit line of this program";
    if (!line->open) return "is a selection of the " + header.unitType + " line, which this program cannot open";
    if (!KnownLayout(header.tag))
        return "holds \"" + QuotedValue(header.tag) + "\" on line 2, which is no layout of a selection file";
    return std::nullopt;
}

std::string FailureText(const fs::path& file, const std::exception& e, const char* doing) {
    if (const auto* refusal = dynamic_cast<const SelectionFileError*>(&e)) return refusal->text();
    return "The selection file \"" + file.string() + "\" " + doing + ": " + e.what();
}

} // namespace

std::string NameTooLongMessage(const std::string& name, std::size_t most) {
    return "A file name cannot be longer than this folder holds: its names take at most " + std::to_string(most) +
           " bytes, and this one takes " + std::to_string(name.size()) + " with its extension \"" +
           name.substr(name.size() - 4) +
           "\" (a letter from A to Z, a digit or a blank takes one byte, an accented letter two, most other "
           "characters three or four). Please type a shorter name.";
}

fs::path DocumentsFolder() {
    std::error_code ec;
    for (const char* variable : {"HOME", "USERPROFILE"}) {
        const char* home = std::getenv(variable);
        if (home == nullptr || *home == '\0') continue;
        if (fs::is_directory(fs::path(home) / "Documents", ec)) return fs::path(home) / "Documents";
        if (fs::is_directory(home, ec)) return home;
    }
    return fs::current_path(ec);
}

DialogSave::DialogSave(Program& p) : Form("DialogSave"), p_(p) {
    setCaption("Save Selection");
    borderStyle = 3;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    centred = true;
    SetInsideSize(*this, 6135, 3930);
    setBackColor(Grey);

    DriveList& drive = add<DriveList>("Drive1");
    drive.move(240, 225, 2130, 315);
    DirList& dir = add<DirList>("Dir1");
    dir.move(210, 660, 2115, 2340);
    FileList& files = add<FileList>("File1");
    files.move(2415, 210, 2115, 2820);
    // The save rule accepts both spellings of the extension, and this file system tells them apart.
    files.setPattern("*.TLV;*.tlv");

    Label& label = add<Label>("Label1");
    label.move(285, 3360, 1200, 405);
    label.setCaption("Filename:");
    label.setFont(palette::SansSerif(12));
    label.setForeColor(Blue);
    label.transparent = true;

    TextBox& name = add<TextBox>("txtFileName");
    name.move(1695, 3345, 4245, 405);
    name.setFont(palette::SansSerif(9.75));

    CommandButton& ok = add<CommandButton>("OKButton");
    ok.move(4695, 120, 1215, 375);
    ok.setCaption("OK");
    CommandButton& cancel = add<CommandButton>("CancelButton");
    cancel.move(4680, 600, 1215, 375);
    cancel.setCaption("Cancel");
    cancel.cancel = true; // Escape closes the dialog as Cancel does
    // The buttons stand first at the upper right, and Tab goes from the name box round to OK, then Cancel. The
    // menu items that show the dialog put the keyboard in the name box.
    setTabIndex(ok, 0);
    setTabIndex(cancel, 1);

    // Keeping the three lists in step: the drive moves the folder list, the folder list the file list.
    drive.Change += [&drive, &dir, &files] {
        try {
            dir.setPath(drive.drive());
            files.setPath(dir.path());
        } catch (const std::runtime_error&) {
            // A drive that is not ready: back to the drive of the folder shown, without a word.
            drive.setDrive(fs::path(dir.path()).root_path().string());
        }
    };
    dir.Change += [&dir, &files] { files.setPath(dir.path()); };
    files.DblClick += [&files, &name] { name.setText(files.fileName()); };
    // Enter moves on to the OK button; it neither saves nor opens by itself.
    name.KeyPress += [&ok](int& key) {
        if (key != KeyEnter) return;
        key = 0;
        ok.setFocus();
    };
    ok.Click += [this] { OKButton_Click(); };
    cancel.Click += [this] { p_.forms.unload(Form::name()); };

    dir.setPath(DocumentsFolder().string());
}

void DialogSave::openToSave(const fs::path& folder) {
    openTo(folder, "Save", "Save Selection");
}

void DialogSave::openToOpen(const fs::path& folder) {
    openTo(folder, "Open", "Open Selection");
}

void DialogSave::openTo(const fs::path& folder, const char* okCaption, const char* caption) {
    std::error_code error;
    if (!folder.empty() && fs::is_directory(folder, error)) dirList("Dir1").setPath(folder.lexically_normal().string());
    show();
    button("OKButton").setCaption(okCaption);
    setCaption(caption);
    TextBox& name = textBox("txtFileName");
    name.setFocus();
    name.setSelStart(0);
    name.setSelLength(static_cast<int>(name.text().size()));
}

// A name the dialog cannot take: the message, then the keyboard in the name box, where the user mends it.
void DialogSave::refuseName(const std::string& message) {
    p_.MsgBox(message);
    textBox("txtFileName").setFocus();
}

fs::path DialogSave::fullPath(const std::string& name) const {
    return fs::path(dirList("Dir1").path()) / name;
}

// The caption of the OK button decides: exactly "Save" saves, anything else opens.
void DialogSave::OKButton_Click() {
    if (button("OKButton").caption() == "Save")
        saveSelection();
    else
        openSelection();
}

void DialogSave::saveSelection() {
    TextBox& box = textBox("txtFileName");
    std::string name = box.text();
    if (name.empty()) {
        refuseName(NoSaveNameMessage);
        return;
    }
    if (HoldsFolder(name)) {
        refuseName(FolderInNameMessage);
        return;
    }
    if (BeginsWithDot(name)) {
        refuseName(LeadingDotMessage);
        return;
    }
    // Characters, not bytes: a name with accented letters counts each letter once.
    if (CharacterCount(name) < 5) name += ".TLV";
    const std::string extension = name.substr(name.size() - 4);
    if (extension != ".TLV" && extension != ".tlv") name += ".TLV";
    // Judged while the dialog stands: a save that failed for the name's length would come after the dialog
    // is gone, and the typed name with it. The file system counts the name's bytes, not its characters.
    if (const auto most = NameLengthLimit(dirList("Dir1").path()); most && name.size() > *most) {
        refuseName(NameTooLongMessage(name, *most));
        return;
    }
    box.setText(name);
    const fs::path path = fullPath(name);
    hide();

    if (p_.UnitType.empty()) {
        p_.MsgBox(NoUnitTypeMessage);
        return;
    }
    const UnitLine* line = p_.line(p_.UnitType);
    if (line == nullptr || !line->save) {
        // Saying nothing would let the user believe the job was kept.
        p_.MsgBox(CannotSaveLineMessage + p_.UnitType + " selections.");
        return;
    }
    std::error_code ec;
    // Only a file saved there before can be left unchanged: a folder of that name is no earlier file.
    const bool existed = fs::is_regular_file(path, ec);
    try {
        line->save(path);
        // The folder list shows the same folder when the dialog comes back, so only a fresh look at the
        // folder puts the new file into the file list.
        fileList("File1").refresh();
    } catch (const ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        p_.MsgBox(FailureText(path, e, "could not be saved") +
                  (existed ? " The file saved there before is unchanged." : ""));
    }
}

void DialogSave::openSelection() {
    const std::string name = textBox("txtFileName").text();
    if (name.empty()) {
        refuseName(NoOpenNameMessage);
        return;
    }
    if (HoldsFolder(name)) {
        refuseName(FolderInNameMessage);
        return;
    }
    const fs::path path = fullPath(name);
    Header header;
    try {
        // The reader looks at what the name is before it opens anything: a pipe is never waited on.
        header = ReadHeaderLines(path);
    } catch (const SelectionFileError& e) {
        // No such file, no file at all, or one that cannot be read: the dialog stays, so another name can
        // be chosen, and the keyboard goes back to the name.
        refuseName(e.text());
        return;
    }
    hide();

    // The header is checked before anything changes, so a stray file leaves UnitType as it was.
    std::optional<std::string> fault = FramingFault(path);
    if (!fault) fault = HeaderFault(p_, header);
    if (fault) {
        p_.MsgBox(std::string(InvalidFileMessage) + " The file \"" + path.string() + "\" " + *fault + ".");
        return;
    }
    const UnitLine* line = p_.line(header.unitType);
    const std::string unitType = p_.UnitType;
    p_.UnitType = header.unitType;
    try {
        line->open(path);
    } catch (const ProgramEnded&) {
        throw;
    } catch (const std::exception& e) {
        // The user stays where he was, with the job he had.
        p_.UnitType = unitType;
        p_.MsgBox(FailureText(path, e, "cannot be read"));
        return;
    }
    // An opened file leads to Choice of Units when it held a chosen column, else to Engineering; a check that
    // refuses the job, or no candidate left, leads to Engineering too, the opened job's own screen.
    p_.ScreenNo = p_.SavedModelSlot != 0 ? line->choiceOfUnits : line->engineering;
    if (ShowScreen(p_)) return;
    p_.ScreenNo = line->engineering;
    ShowScreen(p_);
}

} // namespace tolvern
