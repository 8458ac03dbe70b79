#include "documents/ImportantNotes.h"

#include "platform/Windows1252.h"
#include "program/Program.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tolvern {

namespace {
constexpr int MaxNotesLines = 100;
constexpr const char* EndOfText = "END OF TEXT";
} // namespace

std::string CurrencySentence(const Program& p) {
    return p.CanMult == 1 ? "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant."
                          : "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant.";
}

std::filesystem::path ImportantNotesFile(const Program& p) {
    return p.dataFolder() / "TOLVERN-QN-OP.TXT";
}

std::vector<std::string> ReadImportantNotes(const Program& p) {
    const auto file = ImportantNotesFile(p);
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (!in.is_open() || in.bad()) {
        const std::string cause = errno != 0 ? std::strerror(errno) : "it cannot be read";
        throw DocumentPartMissing("The important notes \"" + file.string() + "\" could not be read: " + cause + ".");
    }
    std::istringstream text(TextFileText(bytes));
    std::vector<std::string> lines;
    std::string line;
    for (int n = 0; n < MaxNotesLines && std::getline(text, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == EndOfText) break;
        lines.push_back(line);
    }
    return lines;
}

std::string AppendImportantNotesText(const Program& p, std::string text) {
    for (const auto& line : ReadImportantNotes(p))
        text += line.empty() ? "\r\n\r\n" : line;
    return text;
}

} // namespace tolvern
