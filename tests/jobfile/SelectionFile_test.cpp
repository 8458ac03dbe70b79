// The framing of selection files: values and their lines, Windows-1252 and CR LF on the disk, texts of
// several lines written and rebuilt, the reading failures that name the file and the line, and saves that
// fail without harming the file saved before.
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"

#include "jobfile/SelectionRows.h"
#include "lines/df/modDFSaveRetrieve.h"
#include "platform/Variant.h"
#include "platform/Windows1252.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Bytes;
using test::WriteBytes;

struct SelectionFileTest : ::testing::Test {
    test::TempFolder folder;
    fs::path file = folder.path() / "job.TLV";
};

TEST_F(SelectionFileTest, EachValueIsALineEndedByCrLf) {
    SelectionFileWriter w(file);
    w.WriteText("Ship Via PPA");
    w.WriteText("");
    w.WriteText("say \"hi\"");
    w.WriteNumber(1);
    w.WriteNumber(-3);
    w.WriteValue(Variant("Lumo-150"));
    w.WriteValue(Variant(0.5));
    w.WriteValue(Variant(12000));
    w.WriteValue(Variant());
    w.Close();
    EXPECT_EQ(Bytes(file),
              "\"Ship Via PPA\"\r\n\"\"\r\n\"say \"hi\"\"\r\n1\r\n-3\r\n\"Lumo-150\"\r\n.5\r\n12000\r\n\r\n");
}

TEST_F(SelectionFileTest, TextIsWindows1252OnTheDisk) {
    SelectionFileWriter w(file);
    w.WriteText("Café – 5 €");
    w.Close();
    EXPECT_EQ(Bytes(file), "\"Caf\xE9 \x96 5 \x80\"\r\n");
    SelectionFileReader r(file);
    EXPECT_EQ(r.ReadValue(), "Café – 5 €");
}

// What the user types reaches the disk as one byte a character and comes back into the boxes unchanged.
TEST(SelectionFileText, TypedAccentsAndSymbolsAreOneByteEachAndReadBackIdentical) {
    test::TestProgram t;
    Program& p = t.p();
    Form& shipping = p.form("frmShipping");
    p.userAction([&] {
        shipping.textBox("txtProject").userType("Café ™");
        shipping.tabStrip("tsShipping").userSelectTab(4);
        shipping.textBox("txtNotes").userType("Crème brûlée™\nsecond é");
    });
    const std::string project = shipping.textBox("txtProject").text();
    const std::string notes = shipping.textBox("txtNotes").text();
    ASSERT_EQ(project, "Café ™");
    ASSERT_EQ(notes, "Crème brûlée™\r\nsecond é");

    const fs::path file = t.folder.path() / "accents.TLV";
    SelectionFileWriter w(file);
    w.WriteText(project);
    w.WriteTextBlock(notes, "Notes");
    w.Close();
    EXPECT_EQ(Bytes(file), "\"Caf\xE9 \x99\"\r\n\"Cr\xE8me br\xFBl\xE9\x65\x99\r\nsecond \xE9\"\r\n\";;;\"\r\n");

    p.userAction([&] {
        shipping.textBox("txtProject").setText("");
        shipping.textBox("txtNotes").setText("");
        SelectionFileReader r(file);
        shipping.textBox("txtProject").setText(r.ReadValue());
        shipping.textBox("txtNotes").setText(r.ReadMultiLineValue());
    });
    EXPECT_EQ(shipping.textBox("txtProject").text(), project);
    EXPECT_EQ(shipping.textBox("txtNotes").text(), notes);
}

// Every byte of the code page a box can hold, the five it leaves free among them; DEL is a control character
// no box keeps (below).
TEST_F(SelectionFileTest, EveryByteOfTheCodePageReadsBackAsItWasWritten) {
    std::string all;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != '"' && b != 0x7F) all += static_cast<char>(b);
    WriteBytes(file, "\"" + all + "\"\r\n");
    SelectionFileReader r(file);
    const std::string text = r.ReadValue();
    SelectionFileWriter w(file);
    w.WriteText(text);
    w.Close();
    EXPECT_EQ(Bytes(file), "\"" + all + "\"\r\n");
}

