// The currency sentence and the important-notes text of the documents.
#include "documents/ImportantNotes.h"

#include "platform/PlainFile.h"
#include "platform/Windows1252.h"
#include "program/Program.h"

#include <sstream>

namespace tolvern {

namespace {
// Empty lines count too, and whatever follows the hundredth line is dropped without a word in
// `unread`.
constexpr int MostLines = 100;
// Compared with the whole line, so a blank after it or another case makes the line an ordinary
// note.
const char* const EndLine = "END OF TEXT";
} // namespace

std::string CurrencySentence(const Program& p) {
    return p.CanMult == 1 ? "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant."
                          : "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant.";
}

std::filesystem::path ImportantNotesText(const Program& p) {
    return p.dataFolder() / "TOLVERN-QN-OP.TXT";
}

ImportantNotes ReadImportantNotes(const Program& p) {
    const std::filesystem::path file = ImportantNotesText(p);
    std::string bytes;
    try {
        bytes = ReadPlainFile(file, LargestProgramText, "an important-notes text");
    } catch (const FileNotRead& e) {
        // A failed read leaves here as a value, with no lines and the cause in `unread`, so the
        // caller can still make its document.
        return {{}, "The important notes file " + file.string() + " could not be read: " + e.what() + "."};
    }
    // The installation may keep the file as the older program wrote it, in Windows-1252 with CR LF.
    std::istringstream text(TextFileText(bytes));
    ImportantNotes notes;
    std::string line;
    for (int n = 0; n < MostLines && std::getline(text, line); ++n) {
        // getline stops at LF and keeps a CR before it; left there, it would hide the end line and
        // make an empty line look filled.
        if (line.ends_with('\r')) line.pop_back();
        if (line == EndLine) break;
        notes.lines.push_back(line);
    }
    return notes;
}

std::string AppendImportantNotesText(std::string text, const std::vector<std::string>& lines) {
    // The lines "a", "" and "b" give "a", CR LF CR LF, "b", while "a" and "b" give "ab": a blank
    // between two lines must stand in the file itself.
    for (const std::string& line : lines)
        text += line.empty() ? "\r\n\r\n" : line;
    return text;
}

} // namespace tolvern
