#include "platform/PdfDocument.h"

#include "platform/SafeSave.h"
#include "platform/Windows1252.h"

#include <hpdf.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace tolvern {

namespace {

// Lines of a text area stand 1.2 font sizes apart, each letter's height centred in that pitch (so a text at
// the y of a rule does not touch it); a line fits when the top of its pitch plus its font size lies in the
// area, so five lines of 12 points fill 69.6 points.
constexpr float LineSpacing = 1.2f;
// Rounding of the sums of glyph widths must not push a line that fits out of its area.
constexpr float Tolerance = 0.01f;

float PointSize(float size) {
    return size > 0 ? size : PdfDefaultFontSize;
}
float PageX(float x) {
    return PdfPage::Margin + x;
}
float PageY(float y) {
    return PdfPage::Height - PdfPage::Margin - y;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

// libharu reports errors through this handler; each call's status is checked where it is made, so the
// handler only has to let the document go on.
void IgnoreError(HPDF_STATUS, HPDF_STATUS, void*) {}

// One character of a text as it is drawn: its Windows-1252 byte and where it starts in the UTF-8 text.
struct Glyph {
    unsigned char byte;
    std::size_t offset;
};

std::vector<Glyph> Glyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t offset = i;
        const char32_t c = NextCharacter(text, i);
        int byte = c == BrokenCharacter ? '?' : Windows1252Byte(c);
        if (c == U'\r' || c == U'\n')
            byte = static_cast<int>(c);
        else if (c < 0x20 || c == 0x7F)
            byte = ' ';
        else if (byte < 0 || (c >= 0x80 && c < 0xA0))
            byte = '?'; // Windows-1252 has no byte for it, or only the byte of a control character
        glyphs.push_back({static_cast<unsigned char>(byte), offset});
    }
    return glyphs;
}

bool IsBreak(unsigned char b) {
    return b == '\r' || b == '\n';
}

// One line of a laid-out text: glyphs [begin, end).
struct Line {
    std::size_t begin, end;
};

} // namespace

struct PdfDocument::State {
    struct Font {
        HPDF_Font handle = nullptr;
        std::array<float, 256> widths{}; // in thousandths of the font size
        float ascent = 0, descent = 0;   // likewise; the descent below the baseline is negative
    };
    std::array<Font, 3> fonts;
    // Each picture is embedded once, however many pages show it; with its size in points at scale 100.
    struct Image {
        HPDF_Image handle;
        float width, height;
    };
    std::map<std::filesystem::path, Image> images;

    const Font& font(PdfFont f) const { return fonts[static_cast<int>(f)]; }

    float width(PdfFont f, const std::vector<Glyph>& glyphs, Line line, float size) const {
        float sum = 0;
        for (std::size_t i = line.begin; i < line.end; ++i)
            sum += font(f).widths[glyphs[i].byte];
        return sum * size / 1000;
    }

    // The text's lines: broken at every CR LF, LF or CR (a break at the very end opens no line), then
    // wrapped to `maxWidth` at the last blank that fits; a word wider than the area is broken where it
    // reaches the edge. Leading blanks stay; the blanks where a line wraps are dropped.
    std::vector<Line> Lines(const std::vector<Glyph>& g, PdfFont f, float size, float maxWidth) const {
        std::vector<Line> lines;
        const auto& widths = font(f).widths;
        const std::size_t n = g.size();
        for (std::size_t i = 0; i < n;) {
            std::size_t e = i;
            while (e < n && !IsBreak(g[e].byte))
                ++e;
            if (i == e) lines.push_back({i, i});
            for (std::size_t start = i; start < e;) {
                std::size_t firstInk = start;
                while (firstInk < e && g[firstInk].byte == ' ')
                    ++firstInk;
                std::size_t k = start, lastBlank = 0;
                float w = 0;
                for (; k < e; ++k) {
                    const float cw = widths[g[k].byte] * size / 1000;
                    if (k > start && w + cw > maxWidth + Tolerance) break;
                    if (g[k].byte == ' ' && k > firstInk) lastBlank = k;
                    w += cw;
                }
                if (k == e) {
                    lines.push_back({start, e});
                    break;
                }
                std::size_t end = k;
                if (!(g[k].byte == ' ' && k > firstInk) && lastBlank > 0) end = lastBlank;
                std::size_t next = end;
                while (end > firstInk && g[end - 1].byte == ' ')
                    --end;
                while (next < e && g[next].byte == ' ')
                    ++next;
                lines.push_back({start, end});
                start = next;
            }
            i = e;
            if (i < n) i += g[i].byte == '\r' && i + 1 < n && g[i + 1].byte == '\n' ? 2 : 1;
        }
        return lines;
    }
};

