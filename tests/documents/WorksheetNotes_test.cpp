// The end of a worksheet: the project-notes box and the important-notes page, both carried on to
// following pages rather than cut off, and a notes file that cannot be read.
#include "documents/WorksheetNotes.h"

#include "DocumentTest.h"
#include "documents/ImportantNotes.h"
#include "documents/ItemList.h"

#include <functional>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

class WorksheetNotesTest : public test::DocumentTest {
protected:
    WorksheetNotesTest() { StartItemsPage(newDocument()); }
    // Every line of text from page `from` on, in order.
    static Strings From(const std::vector<test::Word>& words, int from, int pages) {
        Strings all;
        for (int page = from; page <= pages; ++page)
            for (const auto& line : Page(words, page))
                if (line.rfind("Version 14A", 0) != 0 && line.rfind("100 Main Street", 0) != 0) all.push_back(line);
        return all;
    }
};

TEST_F(WorksheetNotesTest, NotesBoxAndImportantNotesPage) {
    type("frmShipping", "txtNotes", "Deliver to the rear dock.\r\nCall the site first.");
    p.CanMult = 1.25;
    test::WriteBytes(ImportantNotesText(p), "1. Firm for 30 days.\r\n\r\n2. Net 30.\r\nEND OF TEXT\r\n");
    DrawNotesBox(*doc);
    PrintImportantNotesPage(*doc);
    const auto words = save();
    EXPECT_EQ(doc->pdf.PageCount(), 3);
    const Strings page2 = Page(words, 2);
    EXPECT_EQ(Strings(page2.end() - 2, page2.end()),
              (Strings{"Notes: Deliver to the rear dock.", "Call the site first."}));
    EXPECT_EQ(
        Page(words, 3),
        (Strings{"Version 14A Page 3",
                 "100 Main Street, Springfield, ST 00000 Phone: 555-555-0100 Fax: 555-555-0199 http://www.tolvern.com",
                 "Important Notes:", "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant.",
                 "1. Firm for 30 days.", "2. Net 30."}));
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(WorksheetNotesTest, LongNotesGoOnOnTheNextPagesAndTheLastPageKeepsItsRealNumber) {
    std::string notes, file;
    Strings noteLines, fileLines;
    for (int i = 1; i <= 60; ++i) {
        noteLines.push_back("Site note " + std::to_string(i));
        notes += (i == 1 ? "" : "\r\n") + noteLines.back();
    }
    for (int i = 1; i <= 49; ++i) {
        fileLines.push_back("Condition " + std::to_string(i) + ".");
        file += fileLines.back() + "\r\n\r\n";
    }
    type("frmShipping", "txtNotes", notes);
    test::WriteBytes(ImportantNotesText(p), file + "END OF TEXT\r\n");
    DrawNotesBox(*doc);
    PrintImportantNotesPage(*doc);
    const int pages = doc->pdf.PageCount();
    const auto words = save();
    ASSERT_GE(pages, 5);

    Strings expected = {"Notes: Site note 1"};
    expected.insert(expected.end(), noteLines.begin() + 1, noteLines.end());
    expected.push_back("Important Notes:");
    expected.push_back("Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant.");
    expected.insert(expected.end(), fileLines.begin(), fileLines.end());
    const Strings all = From(words, 2, pages);
    const auto notesStart = std::find(all.begin(), all.end(), "Notes: Site note 1");
    ASSERT_NE(notesStart, all.end());
    EXPECT_EQ(Strings(notesStart, all.end()), expected);
    for (int page = 2; page <= pages; ++page) {
        ASSERT_FALSE(Page(words, page).empty()) << page;
        EXPECT_EQ(Page(words, page).front(), "Version 14A Page " + std::to_string(page));
    }
    // Nothing stands below the content area of any page.
    for (const auto& w : words)
        EXPECT_LE(w.yMax, 792 - 54 + 0.5) << w.text << " on page " << w.page;
}

// Notes that go on to the next pages are one text: a character no installed font can draw, on any of their
// pages, names them once, by the sixty characters they start with on their first page. So do the project
// notes box and the important notes.
TEST_F(WorksheetNotesTest, ContinuedNotesAreNamedOnceByTheirStartForACharacterLeftOut) {
    const std::string symbol = "\U000F0041"; // a private-use character, as a symbol font's text brings it
    struct Kind {
        const char* name;
        int firstPage, laterPage; // a line on the notes' first page past their first sixty characters, a line
                                  // on a page they go on to
        std::string named;
        std::function<void(const std::function<std::string(int)>& line)> print;
    };
    const std::vector<Kind> kinds = {
        {"the notes box", 5, 55, "Notes: Site note 1\\r\\nSite note 2\\r\\nSite note 3\\r\\nSite note 4\\r\\nS...",
         [&](const auto& line) {
             std::string notes;
             for (int i = 1; i <= 60; ++i)
                 notes += (i == 1 ? "" : "\r\n") + ("Site note " + line(i));
             type("frmShipping", "txtNotes", notes);
             StartItemsPage(newDocument());
             DrawNotesBox(*doc);
         }},
        {"the important notes", 3, 45, "Important Notes:\\r\\n\\r\\nPrices are in U.S. dollars, F.O.B. Tolve...",
         [&](const auto& line) {
             std::string file;
             for (int i = 1; i <= 49; ++i)
                 file += "Condition " + line(i) + ".\r\n\r\n";
             test::WriteBytes(ImportantNotesText(p), file + "END OF TEXT\r\n");
             StartItemsPage(newDocument());
             PrintImportantNotesPage(*doc);
         }},
    };
    for (const Kind& kind : kinds) {
        // The lines that hold the character: on the first page, on one the notes go on to, on both.
        for (const auto& marked :
             {std::pair{kind.firstPage, 0}, std::pair{0, kind.laterPage}, std::pair{kind.firstPage, kind.laterPage}}) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(marked.first) + ", " +
                         std::to_string(marked.second));
            kind.print([&](int i) {
                return std::to_string(i) + (i == marked.first || i == marked.second ? " " + symbol : "");
            });
            save();
            ASSERT_GE(doc->pdf.PageCount(), 4) << "the notes go on over two pages";
            EXPECT_EQ(doc->pdf.TextsLeftOut(), Strings{kind.named});
            EXPECT_EQ(t.takeMessages(),
                      Strings{"The document was made without the characters of \"" + kind.named +
                              "\" that no installed font can draw.\r\n\r\nThey are left out of the printed text."});
        }
    }
}

TEST_F(WorksheetNotesTest, AMissingNotesFileLeavesTheCurrencySentenceAndSaysSo) {
    std::filesystem::remove(ImportantNotesText(p));
    PrintImportantNotesPage(*doc);
    const auto words = save();
    const Strings last = Page(words, 3);
    EXPECT_EQ(Strings(last.begin() + 2, last.end()),
              (Strings{"Important Notes:", "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant."}));
    EXPECT_EQ(t.takeMessages(),
              Strings{"The document was made without the important notes.\r\n\r\nThe important notes file " +
                      ImportantNotesText(p).string() + " could not be read: No such file or directory."});
    EXPECT_EQ(t.desktop.opened.size(), 1u);
}

} // namespace
} // namespace tolvern
