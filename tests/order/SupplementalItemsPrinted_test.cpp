// A supplemental amount as the user types it on each line, taken the user's way to Choice of Units and
// printed: what the box keeps once it is left, what the grid, the worksheet, the submittal, the letter and
// the file then show of it, and that the printed items add to the printed list price.
#include "documents/PdfFrame.h"
#include "documents/WorksheetSums.h"
#include "platform/Variant.h"
#include "support/SelectionRoundTrip.h"
#include "support/WordReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;
using test::Word;

// A line's job from the main menu to its Supplemental Items screen, by the fewest choices the line's check
// takes.
struct LineRoute {
    const char* unitType;
    const char* window; // the screen last filled, whose Supplemental-Item Entry button leads on
    int supplementalItems, choiceOfUnits;
    std::function<void(test::TestProgram&)> entries;
};

struct Typed {
    const char* keys;
    const char* kept;    // the box once it is left
    const char* printed; // on the grid and the worksheet
};

// A credit of exactly nine dollars is a credit; a fraction goes to its even neighbour, and one that rounds
// to nothing leaves no price.
const Typed Amounts[] = {
    {"-9", "-9", "-$9"},
    {"-9.00", "-9", "-$9"},
    {"-8.99", "-9", "-$9"},
    {"0.49", "", ""},
    {"0.5", "", ""},
    {"1.5", "2", "$2"},
    {"2.5", "2", "$2"},
    {"-0.5", "", ""},
    {"999,999.5", "1,000,000", "$1,000,000"},
    {"-999,999.5", "-1,000,000", "-$1,000,000"},
    {"999,999.99", "1,000,000", "$1,000,000"},
    {"-999,999.99", "-1,000,000", "-$1,000,000"},
};

void TypeInto(test::TestProgram& t, const char* window, const char* box, const char* text) {
    t.p().userAction([&] { t.p().form(window).textBox(box).userType(text); });
}

const LineRoute Routes[] = {
    {"DF", "frmDFEngineering", 6, 7,
     [](test::TestProgram& t) {
         t.click("frmMain", "cmdDF");
         t.press("frmConfiguration", 2);
         for (const auto& [box, text] :
              {std::pair{"txtCFM", "6000"}, {"txtTempRise", "60"}, {"txtESP", ".5"}, {"txtInletDFGas", "7"}})
             TypeInto(t, "frmDFEngineering", box, text);
     }},
    {"ID", "frmIDEngineering", 35, 36,
     [](test::TestProgram& t) {
         t.click("frmMain", "cmdIF");
         t.click("frmIDConfiguration", "optUnitHHL");
         t.press("frmIDConfiguration", 2);
         for (const auto& [box, text] : {std::pair{"txtCFM", "6000"}, {"txtTempRise", "50"}, {"txtInletGas", "14"}})
             TypeInto(t, "frmIDEngineering", box, text);
         t.click("frmIDEngineering", "optLocateOut");
     }},
    {"AT", "frmAT", 53, 54,
     [](test::TestProgram& t) {
         t.click("frmMain", "cmdAT");
         for (const auto& [box, text] : {std::pair{"txtCFM", "20,000"}, {"txtTempRise", "30"}, {"txtInletGas", "14"}})
             TypeInto(t, "frmAT", box, text);
     }},
    {"Vesk", "frmVeskEngineering", 76, 77,
     [](test::TestProgram& t) {
         t.click("frmMain", "cmdVesk");
         for (const char* option : {"optHor", "optRHControls", "optFanBurner", "optDischBottom"})
             t.click("frmVeskConfiguration", option);
         t.press("frmVeskConfiguration", 2);
         for (const auto& [box, text] :
              {std::pair{"txtCFM", "10,000"}, {"txtTempRise", "50"}, {"txtInletGas", "14"}, {"txtESP", ".25"}})
             TypeInto(t, "frmVeskEngineering", box, text);
         t.click("frmVeskEngineering", "optLocateOut");
     }},
};

// The item stands on the second tab, where the first tab's last row is also the one above it.
constexpr int ItemNumber = 11;
const char* const Description = "Supplement";

