#include "documents/PdfFrame.h"

#include "order/CustomerDatabase.h"
#include "order/DialogSave.h"
#include "platform/Windows1252.h"
#include "program/Program.h"
#include "shell/modCompact.h"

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

// Whether a new file can be made in the folder: the honest test is to make one.
bool FolderTakesFiles(const fs::path& folder) {
    const fs::path probe = folder / ".tolvern-write-test";
    bool made = static_cast<bool>(std::ofstream(probe));
    std::error_code ec;
    fs::remove(probe, ec);
    return made;
}

std::string MissingPartsMessage(const Program& p) {
    std::string names, causes;
    std::vector<std::string> said;
    for (std::size_t i = 0; i < p.DocumentPartsMissing.size(); ++i) {
        const auto& [part, why] = p.DocumentPartsMissing[i];
        names += (i == 0 ? "" : i + 1 == p.DocumentPartsMissing.size() ? " and " : ", ") + part;
        // Parts left out for one cause (two texts too long for their lines) share its line.
        if (std::find(said.begin(), said.end(), why) != said.end()) continue;
        said.push_back(why);
        causes += "\r\n" + why;
    }
    return "The document was made without " + names + "." + "\r\n" + causes;
}

// The texts printed without a character no installed font can draw, as one part of the message.
void NoteTextsLeftOut(Program& p) {
    const auto& texts = p.PdfDocument->TextsLeftOut();
    if (texts.empty()) return;
    std::string names;
    for (std::size_t i = 0; i < texts.size(); ++i)
        names += (i == 0 ? "" : i + 1 == texts.size() ? " and " : ", ") + ("\"" + texts[i] + "\"");
    NoteMissingPart(p, "the characters of " + names + " that no installed font can draw",
                    "They are left out of the printed text.");
}

} // namespace

void NewPdfDocument(Program& p) {
    p.PdfDocument = std::make_unique<PdfDocument>();
    p.PdfPage = &p.PdfDocument->AddPage();
    p.DocumentPartsMissing.clear();
}

std::string DrawText(Program& p, std::string_view text, float x, float y, float width, float height, PdfFont font,
                     float size, PdfAlign align) {
    return p.PdfPage->AddTextArea(text, x, y, width, height, align, font, size);
}

void DrawTextLine(Program& p, std::string_view text, float x, float y, float width, float height, PdfFont font,
                  float size) {
    if (size <= 0) size = PdfDefaultFontSize;
    const float wide = p.PdfDocument->TextWidth(text, font, size);
    if (wide > width)
        size = std::max(size * width / wide * 0.99f, SmallestLegibleSize); // a hair under, so
                                                                           // rounding never wraps it
    // At the smallest size a text still too wide continues on a second line; what does not fit there is
    // named after the document is made.
    const float twoLines = p.PdfDocument->TextHeight("x\nx", width, font, size);
    const std::string rest = DrawText(p, text, x, y, width, std::max(height, twoLines), font, size);
    if (!rest.empty())
        NoteMissingPart(p, "the end of \"" + Shortened(text) + "\"",
                        "A text of one line prints on at most two lines; shorten it to print it whole.");
}

void DrawTextLines(Program& p, const std::vector<std::string>& lines, float x, float y, float width, PdfFont font,
                   float size) {
    if (size <= 0) size = PdfDefaultFontSize;
    const PdfDocument& doc = *p.PdfDocument;
    const float pitch = doc.TextHeight("x\nx", width, font, size) - doc.TextHeight("x", width, font, size);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawTextLine(p, lines[i], x, y + pitch * static_cast<float>(i), width, size + 3, font, size);
}

void NoteMissingPart(Program& p, const std::string& part, const std::string& why) {
    auto& missing = p.DocumentPartsMissing;
    if (std::none_of(missing.begin(), missing.end(), [&](const auto& m) { return m.first == part; }))
        missing.emplace_back(part, why);
}

void DrawBandTop(Program& p) {
    try {
        p.PdfPage->AddImage(p.dataFolder() / HeaderPictureName, 0, -20, 100);
    } catch (const PdfError& e) {
        NoteMissingPart(p, "the page header picture", e.what());
    }
    p.PdfPage->AddLine(0, 50, 504, 50, 1);
    DrawText(p, p.VersionName, 0, 40, 200, 20, PdfFont::Helvetica, 6);
}

void DrawPageBand(Program& p, const std::string& pageTitle) {
    DrawBandTop(p);
    DrawText(p, MakerLine + p.settings.webAddress, 0, 50, 504, 20, PdfFont::Helvetica, 9);
    if (!pageTitle.empty()) DrawText(p, pageTitle, 420, 40, 100, 30, PdfFont::Helvetica, 9);
}

void NewDocumentPage(Program& p) {
    p.PdfPage = &p.PdfDocument->AddPage();
    const int number = p.PdfDocument->PageCount();
    DrawPageBand(p, "Page " + std::to_string(number));
    p.NotesPageNumber = std::to_string(number + 1);
}

Variant GetSelectedSlot(Program& p) {
    const int slot = CheckedSlot(p);
    return slot == 0 ? Variant() : Variant(slot);
}

const ModelSlot& SelectedSlotData(Program& p) {
    return p.ModelData[static_cast<std::size_t>(GetSelectedSlot(p).toDouble())];
}

void SaveAndOpenPdf(Program& p, const std::string& fileName) {
    const std::string project =
        p.forms.isLoaded("frmShipping") ? p.form("frmShipping").textBox("txtProject").text() : std::string();
    p.PdfDocument->SetInformation(std::string(fileName == SubmittalPdf ? "Submittal" : "Worksheet") +
                                      (project.empty() ? "" : " for " + project),
                                  ProgramTitle);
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
        p.PdfDocument->DrawToFile(file);
    } catch (const PdfError& e) {
        p.MsgBox(e.what());
        return;
    }
    NoteTextsLeftOut(p);
    if (!p.DocumentPartsMissing.empty()) p.MsgBox(MissingPartsMessage(p));
    p.desktop.open(file.string());
}

} // namespace tolvern
