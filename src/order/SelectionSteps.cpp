// The selection-file steps that every line's file takes alike.
#include "order/SelectionSteps.h"

#include "order/CustomerLists.h"
#include "order/SelectionFile.h"
#include "program/Program.h"

#include <string>

namespace tolvern {

namespace {

using K = RowKind;
constexpr const char* Shipping = "frmShipping";

// ShipVia writes and reads by this one table, so a changed text or button here moves both
// directions together.
const SelectionRow ShipViaRow{K::Choice,
                              Shipping,
                              nullptr,
                              {{"Ship Via Pickup", "OptPickup"},
                               {"Ship Via Collect", "optCollect"},
                               {"Ship Via PPA", "optPPA"},
                               {"Ship Via 3rd Party", "Opt3RDParty"}},
                              "No Ship Via Selected"};

bool ShippingSet(Program& p, const char* control) {
    return ControlSet(p.form(Shipping), control);
}

} // namespace

// With no write half and an empty control list, this step adds nothing to the file. Its read half
// takes no row either and only stages the reload, so its place among the steps decides when the
// lists are filled.
const RowStep RefillCustomerLists{
    nullptr,
    [](Program& p, SelectionFileReader&, StagedSettings& s) { s.push_back([&p] { LoadCustomerLists(p); }); },
    {}};

// The row holds either the fixed text or whatever the other box holds, so "Terms Net 30" typed
// into that box comes back as the button.
const RowStep Terms{[](Program& p, SelectionFileWriter& w) {
                        w.WriteText(ShippingSet(p, "optTermsNet30") ? "Terms Net 30"
                                                                    : ControlText(p.form(Shipping), "txtTermsOther"));
                    },
                    [](Program& p, SelectionFileReader& r, StagedSettings& s) {
                        const std::string terms = ReadRowValue(r);
                        // The text is captured by value because the setting runs after this read
                        // function has returned.
                        s.push_back([&p, terms] {
                            Form& f = p.form(Shipping);
                            if (terms == "Terms Net 30") {
                                f.option("optTermsNet30").setValue(true);
                                return;
                            }
                            // Every other text lands here, an empty one included, which selects
                            // the other button and clears its box.
                            f.option("optTermsOther").setValue(true);
                            f.textBox("txtTermsOther").setText(terms);
                        });
                    },
                    {{Shipping, "optTermsNet30"}, {Shipping, "optTermsOther"}, {Shipping, "txtTermsOther"}}};

const RowStep ShipVia{
    [](Program& p, SelectionFileWriter& w) {
        WriteRow(p, w, ShipViaRow);
        // A chosen button adds a blank line after the row and no choice adds none. The read half
        // must skip by the same rule, or every later row is read one line off.
        for (const RowOption& o : ShipViaRow.options)
            if (ShippingSet(p, o.control)) w.WriteText("");
    },
    [](Program& p, SelectionFileReader& r, StagedSettings& s) {
        ReadRow(p, r, ShipViaRow, s);
        // The comparison includes the quotes because it is made against the line as the file holds
        // it.
        if (r.FileLine() != "\"" + std::string(ShipViaRow.elseText) + "\"") r.ReadLine();
    },
    {{Shipping, "OptPickup"}, {Shipping, "optCollect"}, {Shipping, "optPPA"}, {Shipping, "Opt3RDParty"}}};

// The box is written as it stands, so an empty one stays empty in the file and turns to "0" only
// on reading. Both pointers are kept by the step and must outlive it, as string literals do.
RowStep EmptyReadsZero(const char* window, const char* box) {
    return {[window, box](Program& p, SelectionFileWriter& w) { w.WriteText(ControlText(p.form(window), box)); },
            [window, box](Program& p, SelectionFileReader& r, StagedSettings& s) {
                const std::string text = ReadRowValue(r);
                s.push_back(
                    [&p, window, box, text] { p.form(window).textBox(box).setText(text.empty() ? "0" : text); });
            },
            {{window, box}}};
}

RowStep StandardMotor(const char* window) {
    // The two arrays run in parallel, with each standard motor at an even index and its high
    // counterpart right after it. The read half counts on that order.
    static const char* const Motors[] = {"ODP/STD", "ODP/HIGH", "TEFC/STD", "TEFC/HIGH"};
    static const char* const Buttons[] = {"optMtrODPStd", "optMtrODPHigh", "optMtrTEFCStd", "optMtrTEFCHigh"};
    return {[window](Program& p, SelectionFileWriter& w) {
                const Form& f = p.form(window);
                for (int i = 0; i < 4; ++i)
                    if (ControlSet(f, Buttons[i])) return w.WriteText(Motors[i]);
                w.WriteText("");
            },
            [window](Program& p, SelectionFileReader& r, StagedSettings& s) {
                const std::string motor = ReadRowValue(r);
                int chosen = -1;
                for (int i = 0; i < 4; ++i)
                    if (motor == Motors[i]) chosen = i;
                // An empty row is a valid "no motor" and leaves the buttons alone, while an
                // unknown name is refused.
                if (chosen < 0 && !motor.empty()) FailChoice(r, motor);
                s.push_back([&p, window, chosen] {
                    if (chosen < 0) return;
                    Form& f = p.form(window);
                    const bool standard = chosen == 0 || chosen == 2;
                    // The voltage is looked at when the setting runs, not when the row is read, so
                    // the voltage buttons must be set by then.
                    const bool singlePhase = f.option("optVol2081").value() || f.option("optVol2301").value();
                    if (!standard || singlePhase) {
                        f.option(Buttons[chosen]).setValue(true);
                        return;
                    }
                    // "TEFC/STD" gives 2, so with neither voltage button on, button 3,
                    // optMtrTEFCHigh, is set and the user is told.
                    f.option(Buttons[chosen + 1]).setValue(true);
                    p.MsgBox(chosen == 0 ? ODPStandardMessage : TEFCStandardMessage);
                });
            },
            {{window, Buttons[0]}, {window, Buttons[1]}, {window, Buttons[2]}, {window, Buttons[3]}}};
}

} // namespace tolvern
