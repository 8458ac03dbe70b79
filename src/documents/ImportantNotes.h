// The closing texts every document shares: the sentence that names the currency of the prices, and the
// installation's important-notes text, read by its line rules.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tolvern {

class Program;

// The U.S.-dollar sentence when CanMult is exactly 1, else the Canadian-dollar one.
std::string CurrencySentence(const Program& p);

// The important-notes text file in the program's data folder.
std::filesystem::path ImportantNotesText(const Program& p);

// The lines of the important-notes text as the documents take them: at most 100 lines are read, the line
// "END OF TEXT" ends the text and is not taken, an empty line is a paragraph break. Nothing when the file
// cannot be read: the document is then made without them and says so.
std::optional<std::vector<std::string>> ImportantNotesLines(const Program& p);

// `text` followed by the important notes as one text: an empty line gives CR LF CR LF, every other line is
// appended as it stands, with nothing between it and the text before. Nothing when the file cannot be read.
std::optional<std::string> AppendImportantNotesText(const Program& p, std::string text);

} // namespace tolvern
