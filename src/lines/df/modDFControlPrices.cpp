// The control option step of the pricing run: the remote package, the options of the Controls screen,
// the Canadian destination and the top-discharge controls. Control options cost the same on every model;
// only the destination and the top discharge are priced per model.
#include "DFCheckOptions.h"
#include "DFItems.h"
#include "DFRemotes.h"
#include "DFWindows.h"
#include "modDFSlot.h"
#include "platform/Database.h"
#include "program/ProductLookup.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern::df {

namespace {

struct Code {
    const char* control;
    const char* code;
};

// Check boxes that price one item: the first box of the row that is checked names the code. The boxes of
// one each come from their catalogue; the pairs share an item.
struct CheckedOption {
    int item;
    std::vector<Code> boxes;
};
const std::vector<CheckedOption> CheckedOptions = [] {
    std::vector<CheckedOption> options = {
        {PotentiometerItem, {{"chkPotentCE", "MPCE"}, {"chkPotentJB", "MPJB"}}},
        {GFIItem, {{"chkGFI", "GFI"}, {"chkGFIWired", "GFIWIRED"}}},
        {SignalConditionerItem, {{"chkSigCond10V", "SCOND"}, {"chkSigCond420ma", "SCOND"}}},
    };
    for (const CheckOption& o : DFCheckOptions)
        if (o.code) options.push_back({o.item, {{o.box, o.code}}});
    return options;
}();

double ControlPrice(const DFSlot& s, const std::string& code) {
    return LookupPrice(s.p, "DFOptions", "OPTION = " + CriteriaText(code), "PRICE");
}

// The first remote of each page that is set; the screen keeps one set of all eleven.
void PriceRemote(DFSlot& s) {
    for (const RemoteFamily family : {RemotePackages, DravexRemotes}) {
        for (const DFRemote& r : DFRemotes) {
            if (r.family != family || !s.option(Controls, r.button)) continue;
            // The largest models carry their BMS package in the unit.
            s.set(RemoteItem, IsBmsPackage(r) && s.large() ? 0 : ControlPrice(s, r.code));
            break;
        }
    }
}

// The relays' quantity multiplies the divided price before it is rounded.
void PriceAuxiliaryRelays(DFSlot& s) {
    const double quantity = Val(s.p.form(Controls).textBox("txtAuxiliaryRelay").text());
    if (!(quantity > 0)) return;
    const auto book = LookupNumber(s.p, "DFOptions", "OPTION = 'AR'", "PRICE");
    if (!book)
        s.set(AuxiliaryRelayItem, ConsultFactory);
    else if (*book == ConsultFactory || *book == 0)
        s.set(AuxiliaryRelayItem, *book);
    else
        s.set(AuxiliaryRelayItem, RoundHalfEven(*book / s.p.CanMult * quantity));
}

void PriceInterlocks(DFSlot& s) {
    const std::string config = s.configuration();
    const bool amOrVav = config == "AM" || config == "VAV";
    // The book has no carbon dioxide interlock for a spray booth unit: one checked there is never free.
    if (s.checked(Controls, "chkCDInterlock"))
        s.set(CO2InterlockItem, amOrVav                             ? ControlPrice(s, "CDI-AM-VAV")
                                : config == "MUA" || config == "FR" ? ControlPrice(s, "CDI-FR-MUA")
                                                                    : ConsultFactory);
    if (s.checked(Controls, "chkCMInterlock"))
        s.set(COInterlockItem, ControlPrice(s, amOrVav ? "CMI-AM-VAV" : "CMI-FR-MUA"));
}

} // namespace

void PriceDFControlOptions(DFSlot& s) {
    PriceRemote(s);
    PriceAuxiliaryRelays(s);
    for (const CheckedOption& option : CheckedOptions) {
        for (const Code& box : option.boxes) {
            if (s.checked(Controls, box.control)) {
                s.set(option.item, ControlPrice(s, box.code));
                break;
            }
        }
    }
    PriceInterlocks(s);
    if (s.option(Engineering, "optCanada")) s.set(CanadianItem, s.optionPrice("UD"));
    // A make-up air or VAV unit never carries the Canadian destination price.
    const std::string config = s.configuration();
    if (config == "MUA" || config == "VAV") s.set(CanadianItem, 0);
    if (s.option(Configuration, "OptUnitHTL") || s.option(Configuration, "optUnitVTR"))
        s.set(TopDischargeItem, s.optionPrice("TDHC"));
}

} // namespace tolvern::df
