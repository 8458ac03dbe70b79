// The currency sentence and the important-notes text of the documents.
#include "documents/ImportantNotes.h"

#include "platform/PlainFile.h"
#include "platform/Windows1252.h"
#include "program/Program.h"

#include <sstream>

namespace tolvern {

namespace {
constexpr int MostLines = 100;
const char* const EndLine = "END OF TEXT";
} // namespace

std::string CurrencySentence(const Program& p) {
    return p.CanMult == 1 ? "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant."
                          : "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant.";
}

std::filesystem::path ImportantNotesText(const Program& p) {
    return p.dataFolder() / "TOLVERN-QN-OP.TXT";
}

std::optional<std::vector<std::string>> ImportantNotesLines(const Program& p) {
    std::string bytes;
    try {
        bytes = ReadPlainFile(ImportantNotesText(p), LargestProgramText, "an important-notes text");
    } catch (const FileNotRead&) {
        return std::nullopt;
    }
    // The installation may keep the file as the older program wrote it, in Windows-1252 with CR LF.
    std::istringstream text(TextFileText(bytes));
    std::vector<std::string> lines;
    std::string line;
    for (int n = 0; n < MostLines && std::getline(text, line); ++n) {
        if (line.ends_with('\r')) line.pop_back();
        if (line == EndLine) break;
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> AppendImportantNotesText(const Program& p, std::string text) {
    const auto lines = ImportantNotesLines(p);
    if (!lines) return std::nullopt;
    for (const std::string& line : *lines)
        text += line.empty() ? "\r\n\r\n" : line;
    return text;
}

} // namespace tolvern
