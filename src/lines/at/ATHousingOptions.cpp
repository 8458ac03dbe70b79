#include "lines/at/ATHousingOptions.h"

#include "platform/Form.h"

namespace tolvern::at {

const HousingChoice* ChosenHousing(const Form& at, HousingRun run) {
    for (const HousingChoice& c : ATHousingChoices)
        if (c.run == run && at.option(c.button).value()) return &c;
    return nullptr;
}

} // namespace tolvern::at
