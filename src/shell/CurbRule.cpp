#include "shell/CurbRule.h"

#include "platform/Form.h"

namespace tolvern {

namespace {

// Opens the sub-options of one kind of curb, or closes and clears them. Clearing a sub-option runs no rule.
void OpenSubOptions(Form& f, std::span<const char* const> names, bool open) {
    for (const char* name : names) {
        f.option(name).setEnabled(open);
        if (!open) f.option(name).setValue(false);
    }
}

// The click of a kind of curb: the rule, then that kind's first choices, which run no rule either.
void ChooseCurb(Form& f, const CurbSubOptions& curb, std::span<const char* const> start) {
    ApplySetCurbRule(f, curb);
    for (const char* name : start)
        f.option(name).setValue(true);
}

} // namespace

void ApplySetCurbRule(Form& f, const CurbSubOptions& curb) {
    OpenSubOptions(f, curb.byOthers, f.option("optCurbByOthers").value());
    OpenSubOptions(f, curb.factory, f.option("optUnitCurb").value());
}

void WireCurbRule(Form& f, const CurbSubOptions& curb) {
    f.option("optCurbByOthers").Click += [&f, curb] { ChooseCurb(f, curb, curb.byOthersStart); };
    f.option("optUnitCurb").Click += [&f, curb] { ChooseCurb(f, curb, curb.factoryStart); };
    f.option("optCurbNo").Click += [&f, curb] { ChooseCurb(f, curb, {}); };
}

} // namespace tolvern
