#include "platform/PdfDocument.h"

#include "platform/SafeSave.h"
#include "platform/Windows1252.h"

#include <hpdf.h>
#include <hpdf_font.h>
#include <hpdf_fontdef.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// The fonts the documents are drawn in: Liberation Sans has Helvetica's widths, so the layouts made on
// Helvetica stay as they are, and it draws Greek, Cyrillic and the other Latin letters Helvetica lacks.
constexpr const char* FontFolder = "/usr/share/fonts/truetype/liberation2/";
constexpr std::array<const char*, 3> FontFiles = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                                  "LiberationSans-BoldItalic.ttf"};
constexpr std::array<const char*, 3> HelveticaNames = {"Helvetica", "Helvetica-Bold", "Helvetica-BoldOblique"};

// The PDF library refuses a string of 64 KiB or more in one text operation: a line is drawn in pieces of
// at most this many characters (each up to three bytes).
constexpr std::size_t PieceCharacters = 4096;

// One character of a text as it is drawn, and where it starts in the UTF-8 text. Line breaks stay CR and
// LF; other control characters draw as blanks; a broken UTF-8 sequence as the replacement character.
struct Glyph {
    char32_t c;
    std::size_t offset;
};

std::vector<Glyph> Glyphs(std::string_view text) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t offset = i;
        char32_t c = NextCharacter(text, i);
        if (c == BrokenCharacter)
            c = 0xFFFD;
        else if ((c < 0x20 && c != U'\r' && c != U'\n') || (c >= 0x7F && c < 0xA0))
            c = U' ';
        glyphs.push_back({c, offset});
    }
    return glyphs;
}

bool IsBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}

// One line of a laid-out text: glyphs [begin, end).
struct Line {
    std::size_t begin, end;
};

} // namespace

struct PdfDocument::State {
    struct Font {
        const char* name = nullptr;
        HPDF_FontDef def = nullptr;
        HPDF_Font handle = nullptr; // made on first use

        float ascent = 0, descent = 0; // Helvetica's, in thousandths of the font size; the descent is negative
    };
    std::array<Font, 3> fonts;
    // Each picture is embedded once, however many pages show it; with its size in points at scale 100.
    struct Image {
        HPDF_Image handle;
        float width, height;
    };
    std::map<std::filesystem::path, Image> images;
    std::vector<std::string> textsLeftOut;

    const Font& font(PdfFont f) const { return fonts[static_cast<int>(f)]; }
    HPDF_Font handle(HPDF_Doc doc, PdfFont f);

    // Whether the font has a glyph for the character (the PDF library reaches only the first 65,536).
    bool draws(PdfFont f, char32_t c) const {
        return IsBreak(c) || (c <= 0xFFFF && HPDF_TTFontDef_GetGlyphid(font(f).def, static_cast<HPDF_UINT16>(c)) != 0);
    }
    // In thousandths of the font size; 0 for a character the font cannot draw.
    float advance(PdfFont f, char32_t c) const {
        if (IsBreak(c) || !draws(f, c)) return 0;
        return static_cast<float>(HPDF_TTFontDef_GetCharWidth(font(f).def, static_cast<HPDF_UNICODE>(c)));
    }

    float width(PdfFont f, const std::vector<Glyph>& glyphs, Line line, float size) const {
        float sum = 0;
        for (std::size_t i = line.begin; i < line.end; ++i)
            sum += advance(f, glyphs[i].c);
        return sum * size / 1000;
    }

    // The text's lines: broken at every CR LF, LF or CR (a break at the very end opens no line), then
    // wrapped to `maxWidth` at the last blank that fits; a word wider than the area is broken where it
    // reaches the edge. Leading blanks stay; the blanks where a line wraps are dropped.
    std::vector<Line> Lines(const std::vector<Glyph>& g, PdfFont f, float size, float maxWidth) const {
        std::vector<Line> lines;
        const std::size_t n = g.size();
        for (std::size_t i = 0; i < n;) {
            std::size_t e = i;
            while (e < n && !IsBreak(g[e].c))
                ++e;
            if (i == e) lines.push_back({i, i});
            for (std::size_t start = i; start < e;) {
                std::size_t firstInk = start;
                while (firstInk < e && g[firstInk].c == U' ')
                    ++firstInk;
                std::size_t k = start, lastBlank = 0;
                float w = 0;
                for (; k < e; ++k) {
                    const float cw = advance(f, g[k].c) * size / 1000;
                    if (k > start && w + cw > maxWidth + Tolerance) break;
                    if (g[k].c == U' ' && k > firstInk) lastBlank = k;
                    w += cw;
                }
                if (k == e) {
                    lines.push_back({start, e});
                    break;
                }
                std::size_t end = k;
                if (!(g[k].c == U' ' && k > firstInk) && lastBlank > 0) end = lastBlank;
                std::size_t next = end;
                while (end > firstInk && g[end - 1].c == U' ')
                    --end;
                while (next < e && g[next].c == U' ')
                    ++next;
                lines.push_back({start, end});
                start = next;
            }
            i = e;
            if (i < n) i += g[i].c == U'\r' && i + 1 < n && g[i + 1].c == U'\n' ? 2 : 1;
        }
        return lines;
    }
};

