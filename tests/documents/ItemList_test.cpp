// The worksheet item list: columns of 25 lines, continuation pages with their real numbers, and the
// "Other:" section of supplemental items.
#include "documents/ItemList.h"

#include "DocumentTest.h"
#include "order/SupplementalItems.h"

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

class ItemListTest : public test::DocumentTest {
protected:
    ItemListTest() {
        type("frmShipping", "txtProject", "Harbour Depot");
        type("frmShipping", "txtTag", "MUA-1");
        type("frmMain", "txtQty", "2");
        NotesStart();
    }
    void NotesStart() {
        newDocument().notesPageNumber = "3";
        StartItemsPage(*doc);
    }
    // `n` numbered lines, each followed by the break check.
    void lines(int n) {
        for (int i = 1; i <= n; ++i) {
            DrawItemEntry(*doc, {{"Item " + std::to_string(i)}, "10", "$5"});
        }
    }
};

TEST_F(ItemListTest, ColumnsBreakAfter25LinesThenContinuationPagesFollow) {
    struct Case {
        int lines;
        int pages, column, lineCount;
        const char* notesPage;
    };
    for (const Case& c : {Case{24, 2, 1, 24, "3"}, {25, 2, 2, 0, "3"}, {50, 3, 2, 0, "4"}, {76, 4, 2, 1, "5"}}) {
        NotesStart();
        lines(c.lines);
        EXPECT_EQ(doc->pdf.PageCount(), c.pages) << c.lines;
        EXPECT_EQ(doc->items.column, c.column) << c.lines;
        EXPECT_EQ(doc->items.lineCount, c.lineCount) << c.lines;
        EXPECT_EQ(doc->notesPageNumber, c.notesPage) << c.lines;
    }

    // The 76 lines read back: 25 left, 25 right on page 2, 25 on page 3, the last on page 4.
    const auto words = save();
    auto at = [&](int n) {
        for (const auto& w : words)
            if (w.text == std::to_string(n) && w.xMin < 54 + 265 + 40 && w.yMin > 54 + 150) return w;
        throw std::runtime_error("no line " + std::to_string(n));
    };
    EXPECT_EQ(at(1).page, 2);
    EXPECT_NEAR(at(1).yMin, test::Find(words, "Item").yMin, 0.1);
    EXPECT_EQ(at(25).page, 2);
    EXPECT_NEAR(at(25).yMin - at(1).yMin, 24 * 13, 0.5);
    EXPECT_EQ(at(26).page, 2);
    EXPECT_NEAR(at(26).xMin - at(1).xMin, 255, 0.5);
    EXPECT_NEAR(at(26).yMin, at(1).yMin, 0.5);
    EXPECT_EQ(at(51).page, 3);
    EXPECT_NEAR(at(51).xMin, at(1).xMin, 0.5);
    EXPECT_EQ(at(76).page, 4);
    for (int page = 2; page <= 4; ++page) {
        const Strings text = Page(words, page);
        EXPECT_EQ(text[0], "Version 14A Page " + std::to_string(page));
        EXPECT_EQ(
            Strings(text.begin() + 2, text.begin() + 6),
            (Strings{"Project: Harbour Depot", "Tag: MUA-1", "Quantity: 2",
                     page == 2 ? "Description Weight Price Description Weight Price" : "Description Weight Price"}))
            << page;
    }
}

TEST_F(ItemListTest, SupplementalItemsPrintInOrderUnderOther) {
    SetSupplementalItem(p, 3, {"Roof curb adapter", "1,500", "", "85"});
    SetSupplementalItem(p, 7, {"Spare belts", "", "", ""});
    SetSupplementalItem(p, 9, {"", "900", "", "40"}); // no description: no item
    SetSupplementalItem(p, 12, {"Special coating", "-9", "", ""});
    lines(2);
    PrintSupplementalItems(*doc);
    EXPECT_EQ(doc->items.lineCount, 2 + 2 + 3);
    const Strings text = Page(save(), 2);
    const auto other = std::find(text.begin(), text.end(), "Other:");
    ASSERT_NE(other, text.end());
    EXPECT_EQ(Strings(other, text.end()),
              (Strings{"Other:", "Roof curb adapter 85 $1,500", "Spare belts", "Special coating -$9"}));
    EXPECT_EQ(*(other - 1), "Item 2 10 $5");
}

