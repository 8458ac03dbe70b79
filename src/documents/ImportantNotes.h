// The closing texts every document shares: the sentence that names the currency of the prices, and the
// installation's important-notes text, read by its line rules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tolvern {

class Program;

// The U.S.-dollar sentence when CanMult is exactly 1, else the Canadian-dollar one.
std::string CurrencySentence(const Program& p);

// The important-notes text file in the program's data folder.
std::filesystem::path ImportantNotesText(const Program& p);

// The important notes as the documents take them, or why there are none.
struct ImportantNotes {
    // At most 100 lines are read, the line "END OF TEXT" ends the text and is not taken, an empty line is a
    // paragraph break.
    std::vector<std::string> lines;
    // Empty when the file was read; else the sentence naming the file and the cause, as the other files of
    // the program folder are named ("The important notes file ... could not be read: it is a pipe."). The
    // document is then made without the notes and says so.
    std::string unread;
};
ImportantNotes ReadImportantNotes(const Program& p);

// `text` followed by the lines of the notes as one text: an empty line gives CR LF CR LF, every other line
// is appended as it stands, with nothing between it and the text before.
std::string AppendImportantNotesText(std::string text, const std::vector<std::string>& lines);

} // namespace tolvern
