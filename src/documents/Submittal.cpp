#include "documents/Submittal.h"

#include "documents/DocumentText.h"
#include "documents/PdfFrame.h"
#include "documents/WorksheetNotes.h"
#include "order/SupplementalItems.h"
#include "platform/MessageQuoting.h"
#include "platform/Windows1252.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/HeatingOutput.h"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace tolvern {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr float BandFontSize = 9;
constexpr float SmallestBandFontSize = 5;
constexpr float CellFontSize = 10;
constexpr float LabelInset = 5; // a cell's heading stands this far below the top of its box

struct RowPlace {
    float labelTop, labelHeight, valueHeight;
};
constexpr RowPlace RowPlaces[] = {{85, 20, 25}, {135, 20, 25}, {205, 35, 25}, {290, 35, 25}, {375, 35, 25}};

constexpr const char* ListHeading = "Selected Options and Accessories";
constexpr float ListFontSize = 7;
constexpr float LineWidth = 140;
constexpr float LineHeight = 15;
constexpr int LineStep = 9;
constexpr int HeadingStep = LineStep + 5;
constexpr int ListTop = 160;     // page 2, beside the construction text
constexpr int ContinuedTop = 75; // a following page, below its band
constexpr float Page2ListX = 360;
constexpr float ContinuedListX = 0;

// A text in its room: what fits is drawn, and the lines that do not are named after the document is made,
// from the first line left out, with the cause `why`.
void DrawNamedBlock(Document& d, const std::string& name, const std::string& text, float x, float y, float width,
                    float height, float size, const std::string& why) {
    const std::string rest = DrawText(d, text, x, y, width, height, PdfFont::Helvetica, size);
    if (rest.empty()) return;
    const std::size_t from = rest.find_first_not_of(CRLF); // the rest holds more than line breaks
    const std::string line = rest.substr(from, rest.find_first_of(CRLF, from) - from);
    NoteMissingPart(d, "the lines of " + name + " from \"" + QuotedValue(line) + "\" on", why);
}

// A block of the cover beside its heading.
void DrawCoverBlock(Document& d, const char* heading, const std::string& text, float x, float y, float width,
                    float height) {
    DrawNamedBlock(d, std::string("\"") + heading + "\"", text, x, y, width, height, 12,
                   "A block of the cover prints only the lines that fit above the next heading; shorten its text to "
                   "print it whole.");
}

// The band text with the value's first word, when it is too wide to stand beside the label, broken where the
// label's line ends: that line shows the label and what fits of the word, the rest of it starts the next.
std::string WithFirstWordBroken(const Document& d, const std::string& label, const std::string& value, float width,
                                float size) {
    const std::string text = label + " " + value;
    const std::size_t start = label.size() + 1;
    const std::string line = text.substr(0, text.find_first_of(" \r\n", start));
    const auto fits = [&](std::size_t end) {
        return d.pdf.TextWidth(std::string_view(line).substr(0, end), PdfFont::Helvetica, size) <= width;
    };
    if (fits(line.size())) return text;
    std::size_t end = start;
    for (std::size_t next = start; next < line.size();) {
        NextCharacter(line, next);
        if (!fits(next)) break;
        end = next;
    }
    return end == start ? text : text.substr(0, end) + CRLF + text.substr(end);
}

// A band text after its label keeps to its lines (`lines` of them at the band's size): a long project name or
// tag is set smaller rather than run into the text below it, and what does not fit even in the smallest
// size is left out and named, like a cover block's; a first word too wide for the room beside the label
// prints as far as it fits there rather than leave the label alone.
void DrawBandText(Document& d, const char* label, const std::string& value, float x, float y, float width, int lines) {
    std::string text = std::string(label) + " " + value;
    const float room = (lines - 1) * 1.2f * BandFontSize + BandFontSize;
    float size = BandFontSize;
    while (size > SmallestBandFontSize && d.pdf.TextHeight(text, width, PdfFont::Helvetica, size) > room)
        size -= 0.5f;
    if (d.pdf.TextHeight(text, width, PdfFont::Helvetica, size) > room)
        text = WithFirstWordBroken(d, label, value, width, size);
    DrawNamedBlock(d, std::string("\"") + label + "\" in the band of the data pages", text, x, y, width, room, size,
                   "The band of the data pages prints only what fits its lines in print of " +
                       std::to_string(static_cast<int>(SmallestBandFontSize)) +
                       " points or more; shorten the text to print it whole.");
}

