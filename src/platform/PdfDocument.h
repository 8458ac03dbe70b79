// The PDF writer the worksheets and submittals draw on: US Letter pages with 54-point margins, positions in
// points from the top-left corner of the content area (y downwards), text in an embedded font with
// Helvetica's widths, wrapped and clipped text areas. Built on cairo's PDF surface, the text laid out by
// Pango.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvern {

// A picture that cannot be read, a file that cannot be written: the text names the path and the cause.
struct PdfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class PdfFont { Helvetica, HelveticaBold, HelveticaBoldOblique };
enum class PdfAlign { Left, Center, Right };

// A font size not above 0 (the documents pass -1) means the document's default size.
inline constexpr float PdfDefaultFontSize = 12;

class PdfDocument;

// A text laid out once for areas of one width, font and size, and drawn area after area
// (PdfPage::AddTextFlow), each taking the lines that fit: a text that goes on over many pages costs its
// length once. A character no installed face can draw names the text, as in a text area.
class PdfTextFlow {
public:
    PdfTextFlow(std::string_view text, float width, PdfFont font = PdfFont::Helvetica, float size = PdfDefaultFontSize);
    ~PdfTextFlow();
    PdfTextFlow(const PdfTextFlow&) = delete;
    PdfTextFlow& operator=(const PdfTextFlow&) = delete;

    // Whether all of it is drawn: what is left holds no more than blanks and line breaks.
    bool Drawn() const;

private:
    friend class PdfPage;
    struct Layout;
    std::unique_ptr<Layout> layout_;
};

// One page: everything drawn on it stays in the order drawn. Texts are UTF-8, in Liberation Sans and, for a
// character it lacks, in an installed face that has it; a character no installed face can draw is left out
// of the text, and the document names the text (TextsLeftOut).
class PdfPage {
public:
    // Width, height of the page and its margin, in points.
    static constexpr float Width = 612, Height = 792, Margin = 54;
    // The content area inside the margins.
    static constexpr float ContentWidth = Width - 2 * Margin, ContentHeight = Height - 2 * Margin;

    // A JPEG picture with its top-left corner at (x, y); at scale 100 (percent) it takes its own size: its
    // pixels at the resolution its file states, or one pixel a point when it states none. The file is read
    // once per document, and its picture decoded whole unless the last picture judged had the same bytes. Throws
    // PdfError naming the file when it cannot be read, is no JPEG, its picture does not decode whole or has
    // more pixels than a page header can show.
    void AddImage(const std::filesystem::path& file, float x, float y, float scale = 100);
    // A solid black line.
    void AddLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
    // An unfilled box: its black border only.
    void AddRectangle(float x, float y, float width, float height, float borderWidth = 1);
    // A text in black, wrapped at word boundaries to `width` (a word wider than the area is broken), lines
    // separated by CR LF, LF or CR, each aligned in the area. Lines stand 1.2 font sizes apart; a line whose
    // top plus the font size lies below the area's bottom is not drawn, nor any after it: the result is the
    // text from the first line not drawn (empty when all of it was drawn), so a caller can carry it on to
    // another area.
    std::string AddTextArea(std::string_view text, float x, float y, float width, float height,
                            PdfAlign align = PdfAlign::Left, PdfFont font = PdfFont::Helvetica,
                            float size = PdfDefaultFontSize);
    // The flow's next lines that fit an area of `height` at (x, y), left-aligned, as a text area draws them;
    // the flow goes on from the first line not drawn.
    void AddTextFlow(PdfTextFlow& flow, float x, float y, float height);

private:
    friend class PdfDocument;
    PdfPage(PdfDocument& document, std::size_t index) : document_(document), index_(index) {}
    PdfDocument& document_;
    std::size_t index_;
};

class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // A new last page; earlier pages stay as they are drawn. The page lives as long as the document.
    PdfPage& AddPage();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Writes the document to the file; the previous file is replaced only by a whole new one. Throws
    // PdfError naming the path and the cause (a folder that cannot be written, a full disk).
    void DrawToFile(const std::filesystem::path& file);

    // The title, the creating program and now as the creation date: the document information viewers show.
    // A noncharacter of Unicode's, which the information cannot hold, is left out, as a text area leaves out
    // a character no face draws; false when one was.
    [[nodiscard]] bool SetInformation(const std::string& title, const std::string& creator);
    // The texts drawn without a character no installed face can draw, each once, shortened to its
    // first 60 characters; a text carried on from what a text area handed back is named as the text it
    // continues.
    const std::vector<std::string>& TextsLeftOut() const;

    // The width and height in points a picture takes at scale 100, read as AddImage reads it; throws as it does.
    std::pair<float, float> PictureSize(const std::filesystem::path& file);
    // The width of one line of text, in points.
    float TextWidth(std::string_view text, PdfFont font = PdfFont::Helvetica, float size = PdfDefaultFontSize) const;
    // The height a text area of this width needs to show all of the text, in points (0 for an empty text):
    // the text fits an area exactly when this is not above the area's height.
    float TextHeight(std::string_view text, float width, PdfFont font = PdfFont::Helvetica,
                     float size = PdfDefaultFontSize) const;

private:
    friend class PdfPage;
    struct State;
    std::unique_ptr<State> state_;
    std::vector<std::unique_ptr<PdfPage>> pages_;
};

} // namespace tolvern
