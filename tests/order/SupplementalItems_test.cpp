#include "order/SupplementalItems.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tolvern {
namespace {

struct SupplementalItemsTest : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();
    Form& specials() { return p.form("frmSpecials"); }
    TextBox& box(const std::string& name) { return specials().textBox(name); }
    // The user types into a box of the first tab, key by key.
    std::string typed(const std::string& name, const std::string& keys) {
        p.userAction([&] { box(name).userType(keys); });
        return box(name).text();
    }
    // The text arrives in one change, as a paste or a selection-file reader brings it.
    std::string set(const std::string& name, const std::string& text) {
        p.userAction([&] { box(name).setText(text); });
        return box(name).text();
    }
};

struct CheckCase {
    const char* text;
    bool kept;
};

// A list price stays when it reads whole as an amount (a sign, commas between groups of three, decimals)
// that is not 0 and within one million either side of 0; anything else would print one number and count
// another, or print wider than its column. It keeps whole dollars: a fraction goes to its even neighbour, and
// one that comes to 0 leaves no price. A typed -9 is a credit like any other.
struct PriceCase {
    const char* text;
    const char* kept;
};
const PriceCase ListPriceCases[] = {
    {"", ""},
    {"0", ""},
    {"0.00", ""},
    {"abc", ""},
    {"-", ""},
    {"$100", ""},
    {"1,500", "1,500"},
    {"5,000,000", ""},
    {"1000000", "1000000"},
    {"1000000.01", ""},
    {"1000001", ""},
    {"-250", "-250"},
    {"0.5", ""},
    {".5", ""},
    {"12 ft", ""},
    {"  75", ""},
    {"1E6", ""},
    {"1E7", ""},
    {"2D3", ""},
    {"-99999999", ""},
    {"1 000 001", ""},
    {"12abc", ""},
    {"1,51", ""},
    {"&H11", ""},
    {"1e3", ""},
    {"1.5.5", ""},
    {"1,500.50", "1,500"},
    {"1,501.50", "1,502"},
    {"-1,250", "-1,250"},
    {"+40", "+40"},
    {"12.", "12"},
    {"1,500.", "1,500"},
    {"-3.", "-3"},
    {"1,5,0", ""},
    {"1,000,000", "1,000,000"},
    {"-1,000,000", "-1,000,000"},
    {"-1000000", "-1000000"},
    {"-1,000,001", ""},
    {"-1000001", ""},
    {"-1000000.01", ""},
    {"-9", "-9"},
    {"-9.00", "-9"},
    {"-8.99", "-9"},
    {"0.49", ""},
    {"-0.5", ""},
    {"2.5", "2"},
    {"999,999.5", "1,000,000"},
    {"-999999.99", "-1,000,000"},
};

// A weight stays when it reads whole as an amount that is not 0 and within ten thousand either side of 0.
const CheckCase WeightCases[] = {
    {"", false},      {"0", false},      {"lbs", false},     {"10000", true}, {"10000.5", false}, {"10001", false},
    {"9,999", true},  {"20,000", false}, {"-5", true},       {"0.25", true},  {"350 lbs", false}, {"1E4", false},
    {"1E5", false},   {"12abc", false},  {"1,51", false},    {"&H11", false}, {"1e3", false},     {"1.5.5", false},
    {"10,000", true}, {"-10,000", true}, {"-10,001", false},
};

TEST_F(SupplementalItemsTest, ListPriceChecksTable) {
    for (int n : {1, 10}) {
        for (const PriceCase& c : ListPriceCases) {
            SCOPED_TRACE(ListPriceBox(n) + " \"" + c.text + "\"");
            EXPECT_EQ(set(ListPriceBox(n), c.text), c.kept);
            set(ListPriceBox(n), "7");
        }
    }
}

