// A worksheet read back as a user checks it: the prices and weights its item box lists, added up, beside
// the list price and the operating weight its first page prints.
#pragma once

#include "documents/DocumentTest.h"
#include "platform/Form.h"
#include "platform/Variant.h"
#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvern::test {

struct ListedSums {
    double prices = 0, weights = 0;
    int amounts = 0, weighed = 0;
};

// Every page with the item box's headings ("Weight" and "Price" side by side on one row, once for each
// column of items): the money words below them and above "Notes:" ("-$250" a credit), and the numbers
// standing where a weight column starts.
inline ListedSums ListedItems(const std::vector<Word>& words) {
    ListedSums sums;
    int pages = 0;
    for (const Word& w : words)
        pages = std::max(pages, w.page);
    for (int page = 1; page <= pages; ++page) {
        std::vector<std::pair<const Word*, const Word*>> columns; // weight heading, price heading
        double bottom = 1e9;
        for (const Word& w : words) {
            if (w.page != page) continue;
            if (w.text == "Notes:") bottom = std::min(bottom, w.yMin);
            if (w.text != "Weight") continue;
            const Word* nearest = nullptr;
            for (const Word& price : words)
                if (price.page == page && price.text == "Price" && price.xMin > w.xMin &&
                    std::abs(price.yMin - w.yMin) < 1 && (!nearest || price.xMin < nearest->xMin))
                    nearest = &price;
            if (nearest) columns.emplace_back(&w, nearest);
        }
        if (columns.empty()) continue;
        const double top = columns.front().first->yMin + 1;
        for (const Word& w : words) {
            if (w.page != page || w.yMin <= top || w.yMin >= bottom) continue;
            const bool credit = w.text.starts_with("-$");
            if (credit || w.text.starts_with("$")) {
                const double amount = ValNoCommas(w.text.substr(credit ? 2 : 1));
                sums.prices += credit ? -amount : amount;
                ++sums.amounts;
                continue;
            }
            for (const auto& [weight, price] : columns)
                if (w.xMin > weight->xMin - 2 && w.xMin < weight->xMin + 2 && w.xMax < price->xMin)
                    if (const auto n = ReadWholeNumber(w.text)) {
                        sums.weights += *n;
                        ++sums.weighed;
                    }
        }
    }
    return sums;
}

// The number after `label` on the first page ("List Price Each: $12,345", "Operating Weight: 3450 lbs");
// nothing when no line has it.
inline std::optional<double> PrintedFigure(const std::vector<std::string>& firstPage, const std::string& label) {
    for (const std::string& line : firstPage)
        if (const auto at = line.find(label); at != std::string::npos) {
            std::string rest = line.substr(at + label.size());
            rest.erase(0, rest.find_first_not_of(' '));
            const bool credit = rest.starts_with("-$"); // a figure below 0 ("-$250")
            rest.erase(0, rest.find_first_not_of("-$"));
            const double figure = ValNoCommas(rest.substr(0, rest.find(' ')));
            return credit ? -figure : figure;
        }
    return std::nullopt;
}

} // namespace tolvern::test

namespace tolvern::test {

// The user goes over a screen choosing all it offers: every check box that can be ticked is ticked, and in
// each frame of option buttons the first that can be chosen and is not the one set already (most often
// the frame's "not required") is chosen; `skip` names what the unit cannot
// have together with the rest (the input check would refuse it), and a choice the screen's own rules
// refuse stays refused. Returns the messages the rules showed.
inline std::vector<std::string> ChooseEverything(TestProgram& t, const std::string& window,
                                                 std::initializer_list<std::string_view> skip = {}) {
    Form& f = t.p().form(window);
    auto skipped = [&](const Control& c) { return std::find(skip.begin(), skip.end(), c.name()) != skip.end(); };
    std::vector<const Control*> chosenFrames;
    for (const auto& c : f.controls()) {
        if (c->kind() != ControlKind::OptionButton || c->name() == "optSelect" || skipped(*c) || !c->enabled() ||
            f.option(c->name(), c->index()).value())
            continue;
        if (std::find(chosenFrames.begin(), chosenFrames.end(), c->container()) != chosenFrames.end()) continue;
        chosenFrames.push_back(c->container());
        t.click(window, c->name(), c->index());
    }
    for (const auto& c : f.controls())
        if (c->kind() == ControlKind::CheckBox && !skipped(*c) && c->enabled() &&
            f.check(c->name(), c->index()).value() == 0)
            t.click(window, c->name(), c->index());
    return t.takeMessages();
}

// A job taken the user's way to its Choice of Units screen, then PRINT WKSHEET of its first column.
class WorksheetSumsTest : public DocumentTest {
protected:
    void typeIn(const char* window, const char* box, const std::string& text) {
        p.userAction([&] { form(window).textBox(box).userType(text); });
    }
    // Three described items on the Supplemental Items screen (a weight on the first, none on the second, a
    // credit typed key by key and a weight past a thousand on the third), then Forward to `screenNo`.
    void addThreeItemsAndGoOn(int screenNo) {
        typeIn("frmSpecials", "txtAdd01", "Spare belts");
        typeIn("frmSpecials", "txtAddPr01", "1,500");
        typeIn("frmSpecials", "txtAddWt01", "40");
        typeIn("frmSpecials", "txtAdd02", "Start-up visit");
        typeIn("frmSpecials", "txtAddPr02", "650");
        typeIn("frmSpecials", "txtAdd03", "Curb adapter credit");
        typeIn("frmSpecials", "txtAddPr03", "-250");
        typeIn("frmSpecials", "txtAddWt03", "1,200");
        t.press("frmSpecials", 2);
        ASSERT_EQ(p.ScreenNo, screenNo) << ::testing::PrintToString(t.takeMessages());
    }
    // Column 1 printed: its item prices add up to "List Price Each" and its weights to "Operating Weight".
    ListedSums expectWorksheetAddsUp(int fewestAmounts) {
        t.click("frmMain", "optSelect", 1);
        const std::vector<Word> words = print();
        const ListedSums listed = ListedItems(words);
        const auto rows = ::testing::PrintToString(ItemRows(words, 2)) + ::testing::PrintToString(ItemRows(words, 3));
        const std::vector<std::string> page1 = Page(words, 1);
        EXPECT_GE(listed.amounts, fewestAmounts) << rows;
        EXPECT_EQ(PrintedFigure(page1, "List Price Each:"), listed.prices) << rows;
        EXPECT_EQ(PrintedFigure(page1, "Operating Weight:"), listed.weights) << rows;
        EXPECT_TRUE(t.takeMessages().empty());
        return listed;
    }
};

} // namespace tolvern::test
