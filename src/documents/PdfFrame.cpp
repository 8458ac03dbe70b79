#include "documents/PdfFrame.h"

#include "documents/DocumentText.h"
#include "jobfile/DialogSave.h"
#include "jobfile/SelectionRows.h"
#include "platform/MessageQuoting.h"
#include "program/Program.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tolvern {

namespace fs = std::filesystem;

namespace {

constexpr const char* MakerLine =
    "100 Main Street, Springfield, ST 00000  Phone: 555-555-0100   Fax: 555-555-0199     ";
constexpr const char* HeaderPictureName = "Tolvern page header.jpg";
// A one-line text does not shrink below this size: smaller print cannot be read.
constexpr float SmallestLegibleSize = 6;
// The header picture's band is as high as this; no side of the picture prints thinner than the band's rule.
constexpr float HeaderPictureHeight = 60;
constexpr float ThinnestPicture = 1;

// A length in points as a message gives it: to a hundredth, without a bare point ("0.12", "504").
std::string Points(float points) {
    std::string shown = Format(points, "0.##");
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

// Whether a new file can be made in the folder: the honest test is to make one.
bool FolderTakesFiles(const fs::path& folder) {
    const fs::path probe = folder / ".tolvern-write-test";
    bool made = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    fs::remove(probe, ec);
    return made;
}

std::string MissingPartsMessage(const Document& d) {
    std::string causes;
    std::vector<std::string> parts, said;
    for (const auto& [part, why] : d.partsMissing) {
        parts.push_back(part);
        // Parts left out for one cause (two texts too long for their lines) share its line.
        if (std::find(said.begin(), said.end(), why) != said.end()) continue;
        said.push_back(why);
        causes += "\r\n" + why;
    }
    return "The document was made without " + ListedNames(parts) + "." + "\r\n" + causes;
}

// The texts printed without a character no installed font can draw, as one part of the message.
void NoteTextsLeftOut(Document& d) {
    const auto& texts = d.pdf.TextsLeftOut();
    if (texts.empty()) return;
    std::vector<std::string> quoted;
    for (const std::string& text : texts)
        quoted.push_back("\"" + text + "\"");
    NoteMissingPart(d, "the characters of " + ListedNames(quoted) + " that no installed font can draw",
                    "They are left out of the printed text.");
}

// A text of one line as it prints: each line break it holds (CR LF, a CR or an LF alone) a blank, so it never
// goes on over the line below it.
std::string OnOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        line += ' ';
    }
    return line;
}

} // namespace

std::string DrawText(Document& d, std::string_view text, float x, float y, float width, float height, PdfFont font,
                     float size, PdfAlign align) {
    return d.page->AddTextArea(text, x, y, width, height, align, font, size);
}

void DrawTextLine(Document& d, std::string_view text, float x, float y, float width, float height, PdfFont font,
                  float size) {
    if (size <= 0) size = PdfDefaultFontSize;
    const std::string line = OnOneLine(text);
    const float wide = d.pdf.TextWidth(line, font, size);
    if (wide > width)
        size = std::max(size * width / wide * 0.99f, SmallestLegibleSize); // a hair under, so
                                                                           // rounding never wraps it
    // At the smallest size a text still too wide continues on a second line; what does not fit there is
    // named after the document is made.
    const float twoLines = d.pdf.TextHeight("x\nx", width, font, size);
    const std::string rest = DrawText(d, line, x, y, width, std::max(height, twoLines), font, size);
    if (!rest.empty())
        NoteMissingPart(d, "the end of \"" + QuotedValue(text) + "\"",
                        "A text of one line prints on at most two lines; shorten it to print it whole.");
}

void DrawTextLines(Document& d, const std::vector<std::string>& lines, float x, float y, float width, PdfFont font,
                   float size) {
    if (size <= 0) size = PdfDefaultFontSize;
    const PdfDocument& doc = d.pdf;
    const float pitch = doc.TextHeight("x\nx", width, font, size) - doc.TextHeight("x", width, font, size);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawTextLine(d, lines[i], x, y + pitch * static_cast<float>(i), width, size + 3, font, size);
}

