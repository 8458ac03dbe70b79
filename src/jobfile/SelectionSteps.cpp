// The selection-file steps that every line's file takes alike.
#include "jobfile/SelectionSteps.h"

#include "jobfile/SelectionFile.h"
#include "order/CustomerLists.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/HeatingOutput.h"
#include "shell/Voltages.h"
#include "shell/modCompact.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tolvern {

namespace {

using K = RowKind;
using namespace rows;
constexpr const char* Shipping = "frmShipping";

// Kept as a row of its own because ShipVia below writes and reads through it, and also needs its
// options and its none-text to decide about the spacer line.
const SelectionRow ShipViaRow = Choice(Shipping,
                                       {{"Ship Via Pickup", "OptPickup"},
                                        {"Ship Via Collect", "optCollect"},
                                        {"Ship Via PPA", "optPPA"},
                                        {"Ship Via 3rd Party", "Opt3RDParty"}},
                                       "No Ship Via Selected");

bool ShippingSet(Program& p, const char* control) {
    return p.form(Shipping).chosen(control);
}

} // namespace

// Without a writer the step has no line in the file, and its reader leaves the reader alone. It
// only pushes the refill, so its effect depends on its place in the table: ahead of the customer
// and ship-to names.
const RowStep RefillCustomerLists{.write = nullptr, .read = [](Program& p, SelectionFileReader&, StagedSettings& s) {
                                      s.push_back([&p] { LoadCustomerLists(p); });
                                  }};

const RowStep Terms{.write =
                        [](Program& p, SelectionFileWriter& w) {
                            const Form& f = p.form(Shipping);
                            // One line serves both buttons. When the Net 30 button is not set, the
                            // box's text is written even if the other button is not set either,
                            // and an empty box gives an empty line.
                            w.WriteNamedText(ShippingSet(p, "optTermsNet30") ? "Terms Net 30" : f.text("txtTermsOther"),
                                             [&] { return BoxName(f, "txtTermsOther"); });
                        },
                    .read =
                        [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                            const std::string terms = ReadRowValue(r);
                            // No text is refused here, as the other terms are free text. The one
                            // fixed text picks the Net 30 button and leaves the box alone;
                            // anything else, an empty text included, picks the other button and
                            // goes into the box.
                            s.push_back([&p, terms] {
                                Form& f = p.form(Shipping);
                                if (terms == "Terms Net 30") {
                                    f.option("optTermsNet30").setValue(true);
                                    return;
                                }
                                f.option("optTermsOther").setValue(true);
                                f.textBox("txtTermsOther").setText(terms);
                            });
                        },
                    .controls = {{Shipping, "optTermsNet30"}, {Shipping, "optTermsOther"}, {Shipping, "txtTermsOther"}},
                    .textBox = {Shipping, "txtTermsOther"}};

const RowStep ShipVia{
    .write =
        [](Program& p, SelectionFileWriter& w) {
            // Writes the way of shipping itself; the loop after it adds the empty line for a
            // button that is set. With optPPA set the file gets "Ship Via PPA" and then an empty
            // text, with none set just "No Ship Via Selected".
            WriteRow(p, w, ShipViaRow);
            for (const RowOption& o : ShipViaRow.options)
                if (ShippingSet(p, o.control)) w.WriteText("");
        },
    .read =
        [](Program& p, SelectionFileReader& r, StagedSettings& s) {
            ReadRow(p, r, ShipViaRow, s);
            // ReadRow has already used up the text, so the choice is recognised by the reader's
            // current line as it stands in the file, quotes included. Reading a spacer after the
            // none-text would swallow the project's next value.
            if (r.FileLine() != "\"" + std::string(ShipViaRow.elseText) + "\"") ReadSpacer(r);
        },
    .controls = {{Shipping, "OptPickup"}, {Shipping, "optCollect"}, {Shipping, "optPPA"}, {Shipping, "Opt3RDParty"}}};

namespace {

constexpr const char* Main = "frmMain";

} // namespace