// A weight the supplemental items take, with its sign, commas and decimals, prints whole on its item's line,
// left of the price: in its own size while it fits the column, smaller when it is longer.
TEST_F(ItemListTest, ASupplementalWeightPrintsWholeOnItsLine) {
    const Strings weights = {"1,250.75", "-9,999.99", "9,999.123456"};
    for (std::size_t i = 0; i < weights.size(); ++i)
        SetSupplementalItem(p, static_cast<int>(i) + 1, {"Hood " + std::to_string(i + 1), "100", "", weights[i]});
    PrintSupplementalItems(*doc);
    const auto words = save();
    const Strings text = Page(words, 2);
    const auto other = std::find(text.begin(), text.end(), "Other:");
    ASSERT_NE(other, text.end());
    EXPECT_EQ(Strings(other + 1, text.end()),
              (Strings{"Hood 1 1,250.75 $100", "Hood 2 -9,999.99 $100", "Hood 3 9,999.123456 $100"}));
    for (const std::string& w : weights)
        EXPECT_LT(test::Find(words, w).xMax, test::Find(words, "$100").xMin) << w;
    const auto height = [&](const std::string& w) { return test::Find(words, w).yMax - test::Find(words, w).yMin; };
    EXPECT_NEAR(height("-9,999.99"), height("Hood"), 0.5) << "a weight that fits keeps the item's size";
    EXPECT_LT(height("9,999.123456"), height("Hood") - 1);
    EXPECT_TRUE(doc->partsMissing.empty());
}

// Every amount a price column can hold prints whole on its item's line, the widest ("-$1,000,000", the
// bound of a supplemental item's price, and what rounds to it) smaller than the item: in the left column, up
// to the right column; in the right one, inside the item box's border (1 point wide at x 504); and on a
// continuation page.
TEST_F(ItemListTest, EveryAmountPrintsWholeOnItsItemsLine) {
    struct Case {
        int linesBefore, page;
        double right; // where the column ends on the page
    };
    const std::vector<std::pair<std::string, std::string>> items = {
        {"Plant", "$1,000,000"}, {"Credit", "-$1,000,000"}, {"Rounded", "$1,000,000"}};
    for (const Case& c : {Case{0, 2, 54 + 265}, Case{25, 2, 54 + 503.5}, Case{50, 3, 54 + 265}}) {
        SCOPED_TRACE(c.linesBefore);
        NotesStart();
        lines(c.linesBefore);
        SetSupplementalItem(p, 1, {"Plant", "1,000,000", "", ""});
        SetSupplementalItem(p, 2, {"Credit", "-1,000,000", "", ""});
        SetSupplementalItem(p, 3, {"Rounded", "999,999.99", "", ""});
        PrintSupplementalItems(*doc);
        const auto words = save();
        std::vector<test::Word> amounts;
        for (const auto& w : words)
            if (w.page == c.page && w.text.find('$') != std::string::npos && w.text != "$5") amounts.push_back(w);
        ASSERT_EQ(amounts.size(), items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            const test::Word& description = test::Find(words, items[i].first);
            EXPECT_EQ(amounts[i].text, items[i].second);
            // On the item's line: within the line of its description.
            EXPECT_GT(amounts[i].yMin, description.yMin - 0.5) << items[i].second;
            EXPECT_LT(amounts[i].yMax, description.yMax + 0.5) << items[i].second;
            EXPECT_LT(amounts[i].xMax, c.right) << items[i].second;
        }
        EXPECT_TRUE(doc->partsMissing.empty());
    }
}

TEST_F(ItemListTest, TheEmptyLineBeforeOtherNeverBreaksButTheHeadingDoes) {
    lines(24);
    PrintSupplementalItems(*doc); // the empty line makes 25, the heading 26, then the right column starts
    EXPECT_EQ(doc->items.column, 2);
    EXPECT_EQ(doc->items.lineCount, 0);
    const auto words = save();
    EXPECT_LT(test::Find(words, "Other:").xMin, 54 + 100);
}

TEST_F(ItemListTest, AnItemTooWideForItsColumnGoesOnBelowInsteadOfBeingCut) {
    SetSupplementalItem(p, 1, {"Stainless steel drain pan with insulated cover and float switch", "2,000", "", "120"});
    SetSupplementalItem(p, 2, {"Next", "", "", ""});
    PrintSupplementalItems(*doc);
    const Strings text = Page(save(), 2);
    const auto first =
        std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.rfind("Stainless", 0) == 0; });
    ASSERT_NE(first, text.end());
    std::string joined;
    auto line = first;
    for (; line != text.end() && *line != "Next"; ++line)
        joined += (joined.empty() ? "" : " ") + *line;
    EXPECT_EQ(joined, "Stainless steel drain pan with 120 $2,000 insulated cover and float switch");
    EXPECT_NE(line, text.end());
}

// A line an entry leaves uncounted does not bring the column break nearer: the indirect-fired four-line
// remote panel counts three lines, so after 21 lines it leaves the column at 24.
TEST_F(ItemListTest, UncountedLinesOfAnEntryLeaveTheBreakWhereItWas) {
    lines(23);
    DrawItemEntry(*doc, {{"Two lines", "one counted"}, "", "$5", 140, false, false, 1});
    EXPECT_EQ(doc->items.column, 1);
    EXPECT_EQ(doc->items.lineCount, 24);

    NotesStart();
    lines(21);
    p.form("frmIDControls").option("optRP85mod").setValue(true);
    PrintRemotePanel(*doc, LineSlot{p, 1}, "frmIDControls", 20, true, 3);
    EXPECT_EQ(doc->items.column, 1);
    EXPECT_EQ(doc->items.lineCount, 24);
}

} // namespace
} // namespace tolvern
