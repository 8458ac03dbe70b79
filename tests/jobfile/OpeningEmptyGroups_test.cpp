// A choice group the screens always hold one of comes back from a file with one: the hand-written file of
// each line with such a group left empty, opened through the dialog over another line's job, is refused
// naming the group's line, and the job before stays whole and saves the same bytes. Where a section the
// unit lacks empties the group on the screens (a Vesk fan-only unit's fuel, a burner-only unit's motor
// type), the same line opens.
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using test::Edits;
using test::Goldens;

// A golden file, the lines that empty the group, the line the refusal names and how it goes on after the
// line's text.
struct EmptyGroup {
    const char* group;
    int golden;
    Edits lines;
    int named;
    const char* held;
    const char* why;
};

// The Vesk DDC package emptied with the options only a package takes, beside no remote of the other kind.
const Edits NoPackage = {{43, "\"No DDC Control Package\""},
                         {45, "\"No Hardware\""},
                         {47, "\"No Software\""},
                         {48, "\"No Energy Alert\""},
                         {50, "\"No User Configurable Contact\""},
                         {52, "\"No RS (One per Unit)\""},
                         {54, "\"\""}};

const EmptyGroup EmptyGroups[] = {
    {"DF HARBOR motor type", 0, {{48, "\"\""}}, 48, "", " where a motor type belongs."},
    {"DF LAKESIDE motor type", 1, {{45, "\"\""}}, 45, "", " where a motor type belongs."},
    {"ID MILLRACE motor type", 2, {{49, "\"\""}}, 49, "", " where a motor type belongs."},
    {"ID MILLRACE filter section", 2, {{58, "\"\""}}, 58, "", " where a filter section choice belongs."},
    {"ID OLDMILL motor type", 3, {{48, "\"\""}}, 48, "", " where a motor type belongs."},
    {"ID OLDMILL filter section", 3, {{57, "\"\""}}, 57, "", " where a filter section choice belongs."},
    {"AT OLDLEDGE motor type", 4, {{46, "\"\""}}, 46, "", " where a motor type belongs."},
    {"AT PIKE motor type", 5, {{46, "\"\""}}, 46, "", " where a motor type belongs."},
    {"AT QUARRY motor type", 6, {{47, "\"\""}}, 47, "", " where a motor type belongs."},
    {"Vesk voltage", 7, {{24, "\"No Voltage Selected\""}}, 24, "No Voltage Selected", " where a voltage belongs."},
    {"Vesk fuel beside a burner", 7, {{25, "\"NA\""}}, 25, "NA", " where a fuel type belongs."},
    {"Vesk gas train beside a burner", 7, {{26, "\"NA\""}}, 26, "NA", " where a gas train belongs."},
    {"Vesk regulator beside a burner",
     7,
     {{27, "\"NA\""}},
     27,
     "NA",
     " where a high pressure regulator choice belongs."},
    {"Vesk motor type beside a fan", 7, {{28, "\"NA\""}}, 28, "NA", " where a motor type belongs."},
    {"Vesk control package", 7, NoPackage, 55, "No non-DDC Remote",
     ", and line 43 holds \"No DDC Control Package\": one of them must name a control package."},
};

void PrintTo(const EmptyGroup& g, std::ostream* os) {
    *os << g.group;
}

class EmptyChoiceGroup : public ::testing::TestWithParam<EmptyGroup> {};

TEST_P(EmptyChoiceGroup, IsRefusedNamingItsLineAndLeavesTheJobBefore) {
    const EmptyGroup& g = GetParam();
    const std::string shown = test::RefusalOfCopy(Goldens[g.golden], g.lines);
    EXPECT_TRUE(shown.ends_with(test::RefusedAt(g.named) + "holds \"" + g.held + "\"" + g.why))
        << g.group << ": " << shown;
}

INSTANTIATE_TEST_SUITE_P(AllLines, EmptyChoiceGroup, ::testing::ValuesIn(EmptyGroups));

// The Vesk groups a section empties on the screens: a fan-only unit's fuel, gas train and regulator, and a
// burner-only unit's motor type and motor kit, as its writer writes them, open over another line's job.
TEST(EmptyChoiceGroupOfAMissingSection, Opens) {
    const std::vector<Edits> made = {
        {{8, "\"Fan Section Only (Cabinet)\""},
         {12, "\"\""},
         {16, "\" \""},
         {17, "\" 0\""},
         {19, "\"\""},
         {20, "\"PSI\""},
         {25, "\"NA\""},
         {26, "\"NA\""},
         {27, "\"NA\""},
         {33, "\"NA\""}},
        {{8, "\"Burner Section Only (Cabinet)\""}, {28, "\"NA\""}, {31, "\"NA\""}},
    };
    for (const Edits& edits : made) {
        const std::string bytes = test::Joined(test::Edited(Goldens[7].file, edits));
        test::JobOfTheOtherLine job(Goldens[7]);
        EXPECT_EQ(test::Open(job.t, "MADE.TLV", bytes), std::vector<std::string>{}) << edits.front().second;
        EXPECT_EQ(job.t.p().UnitType, "Vesk");
        EXPECT_EQ(test::Saved(job.t), bytes) << edits.front().second;
    }
}

} // namespace
} // namespace tolvern