TEST_F(SupplementalItemsTest, WeightChecksTable) {
    for (int n : {1, 10}) {
        for (const CheckCase& c : WeightCases) {
            SCOPED_TRACE(WeightBox(n) + " \"" + c.text + "\"");
            EXPECT_EQ(set(WeightBox(n), c.text), c.kept ? c.text : "");
            set(WeightBox(n), "7");
        }
    }
}

// What a described item's boxes keep is what the totals count: a text the totals would read as another
// number than the box shows never stays. A pasted price is finished at once, its cents rounded away.
TEST_F(SupplementalItemsTest, WhatABoxKeepsIsWhatTheTotalsCount) {
    struct Case {
        const char* text;
        const char* kept;
        double counted;
        const char* priceKept = nullptr; // where the price box keeps another text than the weight box
    };
    const Case cases[] = {
        {"1,500", "1,500", 1500},
        {"-250", "-250", -250},
        {"12.5", "12.5", 12.5, "12"},
        {"1,000,000", "1,000,000", 1000000},
        {"12abc", "", 0},
        {"1,51", "", 0},
        {"&H11", "", 0},
        {"1e3", "", 0},
        {"1.5.5", "", 0},
        {"1,5,0", "", 0},
        {"-9", "-9", -9},
    };
    set(DescriptionBox(5), "Damper");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        set(ListPriceBox(5), "");
        set(WeightBox(5), "");
        test::PutIntoBox(p, box(ListPriceBox(5)), c.text, true);
        const std::string priceKept = c.priceKept ? c.priceKept : c.kept;
        EXPECT_EQ(box(ListPriceBox(5)).text(), priceKept);
        EXPECT_EQ(SupplementalListPrice(p), ValNoCommas(priceKept));
        if (std::string_view(c.text) == "1,000,000") continue; // above a weight's bound
        test::PutIntoBox(p, box(WeightBox(5)), c.text, true);
        EXPECT_EQ(box(WeightBox(5)).text(), c.kept);
        EXPECT_EQ(SupplementalWeight(p), c.counted);
    }
}

// A paste the check would not keep (no amount, 0, above the bound) is refused as a bad key is: the box
// keeps the value it held, selected as it was, and the item counts it still. One the check keeps goes in.
TEST_F(SupplementalItemsTest, ARefusedPasteLeavesTheBoxAsItWas) {
    struct Case {
        std::string (*box)(int n);
        const char* pasted;
        bool taken;
    };
    const Case cases[] = {
        {ListPriceBox, "2000000", false}, {ListPriceBox, "1,000,001", false},  {ListPriceBox, "0", false},
        {ListPriceBox, "12abc", false},   {ListPriceBox, "1,5", false},        {ListPriceBox, "1000000", true},
        {ListPriceBox, "-1,500", true},   {ListPriceBox, "-1,000,001", false}, {ListPriceBox, "-1000000", true},
        {WeightBox, "10001", false},      {WeightBox, "-10001", false},        {WeightBox, "0.00", false},
        {WeightBox, "10000", true},
    };
    set(DescriptionBox(6), "Roof curb");
    for (const Case& c : cases) {
        const std::string name = c.box(6);
        SCOPED_TRACE(name + " \"" + c.pasted + "\"");
        set(name, "250");
        test::PutIntoBox(p, box(name), c.pasted, true);
        EXPECT_EQ(box(name).text(), c.taken ? c.pasted : "250");
        if (!c.taken) {
            EXPECT_EQ(box(name).selLength(), 3) << "the selection stays";
        }
        const double counted = c.box == ListPriceBox ? SupplementalListPrice(p) : SupplementalWeight(p);
        EXPECT_EQ(counted, ValNoCommas(box(name).text()));
    }
}

// Every one of the twenty price and weight boxes has its check, the last ones included.
TEST_F(SupplementalItemsTest, EveryPriceAndWeightBoxChecks) {
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(set(ListPriceBox(n), "1000000.5"), "");
        EXPECT_EQ(set(ListPriceBox(n), "250"), "250");
        EXPECT_EQ(set(WeightBox(n), "0"), "");
        EXPECT_EQ(set(WeightBox(n), "40"), "40");
    }
}