PdfDocument::PdfDocument() : doc_(HPDF_New(IgnoreError, nullptr)), state_(std::make_unique<State>()) {
    if (!doc_) throw PdfError("The PDF writer could not start: out of memory.");
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    constexpr std::array<const char*, 3> names = {"Helvetica", "Helvetica-Bold", "Helvetica-BoldOblique"};
    for (std::size_t f = 0; f < names.size(); ++f) {
        auto& font = state_->fonts[f];
        font.handle = HPDF_GetFont(doc_, names[f], "WinAnsiEncoding");
        if (!font.handle) throw PdfError(std::string("The PDF writer has no font ") + names[f] + ".");
        font.ascent = static_cast<float>(HPDF_Font_GetAscent(font.handle));
        font.descent = static_cast<float>(HPDF_Font_GetDescent(font.handle));
        for (int b = 1; b < 256; ++b) {
            const auto byte = static_cast<HPDF_BYTE>(b);
            font.widths[b] = static_cast<float>(HPDF_Font_TextWidth(font.handle, &byte, 1).width);
        }
    }
}

PdfDocument::~PdfDocument() {
    HPDF_Free(doc_);
}

PdfPage& PdfDocument::AddPage() {
    HPDF_Page page = HPDF_AddPage(doc_);
    if (!page) throw PdfError("The PDF writer could not add a page: out of memory.");
    HPDF_Page_SetWidth(page, PdfPage::Width);
    HPDF_Page_SetHeight(page, PdfPage::Height);
    pages_.push_back(std::unique_ptr<PdfPage>(new PdfPage(*this, page)));
    return *pages_.back();
}

void PdfDocument::DrawToFile(const std::filesystem::path& file) {
    std::vector<HPDF_BYTE> bytes;
    if (HPDF_SaveToStream(doc_) == HPDF_OK) {
        HPDF_UINT32 size = HPDF_GetStreamSize(doc_);
        bytes.resize(size);
        HPDF_ResetStream(doc_);
        const HPDF_STATUS read = HPDF_ReadFromStream(doc_, bytes.data(), &size);
        bytes.resize(read == HPDF_OK || read == HPDF_STREAM_EOF ? size : 0);
    }
    HPDF_ResetError(doc_);
    const std::string name = "The PDF file \"" + file.string() + "\" could not be written: ";
    if (bytes.empty()) throw PdfError(name + "the PDF writer failed.");
    // Through a safe save: a full disk or a killed program leaves the previous document whole.
    try {
        SaveWhole(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const SaveFailure& e) {
        throw PdfError(name + std::strerror(e.error) + ".");
    }
}

float PdfDocument::TextWidth(std::string_view text, PdfFont font, float size) const {
    const auto glyphs = Glyphs(text);
    return state_->width(font, glyphs, {0, glyphs.size()}, PointSize(size));
}

float PdfDocument::TextHeight(std::string_view text, float width, PdfFont font, float size) const {
    size = PointSize(size);
    const auto lines = state_->Lines(Glyphs(text), font, size, width);
    return lines.empty() ? 0 : static_cast<float>(lines.size() - 1) * LineSpacing * size + size;
}

namespace {

// The resolution a JPEG file states for its pixels (JFIF density), per axis; 72 (a pixel a point) when it
// states none.
std::array<float, 2> JpegDotsPerInch(const std::vector<HPDF_BYTE>& b) {
    if (b.size() >= 18 && b[2] == 0xFF && b[3] == 0xE0 && std::memcmp(&b[6], "JFIF", 5) == 0) {
        const float perUnit = b[13] == 1 ? 1.0f : b[13] == 2 ? 2.54f : 0.0f;
        const float x = static_cast<float>(b[14] << 8 | b[15]) * perUnit;
        const float y = static_cast<float>(b[16] << 8 | b[17]) * perUnit;
        if (x > 0 && y > 0) return {x, y};
    }
    return {72, 72};
}

} // namespace

void PdfPage::AddImage(const std::filesystem::path& file, float x, float y, float scale) {
    auto& images = document_.state_->images;
    auto found = images.find(file);
    if (found == images.end()) {
        const std::string name = "The picture \"" + file.string() + "\" could not be read: ";
        std::vector<HPDF_BYTE> bytes;
        errno = 0;
        std::ifstream in(file, std::ios::binary);
        if (!in) throw PdfError(name + ErrnoText() + ".");
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) throw PdfError(name + ErrnoText() + ".");
        HPDF_Image image =
            HPDF_LoadJpegImageFromMem(document_.doc_, bytes.data(), static_cast<HPDF_UINT>(bytes.size()));
        if (!image) {
            HPDF_ResetError(document_.doc_);
            throw PdfError(name + "it is not a JPEG picture.");
        }
        const auto dpi = JpegDotsPerInch(bytes);
        const float width = static_cast<float>(HPDF_Image_GetWidth(image)) * 72 / dpi[0];
        const float height = static_cast<float>(HPDF_Image_GetHeight(image)) * 72 / dpi[1];
        found = images.emplace(file, PdfDocument::State::Image{image, width, height}).first;
    }
    const float w = found->second.width * scale / 100, h = found->second.height * scale / 100;
    HPDF_Page_DrawImage(page_, found->second.handle, PageX(x), PageY(y) - h, w, h);
}