void NoteMissingPart(Document& d, const std::string& part, const std::string& why) {
    auto& missing = d.partsMissing;
    if (std::none_of(missing.begin(), missing.end(), [&](const auto& m) { return m.first == part; }))
        missing.emplace_back(part, why);
}

void DrawBandTop(Document& d) {
    try {
        // The picture owns the band from its top at y -20 down to the version name at y 40, across the
        // content area: one larger than that, or stating a density that makes it so, is scaled down into it,
        // keeping its shape. One of a shape so far from the band's that it would print thinner than the rule
        // under it is a hairline no reader takes for the picture: it is left out and named.
        const fs::path picture = d.p.dataFolder() / HeaderPictureName;
        const auto [width, height] = d.pdf.PictureSize(picture);
        const float scale = std::min({1.0f, PdfPage::ContentWidth / width, HeaderPictureHeight / height});
        if (std::min(width, height) * scale < ThinnestPicture)
            throw PdfError("The picture \"" + picture.string() + "\" is too thin to see: fitted into its band of " +
                           Points(PdfPage::ContentWidth) + " by " + Points(HeaderPictureHeight) +
                           " points, keeping its shape, it would print " + Points(width * scale) + " by " +
                           Points(height * scale) + " points.");
        d.page->AddImage(picture, 0, -20, 100 * scale);
    } catch (const PdfError& e) {
        NoteMissingPart(d, "the page header picture", e.what());
    }
    d.page->AddLine(0, 50, 504, 50, 1);
    DrawText(d, d.p.VersionName, 0, 40, 200, 20, PdfFont::Helvetica, 6);
}

void DrawPageBand(Document& d, const std::string& pageTitle) {
    DrawBandTop(d);
    DrawText(d, MakerLine + d.p.settings.webAddress, 0, 50, 504, 20, PdfFont::Helvetica, 9);
    if (!pageTitle.empty()) DrawText(d, pageTitle, 420, 40, 100, 30, PdfFont::Helvetica, 9);
}

void NewDocumentPage(Document& d) {
    d.page = &d.pdf.AddPage();
    const int number = d.pdf.PageCount();
    DrawPageBand(d, "Page " + std::to_string(number));
    d.notesPageNumber = std::to_string(number + 1);
}

void SaveAndOpenPdf(Document& d, const std::string& fileName) {
    Program& p = d.p;
    const std::string project =
        p.forms.isLoaded("frmShipping") ? p.form("frmShipping").textBox("txtProject").text() : std::string();
    // The title names the job by its project name; a character the title cannot hold is left out of it, and
    // named by its box as a save names a text it cannot keep.
    if (!d.pdf.SetInformation(std::string(fileName == SubmittalPdf ? "Submittal" : "Worksheet") +
                                  (project.empty() ? "" : " for " + project),
                              ProgramTitle))
        NoteMissingPart(d,
                        CharactersNotHeld({BoxAndText(BoxName(p.form("frmShipping"), "txtProject"), project)},
                                          "a document's title"),
                        "They are left out of the document's title.");
    fs::path file = p.folder() / fileName;
    try {
        if (!FolderTakesFiles(p.folder())) {
            const fs::path folder = DocumentsFolder() / "Tolvern";
            file = folder / fileName;
            std::error_code ec;
            fs::create_directories(folder, ec);
            if (ec)
                throw PdfError("The PDF file \"" + file.string() + "\" could not be written: " + ec.message() + ".");
        }
        d.pdf.DrawToFile(file);
    } catch (const PdfError& e) {
        p.MsgBox(e.what());
        return;
    }
    NoteTextsLeftOut(d);
    if (!d.partsMissing.empty()) p.MsgBox(MissingPartsMessage(d));
    p.desktop.open(file.string());
}

} // namespace tolvern