// A character no box takes: a control character below U+0020 or DEL, but for a tab and the line breaks of a
// text of several lines. A save holding one is refused naming the field, and a file holding one is refused
// naming its line once its rows are read; the five bytes Windows-1252 leaves free stand as written.
TEST_F(SelectionFileTest, AControlCharacterNoBoxTakesIsRefusedSavedOrRead) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        bool severalLines;
        int line;         // the line a reader names
        std::string said; // "" where the text is kept
        std::string shown = {};
    };
    const Case cases[] = {
        {"Acme\x0bSupply", false, 1, "the control character \\x0b, which no box of this program takes"},
        {"A\0B"s, false, 1, "the control character \\0, which no box of this program takes"},
        {"Acme\x01", false, 1, "the control character \\x01, which no box of this program takes"},
        {"Acme\x7f", false, 1, "the control character \\x7f, which no box of this program takes"},
        {"a\tb", false, 1, "a tab, which only a box of several lines takes"},
        {"Acme\u0081", false, 1, ""},
        {"first\tsecond\r\nthird", true, 1, ""},
        {"first\rsecond", true, 1, "a carriage return alone, which no box of this program takes"},
        {"first\r\nsecond\nthird", true, 2, "a line feed alone, which no box of this program takes", "second\\nthird"},
        {"first\r\nsec\x0bond", true, 2, "the control character \\x0b, which no box of this program takes",
         "sec\\x0bond"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        WriteBytes(file, "kept");
        SelectionFileWriter w(file);
        try {
            if (c.severalLines)
                w.WriteTextBlock(c.text, "Notes");
            else
                w.WriteText(c.text, "Tag");
            w.Close();
            EXPECT_EQ(c.said, "");
        } catch (const SelectionFileError& e) {
            EXPECT_EQ(e.text(), "The selection could not be saved as \"" + file.string() +
                                    "\": " + (c.severalLines ? "Notes" : "Tag") + " holds " + c.said +
                                    ". Please change that text.");
            EXPECT_EQ(Bytes(file), "kept");
        }
        // The file as another program would have written it.
        std::string bytes = "\"";
        for (std::size_t k = 0; k < c.text.size();) {
            const char32_t ch = NextCharacter(c.text, k);
            bytes += static_cast<char>(Windows1252Byte(ch));
        }
        WriteBytes(file, bytes + "\"\r\n" + (c.severalLines ? "\";;;\"\r\n" : ""));
        SelectionFileReader r(file);
        const std::string read = c.severalLines ? r.ReadMultiLineValue() : r.ReadValue();
        try {
            r.HoldCharacters();
            EXPECT_EQ(c.said, "");
            EXPECT_EQ(read, c.text);
        } catch (const SelectionFileError& e) {
            const std::string shown = c.shown.empty() ? QuotedInFull(c.text) : c.shown;
            EXPECT_EQ(e.text(), "The selection file \"" + file.string() + "\" cannot be read: line " +
                                    std::to_string(c.line) + " holds \"" + shown + "\", with " + c.said + ".");
        }
    }
}

TEST_F(SelectionFileTest, ACharacterOutsideTheCodePageIsRefusedAndTheOldFileStays) {
    WriteBytes(file, "\"DF\"\r\n");
    SelectionFileWriter w(file);
    try {
        w.WriteText(std::string(5000, 'n') + "Arrow → here", "Notes");
        FAIL() << "no refusal";
    } catch (const SelectionFileError& e) {
        EXPECT_EQ(std::string(e.what()), "The selection could not be saved as \"" + file.string() +
                                             "\": Notes holds the character \"→\", which a selection file "
                                             "cannot hold. Please change that text.");
    }
    EXPECT_EQ(Bytes(file), "\"DF\"\r\n");
}

// Texts that go through a save and an open unchanged, line breaks and quotes included.
const std::vector<std::string> RoundTripTexts = {
    "",
    "abc",
    "first\r\nsecond",
    "abc\r\n",
    "\r\n",
    "\r\nafter a blank line",
    "a\r\n\r\nb",
    "\"quoted\"",
    "\"opens\r\ncloses\"",
    ";;;x",
    "x;;;;y\r\nsecond",
    "12 Main St.\r\nSuite 4\r\nDock B",
};

