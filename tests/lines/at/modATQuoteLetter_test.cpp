// The air-turnover quotation letter of a chosen column: the job on the AT screen, the unit in its ModelData
// slot, PRINT QUOTE from the menu panel; the written .docx read back paragraph by paragraph.
#include "lines/at/modATQuoteLetter.h"

#include "documents/QuoteLetterFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern::test {
namespace {

using Strings = std::vector<std::string>;

const std::string Features = "\t- Heat exchanger/blower section - Belt-driven propeller blade fans";

struct ATQuoteLetterTest : QuoteLetterFixture {
    ATQuoteLetterTest() {
        p.UnitType = "AT";
        ModelSlot& unit = p.ModelData[1];
        unit[ModelItem] = "Tarvo-136";
        unit[MotorHPItem] = 5;
        unit[HeatTypeItem] = "45-1.0";
        p.InputBTUH = 567000;
        p.OilGPH = 4;
        setText("frmAT", "txtCFM", "6000");
        setText("frmAT", "txtTempRise", "70");
        setText("frmAT", "txtInletGas", "7");
        setText("frmShipping", "txtCustContact", "Pat Quill");
        setText("frmShipping", "txtProject", "Harbour Depot");
        priceFields("1", "1", "", "", "");
    }

    // Sets an option button as a user's click does.
    void set(const char* control) {
        p.userAction([&] { p.form("frmAT").control(control).userClick(); });
    }
    void printQuote() { t.item("frmMain", "lblMenuQuote"); }
    // The paragraphs from the unit sentence to the features.
    Strings unitSentence() {
        const Strings all = texts();
        const auto at = std::find_if(all.begin(), all.end(), [](const std::string& s) { return s.starts_with("(1)"); });
        return at == all.end() ? Strings{} : Strings(at, std::min(at + 3, all.end()));
    }
};

TEST_F(ATQuoteLetterTest, TheLetterOfAGasUnitAtTheScreensDefaults) {
    printQuote();
    EXPECT_TRUE(t.takeMessages().empty());
    EXPECT_TRUE(p.QuoteLetterMade);
    EXPECT_EQ(unitSentence(),
              (Strings{"(1)\tTolvern Engineering LLC model Tarvo-136-45-1.0 Air Turnover unit capable of ",
                       "\t567,000 BTUH Input, and complete with:", ""}));
    EXPECT_EQ(listFrom(Features),
              (Strings{"- Heat exchanger/blower section - Belt-driven propeller blade fans",
                       "- 1 - 5 HP blower motor(s)", "- On/Off Burner Type", "- Indoor Installation",
                       "- FM Compliant Gas Train - 7 W.C. Gas Pressure - Natural Gas",
                       "- 1-5 HP Motor(s) - 460/3/60 - ODP - Premium Efficiency"}));
    // The shared closing follows.
    EXPECT_EQ(From(texts(), "Total Net Price FOB Factory     \t$10,000", 1).size(), 1u);
}

} // namespace
} // namespace tolvern::test
