/*
 * Prices a slot's remote panel, night setback and yes options by looking up the option code of
 * each chosen button in the line's own table. The panel and the setback stop at the first match,
 * while the yes options are all gone through.
 */
#include "lines/shared/ControlOptionPricing.h"

#include "platform/Database.h"
#include "program/ProductLookup.h"

#include <string>

namespace tolvern {

// Order matters: a row without a burner type takes any, so it must follow its button's particular
// rows.
const RemotePanel RemotePanels[8] = {
    {"optRP81bo", nullptr, "8.1BO"},  {"optRP81SL", "optBurnOnOff", "8.1OF"}, {"optRP81SL", "optBurnHighLow", "8.1TS"},
    {"optRP81SL", nullptr, "8.1MOD"}, {"optRP85RS", "optBurnOnOff", "8.5OF"}, {"optRP85RS", "optBurnHighLow", "8.5TS"},
    {"optRP85RS", nullptr, "8.5M1"},  {"optRP85mod", nullptr, "8.5M2"},
};

const ControlOption NightSetbacks[3] = {{"optSetbackSwitch", "9.0", NightSetbackItem},
                                        {"optSetbackSkip", "9.1", NightSetbackItem},
                                        {"optSetback7day", "9.2", NightSetbackItem}};

namespace {

double ControlPrice(const LineSlot& s, const ControlBook& book, const char* code) {
    return LookupPrice(s.p, book.table, "Option = " + CriteriaText(code), "Price_Cntrl");
}

} // namespace

void PriceControlOptions(const LineSlot& s, const ControlBook& book) {
    for (const RemotePanel& r : book.remotePanels) {
        if (!s.option(book.controls, r.button)) continue;
        // A burner type that does not fit moves on to the next row, so optRP81SL with neither
        // optBurnOnOff nor optBurnHighLow set ends at 8.1MOD.
        if (r.burnerType && !s.option(book.engineering, r.burnerType)) continue;
        s.set(RemotePanelItem, ControlPrice(s, book, r.code));
        break;
    }
    for (const ControlOption& o : book.setbacks)
        if (s.option(book.controls, o.button)) {
            s.set(o.item, ControlPrice(s, book, o.code));
            break;
        }
    for (const ControlOption& o : book.yesOptions)
        if (s.option(book.controls, o.button)) s.set(o.item, ControlPrice(s, book, o.code));
}

} // namespace tolvern
