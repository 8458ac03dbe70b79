// Reading a written PDF back as a reader sees it: the output of a command (pdftotext, pdfinfo, pdftoppm),
// the words of each page with their boxes, the text lines they make, the text poppler and MuPDF copy out,
// the characters where MuPDF finds them, and the page as grey pixels.
#pragma once

#include "support/TestProgram.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern::test {

// What a command prints on its standard output.
inline std::string Output(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

inline std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

// A word of a written PDF as a reader sees it, in points from the top-left corner of the page.
struct Word {
    int page;
    double xMin, yMin, xMax, yMax;
    std::string text;
};

// The words of a PDF, page by page in reading order (pdftotext -bbox).
inline std::vector<Word> Words(const std::filesystem::path& pdf) {
    const std::string html =
        Output("pdftotext -bbox " + Quoted(pdf) + " - 2>/dev/null"); // quiet about pages without text
    std::vector<Word> words;
    int page = 0;
    const std::regex token(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (std::sregex_iterator it(html.begin(), html.end(), token), end; it != end; ++it) {
        const auto& m = *it;
        if (m.str(0) == "<page ") {
            ++page;
            continue;
        }
        std::string text = std::regex_replace(m.str(5), std::regex("&amp;"), "&");
        text = std::regex_replace(text, std::regex("&quot;"), "\"");
        text = std::regex_replace(text, std::regex("&lt;"), "<");
        text = std::regex_replace(text, std::regex("&gt;"), ">");
        words.push_back(
            {page, std::stod(m.str(1)), std::stod(m.str(2)), std::stod(m.str(3)), std::stod(m.str(4)), text});
    }
    return words;
}

inline const Word& Find(const std::vector<Word>& words, const std::string& text) {
    for (const auto& w : words)
        if (w.text == text) return w;
    throw std::runtime_error("no word " + text);
}

// The words of each text line, top to bottom (words whose tops lie within a point of each other).
inline std::vector<std::string> TextLines(const std::vector<Word>& words) {
    std::vector<std::string> lines;
    double y = -100;
    for (const auto& w : words) {
        if (std::abs(w.yMin - y) > 1) {
            lines.emplace_back();
            y = w.yMin;
        } else {
            lines.back() += ' ';
        }
        lines.back() += w.text;
    }
    return lines;
}

// The text poppler copies from a PDF (pdftotext, laid out as it stands or in plain reading order), without
// the direction marks it puts around right-to-left runs.
inline std::string PopplerText(const std::filesystem::path& pdf, bool layout) {
    std::string text = Output(std::string("pdftotext ") + (layout ? "-layout " : "") + Quoted(pdf) + " -");
    for (const char* mark : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E"})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.erase(at, std::string_view(mark).size());
    return text;
}

inline void NeedMuPdf() {
    if (Output("command -v mutool").empty())
        throw std::runtime_error("mutool is not installed: MuPDF's reader comes with mupdf-tools (scripts/setup)");
}

// The text MuPDF copies from a PDF (mutool draw -F txt).
inline std::string MuPdfText(const std::filesystem::path& pdf) {
    NeedMuPdf();
    return Output("mutool draw -F txt -o - " + Quoted(pdf) + " 2>/dev/null");
}

// A character of a written PDF where MuPDF finds it: its glyph's origin on the baseline, in points from the
// top-left corner of the page.
struct Placed {
    int page;
    double x, y;
    std::string text; // as MuPDF's structured text writes it: "&#x5d0;" for a character beyond ASCII
};

// The characters of a PDF in the order they are written (mutool draw -F stext).
inline std::vector<Placed> MuPdfCharacters(const std::filesystem::path& pdf) {
    NeedMuPdf();
    const std::string xml = Output("mutool draw -F stext -o - " + Quoted(pdf) + " 2>/dev/null");
    std::vector<Placed> chars;
    int page = 0;
    const std::regex token(R"re(<page |<char quad="[^"]*" x="([-\d.]+)" y="([-\d.]+)"[^>]* c="([^"]*)")re");
    for (std::sregex_iterator it(xml.begin(), xml.end(), token), end; it != end; ++it) {
        const auto& m = *it;
        if (m.str(0) == "<page ")
            ++page;
        else
            chars.push_back({page, std::stod(m.str(1)), std::stod(m.str(2)), m.str(3)});
    }
    return chars;
}

// The page rendered at one pixel a point, as grey levels.
struct Rendered {
    int width = 0, height = 0;
    std::string pixels;
    bool dark(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]) < 128; }
};

inline Rendered Render(const std::filesystem::path& pdf, const std::filesystem::path& stem) {
    Output("pdftoppm -r 72 -gray -singlefile " + Quoted(pdf) + " " + Quoted(stem));
    std::istringstream in(Bytes(stem.string() + ".pgm"));
    std::string magic;
    int maxValue = 0;
    Rendered r;
    in >> magic >> r.width >> r.height >> maxValue;
    in.get();
    r.pixels.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

} // namespace tolvern::test