const RowStep LargerMotor{.write =
                              [](Program& p, SelectionFileWriter& w) {
                                  // The box's motor is the checked column's: with no column checked, or on a line
                                  // that offers no larger motor (its box hidden, holding what another line's job
                                  // left), it is no motor of this job.
                                  const UnitLine* line = p.line(p.UnitType);
                                  // The column is checked first, and the line is tested for null
                                  // before its fillLargerMotors is looked at. If one of the three
                                  // fails, an empty text is written, so the file keeps its line.
                                  const bool offered = CheckedSlot(p) != 0 && line && line->fillLargerMotors;
                                  const Form& f = p.form(Main);
                                  w.WriteNamedText(offered ? f.text("cboLargerHP") : "",
                                                   [&] { return BoxName(f, "cboLargerHP"); });
                              },
                          .read =
                              [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                                  // The value is read in the capture itself, so the line is
                                  // consumed now, in file order, and only the storing waits for
                                  // the staged settings.
                                  s.push_back([&p, hp = ReadRowValue(r)] {
                                      p.SavedLargerHP = hp;
                                      // The file holds the horsepower alone. A model left from an
                                      // earlier job would otherwise stay beside a horsepower it
                                      // does not belong to.
                                      p.SavedLargerHPModel.clear();
                                  });
                              },
                          .largerMotor = true};

// Gives the current texts first and the older ones after them. A row writes the first option whose
// control is set, so an older text naming the same button is matched on reading but never reached
// on writing.
std::vector<RowOption> VoltageOptions(bool older) {
    // The texts live as long as the program: the rows point into them.
    static const std::vector<std::pair<std::string, const char*>> texts = [] {
        std::vector<std::pair<std::string, const char*>> t;
        // This block fills the first std::size(Voltages) places, in table order; the loop at the
        // end relies on that to leave the older texts out by count alone.
        for (const Voltage& v : Voltages)
            t.emplace_back(std::string("Voltage ") + v.text, v.button);
        // The voltage with code 5753 gets no second text, so its short form is refused like an
        // unknown one.
        for (const Voltage& v : Voltages)
            if (std::string_view(v.code) != "5753") t.emplace_back("Voltage " + VoltageAndPhase(v), v.button);
        return t;
    }();
    // The pointers are taken only now that the static vector is complete. Adding to it later could
    // move the strings and leave earlier rows pointing at nothing.
    std::vector<RowOption> options;
    // With six voltages, one of them 5753, this takes 6 texts without the older ones and 6 + 5 =
    // 11 with them.
    for (std::size_t i = 0; i < (older ? texts.size() : std::size(Voltages)); ++i)
        options.push_back({texts[i].first.c_str(), texts[i].second});
    return options;
}

// Asks for the older texts too, since one row serves both directions; their place behind the
// current ones keeps them out of new files.
SelectionRow VoltageRow(const char* window) {
    return Choice(window, VoltageOptions(true), "");
}

namespace {

// clang-format off
const SelectionRow PriceAndCustomer[] = {
    MultiplierField("txtMultiplier"),
    PriceField("txtGrossComm"),
    PriceField("txtFreight"),
    PriceField("txtStartup"),
    StepRow(RefillCustomerLists),
    Box(Shipping, "cboCustName"),
    Box(Shipping, "txtCustAddress1"),
    Box(Shipping, "txtCustAddress2"),
    Box(Shipping, "txtCustCity"),
    Box(Shipping, "txtCustState"),
    Box(Shipping, "txtCustZip"),
    Box(Shipping, "txtCustPhone"),
    Box(Shipping, "txtCustFax"),
    Box(Shipping, "txtCustContact"),
    Box(Shipping, "txtRepName"),
    Box(Shipping, "txtRepContact"),
    Box(Shipping, "txtProject"),
    Box(Shipping, "txtPONumber"),
    Box(Shipping, "cboShipTo"),
    Box(Shipping, "txtShipToAddress1"),
    Box(Shipping, "txtShipToAddress2"),
    Box(Shipping, "txtShipToCity"),
    Box(Shipping, "txtShipToState"),
    Box(Shipping, "txtShipToZipCode"),
};

// The rows stand in the order of the file's lines, and no line carries a name of its own. Moving,
// adding or dropping a row shifts the meaning of the lines after it, for files already saved as
// well.
const SelectionRow Order[] = {
    Choice(Shipping, {{"Quote Only", "optQuoteOnly"}, {"On Hold", "optOnHold"},
        {"Release for Production", "optRelease"}}, "No Project Status Selected"),
    Box(Shipping, "txtProjectContact"),
    Box(Shipping, "txtProjectAddress1"),
    Box(Shipping, "txtProjectAddress2"),
    Box(Shipping, "txtProjectCity"),
    Box(Shipping, "txtProjectState"),
    Box(Shipping, "txtProjectZip"),
    Box(Shipping, "txtProjectPhone"),
    Box(Shipping, "txtProjectFax"),
    Box(Shipping, "txtProjectEmail"),
    Box(Shipping, "txtSimilarTo"),
    Box(Shipping, "txtRepEmail"),
    Box(Shipping, "txtShipDate"),
    Box(Shipping, "txtTotalQty"),
    StepRow(Terms),
    Choice(Shipping, {{"Call Ahead 24 Hours", "opt24Hours"}, {"Call Ahead 36 Hours", "opt36Hours"},
        {"Call Ahead 48 Hours", "opt48Hours"}}, "No Call Ahead Selected"),
    Box(Shipping, "txtCallAheadContact"),
    Box(Shipping, "txtCallAheadPhone"),
    Box(Shipping, "txtCallAheadEmail"),
    Box(Shipping, "txtCustEmail"),
    StepRow(ShipVia),
    TextBlock(Shipping, "txtFreightBillTo", "the Freight Bill To Address box"),
    CheckState(Shipping, "chkCurbShipSame"),
    Box(Shipping, "cboShipAhead"),
    Box(Shipping, "txtShipAheadAddress1"),
    Box(Shipping, "txtShipAheadAddress2"),
    Box(Shipping, "txtShipAheadCity"),
    Box(Shipping, "txtShipAheadState"),
    Box(Shipping, "txtShipAheadZip"),
    Box(Shipping, "txtTag"),
    TextBlock(Shipping, "txtSpecialShipping", "the Split Commission Instructions box"),
    Box(Shipping, "txtCounty"),
    Box(Shipping, "txtBuildingUse"),
    Either(Shipping, "opttax", "Taxable", "optNoTax", "Tax Exempt"),
};
// clang-format on

} // namespace

