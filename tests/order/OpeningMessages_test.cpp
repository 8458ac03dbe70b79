// What an open tells the user: a file refused, late as early, tells its refusal alone, not first what its
// reading would have told; a good file at 575/3/60 opens over another line's job with the consult-factory
// message its voltage gives on the screens, and saves the same bytes.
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

} // namespace
} // namespace tolvern
