// The pieces of the Choice of Units grid that every unit line fills the same way.
#include "lines/shared/UnitGrid.h"

#include "program/ModelItems.h"
#include "selection/SupplementalItemReaders.h"
#include "shell/Voltages.h"
#include "shell/frmMain.h"

namespace tolvern {

namespace {

using R = ValueRule;

// The grid opens with this many rows because the final count is known only after the last row is
// written; head, option and supplemental rows together must fit in it.
constexpr int WorkingRows = 200;
constexpr int RowHeight = 270;
// Adjustable drives come with every motor up to this size.
constexpr double LargestStdDrivesHP = 10;

// The amount pattern of every money cell; the consult-factory marker is no amount.
std::string Money(const Variant& amount) {
    // The marker is compared as a number, so a value that does not read as one goes straight to
    // Format.
    const std::optional<double> n = NumberValue(amount);
    if (n && *n == ConsultFactory) return "C/F";
    return Format(amount, "$###,###");
}

} // namespace

// The rules settle only their special values; whatever a case does not return breaks out to Money,
// which prints the marker as C/F. So -9 gives C/F under ZeroNC but Std under ZeroOrNineStd, which
// has to catch it before the break.
std::string CellText(const Variant& item, ValueRule rule, const char* fixedText) {
    const double v = item.toDouble();
    switch (rule) {
    case R::Fixed:
        return fixedText;
    case R::ZeroNC:
    case R::ZeroNCNineCF:
    case R::ZeroOrNineNC:
        if (v == 0) return "N/C";
        break;
    case R::ZeroStd:
        if (v == 0) return "Std";
        break;
    case R::ZeroOrNineStd:
        if (v == 0 || v == ConsultFactory) return "Std";
        break;
    case R::ZeroEmpty:
        if (v == 0) return "";
        break;
    case R::ZeroCF:
        if (v == 0) return "C/F";
        break;
    case R::ZeroNA:
    // Only the zero half of DrivesStd is decided here, since this overload does not see the motor
    // size.
    case R::DrivesStd:
        if (v == 0) return "N/A";
        break;
    case R::ZeroBareNA:
        if (v == 0) return "NA";
        break;
    case R::Plain:
    case R::CountedOrText:
        break;
    }
    // An empty field is formatted as the number 0, so it prints like a zero price.
    return Money(item.isEmpty() ? Variant(0) : item);
}

// The two rules that need a second item of the slot are settled first, as the other overload sees
// one value only. With DrivesStd a 10 HP motor shows Std whatever its drives item holds, while a
// 15 HP motor with 0 there goes on to N/A.
std::string CellText(const ModelSlot& slot, const GridRow& row) {
    if (row.rule == R::DrivesStd && slot[MotorHPItem].toDouble() <= LargestStdDrivesHP) return "Std";
    if (row.rule == R::CountedOrText && slot[static_cast<std::size_t>(row.countItem)].toDouble() == 0) return row.text;
    return CellText(slot[row.item], row.rule, row.text);
}

const Choices FuelChoices = {{"optGasLP", " LP Gas"},
                             {"optGasNat", " Natural Gas"},
                             {"optGasLPOil", " Combo LP/Oil"},
                             {"optGasNatOil", " Comb Nat Gas/Oil"},
                             {"optGasOil", " Oil"}};
const Choices InsuranceChoices = {{"optGasTrainFM", " FM"}, {"optGasTrainIRI", " IRI"}};
const Choices MotorTypeChoices = {{"optMtrODPStd", " ODP-STD"},
                                  {"optMtrODPHigh", " ODP-HIGH"},
                                  {"optMtrTEFCStd", " TEFC-STD"},
                                  {"optMtrTEFCHigh", " TEFC-HIGH"}};

std::optional<std::string> FirstSet(Form& f, const Choices& choices) {
    const char* text = f.firstChosen(choices);
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<std::string> VoltageCell(const Form& engineering) {
    const Voltage* v = ChosenVoltage(engineering);
    if (!v) return std::nullopt;
    return std::string(" ") + v->text;
}

void SetUpSummary(FlexGrid& info, int lastRow, int rowHeight) {
    info.setColWidth(0, 1200);
    info.setColWidth(1, 1000);
    for (int r = 0; r <= lastRow; ++r)
        info.setRowHeight(r, rowHeight);
}

void PutSummaryRow(FlexGrid& info, int row, const char* label, const std::optional<std::string>& text) {
    if (*label != '\0') info.setTextMatrix(row, 0, label);
    if (text) info.setTextMatrix(row, 1, *text);
}

// The oil test comes first, so the pressure box and its unit are read only for a fuel that has
// gas. A typed 7 with optInletWC set reads " 7 w.c.", and with it clear " 7 PSI".
void PutGasPressureRow(FlexGrid& info, int row, const Form& eng, const char* oilText) {
    PutSummaryRow(info, row, "Gas Press:",
                  eng.option("optGasOil").value() ? oilText
                                                  : " " + eng.textBox("txtInletGas").text() +
                                                        (eng.option("optInletWC").value() ? " w.c." : " PSI"));
}

// The lambda reads the box afresh on each call, so the altitude row shows the 0 just written into
// an empty box.
void PutAirflowRows(FlexGrid& info, Form& eng) {
    const auto text = [&eng](const char* box) { return eng.textBox(box).text(); };
    PutSummaryRow(info, 1, "CFM:", " " + Format(Variant(text("txtCFM")), "###,###"));
    PutSummaryRow(info, 2, "Temp Rise:", " " + text("txtTempRise"));
    if (text("txtAltitude").empty()) eng.textBox("txtAltitude").setText("0");
    PutSummaryRow(info, 3, "Altitude:", " " + text("txtAltitude") + " Ft");
}

// Button and column c belong to slot c, not to the c-th good slot found, so the good candidates
// must fill slots 1 to GoodModelCount without a gap. The count set here also sizes the grid and
// bounds the column loops that follow.
void CountCandidates(Program& p, Form& main) {
    p.GoodModelCount = 0;
    for (int slot = 1; slot <= GridColumns; ++slot)
        if (IsGood(p.ModelData[slot][StatusItem])) ++p.GoodModelCount;
    for (int c = 1; c <= p.GoodModelCount; ++c) {
        OptionButton& button = main.option("optSelect", c);
        button.setCaption(p.ModelData[c][ModelItem].toText());
        button.setVisible(true);
    }
}

// No column of the new candidates is chosen yet, so none stays highlighted from the grid's last fill.
void SetUpUnitGrid(const Program& p, FlexGrid& units) {
    // Column 0 holds the labels, so three candidates make four columns.
    units.setCols(p.GoodModelCount + 1);
    units.setRows(WorkingRows);
    units.setRow(0);
    units.setCol(0);
    units.setColWidth(0, 1400);
    units.setColAlignment(0, Alignment::Left);
    for (int c = 1; c <= p.GoodModelCount; ++c)
        units.setColWidth(c, 1200);
    // Every cell is blanked, labels included, because later steps write only the cells they have a
    // text for.
    for (int r = 0; r < WorkingRows; ++r)
        for (int c = 0; c <= p.GoodModelCount; ++c)
            units.setTextMatrix(r, c, "");
}

// A row's place in the table is its grid row, so reordering the table reorders the screen. A row
// without a cell function shows its label alone.
void PutHeadRows(Program& p, FlexGrid& units, std::span<const HeadRow> rows) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const HeadRow& row = rows[static_cast<std::size_t>(r)];
        units.setTextMatrix(r, 0, row.label);
        if (!row.cell) continue;
        for (int c = 1; c <= p.GoodModelCount; ++c)
            units.setTextMatrix(r, c, row.cell(p, c));
    }
}

