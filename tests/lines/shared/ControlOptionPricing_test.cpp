// The control-option walker on its own, over one price book with the indirect-fired and the air-turnover
// names: each line's buttons and windows pick the row of its own table, the remote panel follows the
// burner type, and a code the book lacks is consult factory.
#include "lines/id/modIDPricingSlot.h"
#include "lines/shared/TwoLineBookFixture.h"

#include <ostream>
#include <vector>

namespace tolvern {
namespace {

// One walk through the options: the buttons to set on two windows, then the single item to read
// back and the price it must hold. The book pointer decides which windows and table are used,
// while the line's name only labels the case in test output.
struct ControlCase {
    const char* line;
    const ControlBook* book;
    // An empty list names no button for that window, as in the cases whose price needs no burner
    // type.
    std::vector<const char*> engineering; // set first, on the line's engineering window
    std::vector<const char*> controls;    // then on its controls window
    int item;
    // 0 where the button chosen declines the option, ConsultFactory where the book has no row for
    // the code.
    double price;
};
// GoogleTest finds this operator through the type's namespace and prints a failing case with it,
// instead of dumping the struct's bytes. The price is left out because the failed comparison shows
// it.
std::ostream& operator<<(std::ostream& os, const ControlCase& c) {
    os << c.line;
    for (const char* b : c.engineering)
        os << " " << b;
    for (const char* b : c.controls)
        os << " " << b;
    return os << " item " << c.item;
}

// WithParamInterface only adds GetParam() to the fixture, which brings the test base itself;
// TestWithParam would bring that base a second time.
class ControlWalker : public test::TwoLineBook, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlWalker, PricesTheChosenCodeFromTheLinesOwnTable) {
    const ControlCase& c = GetParam();
    set(c.book->engineering, c.engineering);
    set(c.book->controls, c.controls);
    // Both windows are set before this call because the remote panel's row depends on the burner
    // too: on the ID line optRP81SL costs 1102 with optBurnOnOff, 1103 with optBurnHighLow and
    // 1104 with optBurnFullMod.
    PriceControlOptions(slot, *c.book);
    EXPECT_EQ(value(c.item), c.price);
}

const ControlBook* const ID = &id::IDControlBook;
const ControlBook* const AT = &test::ATControlBook;

// Listed prices start at 1000 for ID and 2000 for AT, so a row taken from the wrong table shows at
// once: optRP81bo must give 1101 on one and 2101 on the other. A case checks one item, so the
// exhaust fan and CO2 pair appears twice, for item 68 at 1068 and item 24 at 1001.
INSTANTIATE_TEST_SUITE_P(
    TwoLines, ControlWalker,
    ::testing::Values(ControlCase{"ID", ID, {}, {"optRP81bo"}, RemotePanelItem, 1101},
                      ControlCase{"ID", ID, {"optBurnOnOff"}, {"optRP81SL"}, RemotePanelItem, 1102},
                      ControlCase{"ID", ID, {"optBurnHighLow"}, {"optRP81SL"}, RemotePanelItem, 1103},
                      ControlCase{"ID", ID, {"optBurnFullMod"}, {"optRP81SL"}, RemotePanelItem, 1104},
                      ControlCase{"ID", ID, {"optBurnHighLow"}, {"optRP85RS"}, RemotePanelItem, 1106},
                      ControlCase{"ID", ID, {"optBurnOnOff"}, {"optRP85mod"}, RemotePanelItem, 1108},
                      ControlCase{"ID", ID, {}, {"optRPno"}, RemotePanelItem, 0},
                      ControlCase{"ID", ID, {}, {"optSetbackSkip"}, NightSetbackItem, 1091},
                      ControlCase{"ID", ID, {}, {"optSetbackNo"}, NightSetbackItem, 0},
                      ControlCase{"ID", ID, {}, {"optYesRoomOverrideTherm"}, 26, 1012},
                      ControlCase{"ID", ID, {}, {"optYesExhaustFan1B", "optYesCO2"}, 68, 1068},
                      ControlCase{"ID", ID, {}, {"optYesExhaustFan1B", "optYesCO2"}, 24, 1001},
                      ControlCase{"ID", ID, {}, {"optYesUnitToggle"}, 27, ConsultFactory},
                      ControlCase{"AT", AT, {}, {"optRP81bo"}, RemotePanelItem, 2101},
                      ControlCase{"AT", AT, {"optBurnOnOff"}, {"optRP81SL"}, RemotePanelItem, 2102},
                      ControlCase{"AT", AT, {"optBurnFullMod"}, {"optRP85RS"}, RemotePanelItem, 2107},
                      ControlCase{"AT", AT, {"optBurnHighLow"}, {"optRP85mod"}, RemotePanelItem, 2108},
                      ControlCase{"AT", AT, {}, {"optRPno"}, RemotePanelItem, 0},
                      ControlCase{"AT", AT, {}, {"optSetbackSwitch"}, NightSetbackItem, 2090},
                      ControlCase{"AT", AT, {}, {"optSetback7day"}, NightSetbackItem, 2092},
                      ControlCase{"AT", AT, {}, {"optYesRoomTherm"}, test::ATRoomThermostatItem, 2012},
                      ControlCase{"AT", AT, {}, {"optNoRoomTherm"}, test::ATRoomThermostatItem, 0},
                      ControlCase{"AT", AT, {}, {"optYesCO2"}, test::ATCO2DetectorItem, 2068},
                      ControlCase{"AT", AT, {}, {"optYesUnitToggle"}, test::ATUnitToggleItem, ConsultFactory}));

} // namespace
} // namespace tolvern
