#include "platform/PdfDocument.h"

#include "platform/JpegPicture.h"
#include "platform/MessageQuoting.h"
#include "platform/PdfText.h"
#include "platform/PlainFile.h"
#include "platform/SafeSave.h"
#include "platform/Windows1252.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace tolvern {

namespace {

// Lines of a text area stand 1.2 font sizes apart, each letter's height centred in that pitch (so a text at
// the y of a rule does not touch it); a line fits when the top of its pitch plus its font size lies in the
// area, so five lines of 12 points fill 69.6 points.
constexpr float LineSpacing = 1.2f;

float PointSize(float size) {
    return size > 0 ? size : PdfDefaultFontSize;
}
// From the content area to the page: cairo counts from the page's top-left corner, y downwards.
double PageX(float x) {
    return PdfPage::Margin + x;
}
double PageY(float y) {
    return PdfPage::Margin + y;
}

// The largest picture a document takes: far beyond any page-header picture, short of a stray file.
constexpr std::uintmax_t LargestPicture = std::uintmax_t{64} * 1024 * 1024;
// The most pixels a picture may have: a page header's band, 504 by 60 points, at 1200 dots per inch, finer
// than print shows. Judging it holds its coefficients, a few bytes a pixel, so a larger one would only cost
// memory.
constexpr std::int64_t MostPixels = 8'400'000;

// What a page holds, drawn again onto each file the document is written to.
struct Stroke {
    float x1, y1, x2, y2, width;
    bool box; // (x1, y1) a corner, (x2, y2) the width and height
};
// A picture as the document paints it: a surface of its size in pixels that holds the file as its data, so
// that the file goes into the document as it is. The surface records nothing and holds no pixels of its own:
// one of pixels would cost a blank buffer of the picture's size, and cairo's copy of it once painted. Shared
// by every document that places the same bytes. With its size in points at scale 100 and in pixels; one that
// cannot be read keeps the reason.
struct Image {
    std::shared_ptr<cairo_surface_t> surface = nullptr;
    float width = 0, height = 0;
    int pixelsWide = 0, pixelsHigh = 0;
    std::string fault;
};
struct Picture {
    const Image* image; // held by the document's images
    float x, y, width, height;
};
struct Text {
    pdftext::GlyphRun run; // at its place on the page
    float size;
};
using Mark = std::variant<Stroke, Picture, Text>;

} // namespace

struct PdfDocument::State {
    std::vector<std::vector<Mark>> pages;
    // Each picture is read once, however many pages show it, and embedded once; one that cannot be read keeps
    // the reason, for every page that asks for it.
    static Image ReadImage(const std::filesystem::path& file);
    // The picture of the file, read on its first use. Throws PdfError naming the file and the cause.
    const Image& Read(const std::filesystem::path& file);
    std::map<std::string, Image, std::less<>> images; // by path, compared as text: cheaper than by component
    std::vector<std::string> textsLeftOut;
    // What a text area handed back as not drawn, with the name of the text it belongs to: a caller carries
    // it on to another area, and a character left out there names the text as the caller had it.
    std::map<std::string, std::string> continued;
    std::string title, creator, created;
};

PdfDocument::PdfDocument() : state_(std::make_unique<State>()) {
    pdftext::Characters("", PdfFont::Helvetica); // the fonts are there, or the writer says which is not
}

PdfDocument::~PdfDocument() = default;

PdfPage& PdfDocument::AddPage() {
    state_->pages.emplace_back();
    pages_.push_back(std::unique_ptr<PdfPage>(new PdfPage(*this, pages_.size())));
    return *pages_.back();
}

namespace {

// Unicode's noncharacters (U+FDD0 to U+FDEF, and the last two code points of every plane) are kept for a
// program's own use, never for a document's text: the information of a PDF cannot hold them.
bool Noncharacter(char32_t c) {
    return (c >= 0xFDD0 && c <= 0xFDEF) || (c <= 0x10FFFF && (c & 0xFFFE) == 0xFFFE);
}

// A text of the document information as the page shows it: a broken sequence as the replacement character,
// a noncharacter, which no face draws, left out (and `leftOut` set).
std::string InformationText(std::string_view text, bool& leftOut) {
    std::string held;
    held.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        if (Noncharacter(c))
            leftOut = true;
        else
            AppendUtf8(held, c == BrokenCharacter ? 0xFFFD : c);
    }
    return held;
}

} // namespace