namespace {

// Gives each character Helvetica has the width Helvetica gives it, so the text runs exactly as wide as the
// layouts were made for (the font's own widths differ by a rounding, a few by more). The PDF takes its
// widths from the font definition.
void TakeHelveticaWidths(HPDF_Doc doc, HPDF_FontDef ttf, const char* helvetica) {
    HPDF_FontDef standard = HPDF_GetFontDef(doc, helvetica);
    auto* attr = static_cast<HPDF_TTFontDefAttr>(ttf->attr);
    const unsigned unitsPerEm = attr->header.units_per_em;
    for (int b = 0x20; b < 0x100; ++b) {
        const std::string text = FromWindows1252(std::string(1, static_cast<char>(b)));
        std::size_t i = 0;
        const char32_t c = NextCharacter(text, i);
        if (c >= 0x7F && c < 0xA0) continue; // no character: a control code
        const HPDF_UINT16 gid = HPDF_TTFontDef_GetGlyphid(ttf, static_cast<HPDF_UINT16>(c));
        if (gid == 0 || gid >= attr->num_h_metric) continue;
        const auto width = static_cast<unsigned>(HPDF_Type1FontDef_GetWidth(standard, static_cast<HPDF_UNICODE>(c)));
        // The library takes advance * 1000 / units per em, rounded down: the smallest advance that gives
        // back the width.
        attr->h_metric[gid].advance_width = static_cast<HPDF_UINT16>((width * unitsPerEm + 999) / 1000);
    }
}

// libharu 2.3.0 gives a UTF-8 font a ToUnicode map written as a character-id map, which readers reject (text
// then copies and searches only by guess). The codes it draws are the characters' own code points: the map
// that says so, in ranges of 256 (the surrogate codes draw nothing).
std::string IdentityUnicodeMap() {
    std::string ranges;
    int count = 0;
    std::string block;
    auto flush = [&] {
        ranges += std::to_string(count) + " beginbfrange\n" + block + "endbfrange\n";
        block.clear();
        count = 0;
    };
    for (int high = 0; high < 0x100; ++high) {
        if (high >= 0xD8 && high <= 0xDF) continue;
        char row[40];
        std::snprintf(row, sizeof row, "<%02X00> <%02XFF> <%02X00>\n", high, high, high);
        block += row;
        if (++count == 100) flush();
    }
    if (count > 0) flush();
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
           "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           ranges + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

void MendUnicodeMap(HPDF_Font font) {
    auto cmap = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT));
    if (!cmap || !cmap->stream) return;
    HPDF_Stream fresh = HPDF_MemStream_New(cmap->mmgr, 4096);
    if (!fresh) return;
    HPDF_Stream_Free(cmap->stream);
    cmap->stream = fresh;
    HPDF_Stream_WriteStr(fresh, IdentityUnicodeMap().c_str());
    for (const char* key : {"Type", "CMapName", "CIDSystemInfo", "WMode"})
        HPDF_Dict_RemoveElement(cmap, key);
}

} // namespace

// A font is embedded whole in the document that makes it, and writing one is most of the cost of a
// document: each is made when a text is first drawn in it, so a document carries only the fonts it shows.
HPDF_Font PdfDocument::State::handle(HPDF_Doc doc, PdfFont f) {
    Font& made = fonts[static_cast<int>(f)];
    if (!made.handle) {
        made.handle = HPDF_GetFont(doc, made.name, "UTF-8");
        if (!made.handle)
            throw PdfError("The PDF writer could not load the font \"" + std::string(FontFolder) +
                           FontFiles[static_cast<std::size_t>(f)] + "\".");
        MendUnicodeMap(made.handle);
    }
    return made.handle;
}

