// What the submittal tests of every line share: the written submittal, its options list read back from
// page 2 and from the page it goes on to, and its text as pdftotext lays it out.
#pragma once

#include "documents/DocumentTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern::test {

class SubmittalTest : public DocumentTest {
protected:
    using Strings = std::vector<std::string>;

    std::filesystem::path submittal() const { return t.program->folder() / SubmittalPdf; }
    std::string Layout() const { return Output("pdftotext -layout " + Quoted(submittal()) + " -"); }

    // The lines of the options list on page 2 (right of the data sheet, from its heading on) or on a
    // continuation page (below the band).
    static Strings ListOnPage(const std::vector<Word>& words, int page) {
        std::vector<Word> on;
        std::copy_if(words.begin(), words.end(), std::back_inserter(on), [&](const Word& w) {
            return w.page == page && (page == 2 ? w.xMin > ListLeft - 1 && w.yMin > ListTop - 2 : w.yMin > BandBottom);
        });
        return TextLines(on);
    }

    // The whole list of a submittal whose list fills page 2 (56 lines under the heading, the last at 669)
    // and goes on to page 3 under the continued heading; the headings left out.
    static Strings ListOverTwoPages(const std::vector<Word>& words) {
        Strings list = ListOnPage(words, 2);
        EXPECT_FALSE(list.empty());
        if (list.empty()) return list;
        EXPECT_EQ(list.front(), "Selected Options and Accessories");
        list.erase(list.begin());
        EXPECT_EQ(list.size(), 56u);
        const Strings following = ListOnPage(words, 3);
        EXPECT_FALSE(following.empty());
        if (following.empty()) return list;
        EXPECT_EQ(following.front(), "Selected Options and Accessories (continued)");
        list.insert(list.end(), following.begin() + 1, following.end());
        return list;
    }

    // PRINT SUBMITTAL from the menu panel of the Choice of Units screen: the words of the written file.
    std::vector<Word> print() {
        t.item("frmMain", "lblMenuPrwkshtnoprice");
        return Words(submittal());
    }
    // The rows of the data sheet: the left part of page 2, below the band.
    static Strings Sheet(const std::vector<Word>& words) {
        std::vector<Word> on;
        std::copy_if(words.begin(), words.end(), std::back_inserter(on), [&](const Word& w) {
            return w.page == 2 && (w.xMin < SheetRight || w.yMin > HeatingTop) && w.yMin > BandBottom - 5;
        });
        return Page(on, 2);
    }
    // The row of the data sheet below the heading row that ends with `headings`.
    static std::string ValuesBelow(const Strings& page, const std::string& headings) {
        const auto at =
            std::find_if(page.begin(), page.end(), [&](const std::string& l) { return l.ends_with(headings); });
        return at == page.end() || at + 1 == page.end() ? "(no " + headings + ")" : *(at + 1);
    }

    static constexpr double SheetRight = 54 + 275, HeatingTop = 54 + 360;

    // The list's column on page 2 and its heading's top, on the page (margins included); the band's foot.
    static constexpr double ListLeft = 54 + 360, ListTop = 54 + 160, BandBottom = 54 + 70;
};

} // namespace tolvern::test
