/*
 * Runs one pair rule, LetGo, from the Click of each taken control or directly over a list of
 * pairs.
 */
#include "shell/ExclusivePairs.h"

#include "platform/Form.h"

namespace tolvern {

namespace {

void LetGo(Form& f, const ExclusivePair& pair) {
    Control& taken = f.control(pair.taken);
    if (taken.kind() == ControlKind::CheckBox) {
        if (static_cast<CheckBox&>(taken).value() == 1) f.check(pair.partner).setValue(0);
    } else if (static_cast<OptionButton&>(taken).value()) {
        f.option(pair.partner).setValue(true);
    }
}

} // namespace

void WireExclusivePairs(Form& f, std::span<const ExclusivePair> pairs) {
    for (const ExclusivePair& pair : pairs)
        f.control(pair.taken).Click += [&f, pair] { LetGo(f, pair); };
}

void ApplyExclusivePairs(Form& f, std::span<const ExclusivePair> pairs) {
    // Where two boxes name each other and both are checked, the earlier pair wins, since the later
    // finds its box cleared.
    for (const ExclusivePair& pair : pairs)
        LetGo(f, pair);
}

} // namespace tolvern
