// The Choice of Units grid as every unit line fills it: the candidates' columns and their buttons, the
// value rules that turn a price item into a cell's text, the option rows as a table walked by one loop,
// the supplemental items, and the grid cut to the rows written. A line's grid file holds its summary, its
// head rows and its table of option rows.
#pragma once

#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {

// How a detail row turns its item into a cell's text. Every rule prints the consult-factory marker as
// "C/F" where it would otherwise print it as an amount or as no charge.
enum class ValueRule {
    Plain,         // "$###,###"
    ZeroNC,        // 0 is "N/C"
    ZeroNCNineCF,  // 0 is "N/C", -9 "C/F"
    ZeroOrNineNC,  // 0 is "N/C"; -9 is "C/F" too, never no charge
    ZeroStd,       // 0 is "Std", -9 "C/F"
    ZeroOrNineStd, // 0 and -9 are "Std"
    ZeroEmpty,     // 0 leaves the cell empty
    ZeroCF,        // 0 is "C/F"
    ZeroNA,        // 0 is "N/A"
    ZeroBareNA,    // 0 is "NA"
    DrivesStd,     // "Std" with a motor of 10 HP or less, else 0 is "N/A"
    CountedOrText, // the item where the slot's count item is not 0, else the row's text
    Fixed          // the row's own text
};

std::string CellText(const Variant& item, ValueRule rule, const char* fixedText = "");

// A row is added when its condition holds (no tests: always) and its further test, when it has one, too.
struct GridRow {
    const char* label;
    Condition when;
    int item = 0;
    ValueRule rule = ValueRule::Plain;
    const char* text = "";
    // Rows of one nonzero group stand in for one another (RowGroups).
    int group = 0;
    // A test across screens or of the program's state, which one form's condition cannot say.
    bool (*also)(Program&) = nullptr;
    // The item that CountedOrText reads.
    int countItem = 0;
};

// The cell of one candidate's slot on a row.
std::string CellText(const ModelSlot& slot, const GridRow& row);

// The text of the first set button of a group of `f`; nothing when none is set.
using Choices = std::vector<std::pair<const char*, const char*>>;
std::optional<std::string> FirstSet(Form& f, const Choices& choices);

// The fuel, the gas-train insurance and the motor type set on an engineering screen, as the summaries name
// them.
extern const Choices FuelChoices;
extern const Choices InsuranceChoices;
extern const Choices MotorTypeChoices;

// The voltage set on an engineering screen as the summary names it; nothing when none is set.
std::optional<std::string> VoltageCell(const Form& engineering);

// The summary's thirteen rows fit its panel whole, the last one too, at this height.
constexpr int SummaryRowHeight = 255;

// The summary's two columns, and the height of its rows 0 to `lastRow`.
void SetUpSummary(FlexGrid& info, int lastRow, int rowHeight = SummaryRowHeight);
// A summary row: its label (none for an empty label) and its text (left as it was when there is none).
void PutSummaryRow(FlexGrid& info, int row, const char* label, const std::optional<std::string>& text);

// The inlet gas pressure typed on the engineering screen `eng` with its unit, or `oilText` where the fuel is oil,
// in summary row `row`.
void PutGasPressureRow(FlexGrid& info, int row, const Form& eng, const char* oilText);

// The airflow, the temperature rise and the altitude of the engineering screen `eng` in rows 1 to 3; an empty
// altitude becomes 0 on the screen first.
void PutAirflowRows(FlexGrid& info, Form& eng);

// Counts the "GOOD" candidates of slots 1 to 10 into GoodModelCount and captions and shows a button over
// each one's column.
void CountCandidates(Program& p, Form& main);

// An empty grid of the candidates' columns and its working rows, no column highlighted.
void SetUpUnitGrid(const Program& p, FlexGrid& units);

// A head row of the unit grid: its label, and what it shows in a candidate's column (nothing without a cell).
struct HeadRow {
    const char* label;
    std::string (*cell)(Program&, int column) = nullptr;
};
// The head rows from row 0 down, each candidate's cells in its column.
void PutHeadRows(Program& p, FlexGrid& units, std::span<const HeadRow> rows);

// The head cells the lines share: the model, the motor, the total static pressure, the list price, the rep price and
// the final rep price of the price fields, and the base unit's price.
std::string ModelCell(Program& p, int column);
std::string MotorHPCell(Program& p, int column);
std::string TSPCell(Program& p, int column);
std::string ListPriceCell(Program& p, int column);
std::string RepPriceCell(Program& p, int column);
std::string FinalRepPriceCell(Program& p, int column);
std::string BasePriceCell(Program& p, int column);

// Appends the rows of the table whose condition holds after `lastRow`, a column each candidate, and
// returns the last row written.
int FillGridRows(Program& p, FlexGrid& units, std::span<const GridRow> rows, int lastRow);

// Appends a row for each described supplemental item, its price the same in every column, and returns the
// last row written.
int FillSupplementalRows(Program& p, FlexGrid& units, int lastRow);

// Cuts the grid to rows 0 to `lastRow`, each at the grid's row height.
void CloseUnitGrid(FlexGrid& units, int lastRow);

// What a line's grid fill writes of its own: the summary, the head rows of the candidates' columns, and the
// detail rows after them, which return the last row written.
struct LineGridFill {
    void (*summary)(Program&, FlexGrid&);
    std::span<const HeadRow> headRows;
    int (*detailRows)(Program&, FlexGrid&);
};

// Fills frmMain's summary, counts the candidates with their buttons, and fills the unit grid with the line's
// head and detail rows, cut to the rows written.
void FillLineGrid(Program& p, const LineGridFill& fill);

} // namespace tolvern