TEST_F(SelectionFileTest, ATextOfSeveralLinesReadsBackAsTyped) {
    for (const std::string& text : RoundTripTexts) {
        SelectionFileWriter w(file);
        w.WriteTextBlock(text, "Freight Bill To");
        w.WriteText("next value");
        w.Close();
        SelectionFileReader r(file);
        EXPECT_EQ(r.ReadMultiLineValue(), text);
        EXPECT_EQ(r.FileLine(), "\";;;\"");
        EXPECT_EQ(r.ReadValue(), "next value") << text;
    }
}

TEST_F(SelectionFileTest, SavingAndOpeningAgainDoesNotGrowTheText) {
    std::string text = "line one\r\nline two";
    for (int round = 0; round < 3; ++round) {
        SelectionFileWriter w(file);
        w.WriteTextBlock(text, "Notes");
        w.Close();
        text = SelectionFileReader(file).ReadMultiLineValue();
    }
    EXPECT_EQ(text, "line one\r\nline two");
}

TEST_F(SelectionFileTest, ATextOfTwoLinesIsWrittenOverThreeLines) {
    SelectionFileWriter w(file);
    w.WriteTextBlock("first\r\nsecond", "Notes");
    w.Close();
    EXPECT_EQ(Bytes(file), "\"first\r\nsecond\"\r\n\";;;\"\r\n");
}

// The older program's files: each line read adds a line break, and the last one is the writer's own.
TEST_F(SelectionFileTest, TextsOfTheOlderProgramAreRebuiltLineByLine) {
    struct Case {
        std::string file;
        std::string text;
    };
    const Case cases[] = {
        {"\"first\r\nsecond\"\r\n\";;;\"\r\n", "first\r\nsecond"},
        {"\"abc\"\r\n\";;;\"\r\n", "abc"},
        {"\"\"\r\n\";;;\"\r\n", ""},
        {"\"abc\r\n\"\r\n\";;;\"\r\n", "abc\r\n"},
        {"\"a\r\n\r\nb\"\r\n\";;;\"\r\n", "a\r\n\r\nb"},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.file);
        SelectionFileReader r(file);
        EXPECT_EQ(r.ReadMultiLineValue(), c.text) << c.file;
    }
}

// A text is framed by its opening quote, its closing quote and the end line right after: a line lost or
// doubled at its edges, or a line the writer never writes inside it, is refused naming that line (and,
// where its closing line is lost, saying so).
TEST_F(SelectionFileTest, ATextNotFramedAsTheWriterFramesItIsRefusedNamingTheLine) {
    struct Case {
        std::string file;
        int line;
        std::string says = "";
    };
    const Case cases[] = {
        // its closing line lost: the end line comes before the closing quote
        {"\"one\r\ntwo\r\n\";;;\"\r\n\"next\"\r\n", 3,
         "ends the text that begins at line 1 before its closing double quote"},
        {"\"one\r\nx;;;y\r\ntwo\"\r\n\";;;\"\r\n", 2},    // a terminator before the closing quote
        {"\"one\r\n\xE9;;;x\r\ntwo\"\r\n\";;;\"\r\n", 2}, // one after a letter beyond ASCII ("é")
        {"\";;;\"\r\n\"more\"\r\n", 1},                   // the end line where the text begins
        {"notes\"\r\n\";;;\"\r\n", 1},                    // no opening quote
        {"\"abc\"\r\n\"more\"\r\n\";;;\"\r\n", 2},        // a value of one line, then no end line
        {"\"a\r\n\"b\r\nc\"\r\n\";;;\"\r\n", 2},          // a middle line opening with a quote
        {"\"a\r\nb\"\r\nc\"\r\n\";;;\"\r\n", 3},          // a line after the closing quote
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.file);
        SelectionFileReader r(file);
        try {
            r.ReadMultiLineValue();
            ADD_FAILURE() << "read: " << c.file;
        } catch (const SelectionFileError& e) {
            EXPECT_NE(e.text().find("cannot be read: line " + std::to_string(c.line) + " "), std::string::npos)
                << c.file << ": " << e.text();
            EXPECT_NE(e.text().find(c.says), std::string::npos) << c.file << ": " << e.text();
        }
    }
}