// A job of one line with one described item on the second tab, taken the user's way.
class SupplementalJob : public test::WorksheetSumsTest {
protected:
    TextBox& priceBox() { return form("frmSpecials").textBox(ListPriceBox(ItemNumber)); }
    // The line's job up to its Supplemental Items screen, the item with `keys` typed into its price box,
    // then Forward to Choice of Units.
    void typeTheItemAndGoOn(const LineRoute& route, const char* keys) {
        t.show(0);
        route.entries(t);
        t.press(route.window, 8);
        ASSERT_EQ(p.ScreenNo, route.supplementalItems) << ::testing::PrintToString(t.takeMessages());
        p.userAction([&] { form("frmSpecials").tabStrip("tsSpecials").userSelectTab(2); });
        typeIn("frmSpecials", DescriptionBox(ItemNumber).c_str(), Description);
        typeIn("frmSpecials", ListPriceBox(ItemNumber).c_str(), keys);
        EXPECT_EQ(priceBox().text(), keys) << "while it is typed";
        t.press("frmSpecials", 2);
        const Strings shown = t.takeMessages();
        ASSERT_TRUE(shown.empty()) << ::testing::PrintToString(shown);
        ASSERT_EQ(p.ScreenNo, route.choiceOfUnits);
    }
    // The row of the unit grid labelled `label`, or -1.
    int gridRow(const std::function<bool(const std::string&)>& label) {
        const FlexGrid& grid = form("frmMain").grid("grdXJSelect");
        for (int r = 0; r < grid.rows(); ++r)
            if (label(grid.textMatrix(r, 0))) return r;
        return -1;
    }
    std::string gridCell(const std::function<bool(const std::string&)>& label, int column) {
        const int row = gridRow(label);
        return row < 0 ? "no row" : form("frmMain").grid("grdXJSelect").textMatrix(row, column);
    }
    static bool IsItem(const std::string& label) { return label == Description; }
    static bool IsListPrice(const std::string& label) { return label.starts_with("List Price"); }
};

class SupplementalItemsPrinted : public SupplementalJob, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const LineRoute& route() const { return Routes[std::get<0>(GetParam())]; }
    const Typed& amount() const { return Amounts[std::get<1>(GetParam())]; }

    // The texts that stand on the word's line right of it, within its column of the item list.
    static std::string RightOf(const std::vector<Word>& words, const Word& w) {
        std::string line;
        for (const Word& o : words)
            if (o.page == w.page && std::abs(o.yMin - w.yMin) < 1 && o.xMin > w.xMax && o.xMin < w.xMin + 250)
                line += (line.empty() ? "" : " ") + o.text;
        return line;
    }
};

TEST_P(SupplementalItemsPrinted, OnTheGridTheDocumentsAndTheFileAsTheBoxKeepsIt) {
    const Typed& typed = amount();
    SCOPED_TRACE(std::string(route().unitType) + " \"" + typed.keys + "\"");
    ASSERT_NO_FATAL_FAILURE(typeTheItemAndGoOn(route(), typed.keys));
    EXPECT_EQ(priceBox().text(), typed.kept) << "once it is left";

    // The grid: the amount in every column, and the list price of the first.
    const FlexGrid& grid = form("frmMain").grid("grdXJSelect");
    const int itemRow = gridRow(IsItem);
    ASSERT_GE(itemRow, 0);
    ASSERT_GE(p.GoodModelCount, 1);
    for (int c = 1; c <= p.GoodModelCount; ++c)
        EXPECT_EQ(grid.textMatrix(itemRow, c), typed.printed) << "column " << c;
    const int listRow = gridRow(IsListPrice);
    ASSERT_GE(listRow, 0);

    typeIn("frmMain", "txtMultiplier", "0.5");

    // The worksheet: the item's line, every listed price added up to the list price each, as the grid has it.
    const test::ListedSums listed = expectWorksheetAddsUp(2);
    const std::vector<Word> worksheet = test::Words(pdf());
    EXPECT_EQ(RightOf(worksheet, test::Find(worksheet, Description)), typed.printed);
    const std::optional<double> listPrice = test::PrintedFigure(Page(worksheet, 1), "List Price Each:");
    EXPECT_EQ(grid.textMatrix(listRow, 1), Format(listed.prices, "$###,###"));
    const std::optional<double> repCost = test::PrintedFigure(Page(worksheet, 1), "Rep Cost:");
    ASSERT_TRUE(listPrice && repCost);

    // The submittal lists the item by its description alone.
    t.item("frmMain", "lblMenuPrwkshtnoprice");
    const std::vector<Word> submittal = test::Words(t.program->folder() / SubmittalPdf);
    EXPECT_EQ(RightOf(submittal, test::Find(submittal, Description)), "");

    // The letter lists the item by its description, and quotes the rep cost the worksheet prints.
    t.item("frmMain", "lblMenuQuote");
    ASSERT_FALSE(t.desktop.opened.empty());
    Strings letter;
    for (const WordParagraph& paragraph : test::ReadDocx(t.desktop.opened.back()))
        letter.push_back(paragraph.text());
    EXPECT_NE(std::find(letter.begin(), letter.end(), std::string("\t") + Description), letter.end());
    const auto net = std::find_if(letter.begin(), letter.end(),
                                  [](const std::string& l) { return l.starts_with("Total Net Price FOB Factory"); });
    ASSERT_NE(net, letter.end());
    EXPECT_EQ(net->substr(net->find_last_of(" \t") + 1), Format(*repCost, "$###,###,###"));
    EXPECT_LE(std::abs(*repCost - *listPrice * 0.5), 0.5);

    // The file holds the amount the box keeps.
    test::SaveJob(t, "frmMain", "AMOUNT");
    const Strings lines = test::LinesOf(test::JobsFolder(t) / "AMOUNT.TLV");
    const auto described = std::find(lines.begin(), lines.end(), std::string("\"") + Description + "\"");
    ASSERT_NE(described, lines.end());
    EXPECT_EQ(*(described + 1), std::string("\"") + typed.kept + "\"");
    EXPECT_TRUE(t.takeMessages().empty());
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    std::string keys = Amounts[std::get<1>(info.param)].keys;
    std::string name;
    for (char c : keys)
        name += c == '-' ? "Minus" : c == '.' ? "Point" : c == ',' ? "" : std::string(1, c);
    const char* const lines[] = {"DF", "ID", "AT", "Vesk"};
    return lines[std::get<0>(info.param)] + name;
}

