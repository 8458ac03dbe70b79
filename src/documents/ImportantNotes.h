// The important notes every priced document ends with: the sentence naming the currency of the prices and
// the installation's notes file, read line by line.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvern {

class Program;

// A part a document is made without: the text names the file and the cause, as in: The important notes
// "…/TOLVERN-QN-OP.TXT" could not be read: No such file or directory.
struct DocumentPartMissing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "Prices are in U.S. dollars, …" when CanMult is exactly 1, the Canadian sentence for any other value.
std::string CurrencySentence(const Program& p);

// The notes file of the program's data folder.
std::filesystem::path ImportantNotesFile(const Program& p);

// The lines of the notes file up to "END OF TEXT" or its 100th line, without their line ends; an empty line
// stands for a paragraph break. Throws DocumentPartMissing when the file cannot be read.
std::vector<std::string> ReadImportantNotes(const Program& p);

// `text` followed by the notes: each empty line gives CR LF CR LF, every other line is appended as it
// stands, with nothing between it and the text before. Throws DocumentPartMissing as ReadImportantNotes.
std::string AppendImportantNotesText(const Program& p, std::string text);

} // namespace tolvern
