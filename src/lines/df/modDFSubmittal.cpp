#include "lines/df/modDFSubmittal.h"

#include "documents/DocumentText.h"
#include "documents/PdfFrame.h"
#include "documents/WorksheetNotes.h"
#include "lines/df/modDFSubmittalPages.h"
#include "program/Program.h"

#include <string>

namespace tolvern {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr float BandFontSize = 9;
constexpr float SmallestBandFontSize = 5;

// A band text keeps to its lines (`lines` of them): a long project name or tag is set smaller rather than
// run into the text below it.
void DrawBandText(Program& p, const std::string& text, float x, float y, float width, int lines) {
    const float room = (lines - 1) * 1.2f * BandFontSize + BandFontSize;
    float size = BandFontSize;
    while (size > SmallestBandFontSize && p.PdfDocument->TextHeight(text, width, PdfFont::Helvetica, size) > room)
        size -= 0.5f;
    DrawText(p, text, x, y, width, 20, PdfFont::Helvetica, size);
}

// Page 1: who submits which job, where and when.
void DrawDFSubmittalCover(Program& p) {
    DrawPageBand(p, "Page 1");
    const Form& s = p.form("frmShipping");
    auto box = [&](const char* name) { return s.textBox(name).text(); };
    const std::string project = box("txtProject");
    const std::string shipTo = s.combo("cboShipTo").text() + CRLF + box("txtShipToAddress1") + CRLF +
                               CityLine(box("txtShipToCity"), box("txtShipToState"), box("txtShipToZipCode"));
    const std::string rep = box("txtRepContact") + CRLF + p.RepName.toText() + CRLF + p.RepAddress1.toText() + CRLF +
                            CityLine(p.RepCity.toText(), p.RepState.toText(), p.RepZipCode.toText());
    const auto bold = PdfFont::HelveticaBold;
    const auto plain = PdfFont::Helvetica;
    DrawText(p, "SUBMITTAL", 140, 70, 240, 40, PdfFont::HelveticaBoldOblique, 40);
    DrawText(p, "Job Title:", 30, 120, 60, 20, bold, 12);
    if (!project.empty()) DrawText(p, project, 90, 120, 250, 50, plain, 12);
    DrawText(p, "Job Site:", 30, 150, 60, 80, bold, 12);
    DrawText(p, shipTo, 90, 150, 250, 120, plain, 12);
    DrawText(p, "Date:", 30, 230, 60, 20, bold, 12);
    DrawText(p, Today(), 70, 230, 100, 20, plain, 12);
    DrawText(p, "Submitted By:", 30, 260, 100, 20, bold, 12);
    DrawText(p, rep, 120, 260, 300, 100, plain, 12);
}

} // namespace

void StartDFSubmittalSheet(Program& p) {
    p.PdfPage = &p.PdfDocument->AddPage();
    const Form& s = p.form("frmShipping");
    DrawBandTop(p);
    DrawBandText(p, "Job Title: " + s.textBox("txtProject").text(), 300, 40, 200, 1);
    DrawText(p, "Make-Up Air", 0, 50, 504, 20, PdfFont::Helvetica, BandFontSize);
    DrawBandText(p, "Unit Tag: " + s.textBox("txtTag").text(), 300, 50, 100, 2);
    DrawText(p, "Page " + std::to_string(p.PdfDocument->PageCount()), 420, 50, 84, 20, PdfFont::Helvetica,
             BandFontSize);
}

void PrintDFSubmittal(Program& p) {
    NewPdfDocument(p);
    DrawDFSubmittalCover(p);
    StartDFSubmittalSheet(p);
    DrawDFDataSheet(p);
    DrawDFConstructionAndOptions(p);
    PrintImportantNotesPage(p);
    SaveAndOpenPdf(p, SubmittalPdf);
}

} // namespace tolvern