TEST_F(SelectionFileTest, TheLineThatEndsATextStaysForTheCaller) {
    WriteBytes(file, "\"Deliver after 3 pm\r\nCall first\"\r\n\"Propane Fuel\"\r\n\"HHL\"\r\n");
    SelectionFileReader r(file);
    EXPECT_EQ(r.ReadMultiLineValue({"Propane Fuel", "Natural Gas Fuel"}), "Deliver after 3 pm\r\nCall first");
    EXPECT_EQ(r.FileLine(), "\"Propane Fuel\"");
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_EQ(r.ReadValue(), "HHL");
}

TEST_F(SelectionFileTest, ATextThatWouldNotReadBackIsRefusedNamingTheFieldAndLine) {
    struct Case {
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"first\r\nx;;;y\r\nlast", "x;;;y"},
        {"first\r\n\xC3\xA9;;;x\r\nlast", "\xC3\xA9;;;x"},
        {";;;", ";;;"},
        {"first\r\n\"quoted middle\"\r\nlast", "\"quoted middle\""},
        {"first\r\n\"\r\nlast", "\""},
        {"ends in a quote\"\r\nlast", "ends in a quote\""},
    };
    WriteBytes(file, "previous");
    for (const Case& c : cases) {
        SelectionFileWriter w(file);
        try {
            w.WriteTextBlock(c.text, "Special Shipping");
            FAIL() << "no refusal for " << c.text;
        } catch (const SelectionFileError& e) {
            const std::string why = e.what();
            EXPECT_NE(why.find("\"" + c.line + "\" of Special Shipping"), std::string::npos) << why;
        }
    }
    EXPECT_EQ(Bytes(file), "previous");
}

TEST_F(SelectionFileTest, TheNotesTextIsCheckedAgainstTheFuelLineThatFollowsIt) {
    SelectionFileWriter w(file);
    EXPECT_THROW(w.WriteMultiLineText("a\r\n(Propane Fuel)\r\nb", "Notes", {"Propane Fuel", "Natural Gas Fuel"}),
                 SelectionFileError);
    EXPECT_NO_THROW(w.WriteMultiLineText("a\r\n(Propane Fuel)\r\nb", "Notes", {";;;"}));
}

TEST_F(SelectionFileTest, ReadingFailuresNameTheFileAndTheLine) {
    WriteBytes(file, "\"DF\"\r\nx\r\n");
    SelectionFileReader r(file);
    EXPECT_EQ(r.ReadValue(), "DF");
    try {
        r.ReadValue();
        FAIL() << "a one-character line read as a value";
    } catch (const SelectionFileError& e) {
        EXPECT_NE(std::string(e.what()).find("line 2 holds x, with no double quotes, where"), std::string::npos)
            << e.what();
    }
    try {
        r.ReadLine();
        FAIL() << "read past the end";
    } catch (const SelectionFileError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + "\" cannot be read: line 3 is missing"), std::string::npos)
            << e.what();
    }
}

// A value that lacks its quotes is shown as the line stands, the quotes it lacks named; a control character
// in it is shown visibly, so that the value does not look right nor break the message's line.
TEST_F(SelectionFileTest, AValueWithoutItsQuotesIsShownAsItStands) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"2", "holds 2, with no double quotes, where a text between double quotes belongs."},
        {"", "holds a bare empty line where a text between double quotes belongs."},
        {"\"Ship Via PPA", "holds \"Ship Via PPA, with no closing double quote, where"},
        {"Ship Via PPA\"", "holds Ship Via PPA\", with no opening double quote, where"},
        {"\"", "holds \", with no closing double quote, where"},
        {"Ship Via PPA\0"s, "holds Ship Via PPA\\0, with no double quotes, where"},
        {"\"PPA\x1b\tx", "holds \"PPA\\x1b\\tx, with no closing double quote, where"},
    };
    for (const auto& [line, says] : cases) {
        WriteBytes(file, line + "\r\n");
        SelectionFileReader r(file);
        try {
            r.ReadValue();
            ADD_FAILURE() << line << " read as a value";
        } catch (const SelectionFileError& e) {
            EXPECT_NE(e.text().find("cannot be read: line 1 " + says), std::string::npos) << e.text();
        }
    }
    EXPECT_EQ(QuotedInFull("a\0b\r\nc\x7f"s), "a\\0b\\r\\nc\\x7f");
}

