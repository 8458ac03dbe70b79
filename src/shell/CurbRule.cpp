#include "shell/CurbRule.h"

#include "platform/Form.h"

namespace tolvern {

namespace {

// Opens the sub-options of the chosen kind; closes and clears the others. Clearing a sub-option and
// setting a first choice run no rule.
void OpenSubOptions(Form& f, std::span<const char* const> names, std::span<const char* const> start, bool open) {
    for (const char* name : names) {
        f.option(name).setEnabled(open);
        if (!open) f.option(name).setValue(false);
    }
    if (open)
        for (const char* name : start)
            f.option(name).setValue(true);
}

} // namespace

void ApplySetCurbRule(Form& f, const CurbSubOptions& curb) {
    if (!f.option("optCurbByOthers").value()) OpenSubOptions(f, curb.byOthers, curb.byOthersStart, false);
    if (!f.option("optUnitCurb").value()) OpenSubOptions(f, curb.factory, curb.factoryStart, false);
}

void WireCurbRule(Form& f, const CurbSubOptions& curb) {
    auto rule = [&f, curb](bool byOthers, bool factory) {
        OpenSubOptions(f, curb.byOthers, curb.byOthersStart, byOthers);
        OpenSubOptions(f, curb.factory, curb.factoryStart, factory);
    };
    f.option("optCurbByOthers").Click = [rule] { rule(true, false); };
    f.option("optUnitCurb").Click = [rule] { rule(false, true); };
    f.option("optCurbNo").Click = [rule] { rule(false, false); };
}

} // namespace tolvern
