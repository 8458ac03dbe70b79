// The airflow and the rise of the lines whose output label keeps any width (indirect-fired, air-turnover)
// take no entry that would show an output a selection file cannot hold: the box says why and keeps what it
// held, and every output it takes saves and reopens as made.
#include "lines/shared/LineEntries.h"
#include "support/OpeningGoldens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

struct Line {
    const char* button;
    int screen;
    const char* window;
};
const Line Lines[] = {{"cmdIF", 31, "frmIDEngineering"}, {"cmdAT", 50, "frmAT"}};

std::string CFMRefusal(const std::string& cfm, const std::string& rise) {
    return "Your CFM is " + cfm + ", which with your temperature rise of " + rise +
           " degrees gives a capacity outside those this program can save, -1,717,986,918 to 1,717,986,917 BTUH.  "
           "Please re-enter your CFM.";
}
std::string RiseRefusal(const std::string& rise, const std::string& cfm) {
    return "Your temperature rise is " + rise + " degrees, which with your CFM of " + cfm +
           " gives a capacity outside those this program can save, -1,717,986,918 to 1,717,986,917 BTUH.  Please "
           "re-enter your temperature rise.";
}

// The first box's entry, then the second's typed key by key or pasted; what the second keeps, the output
// shown, and the message.
struct Case {
    const char* first;
    const char* firstText;
    const char* second;
    const char* secondText;
    bool paste;
    const char* kept;
    const char* output;
    std::string message;
};
const std::string HundredsOfDigits = "1" + std::string(300, '0');
const Case Cases[] = {
    // 20,000 CFM by 79,536.4313 degrees is 1,717,986,916.08 BTU/h, which shows as the largest output held;
    // a ten-thousandth of a degree more shows 1,717,986,918.
    {"txtCFM", "20,000", "txtTempRise", "79536.4313", false, "79536.4313", "1,717,986,916", ""},
    {"txtCFM", "20,000", "txtTempRise", "79536.4314", false, "79536.431", "1,717,986,910",
     RiseRefusal("79536.4314", "20,000")},
    {"txtCFM", "20,000", "txtTempRise", "100000", false, "10000", "216,000,000", RiseRefusal("100000", "20,000")},
    {"txtTempRise", "80000", "txtCFM", "20,000", false, "20,00", "172,800,000", CFMRefusal("20,000", "80000")},
    {"txtTempRise", "80000", "txtCFM", "20,000", true, "", " ", CFMRefusal("20,000", "80000")},
    // Below 0 the outputs held reach one further, to -1,717,986,918 (its input is the least of 32 bits); an
    // entry past it is refused in the same words, whichever box has the sign.
    {"txtCFM", "20,000", "txtTempRise", "-79536.4314", false, "-79536.4314", "-1,717,986,918", ""},
    {"txtCFM", "20,000", "txtTempRise", "-79536.4315", false, "-79536.431", "-1,717,986,910",
     RiseRefusal("-79536.4315", "20,000")},
    {"txtCFM", "20,000", "txtTempRise", "-100000", true, "", " ", RiseRefusal("-100000", "20,000")},
    {"txtTempRise", "80000", "txtCFM", "-20,000", false, "-20,00", "-172,800,000", CFMRefusal("-20,000", "80000")},
    // A rise of hundreds of digits gives an output no file holds.
    {"txtCFM", "1", "txtTempRise", HundredsOfDigits.c_str(), true, "", " ", RiseRefusal(HundredsOfDigits, "1")},
};

TEST(HeldHeatingOutput, TheDesignBoxesTakeOnlyOutputsTheFileHolds) {
    for (const Line& line : Lines)
        for (const Case& c : Cases) {
            SCOPED_TRACE(std::string(line.window) + ": " + c.first + " " + c.firstText + ", " + c.second + " " +
                         c.secondText);
            test::LineEntries e(line.button);
            e.t.show(line.screen);
            Form& f = e.p.form(line.window);
            e.type(line.window, c.first, c.firstText);
            e.p.userAction([&] { test::PutIntoBox(e.p, f.textBox(c.second), c.secondText, c.paste); });
            EXPECT_EQ(f.textBox(c.second).text(), c.kept);
            EXPECT_EQ(f.label("lblBTUH").caption(), c.output);
            EXPECT_EQ(e.messages(), c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
            const std::string saved = test::Saved(e.t);
            test::TestProgram other;
            other.show(0);
            EXPECT_EQ(test::Open(other, "MADE.TLV", saved), std::vector<std::string>{});
            EXPECT_EQ(test::Saved(other), saved);
        }
}

// The Delete key passes no key rule: a deletion that would show such an output is taken back.
TEST(HeldHeatingOutput, ADeletionThatWouldShowAnOutputNoFileHoldsIsTakenBack) {
    for (const Line& line : Lines) {
        SCOPED_TRACE(line.window);
        test::LineEntries e(line.button);
        e.t.show(line.screen);
        e.type(line.window, "txtCFM", "999999");
        e.type(line.window, "txtTempRise", "1590.5");
        TextBox& rise = e.p.form(line.window).textBox("txtTempRise");
        e.p.userAction([&] {
            rise.setFocus();
            rise.setSelStart(4);
            rise.setSelLength(0);
            rise.userDelete();
        });
        EXPECT_EQ(rise.text(), "1590.5");
        EXPECT_EQ(e.p.form(line.window).label("lblBTUH").caption(), "1,717,738,282");
        EXPECT_EQ(e.messages(), std::vector{RiseRefusal("15905", "999999")});
    }
}

} // namespace
} // namespace tolvern