// The description keeps whatever it is given; the static pressure, a number box, the number its reading
// counts in it, in the characters a number is written with.
TEST_F(SupplementalItemsTest, DescriptionIsNotCheckedAndStaticPressureKeepsItsNumber) {
    EXPECT_EQ(set(StaticPressureBox(4), "0"), "0");
    EXPECT_EQ(set(StaticPressureBox(4), "-3 in"), "-3");
    EXPECT_EQ(set(DescriptionBox(4), "0"), "0");
}

// Typed key by key, a key that would make the text no amount, or take it beyond the bound, goes nowhere; an
// amount on its way ("-", "0.") stands while the user types, and the value check judges what is left when
// the box is left.
struct KeyCase {
    const char* keys;
    const char* typed; // while the box has the focus
    const char* left;  // once the user moves on
};
const KeyCase ListPriceKeys[] = {
    {"250", "250", "250"},
    {"-250", "-250", "-250"},
    {"0.5", "0.5", ""},
    {"-1,500.25", "-1,500.25", "-1,500"},
    {"$100", "100", "100"},
    {"1,500", "1,500", "1,500"},
    {"1000000", "1000000", "1000000"},
    {"10000001", "1000000", "1000000"},
    {"-1000001", "-100000", "-100000"},
    {"-1000000", "-1000000", "-1000000"},
    {"12 ft", "12", "12"},
    {"12.75", "12.75", "13"},
    {"12a", "12", "12"},
    {"1,5,", "1,5", "15"},
    {"1.2.3", "1.23", "1"},
    {"-", "-", ""},
    {"0", "0", ""},
    {"-0.", "-0.", ""},
    {"-1,", "-1,", "-1"},
    {".25", ".25", ""},
    {"-.5", "-.5", ""},
    {"3.5", "3.5", "4"},
    {"-9", "-9", "-9"},
    {"-9.00", "-9.00", "-9"},
    {".", ".", ""},
};

TEST_F(SupplementalItemsTest, TypingKeyByKey) {
    set(DescriptionBox(3), "Credit: no start-up");
    for (const KeyCase& c : ListPriceKeys) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(typed(ListPriceBox(3), c.keys), c.typed);
        p.userAction([&] { box(WeightBox(3)).setFocus(); });
        EXPECT_EQ(box(ListPriceBox(3)).text(), c.left);
        EXPECT_EQ(SupplementalListPrice(p), ValNoCommas(c.left));
    }
    EXPECT_EQ(typed(WeightBox(3), "-40"), "-40");
    EXPECT_EQ(typed(WeightBox(3), "0.5"), "0.5");
    EXPECT_EQ(typed(WeightBox(3), "100001"), "10000");
    p.userAction([&] { box(ListPriceBox(3)).setFocus(); });
    EXPECT_EQ(box(WeightBox(3)).text(), "10000");
}

// A box left holding an amount on its way keeps the number its commas read out, as the totals count it: a
// price in whole dollars, a weight with its decimals; only one that reads as 0 or as no number is emptied.
TEST_F(SupplementalItemsTest, AnAmountLeftOnItsWayKeepsItsNumber) {
    struct Case {
        const char* keys;
        const char* price; // the price box once it is left
        const char* weight;
    };
    const Case cases[] = {
        {"1500.", "1,500", "1500"},
        {"1,500.", "1,500", "1,500"},
        {"15.", "15", "15"},
        {"12.", "12", "12"},
        {"1.", "1", "1"},
        {"15,00", "1,500", "1500"},
        {"150,0", "1,500", "1500"},
        {"1,5", "15", "15"},
        {"12,34", "1,234", "1234"},
        {"-1,", "-1", "-1"},
        {"-12.", "-12", "-12"},
        {"12.5", "12", "12.5"},
        {"-", "", ""},
        {".", "", ""},
        {"0.", "", ""},
    };
    set(DescriptionBox(3), "Damper");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(typed(ListPriceBox(3), c.keys), c.keys);
        EXPECT_EQ(typed(WeightBox(3), c.keys), c.keys);
        EXPECT_EQ(box(ListPriceBox(3)).text(), c.price) << "left for the weight box";
        p.userAction([&] { box(ListPriceBox(3)).setFocus(); });
        EXPECT_EQ(box(WeightBox(3)).text(), c.weight);
        EXPECT_EQ(SupplementalListPrice(p), ValNoCommas(c.price));
        EXPECT_EQ(SupplementalWeight(p), ValNoCommas(c.weight));
    }
}