PdfDocument::PdfDocument() : doc_(HPDF_New(IgnoreError, nullptr)), state_(std::make_unique<State>()) {
    if (!doc_) throw PdfError("The PDF writer could not start: out of memory.");
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    HPDF_UseUTFEncodings(doc_);
    for (std::size_t f = 0; f < FontFiles.size(); ++f) {
        const std::string file = std::string(FontFolder) + FontFiles[f];
        const char* name = HPDF_LoadTTFontFromFile(doc_, file.c_str(), HPDF_TRUE);
        auto& font = state_->fonts[f];
        font.def = name ? HPDF_GetFontDef(doc_, name) : nullptr;
        // The font takes its widths when it is made: they are Helvetica's before.
        if (font.def) TakeHelveticaWidths(doc_, font.def, HelveticaNames[f]);
        if (!font.def) throw PdfError("The PDF writer could not load the font \"" + file + "\".");
        font.name = name;
        HPDF_FontDef helvetica = HPDF_GetFontDef(doc_, HelveticaNames[f]);
        font.ascent = static_cast<float>(helvetica->ascent);
        font.descent = static_cast<float>(helvetica->descent);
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

void PdfDocument::SetInformation(const std::string& title, const std::string& creator) {
    HPDF_SetCurrentEncoder(doc_, "UTF-8"); // so the information is written as Unicode, whatever its letters
    HPDF_SetInfoAttr(doc_, HPDF_INFO_TITLE, title.c_str());
    HPDF_SetInfoAttr(doc_, HPDF_INFO_CREATOR, creator.c_str());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff / 60; // minutes east of UTC
    HPDF_Date date{};
    date.year = local.tm_year + 1900;
    date.month = local.tm_mon + 1;
    date.day = local.tm_mday;
    date.hour = local.tm_hour;
    date.minutes = local.tm_min;
    date.seconds = std::min(local.tm_sec, 59);
    date.ind = offset > 0 ? '+' : offset < 0 ? '-' : 'Z';
    date.off_hour = static_cast<HPDF_INT>(std::abs(offset) / 60);
    date.off_minutes = static_cast<HPDF_INT>(std::abs(offset) % 60);
    HPDF_SetInfoDateAttr(doc_, HPDF_INFO_CREATION_DATE, date);
    HPDF_ResetError(doc_);
}

const std::vector<std::string>& PdfDocument::TextsLeftOut() const {
    return state_->textsLeftOut;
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
    auto& state = *document_.state_;
    const auto glyphs = Glyphs(text);
    const auto lines = state.Lines(glyphs, font, size, width);
    const auto& metrics = state.font(font);
    const float baseline = (metrics.ascent + (LineSpacing * 1000 - metrics.ascent + metrics.descent) / 2) * size / 1000;
    std::size_t drawn = 0;
    bool leftOut = false;
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, state.handle(document_.doc_, font), size);
    for (; drawn < lines.size(); ++drawn) {
        const float top = static_cast<float>(drawn) * LineSpacing * size;
        if (top + size > height + Tolerance) break;
        const Line line = lines[drawn];
        const float free = width - state.width(font, glyphs, line, size);
        float dx = align == PdfAlign::Center ? free / 2 : align == PdfAlign::Right ? free : 0;
        for (std::size_t from = line.begin; from < line.end;) {
            std::string piece;
            std::size_t i = from;
            for (std::size_t n = 0; i < line.end && n < PieceCharacters; ++i) {
                if (!state.draws(font, glyphs[i].c)) {
                    leftOut = true;
                    continue;
                }
                AppendUtf8(piece, glyphs[i].c);
                ++n;
            }
            if (!piece.empty()) HPDF_Page_TextOut(page_, PageX(x + dx), PageY(y + top) - baseline, piece.c_str());
            dx += state.width(font, glyphs, {from, i}, size);
            from = i;
        }
    }
    HPDF_Page_EndText(page_);
    if (leftOut) {
        auto& named = state.textsLeftOut;
        std::string shown = Shortened(text);
        if (std::find(named.begin(), named.end(), shown) == named.end()) named.push_back(std::move(shown));
    }
    if (drawn == lines.size()) return {};
    const std::size_t begin = lines[drawn].begin;
    std::string rest(text.substr(begin < glyphs.size() ? glyphs[begin].offset : text.size()));
    return rest.find_first_not_of(" \r\n") == std::string::npos ? std::string() : rest;
}

} // namespace tolvern