SelectionRow PriceAndCustomerRows() {
    return Group(PriceAndCustomer);
}

SelectionRow OrderRows() {
    return Group(Order);
}

// "No Night Setback" is a button like the other three. The empty text at the end stands for no
// button set at all, so the two cases stay apart in the file.
SelectionRow NightSetbackRow(const char* window) {
    return Choice(window,
                  {{"9.0 Night Setback", "optSetbackSwitch"},
                   {"9.1 Night Setback", "optSetbackSkip"},
                   {"9.2 Night Setback", "optSetback7day"},
                   {"No Night Setback", "optSetbackNo"}},
                  "");
}

RowStep EmptyReadsZero(const char* window, const char* box) {
    return {.write =
                [window, box](Program& p, SelectionFileWriter& w) {
                    // An empty box counts as 0 wherever it is read and comes back from the file as "0": written
                    // so, a job whose box the user emptied reopens as it was saved.
                    const Form& f = p.form(window);
                    const std::string& text = f.text(box);
                    // The name passed along is the box's, so a text the writer cannot take can be
                    // reported by the entry it came from.
                    w.WriteNamedText(text.empty() ? "0" : text, [&] { return BoxName(f, box); });
                },
            .read =
                [window, box](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    // The empty text is turned into "0" here too, so files holding "" and files
                    // holding "0" leave the box alike, and saving again writes "0" for both.
                    const std::string text = ReadRowValue(r);
                    s.push_back(
                        [&p, window, box, text] { p.form(window).textBox(box).setText(text.empty() ? "0" : text); });
                },
            .controls = {{window, box}},
            // An older program's empty value is 0.
            .renewed = {{"", "0"}},
            .textBox = {window, box}};
}

// Has neither a writer nor controls and takes nothing from the reader. The function's result is
// not used.
RowStep HeatingValuesStep(bool (*setHeatingValues)(Program&)) {
    return {nullptr,
            [setHeatingValues](Program& p, SelectionFileReader&, StagedSettings& s) {
                // Pushed rather than called, because the screens still hold the earlier job's
                // values while the file is being read. The step's row has to follow the rows whose
                // values the function works from.
                s.push_back([&p, setHeatingValues] { setHeatingValues(p); });
            },
            {}};
}

// Only judges the line and hands the caption back; the steps below drop it, as the output is not
// set from the file.
std::string ReadHeatingOutput(SelectionFileReader& r) {
    std::string caption = ReadRowValue(r);
    // The screen's blank output (no airflow or no rise) and its reset label are held too: a job saved so
    // opens as it was, and its check names the entries.
    if (!HeatingOutputHeld(caption)) FailValue(r, caption, "a heating output");
    return caption;
}

namespace {

// The burner input as the writer puts it in `form`.
std::string InputText(std::int64_t input, NumberForm form) {
    // For 945000 this gives "945000" when bare and " 945000", with the sign's leading space, in a
    // text. The reader compares with it exactly, so the bare form has to match what WriteNumber
    // puts in the file.
    return form == NumberForm::Bare ? std::to_string(input) : SignedNumberText(static_cast<double>(input));
}

} // namespace