std::string ModelCell(Program& p, int column) {
    return p.ModelData[static_cast<std::size_t>(column)][ModelItem].toText();
}
std::string MotorHPCell(Program& p, int column) {
    return p.ModelData[static_cast<std::size_t>(column)][MotorHPItem].toText();
}
std::string TSPCell(Program& p, int column) {
    return Format(p.ModelData[static_cast<std::size_t>(column)][TSPItem].toDouble(), "##.##");
}
// Plain still turns the marker into C/F, which is how a unit without a base price shows here.
std::string ListPriceCell(Program& p, int column) {
    return CellText(p.ModelData[static_cast<std::size_t>(column)][ListPriceItem], R::Plain);
}
std::string RepPriceCell(Program& p, int column) {
    return ColumnRepPriceTexts(p, column).repPrice;
}
std::string FinalRepPriceCell(Program& p, int column) {
    return ColumnRepPriceTexts(p, column).finalRepPrice;
}
std::string BasePriceCell(Program& p, int column) {
    return CellText(p.ModelData[static_cast<std::size_t>(column)][BasePriceItem], R::Plain);
}

// Walks the table once and advances lastRow only for rows that pass, so skipped rows leave no gap:
// from 8, with the second of three rows failing, rows 9 and 10 are written and 10 is returned. The
// groups live for one call, so tables filled by separate calls do not shut out each other's rows.
int FillGridRows(Program& p, FlexGrid& units, std::span<const GridRow> rows, int lastRow) {
    RowGroups groups;
    for (const GridRow& r : rows) {
        if (!groups.open(r.group) || !Holds(p, r.when) || (r.also && !r.also(p))) continue;
        // The group is taken only after all tests have passed; taken earlier, a row whose
        // condition fails would block the one meant to stand in for it.
        groups.take(r.group);
        ++lastRow;
        units.setTextMatrix(lastRow, 0, r.label);
        for (int c = 1; c <= p.GoodModelCount; ++c)
            units.setTextMatrix(lastRow, c, CellText(p.ModelData[c], r));
    }
    return lastRow;
}

// Each item as typed on its screen and the same in every column: it is not priced per candidate.
int FillSupplementalRows(Program& p, FlexGrid& units, int lastRow) {
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem s = ReadSupplementalItem(p, n);
        // An undescribed item is passed over before lastRow moves, so items 1 and 3 alone still
        // land on adjoining rows.
        if (!s.described()) continue;
        ++lastRow;
        units.setTextMatrix(lastRow, 0, s.description);
        const std::string price = SupplementalPriceText(s);
        for (int c = 1; c <= p.GoodModelCount; ++c)
            units.setTextMatrix(lastRow, c, price);
    }
    return lastRow;
}

// Rows count from 0, so a last row of 24 leaves 25 rows. This must follow all the writing, as
// later rows would have no place.
void CloseUnitGrid(FlexGrid& units, int lastRow) {
    units.setRows(lastRow + 1);
    for (int r = 0; r <= lastRow; ++r)
        units.setRowHeight(r, RowHeight);
}

// The order matters: CountCandidates sets GoodModelCount, SetUpUnitGrid sizes and blanks the grid
// by it, and only then can rows be written.
void FillLineGrid(Program& p, const LineGridFill& fill) {
    Form& main = p.form("frmMain");
    fill.summary(p, main.grid("grdStaticInfo"));
    CountCandidates(p, main);
    FlexGrid& units = main.grid("grdXJSelect");
    SetUpUnitGrid(p, units);
    PutHeadRows(p, units, fill.headRows);
    // The detail rows are written while the argument is evaluated, before the grid is cut. The
    // callback gets no starting row, so the line's own function must begin after its head rows.
    CloseUnitGrid(units, fill.detailRows(p, units));
}

} // namespace tolvern
