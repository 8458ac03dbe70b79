// A supplemental amount as the user types it on each line, taken the user's way to Choice of Units and
// printed: what the box keeps once it is left, what the grid, the worksheet, the submittal, the letter and
// the file then show of it, and that the printed items add to the printed list price. The weight and the
// Choice of Units screen's amounts, left on their way, the same way.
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
    // An amount left on its way keeps the number its commas read out.
    {"1500.", "1,500", "$1,500"},
    {"1,500.", "1,500", "$1,500"},
    {"15.", "15", "$15"},
    {"12.", "12", "$12"},
    {"1.", "1", "$1"},
    {"15,00", "1,500", "$1,500"},
    {"150,0", "1,500", "$1,500"},
    {"1,5", "15", "$15"},
    {"12,34", "1,234", "$1,234"},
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
    // The line's job up to its Supplemental Items screen, the item with `keys` typed into its price box (and
    // `weight` into its weight box), then Forward to Choice of Units.
    void typeTheItemAndGoOn(const LineRoute& route, const char* keys, const char* weight = nullptr) {
        t.show(0);
        route.entries(t);
        t.press(route.window, 8);
        ASSERT_EQ(p.ScreenNo, route.supplementalItems) << ::testing::PrintToString(t.takeMessages());
        p.userAction([&] { form("frmSpecials").tabStrip("tsSpecials").userSelectTab(2); });
        typeIn("frmSpecials", DescriptionBox(ItemNumber).c_str(), Description);
        typeIn("frmSpecials", ListPriceBox(ItemNumber).c_str(), keys);
        EXPECT_EQ(priceBox().text(), keys) << "while it is typed";
        if (weight != nullptr) typeIn("frmSpecials", WeightBox(ItemNumber).c_str(), weight);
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
    // The job saved, thrown away with NEW SELECTION and opened again without a word: it saves the same bytes.
    // The lines of the file first saved.
    Strings expectReopensAsSaved(const std::string& name) {
        test::SaveJob(t, "frmMain", name);
        const std::filesystem::path saved = test::JobsFolder(t) / (name + ".TLV");
        test::StartNewSelection(t, "frmMain");
        test::OpenJob(t, "frmMain", name + ".TLV");
        EXPECT_EQ(t.takeMessages(), Strings{});
        test::SaveJob(t, "frmMain", "AGAIN");
        EXPECT_EQ(test::Bytes(test::JobsFolder(t) / "AGAIN.TLV"), test::Bytes(saved));
        return test::LinesOf(saved);
    }
    // The texts that stand on the word's line right of it, within its column of the item list.
    static std::string RightOf(const std::vector<Word>& words, const Word& w) {
        std::string line;
        for (const Word& o : words)
            if (o.page == w.page && std::abs(o.yMin - w.yMin) < 1 && o.xMin > w.xMax && o.xMin < w.xMin + 250)
                line += (line.empty() ? "" : " ") + o.text;
        return line;
    }
};

class SupplementalItemsPrinted : public SupplementalJob, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    const LineRoute& route() const { return Routes[std::get<0>(GetParam())]; }
    const Typed& amount() const { return Amounts[std::get<1>(GetParam())]; }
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

    // The file holds the amount the box keeps, and opens as saved.
    const Strings lines = expectReopensAsSaved("AMOUNT");
    const auto described = std::find(lines.begin(), lines.end(), std::string("\"") + Description + "\"");
    ASSERT_NE(described, lines.end());
    EXPECT_EQ(*(described + 1), std::string("\"") + typed.kept + "\"");
    EXPECT_EQ(priceBox().text(), typed.kept);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    std::string keys = Amounts[std::get<1>(info.param)].keys;
    std::string name;
    for (char c : keys)
        name += c == '-' ? "Minus" : c == '.' ? "Point" : c == ',' ? "Comma" : std::string(1, c);
    const char* const lines[] = {"DF", "ID", "AT", "Vesk"};
    return lines[std::get<0>(info.param)] + name;
}

INSTANTIATE_TEST_SUITE_P(Amounts, SupplementalItemsPrinted,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::Range(0, static_cast<int>(std::size(Amounts)))),
                         CaseName);

// A price field of the Choice of Units screen or a supplemental weight, typed on its way and left: the box
// keeps the number its commas read out, in whole dollars for a price field and with its decimals for a weight;
// the grid and the worksheet count what it shows, and the file holds it and opens as saved.
struct LeftAmount {
    const char* box; // of frmMain; nullptr for the item's weight
    const char* keys;
    const char* kept;
};
const LeftAmount LeftAmounts[] = {
    {"txtGrossComm", "1500.", "1,500"},
    {"txtGrossComm", "1,500.", "1,500"},
    {"txtFreight", "15.", "15"},
    {"txtFreight", "12.", "12"},
    {"txtStartup", "1.", "1"},
    {"txtStartup", "15,00", "1,500"},
    {"txtGrossComm", "150,0", "1,500"},
    {"txtFreight", "1,5", "15"},
    {"txtStartup", "12,34", "1,234"},
    {nullptr, "1500.", "1500"},
    {nullptr, "1,500.", "1,500"},
    {nullptr, "15.", "15"},
    {nullptr, "1.", "1"},
    {nullptr, "15,00", "1500"},
    {nullptr, "150,0", "1500"},
    {nullptr, "1,5", "15"},
    {nullptr, "12,34", "1234"},
    {nullptr, "12.5", "12.5"},
};

