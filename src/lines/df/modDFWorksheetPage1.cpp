// Page 1 of the direct-fired worksheet below the header: the key performance parameters read from the DF
// screens and the column's items, and the representative costing data worked from the rep price boxes.
#include "documents/PdfFrame.h"
#include "lines/df/DFItems.h"
#include "lines/df/modDFWorksheet.h"
#include "lines/df/modDFWorksheetParts.h"
#include "program/Program.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tolvern::df {

namespace {

constexpr const char* Engineering = "frmDFEngineering";

// The text of the first set button of a group, "" when none is set.
std::string FirstSet(const WorksheetSlot& s, const char* form,
                     std::initializer_list<std::pair<const char*, const char*>> buttons) {
    for (const auto& [name, text] : buttons)
        if (s.option(form, name)) return text;
    return "";
}

std::string Orientation(const Variant& arrangement) {
    const std::pair<const char*, const char*> names[] = {{"HHL", "Hor/Hor"},  {"HBL", "Hor/Bot"}, {"HTL", "Hor/Top"},
                                                         {"VTL", "Upr/Side"}, {"VT", "Upr/Top"},  {"VTR", "Upr/Side"}};
    for (const auto& [code, name] : names)
        if (arrangement.toText() == code) return name;
    return "";
}

// One labelled value of the key performance box: the label in bold, its value 13 points below. A value may
// use the room up to the next label of its row; one still too wide prints smaller rather than wrap away.
struct Parameter {
    float x, y, width, valueWidth;
    const char* label;
    std::string value;
};

} // namespace

void DrawDFKeyPerformance(const WorksheetSlot& s) {
    Program& p = s.p;
    const Form& e = p.form(Engineering);
    if (e.textBox("txtAltitude").text().empty()) p.form(Engineering).textBox("txtAltitude").setText("0");
    // A worksheet follows a selection, which sets the factor; without one, the pressures print as entered.
    const double altitude = p.AltitudeFactor == 0 ? 1 : p.AltitudeFactor;
    const std::string tempRise = e.textBox("txtTempRise").text();
    const bool psi = s.option(Engineering, "optInletPSI");

    DrawText(p, "Make-Up Air System Key Performance Parameters and Selection:", 0, 365, 504, 70,
             PdfFont::HelveticaBold);
    p.PdfPage->AddRectangle(0, 380, 504, 140, 1);
    const std::pair<float, const char*> rowTitles[] = {
        {390, "Performance Specs:"}, {416, "Core Unit:"}, {442, "Motor:"}, {468, "Heat Source:"}};
    for (const auto& [y, title] : rowTitles)
        DrawText(p, title, 15, y, 110, 15);

    const Parameter parameters[] = {
        {130, 390, 40, 50, "CFM", Format(Variant(e.textBox("txtCFM").text()), "###,###")},
        {180, 390, 70, 70, "Temp Rise", tempRise.empty() ? "N/A" : tempRise},
        {250, 390, 60, 60, "Altitude", e.textBox("txtAltitude").text()},
        {320, 390, 40, 40, "ESP", Format(Val(e.textBox("txtESP").text()) / altitude, "#.##")},
        {360, 390, 40, 40, "ISP", Format((s.item(ISPItem).toDouble() + p.SupplementalSP) / altitude, "##.##")},
        {400, 390, 40, 40, "TSP", Format(s.item(TSPItem), "#.##")},
        {430, 390, 60, 74, "Operation",
         FirstSet(s, Engineering,
                  {{"optMUA", "100% OA (MUA)"},
                   {"optFR", "Fixed 80%/20% (FR)"},
                   {"optAM", "Var OA 100% to 20% (AM)"},
                   {"optVAV", "Var Disch Air Vol (VAV)"},
                   {"optSprayBooth", "SC"},
                   {"optSprayBooth2Pos", "SC2"}})},
        {130, 416, 40, 40, "Model", "DF"},
        {185, 416, 40, 42, "Size", s.model()},
        {230, 416, 70, 70, "Orientation", Orientation(GetDFArrangement(p))},
        {320, 416, 60, 80, "Location", s.option(Engineering, "optLocateIn") ? "Indoor" : "Outdoor"},
        {400, 416, 40, 104, "BTUH", e.label("lblBTUH").caption()},
        {130, 442, 40, 40, "HP", s.item(MotorHPItem).toText()},
        {170, 442, 70, 70, "Motor Type",
         FirstSet(s, Engineering,
                  {{"optMtrODPStd", "ODP-STD"},
                   {"optMtrODPHigh", "ODP-HIGH"},
                   {"optMtrTEFCStd", "TEFC-STD"},
                   {"optMtrTEFCHigh", "TEFC-HIGH"}})},
        {250, 442, 40, 180, "Speed", "Single Speed"},
        {430, 442, 70, 74, "Voltage", GetDFVoltageText(p).toText()},
        {130, 468, 60, 70, "Gas Type",
         FirstSet(s, Engineering, {{"optFuelNat", "Natural"}, {"optFuelPropane", "Propane"}})},
        {200, 468, 80, 100, "Gas Pressure", e.textBox("txtInletDFGas").text() + (psi ? " PSI" : " W.C.")},
        {300, 468, 80, 100, "Insurance",
         FirstSet(s, Engineering,
                  {{"optGasTrainFM", "FM Compliant"},
                   {"optGasTrainIRI", "XL Compliant"},
                   {"optGasTrainStd", "ANSI Compliant"}})},
        {400, 468, 100, 100, "Gas Train Size", s.item(GasTrainSizeItem).toText() + " inch"},
    };
    for (const Parameter& k : parameters) {
        DrawTextLine(p, k.label, k.x, k.y, k.width, 15, PdfFont::HelveticaBold);
        DrawTextLine(p, k.value, k.x, k.y + 13, k.valueWidth, 15);
    }
    // The weight's area ends at the content area's edge.
    DrawTextLine(p, "Operating Weight: " + s.item(TotalWeightItem).toText() + " lbs", 330, 494, 504 - 330, 15);
}