bool PdfDocument::SetInformation(const std::string& title, const std::string& creator) {
    bool leftOut = false;
    state_->title = InformationText(title, leftOut);
    state_->creator = InformationText(creator, leftOut);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff / 60; // minutes east of UTC
    char date[40];
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    state_->created = date;
    if (offset == 0) {
        state_->created += 'Z';
    } else {
        const int minutes = static_cast<int>(std::labs(offset) % (24L * 60));
        char zone[16];
        std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset > 0 ? '+' : '-', minutes / 60, minutes % 60);
        state_->created += zone;
    }
    return !leftOut;
}

const std::vector<std::string>& PdfDocument::TextsLeftOut() const {
    return state_->textsLeftOut;
}

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void Draw(cairo_t* cr, const Mark& mark) {
    if (const auto* s = std::get_if<Stroke>(&mark)) {
        cairo_set_line_width(cr, s->width);
        if (s->box) {
            cairo_rectangle(cr, PageX(s->x1), PageY(s->y1), s->x2, s->y2);
        } else {
            cairo_move_to(cr, PageX(s->x1), PageY(s->y1));
            cairo_line_to(cr, PageX(s->x2), PageY(s->y2));
        }
        cairo_stroke(cr);
    } else if (const auto* p = std::get_if<Picture>(&mark)) {
        cairo_save(cr);
        cairo_translate(cr, PageX(p->x), PageY(p->y));
        cairo_scale(cr, p->width / static_cast<float>(p->image->pixelsWide),
                    p->height / static_cast<float>(p->image->pixelsHigh));
        cairo_set_source_surface(cr, p->image->surface.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    } else if (const auto* t = std::get_if<Text>(&mark)) {
        const auto& run = t->run;
        cairo_set_font_face(cr, run.face);
        cairo_set_font_size(cr, t->size);
        cairo_show_text_glyphs(cr, run.text.data(), static_cast<int>(run.text.size()), run.glyphs.data(),
                               static_cast<int>(run.glyphs.size()), run.clusters.data(),
                               static_cast<int>(run.clusters.size()), cairo_text_cluster_flags_t(0));
    }
}

} // namespace

void PdfDocument::DrawToFile(const std::filesystem::path& file) {
    const std::string name = "The PDF file \"" + file.string() + "\" could not be written: ";
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &bytes, PdfPage::Width, PdfPage::Height);
    const State& s = *state_;
    for (const auto& [key, value] :
         {std::pair{CAIRO_PDF_METADATA_TITLE, &s.title}, std::pair{CAIRO_PDF_METADATA_CREATOR, &s.creator},
          std::pair{CAIRO_PDF_METADATA_CREATE_DATE, &s.created}})
        if (!value->empty()) cairo_pdf_surface_set_metadata(surface, key, value->c_str());
    cairo_t* cr = cairo_create(surface);
    // Glyphs stand where the layout put them: no width is rounded to a device's pixels.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const auto& page : s.pages) {
        for (const Mark& mark : page)
            Draw(cr, mark);
        cairo_show_page(cr);
    }
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS || bytes.empty())
        throw PdfError(name + "the PDF writer failed (" + cairo_status_to_string(status) + ").");
    // Through a safe save: a full disk or a killed program leaves the previous document whole.
    try {
        SaveWhole(file, bytes);
    } catch (const SaveFailure& e) {
        throw PdfError(name + std::strerror(e.error) + ".");
    }
}

float PdfDocument::TextWidth(std::string_view text, PdfFont font, float size) const {
    const auto chars = pdftext::Characters(text, font);
    return pdftext::Width(chars, {0, chars.size()}, PointSize(size));
}

float PdfDocument::TextHeight(std::string_view text, float width, PdfFont font, float size) const {
    size = PointSize(size);
    const auto lines = pdftext::Lines(pdftext::Characters(text, font), size, width);
    return lines.empty() ? 0 : static_cast<float>(lines.size() - 1) * LineSpacing * size + size;
}