// Page 1: who submits which job, where and when. The job title keeps to two lines above "Job Site:", and
// the site to five above "Date:".
void DrawSubmittalCover(Document& d) {
    Program& p = d.p;
    DrawPageBand(d, "Page 1");
    const Form& s = p.form("frmShipping");
    auto box = [&](const char* name) { return s.textBox(name).text(); };
    const std::string project = box("txtProject");
    const std::string shipTo = s.combo("cboShipTo").text() + CRLF + box("txtShipToAddress1") + CRLF +
                               CityLine(box("txtShipToCity"), box("txtShipToState"), box("txtShipToZipCode"));
    const std::string rep = box("txtRepContact") + CRLF + p.RepName.toText() + CRLF + p.RepAddress1.toText() + CRLF +
                            CityLine(p.RepCity.toText(), p.RepState.toText(), p.RepZipCode.toText());
    const auto bold = PdfFont::HelveticaBold;
    const auto plain = PdfFont::Helvetica;
    DrawText(d, "SUBMITTAL", 140, 70, 240, 40, PdfFont::HelveticaBoldOblique, 40);
    DrawText(d, "Job Title:", 30, 120, 60, 20, bold, 12);
    if (!project.empty()) DrawCoverBlock(d, "Job Title:", project, 90, 120, 250, 30);
    DrawText(d, "Job Site:", 30, 150, 60, 80, bold, 12);
    DrawCoverBlock(d, "Job Site:", shipTo, 90, 150, 250, 80);
    DrawText(d, "Date:", 30, 230, 60, 20, bold, 12);
    DrawText(d, Today(), 70, 230, 100, 20, plain, 12);
    DrawText(d, "Submitted By:", 30, 260, 100, 20, bold, 12);
    DrawCoverBlock(d, "Submitted By:", rep, 120, 260, 300, 100);
}

// A new page of the unit's data: the band with the line's title, the job title, the unit tag and the
// page's number. Page 2 and every page the options list goes on to start with it.
void StartSubmittalSheet(Document& d, const SubmittalLine& line) {
    d.page = &d.pdf.AddPage();
    const Form& s = d.p.form("frmShipping");
    DrawBandTop(d);
    if (line.jobTitleOnSheet) DrawBandText(d, "Job Title:", s.textBox("txtProject").text(), 300, 40, 200, 1);
    DrawText(d, line.sheetTitle, 0, 50, 504, 20, PdfFont::Helvetica, BandFontSize);
    DrawBandText(d, "Unit Tag:", s.textBox("txtTag").text(), 300, 50, 100, 2);
    DrawText(d, "Page " + std::to_string(d.pdf.PageCount()), 420, 50, 84, 20, PdfFont::Helvetica, BandFontSize);
}

void DrawCell(Document& d, const SheetCell& c) {
    const RowPlace& r = RowPlaces[static_cast<int>(c.row)];
    d.page->AddRectangle(c.x, r.labelTop, c.width, r.labelHeight, 1);
    DrawText(d, c.label, c.x, r.labelTop + LabelInset, c.width, r.labelHeight, PdfFont::Helvetica, CellFontSize,
             PdfAlign::Center);
    const float valueTop = r.labelTop + r.labelHeight;
    d.page->AddRectangle(c.x, valueTop, c.width, r.valueHeight, 1);
    DrawText(d, c.value, c.x, valueTop + c.valueInset, c.width, r.valueHeight, PdfFont::Helvetica, c.valueSize,
             PdfAlign::Center);
}

// Where the next line of the options list goes: `y` is its top, `x` its column.
struct ListCursor {
    Document& d;
    const SubmittalLine& unitLine;
    int y;
    float x = Page2ListX;

    // A new page of the unit's data with the list's heading marked as continued.
    void continueOnNextPage() {
        StartSubmittalSheet(d, unitLine);
        x = ContinuedListX;
        y = ContinuedTop;
        DrawText(d, std::string(ListHeading) + " (continued)", x, static_cast<float>(y), 250, 15,
                 PdfFont::HelveticaBold, 9);
        y += HeadingStep;
    }

