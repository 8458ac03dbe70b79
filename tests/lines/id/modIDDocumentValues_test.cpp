// The arrangement code and the voltage text the indirect-fired documents print, read from the screens as
// the user leaves them.
#include "lines/id/modIDDocumentValues.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace id;

class IDDocumentValues : public ::testing::Test {
protected:
    test::TestProgram t;
    // Refers into t, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    Program& p = t.p();
    void set(const char* form, const char* option) { p.form(form).option(option).setValue(true); }
    // A check box holds a number, 1 for checked and 0 for clear, not a bool.
    void oppositeHand(bool checked) { p.form("frmIDConfiguration").check("chkOppHand").setValue(checked ? 1 : 0); }
};

// The hand changes the three horizontal codes alone, turning the last L into R, as HBL becomes
// HBR. The vertical codes stay as they are, even VBL and VTL, which also end in L.
TEST_F(IDDocumentValues, ArrangementCodesWithAndWithoutTheOppositeHand) {
    const struct {
        const char* button;
        const char* standard;
        const char* opposite;
    } cases[] = {
        {"OptUnitHBL", "HBL", "HBR"}, {"optUnitHHL", "HHL", "HHR"}, {"OptUnitHTL", "HTL", "HTR"},
        {"optUnitVB", "VB", "VB"},    {"optUnitVBL", "VBL", "VBL"}, {"optUnitVBR", "VBR", "VBR"},
        {"optUnitVT", "VT", "VT"},    {"optUnitVTL", "VTL", "VTL"}, {"optUnitVTR", "VTR", "VTR"},
    };
    for (const auto& c : cases) {
        set("frmIDConfiguration", c.button);
        // Cleared on each pass because the pass before left the box checked.
        oppositeHand(false);
        EXPECT_EQ(GetIDArrangement(p), Variant(c.standard)) << c.button;
        oppositeHand(true);
        EXPECT_EQ(GetIDArrangement(p), Variant(c.opposite)) << c.button;
    }
}

// With no arrangement the result is an empty Variant, whose text is "", and the hand adds nothing
// to it.
TEST_F(IDDocumentValues, NoArrangementChosenIsEmptyWhateverTheHand) {
    oppositeHand(true);
    EXPECT_TRUE(GetIDArrangement(p).isEmpty());
    EXPECT_EQ(GetIDArrangement(p).toText(), "");
}

TEST_F(IDDocumentValues, EveryVoltageHasItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"optVol2081", "208/1/60"}, {"optVol2083", "208/3/60"}, {"optVol2301", "230/1/60"},
        {"optVol2303", "230/3/60"}, {"optVol4603", "460/3/60"}, {"optVol5753", "575/3/60"},
    };
    for (const auto& [button, text] : cases) {
        set("frmIDEngineering", button);
        EXPECT_EQ(GetIDVoltageText(p), Variant(text)) << button;
    }
    // The last voltage is still set after the loop above, so the buttons are cleared to reach the
    // state with no voltage chosen.
    for (const auto& [button, text] : cases)
        p.form("frmIDEngineering").option(button).setValue(false);
    EXPECT_TRUE(GetIDVoltageText(p).isEmpty());
}

} // namespace
} // namespace tolvern
