// The important notes: the currency sentence and the reading of the notes file by its line rules.
#include "documents/ImportantNotes.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tolvern {
namespace {

// Exercises the currency sentence and the notes reader against a real file, which each reading
// test writes, or removes, at the path the program itself gives. Bytes go in through writeNotes,
// come back as lines plus an "unread" cause, and are then appended to a heading to check the
// joined text. The reference p is taken from t, so t has to stay declared before it.
class ImportantNotesTest : public ::testing::Test {
protected:
    test::TestProgram t{false};
    Program& p = t.p();
    void writeNotes(const std::string& bytes) { test::WriteBytes(ImportantNotesText(p), bytes); }
};

TEST_F(ImportantNotesTest, OnlyExactlyOneMeansUSDollars) {
    const std::string us = "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant.";
    const std::string canadian = "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant.";
    // 0.999 and 0.0 show that a multiplier below one is Canadian too: the rule is equality with 1,
    // not a threshold.
    for (const auto& [mult, sentence] :
         {std::pair{1.0, us}, {1.25, canadian}, {1.3, canadian}, {0.999, canadian}, {0.0, canadian}}) {
        p.CanMult = mult;
        EXPECT_EQ(CurrencySentence(p), sentence) << mult;
    }
}

TEST_F(ImportantNotesTest, LinesJoinWithoutSeparatorAndEmptyLinesBreakParagraphs) {
    struct Case {
        const char* name;
        std::string file, appended;
    };
    std::string hundred, hundredAndFifty, endAt100;
    for (int n = 1; n <= 150; ++n) {
        const std::string line = "L" + std::to_string(n) + "\r\n";
        if (n <= 100) hundred += "L" + std::to_string(n);
        hundredAndFifty += line;
        endAt100 += n == 100 ? std::string("END OF TEXT\r\n") : n < 100 ? line : "";
    }
    // In the first case A and B join to "AB", the empty line becomes one "\r\n\r\n", and D is
    // dropped because it follows the end line.
    const Case cases[] = {
        {"end line stops the reading", "A\r\nB\r\n\r\nC\r\nEND OF TEXT\r\nD\r\n", "AB\r\n\r\nC"},
        {"unix line ends read the same", "A\nB\n\nC\nEND OF TEXT\nD\n", "AB\r\n\r\nC"},
        {"blanks stay, end line only in its exact case", "  x \r\nend of text\r\n", "  x end of text"},
        {"no end line: the first hundred lines", hundredAndFifty, hundred},
        {"the end line as the hundredth line", endAt100, hundred.substr(0, hundred.find("L100"))},
        {"a file ending early", "only line", "only line"},
    };
    for (const Case& c : cases) {
        writeNotes(c.file);
        const ImportantNotes notes = ReadImportantNotes(p);
        EXPECT_EQ(notes.unread, "") << c.name;
        EXPECT_EQ(AppendImportantNotesText("Important Notes:\r\n\r\n", notes.lines),
                  "Important Notes:\r\n\r\n" + c.appended)
            << c.name;
    }
}

TEST_F(ImportantNotesTest, AFileOfTheOlderProgramReadsAsWindows1252) {
    // Byte 0x96 tells Windows-1252 from Latin-1: an en dash in the first, a control character in
    // the second.
    writeNotes("Caf\xE9 \x96 50\xB0\r\nEND OF TEXT\r\n");
    EXPECT_EQ(ReadImportantNotes(p).lines, std::vector<std::string>{"Caf\u00E9 \u2013 50\u00B0"});
}

// A file that cannot be read gives no lines, and the sentence that names it with the cause.
TEST_F(ImportantNotesTest, AFileThatCannotBeReadGivesNoLinesAndItsCause) {
    const std::string file = ImportantNotesText(p).string();
    std::filesystem::remove(ImportantNotesText(p));
    ImportantNotes notes = ReadImportantNotes(p);
    EXPECT_TRUE(notes.lines.empty());
    EXPECT_EQ(notes.unread, "The important notes file " + file + " could not be read: No such file or directory.");
    // The folder can take this name only because the file was removed above.
    std::filesystem::create_directory(ImportantNotesText(p));
    notes = ReadImportantNotes(p);
    EXPECT_TRUE(notes.lines.empty());
    EXPECT_EQ(notes.unread, "The important notes file " + file + " could not be read: it is a folder.");
}

} // namespace
} // namespace tolvern