void ReadHeatingInput(SelectionFileReader& r, NumberForm form) {
    // A bare number stands in the file without quotes, so it is taken as a raw line; the other
    // form goes through the reader for quoted row values.
    const std::string text = form == NumberForm::Bare ? r.ReadLine() : ReadRowValue(r);
    // Written from a whole number of BTU/h in the heating values' 32 bits: only that number's own digits.
    // One far past them is judged before it is made whole.
    constexpr double Past32Bits = 4294967296.0;
    const std::optional<double> n = ReadWholeNumber(text);
    // The order matters: an absent number is never dereferenced, and the size is checked before
    // the cast, as a double beyond the range of int64_t has no defined conversion. A value such as
    // 1e12 stops at the size test.
    const bool whole =
        n && std::fabs(*n) < Past32Bits && std::trunc(*n) == *n && FitsHeatingValue(static_cast<std::int64_t>(*n));
    // Being the right number is not enough; the text must also be spelled as the writer spells it.
    // A bare "0945000" is refused, because 945000 is written back as "945000".
    if (whole && text == InputText(static_cast<std::int64_t>(*n), form)) return;
    // The failure call follows the way the line was read: FailLine for a raw line, FailValue for a
    // quoted value.
    if (form == NumberForm::Bare) FailLine(r, text, "a burner input");
    FailValue(r, text, "a burner input");
}

// The writer needs the window for the caption, while the reader does not: it checks the line and
// stages nothing.
RowStep HeatingOutputLine(const char* window) {
    return {.write = [window](Program& p, SelectionFileWriter& w) { w.WriteText(p.form(window).text("lblBTUH")); },
            .read = [](Program&, SelectionFileReader& r, StagedSettings&) { ReadHeatingOutput(r); },
            .controls = {{window, "lblBTUH"}},
            .heatingOutput = true};
}

RowStep HeatingOutputAndInput(const char* window, NumberForm inputForm) {
    return {.write =
                [window, inputForm](Program& p, SelectionFileWriter& w) {
                    // The caption is taken once and both lines come from that copy, so the input
                    // always belongs to the output written just before it.
                    const std::string caption = p.form(window).text("lblBTUH");
                    w.WriteText(caption);
                    const std::int64_t input = HeatingValues(caption).input;
                    // The same choice as in ReadHeatingInput: a bare number on its own line or the
                    // number inside a text. Changing one side alone makes saved files unreadable.
                    if (inputForm == NumberForm::Bare)
                        w.WriteNumber(input);
                    else
                        w.WriteText(InputText(input, inputForm));
                },
            .read =
                [inputForm](Program&, SelectionFileReader& r, StagedSettings&) {
                    // Output before input, as written; each call takes exactly its own line.
                    ReadHeatingOutput(r);
                    ReadHeatingInput(r, inputForm);
                },
            .controls = {{window, "lblBTUH"}},
            .heatingOutput = true};
}

namespace {

// These texts are used twice by the rows below, to end the notes and to name the fuel, and the
// positions tie each to its button. One list keeps the two uses from drifting apart.
const char* const Fuels[] = {"Gas LP", "Combo LP Gas/Oil", "Gas Natural", "Combo Natural Gas/Oil", "Oil"};

} // namespace

// The motor step is a member, initialised before the rows that are made with it. The notes have no
// length or terminator of their own: they run until a line equal to one of the fuel texts, and
// that line then serves as the fuel choice. A fuel text missing from the first row would let the
// notes run on past it.
FuelAndBurnerRows::FuelAndBurnerRows(const char* window) : motor_(StandardMotor(window)) {
    // clang-format off
    rows_ = {
        TextBefore(Shipping, "txtNotes", {{Fuels[0], nullptr}, {Fuels[1], nullptr}, {Fuels[2], nullptr},
            {Fuels[3], nullptr}, {Fuels[4], nullptr}}, "the Notes box"),
        Choice(window, {{Fuels[0], "optGasLP"}, {Fuels[1], "optGasLPOil"}, {Fuels[2], "optGasNat"},
            {Fuels[3], "optGasNatOil"}, {Fuels[4], "optGasOil"}}, ""),
        Choice(window, {{"FM Gas Train", "optGasTrainFM"}, {"IRI Gas Train", "optGasTrainIRI"}}, ""),
        Choice(window, {{"Burner Type On/Off", "optBurnOnOff"},
            {"Burner Type High/Low/Off", "optBurnHighLow"}, {"Burner Type Full Mod", "optBurnFullMod"},
            {"Burner Type Full Mod 3:1", "optBurnFull31"}, {"Burner Type Full Mod 8:1", "optBurnFull81"},
            {"Burner Type Full Mod 10:1", "optBurnFull101"}}, ""),
        Choice(window, {{"High Gas Pressure Regulator", "optInletHighReg"},
            {"High Gas Pressure Regulator by Others", "optInletHighRegOther"},
            {"No High Gas Pressure Regulator", "optInletHighRegNo"}}, "NA"),
        StepRow(motor_),
        Fixed("Single Speed Blower"),
    };
    // clang-format on
}

