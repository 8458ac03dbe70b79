// The data sheet of the direct-fired submittal: five rows of boxed cells with the unit's description,
// performance, motor and electrical data, and its heating values.
#include "documents/PdfFrame.h"
#include "lines/df/modDFSubmittalPages.h"
#include "lines/df/modDFWorksheet.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {

namespace {

constexpr float CellFontSize = 10;
constexpr float TextInset = 5; // a cell's texts stand this far below the top of their box

struct Row {
    float labelTop, labelHeight, valueHeight;
};
constexpr Row RowA{85, 20, 25}, RowB{135, 20, 25}, RowC{205, 35, 25}, RowD{290, 35, 25}, RowE{375, 35, 25};

struct Cell {
    const Row& row;
    float x, width;
    std::string label, value;
    float valueSize = CellFontSize;
    float valueInset = TextInset;
};

// Name-plate amperage and minimum circuit ampacity of the blower motor on the supply: the three-phase
// MCA is 125 % of the amperage plus the control load, the single-phase one adds the control load alone.
struct Electrical {
    double amperage, mca;
};
std::optional<Electrical> ElectricalValues(const std::string& voltage, double hp) {
    const struct {
        const char* voltage;
        double amperagePerHP, mcaFactor, controlLoad;
    } supplies[] = {
        {"460/3/60", 1.25, 1.25, 1.15}, {"230/3/60", 1.25 * 2, 1.25, 2.2},  {"208/3/60", 1.25 * 2 * 1.1, 1.25, 2.4},
        {"575/3/60", 1.1, 1.1, 1.1},    {"230/1/60", 1.25 * 2 * 2, 1, 2.2}, {"208/1/60", 1.25 * 2 * 1.1 * 2, 1, 2.4},
    };
    for (const auto& s : supplies)
        if (voltage == s.voltage) {
            const double amperage = hp * s.amperagePerHP;
            return Electrical{amperage, amperage * s.mcaFactor + s.controlLoad};
        }
    return std::nullopt;
}

// The text of the first set button of a group, "" when none is set.
std::string FirstSet(const Form& f, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    for (const auto& [name, text] : buttons)
        if (f.option(name).value()) return text;
    return "";
}

// An item that nobody wrote prints as nothing, not as the pattern's bare point.
std::string Formatted(const Variant& item, const char* pattern) {
    return item.isEmpty() ? "" : Format(item, pattern);
}

std::string ArrangementText(const Variant& code) {
    const std::pair<const char*, const char*> texts[] = {{"HHL", "Hor/Hor Disch"}, {"HBL", "Hor/Bot Disch"},
                                                         {"HTL", "Hor/Top Disch"}, {"VTL", "Upr/Side Disch"},
                                                         {"VT", "Upr/Top Disch"},  {"VTR", "Upr/Side Disch"}};
    for (const auto& [c, text] : texts)
        if (code.toText() == c) return text;
    return "";
}

// "Natural/7 w.c.", "Propane/2 PSI"; nothing when no fuel is chosen.
std::string GasText(const Form& eng) {
    const std::string fuel = FirstSet(eng, {{"optFuelNat", "Natural/"}, {"optFuelPropane", "Propane/"}});
    if (fuel.empty()) return "";
    return fuel + eng.textBox("txtInletDFGas").text() + (eng.option("optInletWC").value() ? " w.c." : " PSI");
}

void DrawCell(Program& p, const Cell& c) {
    const Row& r = c.row;
    p.PdfPage->AddRectangle(c.x, r.labelTop, c.width, r.labelHeight, 1);
    DrawText(p, c.label, c.x, r.labelTop + TextInset, c.width, r.labelHeight, PdfFont::Helvetica, CellFontSize,
             PdfAlign::Center);
    const float valueTop = r.labelTop + r.labelHeight;
    p.PdfPage->AddRectangle(c.x, valueTop, c.width, r.valueHeight, 1);
    DrawText(p, c.value, c.x, valueTop + c.valueInset, c.width, r.valueHeight, PdfFont::Helvetica, c.valueSize,
             PdfAlign::Center);
}

} // namespace