void DrawDFCostingData(const WorksheetSlot& s) {
    Program& p = s.p;
    const Form& main = p.form("frmMain");
    const std::string multiplier = main.textBox("txtMultiplier").text();
    const std::string quantity = main.textBox("txtQty").text();
    const double L = s.item(ListPriceItem).toDouble();
    const double M = Val(multiplier);
    const double Q = ValNoCommas(quantity);
    const double G = ValNoCommas(main.textBox("txtGrossComm").text());
    const double F = ValNoCommas(main.textBox("txtFreight").text());
    const double S = ValNoCommas(main.textBox("txtStartup").text());
    // A unit without a price quotes no amount built on it: its list price and what follows from it say "C/F".
    const bool consult = L == ConsultFactory;
    auto fromList = [&](double amount) { return consult ? std::string("C/F") : Format(amount, "$###,###,###"); };

    DrawText(p, "Representative Costing Data:", 0, 530, 504, 90, PdfFont::HelveticaBold);
    // Nine lines of the default size need 128 points from y 550: the box holds them down to y 679.
    p.PdfPage->AddRectangle(0, 545, 504, 134, 1);
    DrawText(p,
             "List Price Each: \r\nMultiplier:\r\nRep Cost:\r\nQuantity of Units: \r\nTotal Rep Cost: \r\n"
             "Gross Commission: \r\nEstimated Freight: \r\nStart Up: \r\nInvoice Price: ",
             15, 550, 150, 150);
    DrawText(p,
             fromList(L) + "\r\n" + multiplier + "\r\n" + fromList(M * L) + "\r\n" + quantity + "\r\n" +
                 fromList(Q * (M * L)) + "\r\n" + Format(G, "$###,###") + "\r\n" + Format(F, "$#,###,###") + "\r\n" +
                 Format(S, "$#,###,###") + "\r\n" + fromList(S + F + G + Q * M * L),
             160, 550, 150, 150);
}

} // namespace tolvern::df
