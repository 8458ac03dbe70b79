// The values library: reading numbers from texts, printing them, the number patterns and rounding.
#include "platform/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tolvern {
namespace {

// The expected number is compared exactly with what the reader returns, so a new row needs a
// literal that is the very double the text stands for.
struct TextToNumber {
    std::string text;
    double number;
};

// Val takes as much of the start as makes a number and drops the rest, so a text with no number at
// its start gives 0. Blanks, tabs and line feeds are passed over even between digits ("1 000" is
// 1000), but a carriage return ends the reading, so "\r5" gives 0. D serves as E does, and an
// exponent without digits is left off: "1E+" is 1.
TEST(Val, ReadsTheLeadingNumber) {
    // The rows with & read another base: "&H1F" is 1 * 16 + 15 = 31 and "&O17" is 8 + 7 = 15. A
    // digit outside the base ends the number, so "&H1G" is 1 and "&o8" is 0. "&HFFFF" stays 65535
    // and does not turn negative. Past the range of a double the answer is 0, never an infinity.
    const std::vector<TextToNumber> cases = {
        {"", 0},
        {"abc", 0},
        {"12", 12},
        {"  12", 12},
        {"1 000", 1000},
        {"5 .5", 5.5},
        {"\t-\n5", -5},
        {"+7", 7},
        {"-.5", -0.5},
        {".75", 0.75},
        {"12.", 12},
        {"1.2.3", 1.2},
        {"1,500", 1},
        {"12abc", 12},
        {"1E3", 1000},
        {"1e-2", 0.01},
        {"2D2", 200},
        {"1.5d+1", 15},
        {"1E", 1},
        {"1E+", 1},
        {"1Ex5", 1},
        {"3x1E2", 3},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"+-5", 0},
        {"\r5", 0},
        {"5\r\n", 5},
        {"0x10", 0},
        {"&H1F", 31},
        {"&h ff", 255},
        {"&HFFFF", 65535},
        {"&O17", 15},
        {"&o8", 0},
        {"&X1", 0},
        {"&", 0},
        {"&H", 0},
        {"&H1G", 1},
        {"1E400", 0},
        {"-1E400", 0},
        {"1E-400", 0},
        {"007", 7},
        {"-0.25 in", -0.25},
        {"1.7976931348623157E308", 1.7976931348623157e308},
    };
    // The quotes in the message keep blanks at either end visible when a row fails.
    for (const auto& c : cases)
        EXPECT_EQ(Val(c.text), c.number) << '"' << c.text << '"';
}

// With the commas gone, the rest is read from its start as Val reads it: "1,500" gives 1500 where
// Val stops at the comma with 1. A comma after the point goes too, so "1.5,5" becomes "1.55",
// while "$1,500" is still 0 because the dollar sign comes before any digit.
TEST(Val, NoCommasRemovesEveryCommaFirst) {
    const std::vector<TextToNumber> cases = {
        {"1,500", 1500}, {"1,234,567.5", 1234567.5}, {"15,000 CFM", 15000}, {",,7,", 7}, {"$1,500", 0}, {"1.5,5", 1.55},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValNoCommas(c.text), c.number) << '"' << c.text << '"';
}

// A tie is judged on the decimal digits the value prints with, not on its binary form. The double
// nearest 2.675 lies slightly below it, so plain binary rounding would give 2.67; read as decimals
// it is a tie, and the even neighbour is 2.68.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbourAsTheDecimalsRead) {
    struct Case {
        double value;
        int digits;
        double rounded;
    };
    // With two digits the evenness is that of the last kept digit: 0.125 lies between 0.12 and
    // 0.13 and goes to 0.12, and 99.995 carries over to 100. Anything past the half is no tie, so
    // 0.005 gives 0 but 0.0051 gives 0.01.
    const std::vector<Case> cases = {
        {2.5, 0, 2},         {3.5, 0, 4},      {-2.5, 0, -2},    {-3.5, 0, -4},     {0.5, 0, 0},
        {1.5, 0, 2},         {2.4999, 0, 2},   {2.5001, 0, 3},   {1234.5, 0, 1234}, {0.125, 2, 0.12},
        {-0.125, 2, -0.12},  {0.135, 2, 0.14}, {2.675, 2, 2.68}, {2.665, 2, 2.66},  {1.005, 2, 1},
        {12.3456, 2, 12.35}, {99.995, 2, 100}, {0.0001, 2, 0},   {0.004, 2, 0},     {0.005, 2, 0},
        {0.0051, 2, 0.01},   {7, 2, 7},        {0, 0, 0},        {125.5, 0, 126},   {1e20, 0, 1e20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value, c.digits), c.rounded) << c.value << " at " << c.digits;
}