SelectionRow FuelAndBurnerRows::group() const {
    return Group(rows_);
}

namespace {

// The motor comes back as it was saved, not chosen anew: a motor chosen before the voltage stays when the
// voltage changes, though a click on it beside that voltage would refuse it (575/3/60 on some lines).
void SetAsSaved(OptionButton& motor) {
    // Must stand before setValue and live until the function ends, so the button is set while its
    // Click is muted.
    const Muted muted(motor.Click);
    motor.setValue(true);
}

} // namespace

// Both arrays run in step: 0 and 1 are the ODP motors, 2 and 3 the TEFC ones, with the standard
// motor at the even place and the premium one right after it. The code below relies on this order,
// so a new motor cannot simply be put in between.
RowStep StandardMotor(const char* window, const char* noneText, bool (*heldWhen)(Program&)) {
    static const char* const Motors[] = {"ODP/STD", "ODP/HIGH", "TEFC/STD", "TEFC/HIGH"};
    static const char* const Buttons[] = {"optMtrODPStd", "optMtrODPHigh", "optMtrTEFCStd", "optMtrTEFCHigh"};
    return {.write =
                [window, noneText](Program& p, SelectionFileWriter& w) {
                    const Form& f = p.form(window);
                    for (int i = 0; i < 4; ++i)
                        if (f.chosen(Buttons[i])) return w.WriteText(Motors[i]);
                    // Written when none of the four buttons is set; the reader accepts this same
                    // text as no motor.
                    w.WriteText(noneText);
                },
            .read =
                [window, noneText](Program& p, SelectionFileReader& r, StagedSettings& s) {
                    const std::string motor = ReadRowValue(r);
                    // -1 stands for no motor. It is let through only when the text is the
                    // none-text; an unknown text is refused before anything is staged.
                    int chosen = -1;
                    for (int i = 0; i < 4; ++i)
                        if (motor == Motors[i]) chosen = i;
                    if (chosen < 0 && motor != noneText) FailChoice(r, motor);
                    // Only the index is captured. Whether the motor can still be had is decided
                    // when the setting runs, since the button's enabled state then reflects the
                    // voltage set before it.
                    s.push_back([&p, window, chosen] {
                        Form& f = p.form(window);
                        // The line of a job saved with no motor: none is chosen, whatever the screen held.
                        if (chosen < 0) {
                            for (const char* button : Buttons)
                                f.option(button).setValue(false);
                            return;
                        }
                        // A standard motor the voltage read before it leaves open is one the screens sell there.
                        const bool standard = chosen == 0 || chosen == 2;
                        OptionButton& saved = f.option(Buttons[chosen]);
                        // A premium motor is put back even if its button is disabled; a standard
                        // one only while its button is enabled.
                        if (!standard || saved.enabled()) return SetAsSaved(saved);
                        // The next place holds the premium motor of the same enclosure. "TEFC/STD"
                        // gives 2, so with that button disabled, button 3, optMtrTEFCHigh, is set
                        // and the TEFC message shown. This button is set without muting its Click,
                        // unlike a motor put back as saved.
                        f.option(Buttons[chosen + 1]).setValue(true);
                        p.MsgBox(chosen == 0 ? ODPStandardMessage : TEFCStandardMessage);
                    });
                },
            .controls = {{window, Buttons[0]}, {window, Buttons[1]}, {window, Buttons[2]}, {window, Buttons[3]}},
            // The standard-efficiency motors no longer sold come back as the premium motor of the same enclosure.
            .renewed = {{"ODP/STD", "ODP/HIGH"}, {"TEFC/STD", "TEFC/HIGH"}},
            .held = {.what = "a motor type", .when = heldWhen}};
}

} // namespace tolvern