void DrawDFDataSheet(Program& p) {
    Form& eng = p.form("frmDFEngineering");
    const auto& unit = p.ModelData[static_cast<std::size_t>(GetSelectedSlot(p).toDouble())];
    auto text = [&](const char* box) { return eng.textBox(box).text(); };

    for (const auto& [heading, y] :
         {std::pair{"Description:", 75}, {"Performance:", 195}, {"Motor Specs:", 280}, {"Heating:", 365}})
        DrawText(p, heading, 0, static_cast<float>(y), 100, 20, PdfFont::Helvetica, 9);

    if (text("txtAltitude").empty()) eng.textBox("txtAltitude").setText("0");
    const double altitudeFactor = p.AltitudeFactor;

    std::string amperage, mca;
    if (const auto e = ElectricalValues(GetDFVoltageText(p).toText(), unit[MotorHPItem].toDouble())) {
        amperage = Format(e->amperage, "###.0");
        mca = Format(e->mca, "###.0");
    }

    std::string caption = eng.label("lblBTUH").caption();
    p.OutputBTUH = RoundHalfEven(ValNoCommas(caption));
    p.InputBTUH = RoundHalfEven(p.OutputBTUH / 0.8);

    const std::vector<Cell> cells = {
        {RowA, 0, 30, "Qty", p.form("frmMain").textBox("txtQty").text()},
        {RowA, 30, 100, "Model", unit[ModelItem].toText()},
        {RowA, 130, 70, "Location", eng.option("optLocateIn").value() ? "Indoor" : "Outdoor"},
        {RowB, 0, 70, "Arrangement", ArrangementText(GetDFArrangement(p))},
        {RowB, 70, 100, "Approx. Weight (lb)", unit[TotalWeightItem].toText()},
        {RowB, 170, 70, "Elevation (ft)", text("txtAltitude")},
        {RowC, 0, 50, "Volume\r\n(CFM)", Format(Variant(text("txtCFM")), "###,###")},
        {RowC, 50, 50, "Total SP\r\n(in wg)", Formatted(unit[TSPItem], "#.##")},
        {RowC, 100, 65, "External SP\r\n(in wg)", Format(Val(text("txtESP")) / altitudeFactor, "#.##")},
        {RowC, 165, 65, "Internal SP\r\n(in wg)",
         Format((unit[ISPItem].toDouble() + p.SupplementalSP) / altitudeFactor, "##.##")},
        {RowC, 230, 70, "Voltage", GetDFVoltageText(p).toText()},
        {RowD, 0, 30, "HP", Trim(unit[MotorHPItem].toText())},
        {RowD, 30, 35, "BHP", Formatted(unit[BHPItem], "###.##")},
        {RowD, 65, 35, "RPM", unit[RPMItem].toText()},
        {RowD, 100, 60, "Enclosure",
         FirstSet(eng, {{"optMtrODPStd", "ODP-STD"},
                        {"optMtrODPHigh", "ODP-HIGH"},
                        {"optMtrTEFCStd", "TEFC-STD"},
                        {"optMtrTEFCHigh", "TEFC-HIGH"}})},
        {RowD, 160, 70, "Name Plate\r\nAmperage", amperage},
        {RowD, 230, 30, "MCA", mca},
        {RowE, 0, 50, "Heating", "Direct"},
        {RowE, 50, 60, "Gas Type/\r\nPressure", GasText(eng), 9},
        {RowE, 110, 40, "Temp.\r\nRise", text("txtTempRise")},
        {RowE, 150, 40, "Input\r\nMBH", Format(p.InputBTUH / 1000, "#,###.#")},
        {RowE, 190, 45, "Output\r\nMBH", Format(p.OutputBTUH / 1000, "#,###.#")},
        {RowE, 235, 60, "Burner\r\nEfficiency", "100%"},
        // The compliance text takes two lines in its narrow cell, so it starts higher than its neighbours.
        {RowE, 295, 55, "Insurance",
         FirstSet(eng, {{"optGasTrainStd", "ANSI Compliant"},
                        {"optGasTrainFM", "FM Compliant"},
                        {"optGasTrainIRI", "XL Compliant"}}),
         CellFontSize, 1},
    };
    for (const Cell& c : cells)
        DrawCell(p, c);
}

} // namespace tolvern