// Sixteen-digit whole numbers must not pass through a text of fifteen digits, which would turn the
// final 497 into 500.
TEST(RoundHalfEven, WholeNumbersPastFifteenDigitsStayDigitForDigit) {
    // This is 2^52 + 1, where neighbouring doubles lie 1 apart. Adding 0.5 and cutting off the
    // fraction would give ...498, since the sum itself has to be rounded to a double.
    EXPECT_EQ(RoundHalfEven(4503599627370497.0), 4503599627370497.0);
    EXPECT_EQ(RoundHalfEven(-4503599627370497.0, 2), -4503599627370497.0);
    // Doubles near 1e15 lie 0.125 apart, so both halves here are exact ties: the first goes down
    // to the even 1e15, the next up from the odd ...001 to ...002.
    EXPECT_EQ(RoundHalfEven(1e15 + 0.5), 1e15);
    EXPECT_EQ(RoundHalfEven(1e15 + 1.5), 1e15 + 2);
}

// One reader for every text that must be a number as a whole: database fields, criteria values, the rep
// office's multipliers, texts formatted by a pattern.
TEST(ReadWholeNumber, ReadsATextThatIsOneNumberAndNothingElse) {
    // Stricter than Val in what may surround or split the number: "1 000" and "12abc" give nothing
    // here, where Val gives 1000 and 12. Commas are more welcome, though: "1,200" is 1200 where
    // Val gives 1, as long as no comma leads, trails or follows the point. Spaces and tabs may
    // stand at the ends, a carriage return or line feed may not.
    const struct {
        std::string text;
        // An empty optional means the text is no number, which a caller can tell apart from a text
        // that reads as 0.
        std::optional<double> number;
    } cases[] = {
        {"12", 12},
        {" 12\t", 12},
        {"+12", 12},
        {"-12.5", -12.5},
        {".5", 0.5},
        {"5.", 5},
        {"007", 7},
        {"1,200", 1200},
        {"1,234,567.5", 1234567.5},
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {"2D2", 200},
        {"-1e+2", -100},
        {"&H1F", 31},
        {" &o17 ", 15},
        {"1e308", 1e308},
        // Nothing: blank, a sign or point alone, a blank or a second sign inside, text around the number.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"1 000", std::nullopt},
        {",5", std::nullopt},
        {"5,", std::nullopt},
        {"1,2.5,0", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e", std::nullopt},
        {"12abc", std::nullopt},
        {"$12", std::nullopt},
        {"5\r", std::nullopt},
        {"\n5", std::nullopt},
        {"&H", std::nullopt},
        {"-&H10", std::nullopt},
        {"&HG", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        // Past the range of a double: no number, never 0 or an infinity.
        {"1e999", std::nullopt},
        {"-1e999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.text), c.number) << '"' << c.text << '"';
}

TEST(ReadWholeNumber, AValueWhereANumberBelongs) {
    EXPECT_EQ(NumberValue(Variant(2.5)), 2.5);
    EXPECT_EQ(NumberValue(Variant(" 1,200 ")), 1200);
    EXPECT_EQ(NumberValue(Variant("1.0x")), std::nullopt);
    EXPECT_EQ(NumberValue(Variant()), std::nullopt);
    EXPECT_EQ(NumberValue(Variant::Null()), std::nullopt);
    EXPECT_EQ(NumberValue(Variant(true)), std::nullopt);
    EXPECT_EQ(NumberValue(Variant(std::numeric_limits<double>::infinity())), std::nullopt);
    EXPECT_EQ(NumberValue(Variant(std::nan(""))), std::nullopt);
}

// Shared by the three printing forms below, which differ only in the sign's place and the zero
// before a leading point.
struct NumberToText {
    double number;
    std::string text;
};

// Numbers print with up to fifteen significant digits and no trailing zeros, which hides binary
// noise: 0.1 + 0.2 prints as ".3". No zero stands before a leading point, and negative zero loses
// its sign.
TEST(NumberText, PrintsAsTheOriginalPrints) {
    // The exponent form starts at 1E+15 and, among the small values, lies between .0001 and 1E-05.
    // What counts is the rounded value: 999999999999999.9 needs sixteen digits, rounds up to 1E+15
    // and prints so. Exponents have at least two digits.
    const std::vector<NumberToText> cases = {
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
        {-9, "-9"},
        {0.75, ".75"},
        {-0.5, "-.5"},
        {1.5, "1.5"},
        {12.5, "12.5"},
        {0.1 + 0.2, ".3"},
        {1.0 / 3, ".333333333333333"},
        {2.0 / 3, ".666666666666667"},
        {1234567.25, "1234567.25"},
        {123456789012345, "123456789012345"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {-1.5e16, "-1.5E+16"},
        {1.25e20, "1.25E+20"},
        {1e100, "1E+100"},
        {0.0001, ".0001"},
        {0.00012, ".00012"},
        {0.00001, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {-2.5e-7, "-2.5E-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.number), c.text) << c.number;
}

// Zero gets the blank as well, and a negative number prints just as NumberText prints it.
TEST(NumberText, SignedFormPutsABlankInPlaceOfAPlusSign) {
    const std::vector<NumberToText> cases = {{5, " 5"}, {-5, "-5"}, {0.5, " .5"}, {0, " 0"}, {-0.25, "-.25"}};
    for (const auto& c : cases)
        EXPECT_EQ(SignedNumberText(c.number), c.text) << c.number;
}

// The zero goes between the minus sign and the point, as in "-0.25"; whole numbers and exponents
// come out as from NumberText.
TEST(NumberText, ConvertedFormWritesAZeroBeforeALeadingPoint) {
    const std::vector<NumberToText> cases = {{0.5, "0.5"}, {-0.25, "-0.25"}, {1.25, "1.25"},     {0, "0"},
                                             {-9, "-9"},   {1e15, "1E+15"},  {1.5e-5, "1.5E-05"}};
    for (const auto& c : cases)
        EXPECT_EQ(ConvertedNumberText(c.number), c.text) << c.number;
}

// Only a text that is not empty is asked for, so the wording for an infinity or NaN is left open.
// The last line takes the same demand through a pattern with digit groups, where there are no
// digits to group.
TEST(NumberText, NeverFailsOnValuesOutsideTheNumbers) {
    EXPECT_FALSE(NumberText(std::numeric_limits<double>::infinity()).empty());
    EXPECT_FALSE(NumberText(std::nan("")).empty());
    EXPECT_FALSE(Format(std::numeric_limits<double>::infinity(), "$###,###").empty());
}

struct Formatted {
    double value;
    std::string pattern;
    std::string text;
};

// Patterns round halves away from zero, unlike RoundHalfEven: 2.5 prints "3" and -2.5 prints "-3".
// Here too the decimals count, so 1.005 with "#.##" gives "1.01".
TEST(Format, NumberPatternsOfTheScreensAndDocuments) {
    // A "#" place prints nothing for a zero it does not need, but the other characters stay: 0
    // gives "$" or ".", and 2 gives "2.". Digits beyond the pattern's places are not cut, so
    // 1234567 with "$###,###" is "$1,234,567". The minus goes before the dollar sign and only if
    // something is left after rounding: -0.4 is "$", -0.5 is "-$1".
    const std::vector<Formatted> cases = {
        // Money
        {0, "$###,###", "$"},
        {-9, "$###,###", "-$9"},
        {12345.5, "$###,###", "$12,346"},
        {1234, "$###,###", "$1,234"},
        {-25, "$###,###", "-$25"},
        {999.5, "$###,###", "$1,000"},
        {0.4, "$###,###", "$"},
        {-0.4, "$###,###", "$"},
        {-0.5, "$###,###", "-$1"},
        {-1234.5, "$###,###", "-$1,235"},
        {1234567, "$###,###", "$1,234,567"},
        {1234567, "$###,###,###", "$1,234,567"},
        {1234567, "$#,###,###", "$1,234,567"},
        {1234567890, "$###,###,###", "$1,234,567,890"},
        {100, "$###,###", "$100"},
        // Whole numbers
        {15000, "###,###", "15,000"},
        {5000, "###,###", "5,000"},
        {999, "###,###", "999"},
        {0, "###,###", ""},
        {0.49, "###,###", ""},
        {2.5, "###,###", "3"},
        {-2.5, "###,###", "-3"},
        {1000000000, "###,###,###", "1,000,000,000"},
        {4860000, "##,###,###", "4,860,000"},
        {12345, "##,###", "12,345"},
        {1e20, "###,###", "100,000,000,000,000,000,000"},
        // Decimals
        {0.5, "#.##", ".5"},
        {0.25, "#.##", ".25"},
        {2, "#.##", "2."},
        {0, "#.##", "."},
        {0.005, "#.##", ".01"},
        {0.0049, "#.##", "."},
        {0.0995, "#.##", ".1"},
        {8.0995, "#.##", "8.1"},
        {1.005, "#.##", "1.01"},
        {-0.5, "#.##", "-.5"},
        {-0.001, "#.##", "."},
        {0.85, "##.##", ".85"},
        {1.5, "##.##", "1.5"},
        {2, "##.##", "2."},
        {0, "##.##", "."},
        {123.456, "##.##", "123.46"},
        {250, "#,###.#", "250."},
        {1234.56, "#,###.#", "1,234.6"},
        {0.04, "#,###.#", "."},
        {0, "###.0", ".0"},
        {12.34, "###.0", "12.3"},
        {12, "###.0", "12.0"},
        {3.14159, "###.##", "3.14"},
        {7.5, "###.##", "7.5"},
        {0.75, "###.###", ".75"},
        {1.6, "###.###", "1.6"},
        {2, "###.###", "2."},
        {0.0005, "###.###", ".001"},
        // "0" places always show
        {17, "#000", "017"},
        {1, "0.00", "1.00"},
        {0, "0", "0"},
        {1.7, "#.00", "1.70"},
        {0.17, "#.00", ".17"},
        // Characters that are no places print where they stand
        {12, "## Ft", "12 Ft"},
        {0.5, ".##", ".5"},
        {3.5, ".##", "3.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

struct VariantFormatted {
    Variant value;
    std::string pattern;
    std::string text;
};

// Empty is formatted as 0 and so keeps the dollar sign, while Null and an empty text print nothing
// at all. A text that is a number as a whole is formatted as that number; any other comes back
// unchanged, blanks included, so "N/A" can stand in a money column. True counts as -1.
TEST(Format, VariantsPrintAsTheirKindAsks) {
    const std::vector<VariantFormatted> cases = {
        {Variant(), "$###,###", "$"},
        {Variant(), "###,###", ""},
        {Variant::Null(), "$###,###", ""},
        {Variant(""), "$###,###", ""},
        {Variant("1500"), "$###,###", "$1,500"},
        {Variant("1,500"), "$###,###", "$1,500"},
        {Variant(" 12.5 "), "##.##", "12.5"},
        {Variant("-9"), "$###,###", "-$9"},
        {Variant("1e3"), "###,###", "1,000"},
        {Variant("&H10"), "###", "16"},
        {Variant("N/A"), "$###,###", "N/A"},
        {Variant("12abc"), "$###,###", "12abc"},
        {Variant("$1,500"), "$###,###", "$1,500"},
        {Variant("1 000"), "###,###", "1 000"},
        {Variant(",5"), "###,###", ",5"},
        {Variant("5,"), "###,###", "5,"},
        {Variant("  "), "###,###", "  "},
        {Variant("."), "#.##", "."},
        {Variant("1E"), "#.##", "1E"},
        {Variant("1e999"), "###,###", "1e999"},
        {Variant(2.0), "##.##", "2."},
        {Variant(-9), "$###,###", "-$9"},
        {Variant(true), "###,###", "-1"},
        {Variant(false), "$###,###", "$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << '"' << c.value.toText() << "\" with " << c.pattern;
}

// Equality looks at the kind before the value, so values that convert to the same number or text
// can still differ.
TEST(Variant, KindsStayApart) {
    EXPECT_TRUE(Variant().isEmpty());
    EXPECT_TRUE(Variant::Null().isNull());
    EXPECT_TRUE(Variant(0).isNumber());
    EXPECT_TRUE(Variant(7LL).isNumber());
    // A string literal needs a constructor of its own or a like measure: C++ prefers turning a
    // pointer into bool over building a std::string from it, which would make this value a Bool.
    EXPECT_TRUE(Variant("-9").isText());
    EXPECT_TRUE(Variant(std::string_view("x")).isText());
    EXPECT_TRUE(Variant(false).isBool());

    EXPECT_EQ(Variant(), Variant());
    EXPECT_EQ(Variant::Null(), Variant::Null());
    // Whole numbers and doubles are one kind, so how a number was written does not affect
    // equality.
    EXPECT_EQ(Variant(-9), Variant(-9.0));
    EXPECT_EQ(Variant("GOOD"), Variant(std::string("GOOD")));
    EXPECT_EQ(Variant(true), Variant(true));
    // Empty and Null both convert to 0, "" and false, so only the kind tells them apart.
    EXPECT_NE(Variant(), Variant::Null());
    EXPECT_NE(Variant(), Variant(0));
    EXPECT_NE(Variant(), Variant(""));
    EXPECT_NE(Variant(0), Variant("0"));
    EXPECT_NE(Variant("-9"), Variant(-9));
    EXPECT_NE(Variant(true), Variant(-1));
    EXPECT_NE(Variant(true), Variant(false));
    EXPECT_NE(Variant("GOOD"), Variant("good"));
}

// Texts convert by Val's rules, not ReadWholeNumber's: " 2x" is 2 and "1,500" is 1. Truth follows
// the number, so "abc" and "0" are false though neither is empty. True is -1 as a number but
// "True" as a text, whereas Format prints it as "-1".
TEST(Variant, AsNumberTextAndTruth) {
    struct Case {
        Variant value;
        double number;
        std::string text;
        bool truth;
    };
    const std::vector<Case> cases = {
        {Variant(), 0, "", false},
        {Variant::Null(), 0, "", false},
        {Variant(0), 0, "0", false},
        {Variant(-9), -9, "-9", true},
        {Variant(2.5), 2.5, "2.5", true},
        {Variant(0.75), 0.75, ".75", true},
        {Variant(1234567), 1234567, "1234567", true},
        {Variant(1000000000000000LL), 1e15, "1E+15", true},
        {Variant(true), -1, "True", true},
        {Variant(false), 0, "False", false},
        {Variant(""), 0, "", false},
        {Variant("abc"), 0, "abc", false},
        {Variant("0"), 0, "0", false},
        {Variant(" 2x"), 2, " 2x", true},
        {Variant("1,500"), 1, "1,500", true},
        {Variant("-9"), -9, "-9", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toDouble(), c.number) << '"' << c.value.toText() << '"';
        EXPECT_EQ(c.value.toText(), c.text) << c.value.toDouble();
        EXPECT_EQ(c.value.toBool(), c.truth) << '"' << c.value.toText() << '"';
    }
}

// The second argument is a set of characters, not a sequence: " \tkey\r" loses its space, tab and
// carriage return although they never stand together in that order.
TEST(Trim, StripsOnlyTheBlanksAtTheEnds) {
    struct Case {
        const char* text;
        const char* blanks;
        const char* trimmed;
    };
    const Case cases[] = {
        {"  Dayton  ", " ", "Dayton"},
        {"New  York", " ", "New  York"}, // blanks inside stay
        {"   ", " ", ""},                // nothing but blanks
        {"", " ", ""},
        {"\tOhio ", " ", "\tOhio"},   // a tab is no blank unless named
        {" \tkey\r", " \t\r", "key"}, // a settings line's key
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
}

} // namespace
} // namespace tolvern