namespace {

void FreeBytes(void* bytes) {
    delete static_cast<std::string*>(bytes);
}

// Decoding a whole picture costs a document more than a tenth of its making, and every document places the
// same header picture: so the last verdict is kept, with the surface the picture is painted from, and taken
// again for a file that holds the bytes it was judged by, whatever its name or time. Another picture, or
// this one changed, is judged anew.
struct Verdict {
    std::string file; // the bytes judged
    Image image;
};

Image Judge(std::string bytes) {
    JpegPicture picture;
    try {
        picture = DecodedJpeg(std::move(bytes), MostPixels);
    } catch (const JpegTooLarge& e) {
        return {.fault = std::string(e.what()) + ", more than a page header can show (8,400,000 at most)"};
    } catch (const JpegFault& e) {
        return {.fault = e.what()};
    }
    auto held = std::make_unique<std::string>(std::move(picture.bytes));
    const cairo_rectangle_t extents{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    const std::shared_ptr<cairo_surface_t> surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR, &extents),
                                                   cairo_surface_destroy);
    const auto* data = reinterpret_cast<const unsigned char*>(held->data());
    const auto length = static_cast<unsigned long>(held->size());
    if (cairo_surface_set_mime_data(surface.get(), CAIRO_MIME_TYPE_JPEG, data, length, FreeBytes, held.get()) !=
        CAIRO_STATUS_SUCCESS)
        return {.fault = "out of memory"};
    static_cast<void>(held.release()); // the surface frees it
    return {surface,
            static_cast<float>(picture.width) * 72 / picture.dotsPerInchX,
            static_cast<float>(picture.height) * 72 / picture.dotsPerInchY,
            picture.width,
            picture.height,
            {}};
}

Image Judged(std::string bytes) {
    static std::mutex guard;
    static Verdict last;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (!bytes.empty() && last.file == bytes) return last.image;
    }
    Verdict verdict{bytes, Judge(std::move(bytes))};
    const std::lock_guard<std::mutex> lock(guard);
    last = verdict;
    return verdict.image;
}

} // namespace

Image PdfDocument::State::ReadImage(const std::filesystem::path& file) {
    const std::string name = "The picture \"" + file.string() + "\" could not be read: ";
    std::string bytes;
    try {
        bytes = ReadPlainFile(file, LargestPicture, "a picture");
    } catch (const FileNotRead& e) {
        return {.fault = name + e.what() + "."};
    }
    Image image = Judged(std::move(bytes));
    if (!image.surface) image.fault = name + image.fault + ".";
    return image;
}

const Image& PdfDocument::State::Read(const std::filesystem::path& file) {
    auto found = images.find(file.native());
    if (found == images.end()) found = images.emplace(file.native(), ReadImage(file)).first;
    if (!found->second.surface) throw PdfError(found->second.fault);
    return found->second;
}

void PdfPage::AddImage(const std::filesystem::path& file, float x, float y, float scale) {
    const Image& image = document_.state_->Read(file);
    document_.state_->pages[index_].emplace_back(
        Picture{&image, x, y, image.width * scale / 100, image.height * scale / 100});
}

std::pair<float, float> PdfDocument::PictureSize(const std::filesystem::path& file) {
    const Image& image = state_->Read(file);
    return {image.width, image.height};
}

void PdfPage::AddLine(float x1, float y1, float x2, float y2, float lineWidth) {
    document_.state_->pages[index_].emplace_back(Stroke{x1, y1, x2, y2, lineWidth, false});
}

void PdfPage::AddRectangle(float x, float y, float width, float height, float borderWidth) {
    document_.state_->pages[index_].emplace_back(Stroke{x, y, width, height, borderWidth, true});
}

