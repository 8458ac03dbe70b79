// The direct-fired Choice of Units screen as the fill leaves it: the summary of the conditions, the count
// of candidates and their column buttons, the head rows of the unit grid, then the option rows
// (modDFFillGridRows.cpp), and the grid cut to the rows written.
#include "lines/df/modDFFillGrid.h"

#include "lines/df/DFItems.h"
#include "program/Program.h"
#include "shell/frmMain.h"

#include <optional>
#include <utility>
#include <vector>

namespace tolvern {

namespace {

using namespace df;

constexpr int LargestColumn = 10;
constexpr int WorkingRows = 200;
constexpr int RowHeight = 270;

using Choices = std::vector<std::pair<const char*, const char*>>;

// The text of the first set button of a group on the Engineering screen; nothing when none is set.
std::optional<std::string> FirstSet(Form& eng, const Choices& choices) {
    for (const auto& [button, text] : choices)
        if (eng.option(button).value()) return text;
    return std::nullopt;
}

// The conditions entered on the Engineering screen, a row each. A group with no button set leaves its
// cell as it was.
void FillSummary(Program& p, FlexGrid& info) {
    Form& eng = p.form("frmDFEngineering");
    info.setColWidth(0, 1200);
    info.setColWidth(1, 1000);
    for (int r = 0; r <= 11; ++r)
        info.setRowHeight(r, RowHeight);
    const auto put = [&info](int row, const char* label, const std::optional<std::string>& value) {
        if (*label != '\0') info.setTextMatrix(row, 0, label);
        if (value) info.setTextMatrix(row, 1, *value);
    };
    const auto text = [&eng](const char* box) { return eng.textBox(box).text(); };

    put(0, "R/A Option:",
        FirstSet(eng, {{"optMUA", " MUA"},
                       {"optFR", " FR"},
                       {"optAM", " AM"},
                       {"optVAV", " VAV"},
                       {"optSprayBooth", " SC"},
                       {"optSprayBooth2Pos", " SC2"}}));
    put(1, "CFM:", " " + Format(Variant(text("txtCFM")), "###,###"));
    put(2, "Temp Rise:", " " + text("txtTempRise"));
    if (text("txtAltitude").empty()) eng.textBox("txtAltitude").setText("0");
    put(3, "Altitude:", " " + text("txtAltitude") + " Ft");
    put(4, "BTUH:", " " + eng.label("lblBTUH").caption());
    put(5, "Voltage:",
        FirstSet(eng, {{"optVol2083", " 208/3/60"},
                       {"optVol2303", " 230/3/60"},
                       {"optVol4603", " 460/3/60"},
                       {"optVol2081", " 208/1/60"},
                       {"optVol2301", " 230/1/60"},
                       {"optVol5753", " 575/3/60"}}));
    const std::optional<std::string> fuel = FirstSet(eng, {{"optFuelNat", " Natural"}, {"optFuelPropane", " Propane"}});
    put(6, "Fuel:", fuel);
    if (fuel) {
        put(7, "Gas Train:",
            FirstSet(eng, {{"optGasTrainStd", " ANSI"}, {"optGasTrainFM", " FM"}, {"optGasTrainIRI", " XL"}}));
        put(8, "Gas Press:", " " + text("txtInletDFGas") + (eng.option("optInletWC").value() ? " w.c." : " PSI"));
    } else {
        put(7, "Gas Train:", " N/A");
        put(8, "Gas Press:", " N/A");
    }
    put(9, "", "");
    put(10, "Motor Type:",
        FirstSet(eng, {{"optMtrODPStd", " ODP-STD"},
                       {"optMtrODPHigh", " ODP-PREM"},
                       {"optMtrTEFCStd", " TEFC-STD"},
                       {"optMtrTEFCHigh", " TEFC-PREM"}}));
    put(11, "Blwr Mtr:", " Single SP");
    put(12, "Location:", eng.option("optLocateIn").value() ? " Indoor" : " Outdoor");
}

// The number of "GOOD" candidates, and a captioned, visible button over each one's column.
void CountCandidates(Program& p, Form& main) {
    p.GoodModelCount = 0;
    for (int slot = 1; slot <= LargestColumn; ++slot)
        if (IsGood(p.ModelData[slot][StatusItem])) ++p.GoodModelCount;
    for (int c = 1; c <= p.GoodModelCount; ++c) {
        OptionButton& button = main.option("optSelect", c);
        button.setCaption(p.ModelData[c][ModelItem].toText());
        button.setVisible(true);
    }
}

// An empty grid of the candidates' columns and its working rows. No column of the new candidates is chosen
// yet, so none stays highlighted from the grid's last fill.
void SetUpUnitGrid(const Program& p, FlexGrid& units) {
    units.setCols(p.GoodModelCount + 1);
    units.setRows(WorkingRows);
    units.setRow(0);
    units.setCol(0);
    units.setColWidth(0, 1400);
    units.setColAlignment(0, Alignment::Left);
    for (int c = 1; c <= p.GoodModelCount; ++c)
        units.setColWidth(c, 1200);
    for (int r = 0; r < WorkingRows; ++r)
        for (int c = 0; c <= p.GoodModelCount; ++c)
            units.setTextMatrix(r, c, "");
}

void FillHeadRows(Program& p, FlexGrid& units) {
    const char* const labels[] = {"Model", "ISP", "TSP", "HP", "List Price(ea)", "Rep Price(ea)", "Final Rep Price"};
    for (int r = 0; r < 7; ++r)
        units.setTextMatrix(r, 0, labels[r]);
    units.setTextMatrix(8, 0, "Details:");
    units.setTextMatrix(9, 0, "Base Unit");
    for (int c = 1; c <= p.GoodModelCount; ++c) {
        const ModelSlot& slot = p.ModelData[c];
        units.setTextMatrix(0, c, slot[ModelItem].toText());
        units.setTextMatrix(1, c, Format(slot[ISPItem].toDouble() + p.SupplementalSP, "##.##"));
        units.setTextMatrix(2, c, Format(slot[TSPItem].toDouble(), "##.##"));
        units.setTextMatrix(3, c, slot[MotorHPItem].toText());
        units.setTextMatrix(4, c, CellText(slot[ListPriceItem], ValueRule::Plain));
        const RepPriceTexts rep = ColumnRepPriceTexts(p, c);
        units.setTextMatrix(5, c, rep.repPrice);
        units.setTextMatrix(6, c, rep.finalRepPrice);
        units.setTextMatrix(9, c, CellText(slot[BasePriceItem], ValueRule::Plain));
    }
}

} // namespace

void FillDFGrid(Program& p) {
    Form& main = p.form("frmMain");
    FillSummary(p, main.grid("grdStaticInfo"));
    CountCandidates(p, main);
    FlexGrid& units = main.grid("grdXJSelect");
    SetUpUnitGrid(p, units);
    FillHeadRows(p, units);
    const int last = FillDFDetailRows(p);
    units.setRows(last + 1);
    for (int r = 0; r <= last; ++r)
        units.setRowHeight(r, RowHeight);
}

} // namespace tolvern