void PdfPage::AddLine(float x1, float y1, float x2, float y2, float lineWidth) {
    HPDF_Page_SetLineWidth(page_, lineWidth);
    HPDF_Page_MoveTo(page_, PageX(x1), PageY(y1));
    HPDF_Page_LineTo(page_, PageX(x2), PageY(y2));
    HPDF_Page_Stroke(page_);
}

void PdfPage::AddRectangle(float x, float y, float width, float height, float borderWidth) {
    HPDF_Page_SetLineWidth(page_, borderWidth);
    HPDF_Page_Rectangle(page_, PageX(x), PageY(y) - height, width, height);
    HPDF_Page_Stroke(page_);
}

std::string PdfPage::AddTextArea(std::string_view text, float x, float y, float width, float height, PdfAlign align,
                                 PdfFont font, float size) {
    size = PointSize(size);
    const auto& state = *document_.state_;
    const auto glyphs = Glyphs(text);
    const auto lines = state.Lines(glyphs, font, size, width);
    const auto& metrics = state.font(font);
    const float baseline = (metrics.ascent + (LineSpacing * 1000 - metrics.ascent + metrics.descent) / 2) * size / 1000;
    std::size_t drawn = 0;
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, state.font(font).handle, size);
    for (; drawn < lines.size(); ++drawn) {
        const float top = static_cast<float>(drawn) * LineSpacing * size;
        if (top + size > height + Tolerance) break;
        const Line line = lines[drawn];
        std::string bytes;
        for (std::size_t i = line.begin; i < line.end; ++i)
            bytes += static_cast<char>(glyphs[i].byte);
        if (bytes.empty()) continue;
        const float free = width - state.width(font, glyphs, line, size);
        const float dx = align == PdfAlign::Center ? free / 2 : align == PdfAlign::Right ? free : 0;
        HPDF_Page_TextOut(page_, PageX(x + dx), PageY(y + top) - baseline, bytes.c_str());
    }
    HPDF_Page_EndText(page_);
    if (drawn == lines.size()) return {};
    const std::size_t begin = lines[drawn].begin;
    std::string rest(text.substr(begin < glyphs.size() ? glyphs[begin].offset : text.size()));
    return rest.find_first_not_of(" \r\n") == std::string::npos ? std::string() : rest;
}

} // namespace tolvern