    // One line of the list; a text wider than the column goes on in the lines below it.
    void line(std::string text) {
        for (;;) {
            if (static_cast<float>(y) + LineHeight > PdfPage::ContentHeight) continueOnNextPage();
            text = DrawText(d, text, x, static_cast<float>(y), LineWidth, LineHeight, PdfFont::Helvetica, ListFontSize);
            y += LineStep;
            if (text.empty()) return;
        }
    }
};

// The right half of page 2: the series label and the standard construction text, then the options list.
void DrawConstructionAndOptions(Document& d, const LineSlot& s, const SubmittalLine& line) {
    Program& p = d.p;
    DrawText(d, line.series, 280, 75, 50, 15, PdfFont::Helvetica, 12);
    DrawText(d, line.construction, 280, 90, 220, 100, PdfFont::Helvetica, 9);
    DrawText(d, "Standard Construction Features", line.featuresHeadingX, 75, 300, 15, PdfFont::HelveticaBoldOblique,
             10);

    DrawText(d, ListHeading, Page2ListX, static_cast<float>(ListTop), 170, 15, PdfFont::HelveticaBold, 9);
    ListCursor cursor{d, line, ListTop + HeadingStep};
    for (const std::string& text : line.optionLines(s))
        cursor.line(text);
    // Only the descriptions: the submittal shows no price.
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem item = ReadSupplementalItem(p, n);
        if (item.described()) cursor.line(item.description);
    }
}

// The chosen fuel, a line break and the inlet gas pressure with its unit ("Natural Gas", "7 w.c."); nothing
// when no fuel is chosen.
std::string FuelAndPressureText(const Form& eng) {
    const std::string fuel = eng.firstSetText({{"optGasLP", "LP Gas"},
                                               {"optGasOil", "Oil"},
                                               {"optGasNat", "Natural Gas"},
                                               {"optGasLPOil", "Combo LP Gas/Oil"},
                                               {"optGasNatOil", "Combo Nat.Gas/Oil"}});
    if (fuel.empty()) return "";
    return fuel + CRLF + eng.textBox("txtInletGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI");
}

} // namespace

// The three-phase MCA is 125 % of the amperage plus the control load; the single-phase amperage already
// counts two phases' worth, and its MCA adds the control load alone, so it never falls below the amperage.
// Two motors double the amperage before the MCA is worked from it, for every supply.
Electrical ElectricalValues(const std::string& voltage, double hp, int motors) {
    const struct {
        const char* voltage;
        double amperagePerHP, mcaFactor, controlLoad;
    } supplies[] = {
        {"460/3/60", 1.25, 1.25, 1.15}, {"230/3/60", 1.25 * 2, 1.25, 2.2},  {"208/3/60", 1.25 * 2 * 1.1, 1.25, 2.4},
        {"575/3/60", 1.1, 1.1, 1.1},    {"230/1/60", 1.25 * 2 * 2, 1, 2.2}, {"208/1/60", 1.25 * 2 * 1.1 * 2, 1, 2.4},
    };
    for (const auto& s : supplies)
        if (voltage == s.voltage) {
            const double amperage = hp * s.amperagePerHP * motors;
            return {Format(amperage, "###.0"), Format(amperage * s.mcaFactor + s.controlLoad, "###.0")};
        }
    return {};
}

void PrintSubmittal(Program& p, int slot, const SubmittalLine& line) {
    const LineSlot s{p, slot};
    Document d(p);
    DrawSubmittalCover(d);
    StartSubmittalSheet(d, line);
    line.dataSheet(d, s);
    DrawConstructionAndOptions(d, s, line);
    PrintImportantNotesPage(d);
    SaveAndOpenPdf(d, SubmittalPdf);
}

void DrawSheetCells(Document& d, const std::vector<SheetCell>& cells, bool motorSpecs) {
    for (const auto& [caption, y] :
         {std::pair{"Description:", 75}, {"Performance:", 195}, {"Motor Specs:", 280}, {"Heating:", 365}})
        if (motorSpecs || std::string_view(caption) != "Motor Specs:")
            DrawText(d, caption, 0, static_cast<float>(y), 100, 20, PdfFont::Helvetica, 9);
    for (const SheetCell& c : cells)
        DrawCell(d, c);
}