// A byte of the file that reads as a control character of the second set (0x81, 0x8D, 0x8F, 0x90, 0x9D) is
// shown by its byte, as a control below 0x20 is; the characters Windows-1252 gives the other bytes stand as
// they are.
TEST_F(SelectionFileTest, AControlCharacterOfTheSecondSetIsShownVisibly) {
    WriteBytes(file, "19\x81"
                     "00\r\n\"\x9d\x80\xe9\"\r\n");
    SelectionFileReader r(file);
    try {
        FailLine(r, r.ReadLine(), "a number");
    } catch (const SelectionFileError& e) {
        EXPECT_NE(e.text().find("line 1 holds \"19\\x8100\" where a number belongs."), std::string::npos) << e.text();
    }
    EXPECT_EQ(QuotedInFull(r.ReadValue()), "\\x9d\u20ac\u00e9");
}

// A value is cut short after its 60th character, however many bytes each takes, and never inside one.
TEST_F(SelectionFileTest, AValueIsShownWholeUpToSixtyCharacters) {
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += i % 2 == 0 ? "\u00e9" : "x";
    EXPECT_EQ(QuotedValue(sixty), sixty);
    EXPECT_EQ(QuotedValue(sixty + "\u20ac"), sixty + "...");
    EXPECT_EQ(QuotedValue(std::string(61, 'x')), std::string(60, 'x') + "...");
}

// A whole line between double quotes, where a bare value or the end of a text belongs, is shown with its
// quotes once, said to be between them; a line with a quote at one end alone, as it stands.
TEST_F(SelectionFileTest, AQuotedLineIsShownWithItsQuotesOnce) {
    WriteBytes(file, "\"5\"\r\n\"notes\"\r\n\"NA\"\r\n\"\"\r\n\"a\r\n\"b\r\nc\"\r\n\";;;\"\r\n");
    SelectionFileReader r(file);
    const auto refusal = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const SelectionFileError& e) {
            return e.text().substr(e.text().find(" line ") + 1);
        }
        return std::string("read");
    };
    EXPECT_EQ(refusal([&] { FailLine(r, r.ReadLine(), "a number"); }),
              "line 1 holds \"5\" between double quotes where a number belongs.");
    EXPECT_EQ(refusal([&] { r.ReadMultiLineValue(); }),
              "line 3 holds \"NA\" between double quotes where the end of the text that begins at line 2 belongs.");
    EXPECT_EQ(refusal([&] { FailLine(r, r.ReadLine(), "a number"); }),
              "line 4 holds an empty quoted text where a number belongs.");
    EXPECT_EQ(refusal([&] { r.ReadMultiLineValue(); }),
              "line 6 holds \"b (with no closing double quote), a line of a text of several lines that begins or ends "
              "with a double quote this program cannot keep.");
}

