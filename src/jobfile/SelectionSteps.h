// The rows and steps that every line's selection file takes alike: the price fields and the order data;
// the customer lists refilled before the names, the terms, the way of shipping with its spacer line, the
// altitude that comes back as 0, the standard-efficiency motor that three phase no longer takes, the
// heating output with the burner input it takes, the engineering values from the notes ended by the fuel
// to the blower, and the heating values worked out of what a file set.
#pragma once

#include "jobfile/SelectionRows.h"

#include <string>
#include <vector>

namespace tolvern {

// The main window's price fields, the customer lists refilled, the customer and the ship-to address.
SelectionRow PriceAndCustomerRows();
// An older layout's start-up of 0, which the box keeps as none.
inline constexpr RenewedText OlderNoStartup{.file = "0", .written = "", .control = "txtStartup"};
// The project status and contact, terms, call ahead, way of shipping, freight bill-to, ship-ahead curb
// destination, special shipping, county, building use and tax.
SelectionRow OrderRows();

// The customer lists are filled before the names are set, so a name picks its row as the user's would.
extern const RowStep RefillCustomerLists;
// "Terms Net 30", or the other terms as typed.
extern const RowStep Terms;
// The way of shipping; a chosen one is followed by an empty line, none chosen by nothing.
extern const RowStep ShipVia;

// The larger motor of the checked column, put back when the Choice of Units screen checks that column.
extern const RowStep LargerMotor;

// The six supply voltages as a file names them ("Voltage 208/3/60"); with `older`, then the shorter texts an
// older program wrote without the frequency ("Voltage 208/3"; 575/3/60 never without), read but never
// written.
std::vector<RowOption> VoltageOptions(bool older);
// The supply voltage of the engineering screen `window`: the six voltages and the older texts. An empty text
// when none is set keeps the line.
SelectionRow VoltageRow(const char* window);

// The night setback of the controls screen `window`: one of four choices.
SelectionRow NightSetbackRow(const char* window);
// A box written as it stands, or as "0" when empty, as its empty text comes back.
RowStep EmptyReadsZero(const char* window, const char* box);

// The motor of an engineering screen ("ODP/STD", "ODP/HIGH", "TEFC/STD", "TEFC/HIGH", or `noneText` for none,
// which reads back as no motor chosen; any other text is refused): a standard-efficiency motor on three
// phase comes back as the premium motor of the same enclosure, and the user is told. The voltage is set by
// then. The screens always keep a motor type (on the jobs `heldWhen` gives, where set): a job opened with
// none is refused.
RowStep StandardMotor(const char* window, const char* noneText = "", bool (*heldWhen)(Program&) = nullptr);

// How a file holds a number beside a text: as a number in a text (" 945000") or bare (945000).
enum class NumberForm { Text, Bare };

// The heating output line: the caption of lblBTUH as the engineering screen shows it. Read back, a caption
// the file does not hold as an output (HeatingOutputHeld: a stray byte, a second number, an output whose
// burner input the heating values do not hold) is refused, naming the line: it would open as no output, and
// the check would then blame the airflow and the rise. Returns the caption.
std::string ReadHeatingOutput(SelectionFileReader& r);
// The burner input line after it: a whole number in `form` as the writer writes one; anything else is
// refused, naming the line. Nothing is set from it.
void ReadHeatingInput(SelectionFileReader& r, NumberForm form);

// The heating output of the engineering screen `window` alone. Nothing is set from it: the screen works the
// output out of the file's airflow and rise, and a file whose output line is not that output's is refused
// as any line the job opened would not write.
RowStep HeatingOutputLine(const char* window);
// The heating output, then the input a burner takes for it in `inputForm`: worked from the output shown, so
// a file saved before the input check has run does not carry the input of an earlier output. Nothing is set
// from either: the output comes from the airflow and rise, the input from the output, and the file must
// hold both as the writer writes them for those; HeatingValuesStep works the values from the output.
RowStep HeatingOutputAndInput(const char* window, NumberForm inputForm);

// The engineering values the burner lines' files hold in one run, of the engineering screen `window`: the
// notes, ended by the fuel line; the fuel, gas train, burner type and regulator ("NA" when oil has cleared
// it); the motor (StandardMotor); and the blower, always "Single Speed Blower".
class FuelAndBurnerRows {
public:
    explicit FuelAndBurnerRows(const char* window);
    FuelAndBurnerRows(const FuelAndBurnerRows&) = delete;
    FuelAndBurnerRows& operator=(const FuelAndBurnerRows&) = delete;
    // The rows as one row of a line's table.
    SelectionRow group() const;

private:
    RowStep motor_;
    std::vector<SelectionRow> rows_;
};

// No check runs on the way from a file: the candidates are judged by the file's own heating values, never
// by those the last check of any line left. Nothing of it stands in the file: the line's `setHeatingValues`
// works them out of the screens once the file's values are set.
RowStep HeatingValuesStep(bool (*setHeatingValues)(Program&));

// The messages of the readers for choices no longer sold.
inline constexpr const char* ODPStandardMessage =
    "An ODP Standard Efficiency motor was previously selected. These motors are no longer available. Your "
    "selection has been upgraded to a Premium Efficiency motor.";
inline constexpr const char* TEFCStandardMessage =
    "A TEFC Standard Efficiency motor was previously selected. These motors are no longer available. Your "
    "selection has been upgraded to a Premium Efficiency motor.";

} // namespace tolvern
