// The heating values a BTUH caption stands for, as the checks, the file readers and the submittals take them.
#include "shell/HeatingOutput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace tolvern {
namespace {

struct HeatingCase {
    const char* caption;
    std::int64_t output, input;
    bool readable;
};

class HeatingValuesOfCaption : public testing::TestWithParam<HeatingCase> {};

TEST_P(HeatingValuesOfCaption, ReadsOutputAndInput) {
    const HeatingCase& c = GetParam();
    const HeatingValueSet values = HeatingValues(c.caption);
    EXPECT_EQ(values.output, c.output);
    EXPECT_EQ(values.input, c.input);
    EXPECT_EQ(values.readable, c.readable);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Captions, HeatingValuesOfCaption, testing::Values(
    HeatingCase{"86,400", 86400, 108000, true},
    // The screen's "no output": the unit heats nothing, whatever an earlier check left.
    HeatingCase{" ", 0, 0, true},
    // The label as the screen first shows it.
    HeatingCase{"00000", 0, 0, true},
    // An input of a half goes to the even neighbour: 6 / 0.8 = 7.5, 10 / 0.8 = 12.5.
    HeatingCase{"6", 6, 8, true},
    HeatingCase{"10", 10, 12, true},
    // An opened file may set a fraction; it rounds half to even.
    HeatingCase{"48,600.5", 48600, 60750, true},
    // Past the 32 bits the program keeps heating values in, still worked out whole.
    HeatingCase{"2,147,483,648", 2147483648, 2684354560, true},
    HeatingCase{"1,717,986,919", 1717986919, 2147483649, true},
    // An input past 64 bits carries nothing rather than a wrapped number.
    HeatingCase{"8,000,000,000,000,000,000", 0, 0, false},
    // No number to read: both values are 0 and the caption is not readable.
    HeatingCase{"- - reset - -", 0, 0, false},
    HeatingCase{"", 0, 0, false},
    HeatingCase{"12 abc", 0, 0, false}));
// clang-format on

TEST(HeatingValues, ValuesFitThe32BitRangeUpToItsEnds) {
    EXPECT_TRUE(FitsHeatingValue(std::numeric_limits<std::int32_t>::max()));
    EXPECT_TRUE(FitsHeatingValue(std::numeric_limits<std::int32_t>::min()));
    EXPECT_TRUE(FitsHeatingValue(0));
    EXPECT_FALSE(FitsHeatingValue(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1));
    EXPECT_FALSE(FitsHeatingValue(std::int64_t{std::numeric_limits<std::int32_t>::min()} - 1));
}

// What a selection file holds as a job's output, which is what the design boxes of a label of any width take:
// the blanks and the reset stand for no heating values; a number up to the largest whose input fits.
TEST(HeatingValues, AFileHoldsTheOutputsWhoseInputFits) {
    const std::pair<const char*, bool> cases[] = {
        {" ", true},
        {"", true},
        {"00000", true},
        {"- - reset - -", true},
        {"1", true},
        {"1,717,986,917", true},
        {"1,717,986,918", false},
        {"2,160,000,000", false},
        {"12 abc", false},
    };
    for (const auto& [caption, held] : cases)
        EXPECT_EQ(HeatingOutputHeld(caption), held) << '"' << caption << '"';
}

} // namespace
} // namespace tolvern