class AmountLeftOnItsWay : public SupplementalJob, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(AmountLeftOnItsWay, KeepsItsNumberOnTheGridTheWorksheetAndTheFile) {
    const LineRoute& route = Routes[std::get<0>(GetParam())];
    const LeftAmount& a = LeftAmounts[std::get<1>(GetParam())];
    SCOPED_TRACE(std::string(route.unitType) + " " + (a.box ? a.box : "weight") + " \"" + a.keys + "\"");
    ASSERT_NO_FATAL_FAILURE(typeTheItemAndGoOn(route, "250", a.box ? nullptr : a.keys));
    // NEW SELECTION makes the screens afresh: the box is looked up each time.
    const auto shown = [&] {
        return a.box ? form("frmMain").textBox(a.box).text()
                     : form("frmSpecials").textBox(WeightBox(ItemNumber)).text();
    };
    t.click("frmMain", "optSelect", 1);
    typeIn("frmMain", "txtMultiplier", "0.5");
    if (a.box) {
        typeIn("frmMain", a.box, a.keys);
        EXPECT_EQ(shown(), a.keys) << "while it is typed";
        p.userAction([&] { form("frmMain").control("cmdEliminatedModels").setFocus(); });
    }
    EXPECT_EQ(shown(), a.kept) << "once it is left";

    // The worksheet lists the weight as the box shows it and adds it to the operating weight; it prints a
    // price field's amount as the box shows it, and the invoice price the grid's final rep price shows.
    expectWorksheetAddsUp(1);
    const std::vector<Word> words = test::Words(pdf());
    const std::vector<std::string> page1 = Page(words, 1);
    if (a.box) {
        const std::string field = a.box;
        const char* label = field == "txtGrossComm" ? "Gross Commission:"
                            : field == "txtFreight" ? "Estimated Freight:"
                                                    : "Start Up:";
        EXPECT_EQ(test::PrintedFigure(page1, label), ValNoCommas(a.kept));
        const std::optional<double> invoice = test::PrintedFigure(page1, "Invoice Price:");
        ASSERT_TRUE(invoice);
        EXPECT_EQ(Format(*invoice, "$###,###,###"),
                  gridCell([](const std::string& l) { return l.starts_with("Final Rep Price"); }, 1));
    } else {
        EXPECT_EQ(RightOf(words, test::Find(words, Description)), std::string(a.kept) + " $250");
    }

    const Strings lines = expectReopensAsSaved("LEFT");
    EXPECT_EQ(shown(), a.kept) << "opened again";
    if (!a.box) {
        const auto described = std::find(lines.begin(), lines.end(), std::string("\"") + Description + "\"");
        ASSERT_NE(described, lines.end());
        EXPECT_EQ(*(described + 3), std::string("\"") + a.kept + "\"");
    } else {
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("\"") + a.kept + "\""), lines.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, AmountLeftOnItsWay,
                         ::testing::Combine(::testing::Range(0, 4),
                                            ::testing::Range(0, static_cast<int>(std::size(LeftAmounts)))));

// What a stored file's supplemental price opens to on each line: the amount its box holds once it is left,
// which the grid prints and the list price counts. A "-9" is the credit it was typed as; whole dollars with
// cents, or with a point and none after it, open as those dollars without a word; a fraction opens rounded half to
// even, and an amount whose commas do not group its thousands with them read out ("1,5" is 15), as the box keeps
// either once left, told in one message naming its line, the amount read and the amount held. An amount no box
// keeps is refused at its line, saying what belongs there, and the job stays as it was.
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

    for (const char* refused : {"0", "1,000,001", "-1,000,001", "1,5,0", "-", "abc"}) {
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
        const char* told; // what the message says the file holds; nullptr: the file opens without a word
    };
    const char* const Cents = "an amount with cents where its box keeps whole dollars, rounded half to even";
    const char* const ReadOut =
        "an amount whose commas do not stand between groups of three digits, which its box reads without them";
    const Stored amounts[] = {
        {"-9", "-9", "-$9", nullptr},
        {"-9.00", "-9", "-$9", nullptr},
        {"1,500.00", "1,500", "$1,500", nullptr},
        {"1.", "1", "$1", nullptr},
        {"1,500.", "1,500", "$1,500", nullptr},
        {"1500.", "1,500", "$1,500", nullptr},
        {"-12.", "-12", "-$12", nullptr},
        {"2.5", "2", "$2", Cents},
        {"1,250.50", "1,250", "$1,250", Cents},
        {"-0.5", "", "", Cents},
        {"999,999.5", "1,000,000", "$1,000,000", Cents},
        {"1,5", "15", "$15", ReadOut},
        {"-1,", "-1", "-$1", ReadOut},
        {"12,34", "1,234", "$1,234", ReadOut},
        {"1,000,00", "100,000", "$100,000", ReadOut},
    };
    for (const Stored& a : amounts) {
        SCOPED_TRACE(a.read);
        const Strings shown = altered(a.read);
        if (a.told != nullptr) {
            ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
            const std::string held = *a.held == '\0' ? "empty" : std::string("as \"") + a.held + "\"";
            EXPECT_TRUE(shown[0].ends_with("ALTERED.TLV\" holds " + std::string(a.told) + ": line " +
                                           std::to_string(priceLine) + ", the list price of supplemental item " +
                                           std::to_string(ItemNumber) + ", holds \"" + a.read + "\" and opens " + held +
                                           "."))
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