SheetValues EngineeringSheetValues(Program& p, Form& eng, const ModelSlot& unit, const std::string& voltage,
                                   const std::string& enclosure) {
    auto text = [&](const char* box) { return eng.textBox(box).text(); };
    if (text("txtAltitude").empty()) eng.textBox("txtAltitude").setText("0");
    return {text("txtAltitude"),
            Format(Val(text("txtESP")) / p.AltitudeFactor, "#.##"),
            FormattedItem(unit[BHPItem], "###.##"),
            unit[RPMItem].toText(),
            voltage,
            enclosure};
}

std::vector<SheetCell> UnitSheetCells(Program& p, Form& eng, const ModelSlot& unit, const SheetValues& values) {
    auto text = [&](const char* box) { return eng.textBox(box).text(); };
    const Electrical electrical = ElectricalValues(values.voltage, unit[MotorHPItem].toDouble(), values.motors);
    // The values the heating label stands for as it reads now; a print leaves the program's own as it found them.
    const HeatingValueSet heating = HeatingValues(eng.label("lblBTUH").caption());

    using R = SheetRow;
    return {
        {R::Unit1, 0, 30, "Qty", p.form("frmMain").textBox("txtQty").text()},
        {R::Unit1, 30, 100, "Model", unit[ModelItem].toText()},
        {R::Performance, 0, 50, "Volume\r\n(CFM)", Format(Variant(text("txtCFM")), "###,###")},
        {R::Performance, 50, 50, "Total SP\r\n(in wg)", FormattedItem(unit[TSPItem], "#.##")},
        {R::MotorSpecs, 0, 30, "HP", Trim(unit[MotorHPItem].toText())},
        {R::MotorSpecs, 30, 35, "BHP", values.bhp},
        {R::MotorSpecs, 65, 35, "RPM", values.rpm},
        {R::MotorSpecs, 100, 60, "Enclosure", values.enclosure},
        {R::MotorSpecs, 160, 70, "Name Plate\r\nAmperage", electrical.amperage},
        {R::MotorSpecs, 230, 30, "MCA", electrical.mca},
        {R::Heating, 110, 40, "Temp.\r\nRise", text("txtTempRise")},
        {R::Heating, 150, 40, "Input\r\nMBH", Format(static_cast<double>(heating.input) / 1000, "#,###.#")},
        {R::Heating, 190, 45, "Output\r\nMBH", Format(static_cast<double>(heating.output) / 1000, "#,###.#")},
    };
}

std::vector<SheetCell> CommonSheetCells(Program& p, Form& eng, const ModelSlot& unit, const SheetValues& values) {
    std::vector<SheetCell> cells = UnitSheetCells(p, eng, unit, values);
    using R = SheetRow;
    const SheetCell own[] = {
        {R::Unit2, 70, 100, "Approx. Weight (lb)", unit[TotalWeightItem].toText()},
        {R::Unit2, 170, 70, "Elevation (ft)", values.elevation},
        {R::Performance, 100, 65, "External SP\r\n(in wg)", values.esp},
        {R::Performance, 165, 65, "Internal SP\r\n(in wg)",
         Format((unit[ISPItem].toDouble() + p.SupplementalSP) / p.AltitudeFactor, "##.##")},
        {R::Performance, 230, 70, "Voltage", values.voltage},
    };
    cells.insert(cells.end(), std::begin(own), std::end(own));
    return cells;
}

std::vector<SheetCell> IndirectHeatingCells(const Form& eng, const std::string& fuelLabel) {
    using R = SheetRow;
    return {
        {R::Heating, 0, 50, "Heating", "Indirect"},
        {R::Heating, 50, 60, fuelLabel, FuelAndPressureText(eng), 7},
        {R::Heating, 235, 60, "Burner\r\nEfficiency", "80%"},
        // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
        {R::Heating, 295, 55, "Insurance",
         eng.firstSetText({{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}}), 10, 1},
    };
}

std::string EnclosureCode(const Form& eng) {
    return eng.firstSetText({{"optMtrODPStd", "ODP-STD"},
                             {"optMtrODPHigh", "ODP-HIGH"},
                             {"optMtrTEFCStd", "TEFC-STD"},
                             {"optMtrTEFCHigh", "TEFC-HIGH"}});
}

std::string FormattedItem(const Variant& item, const char* pattern) {
    return item.isEmpty() ? "" : Format(item, pattern);
}

} // namespace tolvern
