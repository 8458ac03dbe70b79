// What an open tells the user: a file refused, late as early, tells its refusal alone, not first what its
// reading would have told; a good file at 575/3/60 opens over another line's job with the consult-factory
// message its voltage gives on the screens, and saves the same bytes; and a good file opens with what its
// reading, its selection and its pricing tell, in that order.
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using test::Edits;
using test::Goldens;

// The larger motor is judged once the job has been selected and priced, after the 575/3/60 voltage has told
// its message to the reading: the refusal is the one message shown.
TEST(LateRefusal, TellsTheRefusalAlone) {
    const std::string shown = test::RefusalOfCopy(Goldens[7], {{24, "\"Voltage 575/3/60\""}, {260, "\"5\""}});
    EXPECT_TRUE(
        shown.ends_with(test::RefusedAt(260) +
                        "holds \"5\" where an empty text belongs: the file checks no column, so it holds no larger "
                        "motor."))
        << shown;
}

// A job at 575/3/60 with the motors the line sells there: the three-phase premium motor on the direct-fired
// line, the standard ODP motor on the Vesk line.
struct At575 {
    int golden;
    Edits lines;
    std::vector<std::string> told;
};

const At575 GoodAt575[] = {
    {0, {{16, "\"Voltage 575/3/60\""}, {48, "\"ODP/HIGH\""}}, {}},
    {0, {{16, "\"Voltage 575/3/60\""}, {48, "\"TEFC/HIGH\""}}, {}},
    {7,
     {{24, "\"Voltage 575/3/60\""}, {28, "\"ODP/STD\""}},
     {"Please Consult Factory for pricing for 575/3/60 Voltage."}},
};

TEST(GoodFileAt575, OpensAsSaved) {
    for (const At575& c : GoodAt575) {
        const std::string bytes = test::Joined(test::Edited(Goldens[c.golden].file, c.lines));
        test::JobOfTheOtherLine job(Goldens[c.golden]);
        EXPECT_EQ(test::Open(job.t, "GOOD.TLV", bytes), c.told) << c.lines.back().second;
        EXPECT_EQ(job.t.p().UnitType, Goldens[c.golden].unitType);
        EXPECT_EQ(test::Saved(job.t), bytes) << c.lines.back().second;
    }
}

// A good file opens with what its selection and its pricing tell the user, after what its reading told (here
// a freight of half a dollar more, rounded to even), each once; a file refused once it has been priced tells
// its refusal alone. The line's own selection and pricing are wrapped to tell something.
TEST(GoodFileWhoseSelectionAndPricingTell, OpensWithWhatTheyTell) {
    const test::Golden& vesk = Goldens[7];
    test::JobOfTheOtherLine job(vesk);
    Program& p = job.t.p();
    UnitLineEntries entries = *p.line(vesk.unitType);
    entries.select = [&p, select = entries.select] {
        select();
        p.MsgBox("The selection tells this.");
    };
    entries.price = [&p, price = entries.price] {
        price();
        p.MsgBox("The pricing tells this.");
    };
    p.registerLine(vesk.unitType, entries);

    const std::vector<std::string> told =
        test::Open(job.t, "TOLD.TLV", test::Joined(test::Edited(vesk.file, {{198, "\"850.5\""}})));
    ASSERT_EQ(told.size(), 3u) << ::testing::PrintToString(told);
    EXPECT_TRUE(told[0].ends_with("TOLD.TLV\" holds an amount with cents where its box keeps whole dollars, rounded "
                                  "half to even: line 198, the Freight box, holds \"850.5\" and opens as \"850\"."))
        << told[0];
    EXPECT_EQ(told[1], "The selection tells this.");
    EXPECT_EQ(told[2], "The pricing tells this.");
    EXPECT_EQ(p.UnitType, vesk.unitType);
    EXPECT_EQ(p.form("frmMain").textBox("txtFreight").text(), "850");

    const std::vector<std::string> refused =
        test::Open(job.t, "REFUSED.TLV", test::Joined(test::Edited(vesk.file, {{198, "\"850.5\""}, {260, "\"5\""}})));
    ASSERT_EQ(refused.size(), 1u) << ::testing::PrintToString(refused);
    EXPECT_NE(refused[0].find("REFUSED.TLV\" cannot be read: line 260 "), std::string::npos) << refused[0];
}

} // namespace
} // namespace tolvern