TEST_F(SelectionFileTest, ATextWithoutItsTerminatorStopsAtTheEndOfTheFile) {
    WriteBytes(file, "\"DF\"\r\n\"notes\r\nmore notes\"\r\n");
    SelectionFileReader r(file);
    r.ReadLine();
    try {
        r.ReadMultiLineValue();
        FAIL() << "no end of text";
    } catch (const SelectionFileError& e) {
        EXPECT_NE(std::string(e.what()).find("line 4 is missing: the text that begins at line 2 has no end"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(SelectionFileTest, AMissingFileCannotBeOpened) {
    try {
        SelectionFileReader r(folder.path() / "none.TLV");
        FAIL() << "a missing file opened";
    } catch (const SelectionFileError& e) {
        EXPECT_NE(std::string(e.what()).find("none.TLV\" cannot be opened"), std::string::npos) << e.what();
    }
    EXPECT_THROW(SelectionFileReader r(folder.path()), SelectionFileError);
}

TEST_F(SelectionFileTest, ALastLineWithoutItsLineEndIsStillALine) {
    WriteBytes(file, "\"DF\"\r\n\"NEW\"");
    SelectionFileReader r(file);
    EXPECT_EQ(r.lineCount(), 2);
    r.ReadLine();
    EXPECT_EQ(r.ReadValue(), "NEW");
}

// A large job (pages of notes in many boxes) opens; only a file beyond any selection is turned away unread.
TEST_F(SelectionFileTest, ALargeFileOpensAndOnlyOneBeyondTheCapIsRefused) {
    const std::size_t cap = std::size_t{16} * 1024 * 1024;
    std::string note;
    while (note.size() + 100 <= LongestValue)
        note += std::string(98, 'n') + "\r\n";
    const std::size_t blocks = cap / (note.size() + 20) - 1;
    SelectionFileWriter w(file);
    w.WriteText("DF");
    for (std::size_t i = 0; i < blocks; ++i)
        w.WriteTextBlock(note, "Notes");
    w.Close();
    ASSERT_LT(fs::file_size(file), cap);
    ASSERT_GT(fs::file_size(file), cap - 2 * LongestValue);
    SelectionFileReader r(file);
    r.ReadLine();
    for (std::size_t i = 0; i < blocks; ++i)
        ASSERT_EQ(r.ReadMultiLineValue(), note) << i;

    fs::resize_file(file, cap + 1);
    try {
        SelectionFileReader tooLarge(file);
        FAIL() << "the file was read";
    } catch (const SelectionFileError& e) {
        EXPECT_EQ(std::string(e.what()), "The selection file \"" + file.string() +
                                             "\" cannot be opened: it is far too large to be a selection file.");
    }
}

TEST_F(SelectionFileTest, AWriterDroppedWithoutCloseChangesNothing) {
    WriteBytes(file, "previous");
    {
        SelectionFileWriter w(file);
        w.WriteText("DF");
    }
    EXPECT_EQ(Bytes(file), "previous");
}

TEST_F(SelectionFileTest, ASaveLeavesNoTemporaryFileBehind) {
    WriteBytes(file, "previous");
    SelectionFileWriter w(file);
    w.WriteText("DF");
    w.Close();
    EXPECT_EQ(Bytes(file), "\"DF\"\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

std::size_t FilesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(SelectionFileTest, ASaveInterruptedByAFullDiskLeavesThePreviousFileWholeAndSaysWhy) {
    WriteBytes(file, "previous");
    SelectionFileWriter w(file);
    w.WriteTextBlock(std::string(1000, 'x'), "Notes");
    try {
        test::FullDisk full;
        w.Close();
        FAIL() << "the save did not fail";
    } catch (const SelectionFileError& e) {
        EXPECT_EQ(std::string(e.what()), "The selection could not be saved as \"" + file.string() +
                                             "\": the new file could not be written (File too large).");
    }
    EXPECT_EQ(Bytes(file), "previous");
    EXPECT_EQ(FilesIn(folder.path()), 1u) << "the half-written file is gone";
}

// A file-size limit would end the program in the middle of the write: in a process of its own, with the
// signal as the system sets it, the save fails with its cause, leaves the old file whole and goes on.
TEST_F(SelectionFileTest, ASaveUnderAFileSizeLimitFailsWithItsCauseAndTheProgramGoesOn) {
    WriteBytes(file, "previous");
    const ::pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &small);
        SelectionFileWriter w(file);
        w.WriteTextBlock(std::string(1000, 'x'), "Notes");
        int outcome = 1;
        try {
            w.Close();
        } catch (const SelectionFileError& e) {
            outcome = std::string(e.what()).ends_with("the new file could not be written (File too large).") ? 0 : 2;
        }
        ::_exit(outcome);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Bytes(file), "previous");
    EXPECT_EQ(FilesIn(folder.path()), 1u) << "the half-written file is gone";
}

// A save killed at any moment of its write leaves the file saved before or the new one, whole, and the next
// save leaves no part of the killed one behind. The kills fall from before the write begins to after it
// ends, so some of them land while the new file is half written.
TEST_F(SelectionFileTest, ASaveKilledWhileItWritesLeavesOneWholeFileAndTheNextSaveNothingElse) {
    const std::string line(200, 'n');
    std::string written;
    for (int n = 0; n < 40000; ++n)
        written += "\"" + line + "\"\r\n";
    for (const int delay : {0, 1, 3, 10, 30, 100, 300}) {
        SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
        WriteBytes(file, "previous");
        const ::pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SelectionFileWriter w(file);
            for (int n = 0; n < 40000; ++n)
                w.WriteText(line);
            w.Close();
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        ::kill(child, SIGKILL);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        const std::string after = Bytes(file);
        EXPECT_TRUE(after == "previous" || after == written) << "a file of " << after.size() << " bytes";

        SelectionFileWriter next(file);
        next.WriteText("DF");
        next.Close();
        EXPECT_EQ(Bytes(file), "\"DF\"\r\n");
        EXPECT_EQ(FilesIn(folder.path()), 1u);
    }
}

// Saving onto a symbolic link, or a chain of them, replaces the file at the end and keeps every link.
TEST_F(SelectionFileTest, ASaveOntoALinkWritesTheFileItPointsTo) {
    fs::create_directory(folder.path() / "real");
    const fs::path real = folder.path() / "real" / "job.TLV";
    WriteBytes(real, "previous");
    ::chmod(real.c_str(), 0640);
    const fs::path relative = folder.path() / "relative.TLV", absolute = folder.path() / "absolute.TLV";
    fs::create_symlink("real/job.TLV", relative);
    fs::create_symlink(relative, absolute);
    for (const fs::path& link : {relative, absolute}) {
        SelectionFileWriter w(link);
        w.WriteText(link.filename().string());
        w.Close();
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Bytes(real), "\"" + link.filename().string() + "\"\r\n");
    }
    struct stat st {};
    ::stat(real.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesIn(folder.path() / "real"), 1u);
}

TEST_F(SelectionFileTest, ASaveOverAFolderFailsAndLeavesNoNewFile) {
    fs::create_directory(file);
    SelectionFileWriter w(file);
    w.WriteText("DF");
    EXPECT_THROW(w.Close(), SelectionFileError);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(FilesIn(folder.path()), 1u);
}

TEST_F(SelectionFileTest, TheSavedFileKeepsThePermissionsOfTheOneItReplaces) {
    WriteBytes(file, "previous");
    ::chmod(file.c_str(), 0640);
    SelectionFileWriter w(file);
    w.WriteText("DF");
    w.Close();
    EXPECT_EQ(Bytes(file), "\"DF\"\r\n");
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SelectionFileTest, AReadOnlyFileIsNotReplacedAndTheMessageNamesIt) {
    WriteBytes(file, "previous");
    ::chmod(file.c_str(), 0444);
    SelectionFileWriter w(file);
    w.WriteText("DF");
    try {
        w.Close();
        FAIL() << "the read-only file was replaced";
    } catch (const SelectionFileError& e) {
        EXPECT_EQ(std::string(e.what()), "The selection could not be saved as \"" + file.string() +
                                             "\": the file is read-only. Please save under another name.");
    }
    EXPECT_EQ(Bytes(file), "previous");
    EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// A link someone planted beside the job, under the name a temporary file would take, leads nowhere.
TEST_F(SelectionFileTest, ALinkPlantedBesideTheFileIsNotFollowed) {
    const fs::path victim = folder.path() / "victim.txt";
    WriteBytes(victim, "keep");
    fs::create_symlink(victim, folder.path() / ".job.TLV.saving");
    SelectionFileWriter w(file);
    w.WriteText("DF");
    w.Close();
    EXPECT_EQ(Bytes(victim), "keep");
    EXPECT_EQ(Bytes(file), "\"DF\"\r\n");
    EXPECT_TRUE(fs::is_symlink(folder.path() / ".job.TLV.saving"));
}

// Two saves of one job at the same moment (two windows, two programs): each makes a file of its own, and
// what is left is one of the two, whole.
TEST_F(SelectionFileTest, TwoSavesAtOnceLeaveOneWholeFile) {
    const std::string first(10000, 'a'), second(7500, 'b');
    constexpr int Values = 20;
    auto save = [this](const std::string& text) {
        for (int i = 0; i < 20; ++i) {
            SelectionFileWriter w(file);
            for (int v = 0; v < Values; ++v)
                w.WriteText(text);
            w.Close();
        }
    };
    auto whole = [](const std::string& text) {
        std::string bytes;
        for (int v = 0; v < Values; ++v)
            bytes += "\"" + text + "\"\r\n";
        return bytes;
    };
    std::thread one(save, first), two(save, second);
    one.join();
    two.join();
    const std::string left = Bytes(file);
    EXPECT_TRUE(left == whole(first) || left == whole(second)) << left.size();
    EXPECT_EQ(FilesIn(folder.path()), 1u);
}

// A folder nobody may write into: by its mode, or where the tests run with every right, by the file
// system's immutable flag. Gives up (false) where neither holds.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : folder_(folder) {
        ::chmod(folder.c_str(), 0555);
        if (!writable()) return;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
    }
    ~ReadOnlyFolder() {
        if (immutable_) {
            const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        ::chmod(folder_.c_str(), 0755);
    }
    bool holds() const { return !writable(); }

private:
    bool writable() const {
        const fs::path probe = folder_ / ".probe";
        const bool made = std::ofstream(probe).is_open();
        std::error_code ec;
        fs::remove(probe, ec);
        return made;
    }
    fs::path folder_;
    bool immutable_ = false;
};

TEST_F(SelectionFileTest, ASaveIntoAReadOnlyFolderLeavesThePreviousFileWholeAndSaysWhy) {
    const fs::path jobs = folder.path() / "jobs";
    fs::create_directory(jobs);
    const fs::path target = jobs / "plant.TLV";
    WriteBytes(target, "\"DF\"\r\n\"NEW\"\r\n");
    ReadOnlyFolder readOnly(jobs);
    if (!readOnly.holds()) GTEST_SKIP() << "this file system lets every folder be written";
    SelectionFileWriter w(target);
    w.WriteText("ID");
    try {
        w.Close();
        FAIL() << "the save did not fail";
    } catch (const SelectionFileError& e) {
        const std::string why = e.what();
        EXPECT_NE(why.find("a new file cannot be made in the folder \"" + jobs.string() + "\""), std::string::npos)
            << why;
        EXPECT_TRUE(why.find("Permission denied") != std::string::npos ||
                    why.find("Operation not permitted") != std::string::npos)
            << why;
    }
    EXPECT_EQ(Bytes(target), "\"DF\"\r\n\"NEW\"\r\n");
}

// The header rows of a line's table: the unit type, the layout tag, the checked column's model and the
// quantity.
TEST(SelectionFileHeader, TheFourHeaderLinesGoOutAndComeBack) {
    test::TestProgram t;
    Program& p = t.p();
    p.UnitType = "DF";
    p.form("frmMain").textBox("txtQty").setText("2");
    p.ModelData[0][ModelItem] = Variant("Lumo-150");
    const SelectionRows header = df::DFSelectionRows().first(4);
    const fs::path file = t.folder.path() / "header.TLV";
    SelectionFileWriter w(file);
    WriteRows(p, w, header);
    w.Close();
    EXPECT_EQ(Bytes(file), "\"DF\"\r\n\"NEW\"\r\n\"Lumo-150\"\r\n\"2\"\r\n");

    p.form("frmMain").textBox("txtQty").setText("7");
    SelectionFileReader r(file);
    ApplySettings(ReadWholeFile(p, r, header).staged);
    EXPECT_EQ(p.form("frmMain").textBox("txtQty").text(), "2");
    EXPECT_EQ(r.lineNumber(), 4);
}

} // namespace
} // namespace tolvern
