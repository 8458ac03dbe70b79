#include "lines/at/ATHousingOptions.h"

#include "lines/at/ATWindows.h"
#include "platform/Form.h"

#include <stdexcept>

namespace tolvern::at {

namespace {

// The run's choice that `holds`; a run without one is a fault of the catalogue.
template <class Holds> const HousingChoice& Find(HousingRun run, Holds holds) {
    for (const HousingChoice& c : ATHousingChoices)
        if (c.run == run && holds(c)) return c;
    throw std::logic_error("a housing run without the choice a place needs");
}

} // namespace

GridRow HousingGridRow(HousingRun run) {
    const HousingChoice& c = Find(run, [](const HousingChoice& h) { return h.gridLabel != nullptr; });
    return {c.gridLabel, {AT, {{c.standard ? If::NotSet : If::Set, c.button}}}, c.item};
}

GridRow ExtensionsGridRow() {
    return {FieldExtensions.gridLabel, {AT, {{If::Counted, FieldExtensions.box}}}, FieldExtensions.item};
}

const HousingChoice* ChosenHousing(const Form& at, HousingRun run) {
    for (const HousingChoice& c : ATHousingChoices)
        if (c.run == run && at.option(c.button).value()) return &c;
    return nullptr;
}

} // namespace tolvern::at