// A sign or a point typed in front of digits already there stays.
TEST_F(SupplementalItemsTest, SignInsertedInFrontOfDigitsStays) {
    typed(ListPriceBox(2), "250");
    p.userAction([&] {
        box(ListPriceBox(2)).setSelStart(0);
        box(ListPriceBox(2)).userKey('-');
    });
    EXPECT_EQ(box(ListPriceBox(2)).text(), "-250");
    typed(WeightBox(2), "5");
    p.userAction([&] {
        box(WeightBox(2)).setSelStart(0);
        box(WeightBox(2)).userKey('.');
    });
    EXPECT_EQ(box(WeightBox(2)).text(), ".5");
}

TEST_F(SupplementalItemsTest, DescriptionTakesThirtyFiveTypedCharacters) {
    EXPECT_EQ(typed(DescriptionBox(1), std::string(40, 'x')), std::string(35, 'x'));
}

// The selection files set the four boxes in their order; the checks clear what may not stay.
TEST_F(SupplementalItemsTest, SetItemRunsTheChecks) {
    SetSupplementalItem(p, 12, {"Roof curb", "0", "0.25", "20,000"});
    SetSupplementalItem(p, 13, {"Filters", "1,250", "0.1", "10001"});
    const SupplementalItem twelve = ReadSupplementalItem(p, 12);
    EXPECT_EQ(twelve.description, "Roof curb");
    EXPECT_EQ(twelve.listPrice, "");
    EXPECT_EQ(twelve.staticPressure, "0.25");
    EXPECT_EQ(twelve.weight, "");
    const SupplementalItem thirteen = ReadSupplementalItem(p, 13);
    EXPECT_EQ(thirteen.listPrice, "1,250");
    EXPECT_EQ(thirteen.weight, "");
    EXPECT_TRUE(thirteen.described());
    EXPECT_FALSE(ReadSupplementalItem(p, 14).described());
}

// Items 01 to 10 lie on the first tab and 11 to 20 on the second, ten rows from the top down, the columns
// description, static pressure, weight, list price from left to right.
TEST_F(SupplementalItemsTest, BoxesLieInTheirFramesAndRows) {
    struct Place {
        int n;
        const char* frame;
        int top;
    };
    for (const Place& place : {Place{1, "fraMainSpecials", 510}, Place{10, "fraMainSpecials", 4200},
                               Place{11, "fraSpecials2", 510}, Place{20, "fraSpecials2", 4200}}) {
        SCOPED_TRACE(place.n);
        int left = 0;
        for (const std::string& name :
             {DescriptionBox(place.n), StaticPressureBox(place.n), WeightBox(place.n), ListPriceBox(place.n)}) {
            TextBox& b = box(name);
            EXPECT_EQ(b.container()->name(), place.frame);
            EXPECT_EQ(b.top(), place.top);
            EXPECT_EQ(b.height(), 390);
            EXPECT_GT(b.left(), left);
            left = b.left();
        }
        EXPECT_EQ(box(DescriptionBox(place.n)).left(), 120);
        EXPECT_EQ(box(ListPriceBox(place.n)).left() + box(ListPriceBox(place.n)).width(), 7815);
    }
}

} // namespace
} // namespace tolvern