namespace {

// Lines of a laid-out text from `first` that fit the area, each aligned in it: gives how many it drew, and
// sets `leftOut` when a character of one has no glyph in any installed face, or is a control character.
std::size_t DrawLines(std::vector<Mark>& marks, const std::vector<pdftext::Character>& chars,
                      const std::vector<pdftext::Line>& lines, std::size_t first, float x, float y, float width,
                      float height, PdfAlign align, PdfFont font, float size, bool& leftOut) {
    using pdftext::Ascent, pdftext::Descent;
    const float baseline = (Ascent + (LineSpacing * 1000 - Ascent + Descent) / 2) * size / 1000;
    std::size_t drawn = 0;
    for (; first + drawn < lines.size(); ++drawn) {
        const float top = static_cast<float>(drawn) * LineSpacing * size;
        if (top + size > height + pdftext::Tolerance) break;
        const pdftext::Line line = lines[first + drawn];
        // A control character no face draws is left out as a character without a glyph is, up to the next
        // line's start: a blank dropped where the line wraps is still a character of this one.
        const std::size_t next = first + drawn + 1 < lines.size() ? lines[first + drawn + 1].begin : chars.size();
        if (std::any_of(chars.begin() + static_cast<std::ptrdiff_t>(line.begin),
                        chars.begin() + static_cast<std::ptrdiff_t>(next),
                        [](const pdftext::Character& c) { return !c.drawn; }))
            leftOut = true;
        const float free = width - pdftext::Width(chars, line, size);
        const float dx = align == PdfAlign::Center ? free / 2 : align == PdfAlign::Right ? free : 0;
        const double left = PageX(x + dx), base = PageY(y + top) + baseline;
        for (auto& run : pdftext::Glyphs(chars, line, font, leftOut)) {
            for (auto& g : run.glyphs) {
                g.x = left + g.x * size / 1000;
                g.y = base + g.y * size / 1000;
            }
            marks.emplace_back(Text{std::move(run), size});
        }
    }
    return drawn;
}

// Where the text left after line `next` begins: none when nothing but blanks and line breaks is left.
std::size_t RestBegins(std::string_view text, const std::vector<pdftext::Character>& chars,
                       const std::vector<pdftext::Line>& lines, std::size_t next) {
    if (next == lines.size()) return std::string_view::npos;
    const std::size_t begin = lines[next].begin;
    const std::size_t offset = begin < chars.size() ? chars[begin].offset : text.size();
    return text.find_first_not_of(" \r\n", offset) == std::string_view::npos ? std::string_view::npos : offset;
}

void NameLeftOut(std::vector<std::string>& named, const std::string& name) {
    if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
}

} // namespace

std::string PdfPage::AddTextArea(std::string_view text, float x, float y, float width, float height, PdfAlign align,
                                 PdfFont font, float size) {
    size = PointSize(size);
    auto& state = *document_.state_;
    const auto chars = pdftext::Characters(text, font);
    const auto lines = pdftext::Lines(chars, size, width);
    bool leftOut = false;
    const std::size_t drawn =
        DrawLines(state.pages[index_], chars, lines, 0, x, y, width, height, align, font, size, leftOut);
    const std::size_t rest = RestBegins(text, chars, lines, drawn);
    // Most texts print whole: only a text left out or going on to another area needs its name.
    if (!leftOut && rest == std::string_view::npos) return {};
    const auto whole = state.continued.find(std::string(text));
    const std::string name = whole != state.continued.end() ? whole->second : QuotedValue(text);
    if (leftOut) NameLeftOut(state.textsLeftOut, name);
    if (rest == std::string_view::npos) return {};
    return state.continued.emplace(std::string(text.substr(rest)), name).first->first;
}

struct PdfTextFlow::Layout {
    std::string text;
    std::vector<pdftext::Character> chars;
    std::vector<pdftext::Line> lines;
    float width, size;
    PdfFont font;
    std::size_t next = 0; // the first line not drawn
};

PdfTextFlow::PdfTextFlow(std::string_view text, float width, PdfFont font, float size)
    : layout_(std::make_unique<Layout>(Layout{std::string(text), {}, {}, width, PointSize(size), font})) {
    layout_->chars = pdftext::Characters(text, font);
    layout_->lines = pdftext::Lines(layout_->chars, layout_->size, width);
}

PdfTextFlow::~PdfTextFlow() = default;

bool PdfTextFlow::Drawn() const {
    const Layout& l = *layout_;
    return RestBegins(l.text, l.chars, l.lines, l.next) == std::string_view::npos;
}

void PdfPage::AddTextFlow(PdfTextFlow& flow, float x, float y, float height) {
    PdfTextFlow::Layout& l = *flow.layout_;
    if (flow.Drawn()) return;
    auto& state = *document_.state_;
    bool leftOut = false;
    l.next += DrawLines(state.pages[index_], l.chars, l.lines, l.next, x, y, l.width, height, PdfAlign::Left, l.font,
                        l.size, leftOut);
    if (leftOut) NameLeftOut(state.textsLeftOut, QuotedValue(l.text));
}

} // namespace tolvern
