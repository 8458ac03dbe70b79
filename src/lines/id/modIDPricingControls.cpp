// The control options of the pricing run: the remote panel by burner type, the night setback and the
// yes/no options of the Controls screen, each a row of IDControls named by its option code.
#include "IDItems.h"
#include "IDWindows.h"
#include "IDYesNoOptions.h"
#include "lines/shared/ControlOptionPricing.h"
#include "modIDPricingSlot.h"

#include <vector>

namespace tolvern::id {

namespace {

// Each yes button on its own.
const std::vector<ControlOption> YesOptions = YesNoPrices(IDYesNoOptions);

} // namespace

const ControlBook IDControlBook{.table = "IDControls",
                                .controls = Controls,
                                .engineering = Engineering,
                                .remotePanels = RemotePanels,
                                .setbacks = NightSetbacks,
                                .yesOptions = YesOptions};

void PriceIDControlOptions(IDSlot& s) {
    PriceControlOptions(s, IDControlBook);
}

} // namespace tolvern::id