INSTANTIATE_TEST_SUITE_P(Amounts, SupplementalItemsPrinted,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::Range(0, static_cast<int>(std::size(Amounts)))),
                         CaseName);

// What a stored file's supplemental price opens to on each line: the amount its box holds once it is left,
// which the grid prints and the list price counts. A "-9" is the credit it was typed as; whole dollars with
// cents open as those dollars without a word; a fraction opens rounded half to even, told in one message
// naming its line, the amount read and the amount held. An amount no box keeps is refused at its line,
// saying what belongs there, and the job stays as it was.
class StoredSupplementalPrice : public SupplementalJob, public ::testing::WithParamInterface<int> {};

TEST_P(StoredSupplementalPrice, OpensAsItsBoxHoldsItOrIsRefusedAtItsLine) {
    const LineRoute& route = Routes[GetParam()];
    SCOPED_TRACE(route.unitType);
    ASSERT_NO_FATAL_FAILURE(typeTheItemAndGoOn(route, "250"));
    t.click("frmMain", "optSelect", 1);
    const double listPrice = ValNoCommas(gridCell(IsListPrice, 1).substr(1));
    test::SaveJob(t, "frmMain", "STORED");
    const std::filesystem::path stored = test::JobsFolder(t) / "STORED.TLV";
    const Strings lines = test::LinesOf(stored);
    const auto described = std::find(lines.begin(), lines.end(), std::string("\"") + Description + "\"");
    ASSERT_NE(described, lines.end());
    const int priceLine = static_cast<int>(described - lines.begin()) + 2;
    ASSERT_EQ(lines[static_cast<std::size_t>(priceLine - 1)], "\"250\"");
    const auto altered = [&](const std::string& price) {
        test::WriteBytes(test::JobsFolder(t) / "ALTERED.TLV", test::Replaced(stored, priceLine, "\"" + price + "\""));
        test::OpenJob(t, "frmMain", "ALTERED.TLV");
        return t.takeMessages();
    };

    for (const char* refused : {"0", "1,000,001", "-1,000,001", "1,5", "abc"}) {
        SCOPED_TRACE(refused);
        const Strings shown = altered(refused);
        test::ExpectReadingMessage(shown, "ALTERED.TLV", priceLine);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].ends_with(" holds \"" + std::string(refused) +
                                       "\" where an amount other than 0 from -1,000,000 to 1,000,000 belongs."))
            << shown[0];
        EXPECT_EQ(priceBox().text(), "250") << "the job stays as it was";
    }

    struct Stored {
        const char* read;
        const char* held;
        const char* printed;
        bool told;
    };
    const Stored amounts[] = {
        {"-9", "-9", "-$9", false},
        {"-9.00", "-9", "-$9", false},
        {"1,500.00", "1,500", "$1,500", false},
        {"2.5", "2", "$2", true},
        {"1,250.50", "1,250", "$1,250", true},
        {"-0.5", "", "", true},
        {"999,999.5", "1,000,000", "$1,000,000", true},
    };
    for (const Stored& a : amounts) {
        SCOPED_TRACE(a.read);
        const Strings shown = altered(a.read);
        if (a.told) {
            ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
            const std::string held = *a.held == '\0' ? "empty" : std::string("as \"") + a.held + "\"";
            EXPECT_TRUE(shown[0].ends_with(
                "ALTERED.TLV\" holds an amount with cents where its box keeps whole dollars, rounded half to even: "
                "line " +
                std::to_string(priceLine) + ", the list price of supplemental item " + std::to_string(ItemNumber) +
                ", holds \"" + a.read + "\" and opens " + held + "."))
                << shown[0];
        } else {
            EXPECT_EQ(shown, Strings{});
        }
        EXPECT_EQ(p.ScreenNo, route.choiceOfUnits);
        EXPECT_EQ(priceBox().text(), a.held);
        EXPECT_EQ(gridCell(IsItem, 1), a.printed);
        EXPECT_EQ(gridCell(IsListPrice, 1), Format(listPrice - 250 + ValNoCommas(a.held), "$###,###"));
        // Saved again, the file holds what the box holds.
        test::SaveJob(t, "frmMain", "AGAIN");
        EXPECT_EQ(test::LinesOf(test::JobsFolder(t) / "AGAIN.TLV")[static_cast<std::size_t>(priceLine - 1)],
                  std::string("\"") + a.held + "\"");
        EXPECT_EQ(t.takeMessages(), Strings{});
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, StoredSupplementalPrice, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) { return Routes[info.param].unitType; });

} // namespace
} // namespace tolvern
