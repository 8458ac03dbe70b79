#include "VeskOptionRules.h"

#include "program/Program.h"

namespace tolvern::vesk {

namespace {

// Reading the other screen loads it, hidden, with its first choices when it was never shown.
bool Refused(Program& p, const VeskOptionRule& rule) {
    Form& other = p.form(rule.screen);
    bool any = false;
    for (const char* name : rule.when)
        any = any || other.option(name).value();
    return rule.onlyWith ? !any : any;
}

} // namespace

void WireVeskOptionRules(Program& p, Form& f, std::span<const VeskOptionRule> rules) {
    for (const VeskOptionRule& rule : rules)
        f.option(rule.name).Click = [&p, &f, &rule] {
            if (!Refused(p, rule)) return;
            p.MsgBox(rule.message);
            f.option(rule.neutral).setValue(true);
        };
}

} // namespace tolvern::vesk
