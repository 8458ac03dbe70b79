#include "documents/WorksheetPage1.h"

#include "documents/PdfFrame.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "selection/EntryReadings.h"
#include "shell/frmMain.h"

#include <optional>
#include <utility>

namespace tolvern {

std::vector<KeyParameter> AirflowParameters(const LineSlot& s, const char* engineering) {
    Program& p = s.p;
    Form& e = p.form(engineering);
    if (e.textBox("txtAltitude").text().empty()) e.textBox("txtAltitude").setText("0");
    // A worksheet follows a selection, which sets the factor; without one, the pressures print as entered.
    const double altitude = p.AltitudeFactor == 0 ? 1 : p.AltitudeFactor;
    return {
        {130, 390, 40, 50, "CFM", ReadDesignValue(e, "txtCFM").shown()},
        {250, 390, 60, 60, "Altitude", e.textBox("txtAltitude").text()},
        {320, 390, 40, 40, "ESP", Format(Val(e.textBox("txtESP").text()) / altitude, "#.##")},
        {360, 390, 40, 40, "ISP", Format((s.item(ISPItem).toDouble() + p.SupplementalSP) / altitude, "##.##")},
        {400, 390, 40, 40, "TSP", Format(s.item(TSPItem), "#.##")},
    };
}

std::vector<KeyParameter> HeatSourceParameters(const LineSlot& s, const char* engineering) {
    const Form& e = s.p.form(engineering);
    // The gas types take the room their texts need; none reaches the pressure's value at x 250.
    const struct {
        const char* button;
        const char* text;
        float width;
    } gasTypes[] = {{"optGasLP", "LP Gas", 60},
                    {"optGasOil", "Oil", 60},
                    {"optGasNat", "Natural Gas", 80},
                    {"optGasLPOil", "Combo LP Gas/Oil", 120},
                    {"optGasNatOil", "Combo Nat.Gas/Oil", 120}};
    KeyParameter gasType{130, 468, 60, 60, "Gas Type", ""};
    for (const auto& g : gasTypes) {
        if (!s.option(engineering, g.button)) continue;
        gasType.value = g.text;
        gasType.valueWidth = g.width;
        break;
    }
    const bool psi = s.option(engineering, "optInletPSI");
    return {
        gasType,
        // The pressure's value stands 30 points right of its label, clear of the gas type.
        {220, 468, 80, 50, "Gas Pressure", e.textBox("txtInletGas").text() + (psi ? " PSI" : " W.C."), 30},
        {300, 468, 80, 100, "Insurance",
         e.firstSetText({{"optGasTrainFM", "FM Compliant"}, {"optGasTrainIRI", "XL Compliant"}})},
        {400, 468, 100, 104, "Gas Train Size", s.item(GasTrainSizeItem).toText() + " inch"},
    };
}

void DrawKeyPerformance(Document& d, const std::vector<KeyParameter>& parameters) {
    DrawText(d, "Make-Up Air System Key Performance Parameters and Selection:", 0, 365, 504, 70,
             PdfFont::HelveticaBold);
    d.page->AddRectangle(0, 380, 504, 140, 1);
    const std::pair<float, const char*> rowTitles[] = {
        {390, "Performance Specs:"}, {416, "Core Unit:"}, {442, "Motor:"}, {468, "Heat Source:"}};
    for (const auto& [y, title] : rowTitles)
        DrawText(d, title, 15, y, 110, 15);
    for (const KeyParameter& k : parameters) {
        DrawTextLine(d, k.label, k.x, k.y, k.width, 15, PdfFont::HelveticaBold);
        DrawTextLine(d, k.value, k.x + k.valueShift, k.y + 13, k.valueWidth, 15);
    }
}

void DrawCostingData(Document& d, const LineSlot& s) {
    const Form& main = d.p.form("frmMain");
    const std::string multiplier = main.textBox("txtMultiplier").text();
    const std::string quantity = main.textBox("txtQty").text();
    const std::optional<RepPrices> prices = ColumnRepPrices(d.p, main, s.slot);
    // A unit without a price quotes no amount built on it: its list price and what follows from it say "C/F".
    auto fromList = [&](double RepPrices::*amount) {
        return prices ? Format((*prices).*amount, "$###,###,###") : std::string("C/F");
    };

    DrawText(d, "Representative Costing Data:", 0, 530, 504, 90, PdfFont::HelveticaBold);
    // Nine lines of the default size need 128 points from y 550: the box holds them down to y 679.
    d.page->AddRectangle(0, 545, 504, 134, 1);
    DrawText(d,
             "List Price Each: \r\nMultiplier:\r\nRep Cost:\r\nQuantity of Units: \r\nTotal Rep Cost: \r\n"
             "Gross Commission: \r\nEstimated Freight: \r\nStart Up: \r\nInvoice Price: ",
             15, 550, 150, 150);
    DrawText(d,
             fromList(&RepPrices::listPrice) + "\r\n" + multiplier + "\r\n" + fromList(&RepPrices::repPrice) + "\r\n" +
                 quantity + "\r\n" + fromList(&RepPrices::totalRepCost) + "\r\n" +
                 Format(PriceFieldAmount(main, "txtGrossComm"), "$###,###") + "\r\n" +
                 Format(PriceFieldAmount(main, "txtFreight"), "$#,###,###") + "\r\n" +
                 Format(PriceFieldAmount(main, "txtStartup"), "$#,###,###") + "\r\n" +
                 fromList(&RepPrices::finalRepPrice),
             160, 550, 150, 150);
}

} // namespace tolvern
