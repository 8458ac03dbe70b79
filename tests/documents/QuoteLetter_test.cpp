#include "documents/QuoteLetter.h"

#include "documents/QuoteLetterFixture.h"
#include "jobfile/SelectionRows.h"
#include "shell/modCompact.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvern::test {
namespace {

namespace fs = std::filesystem;

const std::string US = "Prices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant.";
const std::string Canadian = "Prices are in Canadian dollars, F.O.B. Tolvern Engineering LLC Plant.";

std::string Blanks(int n) {
    return std::string(n, ' ');
}

struct QuoteLetterTest : QuoteLetterFixture {
    // A letter of the frame alone, as PRINT QUOTE runs one for the checked column: `body` types the line's part.
    void writeLetter(const std::function<void(WordSelection&)>& body = [](WordSelection&) {}) {
        p.userAction([&] {
            if (auto letter = StartQuoteLetter(p, CheckedSlot(p))) TypeQuoteLetter(*letter, body);
        });
    }
    // The five rows of the price summary.
    std::vector<std::string> summary() {
        const std::vector<std::string> all = texts();
        for (const std::string& text : all)
            if (text.starts_with("Total Net Price FOB Factory")) return From(all, text, 5);
        ADD_FAILURE() << "no price summary";
        return {};
    }
};

TEST_F(QuoteLetterTest, HeadClosingAndPriceSummaryReadBackWithTheirFontsAndSpacing) {
    SetSupplementalItem(p, 1, {"Spare filters", "120", "", "15"});
    SetSupplementalItem(p, 2, {"", "500", "", "40"}); // no description: no item
    SetSupplementalItem(p, 5, {"R&D <kit> \"B\" – café", "", "", ""});
    setText("frmShipping", "txtNotes", "AB\r\nCD");
    priceFields("2", ".5", "1,250", "", "300");
    writeLetter([](WordSelection& s) {
        s.TypeText("BODY");
        s.TypeParagraph();
    });

    const std::vector<std::string> expected{
        "",
        "",
        "DATE",
        "",
        "BODY",
        "\tSpare filters",
        "\tR&D <kit> \"B\" – café",
        "",
        "Notes:",
        "AB",
        "CD",
        "",
        "Total Net Price FOB Factory" + Blanks(5) + "\t$5,300",
        "Quantity of Units" + Blanks(27) + "\t2",
        "Freight Allowance" + Blanks(25) + "\t$1,250",
        "Factory Authorized Start-up" + Blanks(12) + "\t$",
        "Total Quotation" + Blanks(26) + "\t$11,550",
        "",
        "Thank you for this opportunity to be of service. If you have any questions please do not hesitate to "
        "contact me.",
        "",
        "Sincerely, ",
        "",
        "",
        "",
        "Robin Vale",
        "Northwind Air Sales",
        "",
        "",
        "Important Notes:",
        "",
        US,
        "",
        "AB",
        "",
        "C",
    };
    const std::vector<WordParagraph> read = letter();
    ASSERT_EQ(read.size(), expected.size());
    const WordCharacterFormat body{"Times New Roman", 10};
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("paragraph " + std::to_string(i));
        if (i != 2) {
            EXPECT_EQ(read[i].text(), expected[i]);
        }
        EXPECT_EQ(read[i].spaceBefore, 0);
        EXPECT_EQ(read[i].spaceAfter, 0);
        for (const WordRun& run : read[i].runs) {
            if (i > 2) {
                EXPECT_EQ(run.format, body);
            }
        }
    }
    // The date line: the date and 90 blanks in the document's own font, the version at 8 points; the line
    // ends at the 10 points of the rest of the letter.
    ASSERT_EQ(read[2].runs.size(), 2u);
    EXPECT_GT(read[2].runs[0].text.size(), 90u);
    EXPECT_TRUE(read[2].runs[0].text.ends_with(Blanks(90)));
    EXPECT_EQ(read[2].runs[0].format, WordDefaultFormat);
    EXPECT_EQ(read[2].runs[1].text, "Version 14A");
    EXPECT_EQ(read[2].runs[1].format, (WordCharacterFormat{"Times New Roman", 8}));
    EXPECT_EQ(read[2].markFormat, body);
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
}

// A text holding a character no document can hold (U+FFFE, U+FFFF) is typed without it, and once the letter is
// shown one message names each box that held one, with its text, as a worksheet names what it left out; the
// other noncharacters are kept, and a text the letter types twice is named once.
TEST_F(QuoteLetterTest, TextsTheLetterCannotHoldWholeAreTypedWithoutTheirCharactersAndNamedByTheirBoxes) {
    struct Typed {
        const char* window;
        const char* box;
        std::string text;
    };
    const auto Message = [](const std::string& named) {
        return std::vector<std::string>{"The letter was made without the characters of " + named +
                                        " that a letter cannot hold.\r\n\r\nThey are left out of the letter."};
    };
    const struct {
        const char* name;
        std::vector<Typed> typed;
        std::vector<std::string> lines; // lines the letter prints, in their order
        std::vector<std::string> messages;
    } cases[] = {
        {"the project",
         {{"frmShipping", "txtProject", "Room \uFFFF 12"}},
         {"Re:  Quotation for Project Room  12"},
         Message("the Project Name box \"Room <U+FFFF> 12\"")},
        {"the customer",
         {{"frmShipping", "cboCustName", "Harbor\uFFFE Foods"}},
         {"\tHarbor Foods"},
         Message("the Customer/Invoice To box \"Harbor<U+FFFE> Foods\"")},
        {"the contact, typed twice",
         {{"frmShipping", "txtCustContact", "Dana \uFFFFLee"}},
         {"To: \tDana Lee", "Dear Dana Lee,"},
         Message("the Customer/Invoice To Contact box \"Dana <U+FFFF>Lee\"")},
        {"a supplemental item",
         {{"frmSpecials", "txtAdd03", "Spare\uFFFE filters"}},
         {"\tSpare filters"},
         Message("the description of supplemental item 3 \"Spare<U+FFFE> filters\"")},
        {"the notes and the project, in the letter's order",
         {{"frmShipping", "txtNotes", "Ask\uFFFE\r\nabout"}, {"frmShipping", "txtProject", "Wing\uFFFF B"}},
         {"Re:  Quotation for Project Wing B", "Notes:", "Ask", "about"},
         Message("the Project Name box \"Wing<U+FFFF> B\" and the Notes box \"Ask<U+FFFE>\\r\\nabout\"")},
        // A control character no box takes, which an older file or the customer database can still bring.
        {"a control character of the second set",
         {{"frmShipping", "txtCustAddress1", "12 Dock\u0081 St."}, {"frmShipping", "txtRepContact", "Lee\x7f"}},
         {"\t12 Dock St.", "Lee"},
         Message("the Customer/Invoice To Address 1 box \"12 Dock\\x81 St.\" and the Rep Information Contact box "
                 "\"Lee\\x7f\"")},
        // The message quotes a text by its first 60 characters, the one it left out among them, and "..." for
        // the rest.
        {"notes of 60 characters, quoted whole",
         {{"frmShipping", "txtNotes", "Ask\uFFFE" + std::string(56, 'x')}},
         {"Notes:", "Ask" + std::string(56, 'x')},
         Message("the Notes box \"Ask<U+FFFE>" + std::string(56, 'x') + "\"")},
        {"notes of 61 characters, cut after the 60th",
         {{"frmShipping", "txtNotes", "Ask\uFFFE" + std::string(56, 'x') + "y"}},
         {"Notes:", "Ask" + std::string(56, 'x') + "y"},
         Message("the Notes box \"Ask<U+FFFE>" + std::string(56, 'x') + "...\"")},
        {"the noncharacters a document holds",
         {{"frmShipping", "txtProject", "Room \uFDD0\U0001FFFE 12"}},
         {"Re:  Quotation for Project Room \uFDD0\U0001FFFE 12"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Typed& typed : c.typed)
            p.userAction([&] { SetControlText(p.form(typed.window), typed.box, typed.text); });
        // The whole letter of a line, its address block with it.
        p.userAction([&] { WriteQuoteLetter(p, CheckedSlot(p), [](WordSelection&, const ModelSlot&) {}); });
        const std::vector<std::string> all = texts();
        auto at = all.begin();
        for (const std::string& line : c.lines) {
            at = std::find(at, all.end(), line);
            ASSERT_NE(at, all.end()) << line;
        }
        EXPECT_EQ(t.takeMessages(), c.messages);
        EXPECT_EQ(t.desktop.opened.size(), 1u);
        for (const Typed& typed : c.typed)
            p.userAction([&] { SetControlText(p.form(typed.window), typed.box, ""); });
        t.desktop.opened.clear();
    }
}

TEST_F(QuoteLetterTest, PriceSummaryOfEachLayout) {
    struct Case {
        const char* name;
        std::string unitType;
        double list;
        Variant hardware, software, station;
        std::vector<std::string> fields; // qty, mult, freight, start-up, gross commission
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"one unit's net price, the quantity counted in the total",
         "DF",
         10000,
         {},
         {},
         {},
         {"2", ".5", "1,250", "", "300"},
         {"Total Net Price FOB Factory" + Blanks(5) + "\t$5,300", "Quantity of Units" + Blanks(27) + "\t2",
          "Freight Allowance" + Blanks(25) + "\t$1,250", "Factory Authorized Start-up" + Blanks(12) + "\t$",
          "Total Quotation" + Blanks(26) + "\t$11,550"}},
        // The per-system items count once, not per unit; a consult-factory one is left out.
        {"Vesk, with its per-system items",
         "Vesk",
         10000,
         100,
         -9,
         50,
         {"3", ".5", "", "500", ""},
         {"Total Net Price FOB Factory" + Blanks(5) + "$5,075", "Quantity of Units" + Blanks(16) + "\t3",
          "Freight Allowance" + Blanks(16) + "\t$", "Factory Authorized Start-up" + Blanks(6) + "\t$500",
          "Total Quotation" + Blanks(19) + "\t$15,575"}},
        // A unit the factory must price has no net price or total to quote.
        {"a consult-factory list price",
         "DF",
         -9,
         {},
         {},
         {},
         {"1", ".5", "100", "200", "300"},
         {"Total Net Price FOB Factory" + Blanks(5) + "\tC/F", "Quantity of Units" + Blanks(27) + "\t1",
          "Freight Allowance" + Blanks(25) + "\t$100", "Factory Authorized Start-up" + Blanks(12) + "\t$200",
          "Total Quotation" + Blanks(26) + "\tC/F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.UnitType = c.unitType;
        quoteColumn(1, c.list);
        // The Vesk network hardware, network software and system remote station.
        p.ModelData[1][327] = c.hardware;
        p.ModelData[1][329] = c.software;
        p.ModelData[1][388] = c.station;
        priceFields(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        writeLetter();
        EXPECT_EQ(summary(), c.rows);
    }
}

TEST_F(QuoteLetterTest, NotesAreWrappedAtTheNinetiethCharacterOfEachLine) {
    std::string words;
    for (int i = 1; i <= 12; ++i)
        words += "abcdefgh" + std::to_string(i % 10) + " ";
    std::string e88;
    for (int i = 0; i < 88; ++i)
        e88 += "é";
    const struct {
        std::string notes;
        std::vector<std::string> lines;
    } cases[] = {
        {"AB\r\nCD", {"AB", "CD"}},
        {"AB\r\n", {"AB"}},
        {"AB\r\n\r\nCD", {"AB", "", "CD"}},
        // No blank to break at: an empty line at the 90th character, then the whole word.
        {std::string(100, 'x'), {"", std::string(100, 'x')}},
        // The 90th character is the blank after the ninth word: eight words end the first line.
        {words, {words.substr(0, 80), words.substr(80)}},
        // A word that ends at the 88th character ends the line at the 90th.
        {std::string(88, 'x') + " yz", {std::string(88, 'x') + " ", "yz"}},
        // Characters are counted, not their bytes.
        {e88 + " yz", {e88 + " ", "yz"}},
        {"short\r\n" + std::string(95, 'y'), {"short", "", std::string(95, 'y')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        setText("frmShipping", "txtNotes", c.notes);
        writeLetter();
        std::vector<std::string> lines = From(texts(), "Notes:");
        const auto total = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& s) { return s.starts_with("Total Net Price"); });
        ASSERT_NE(total, lines.end());
        // Between the heading and the summary's empty line.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, total - 1), c.lines);
    }

    setText("frmShipping", "txtNotes", "");
    writeLetter();
    const std::vector<std::string> all = texts();
    EXPECT_EQ(std::find(all.begin(), all.end(), "Notes:"), all.end());
}

TEST_F(QuoteLetterTest, ImportantNotesAreTypedByTheirLineRules) {
    std::string longFile;
    std::string first100;
    for (int i = 1; i <= 150; ++i) {
        longFile += "L" + std::to_string(i) + "\r\n";
        if (i <= 100) first100 += "L" + std::to_string(i);
    }
    const struct {
        const char* name;
        double canMult;
        std::optional<std::string> file;
        std::vector<std::string> tail;
    } cases[] = {
        {"lines run together, an empty line breaks them, the end line stops the reading",
         1,
         "A\r\nB\r\n\r\nC\r\nEND OF TEXT\r\nD\r\n",
         {"Important Notes:", "", US, "", "AB", "", "C"}},
        {"at most 100 lines", 1.25, longFile, {"Important Notes:", "", Canadian, "", first100}},
        {"a file the older program wrote",
         0.999,
         "caf\xE9 au lait\nEND OF TEXT",
         {"Important Notes:", "", Canadian, "", "café au lait"}},
        {"a file that ends without its end line", 1, "A\r\nB", {"Important Notes:", "", US, "", "AB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.CanMult = c.canMult;
        WriteBytes(p.dataFolder() / "TOLVERN-QN-OP.TXT", *c.file);
        writeLetter();
        EXPECT_EQ(From(texts(), "Important Notes:"), c.tail);
        EXPECT_TRUE(t.takeMessages().empty());
    }
}

TEST_F(QuoteLetterTest, WithoutItsImportantNotesTheLetterIsStillMadeAndSaysSo) {
    const fs::path notes = p.dataFolder() / "TOLVERN-QN-OP.TXT";
    fs::remove(notes);
    writeLetter();
    EXPECT_EQ(From(texts(), "Important Notes:"), (std::vector<std::string>{"Important Notes:", "", US, "", ""}));
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"The important notes file " + notes.string() +
                                                         " could not be read: No such file or directory. The "
                                                         "letter was made without the important notes."});
    EXPECT_EQ(t.desktop.opened.size(), 1u);
}

TEST_F(QuoteLetterTest, OnlyTheWordVersionsTheLettersKnowAreAccepted) {
    const struct {
        const char* version;
        bool accepted;
    } cases[] = {{"8.0", true},  {"8.0b", true},   {"9.0", true},  {"10.0", true},  {"11.0", true},
                 {"12.0", true}, {"14.0", true},   {"15.0", true}, {"13.0", false}, {"16.0", false},
                 {"15", false},  {"15.0 ", false}, {"", false}};
    std::size_t started = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        wordVersion = c.version;
        bool answer = false;
        p.userAction([&] { answer = StartQuoteLetter(p, CheckedSlot(p)).has_value(); });
        EXPECT_EQ(answer, c.accepted);
        // Each letter starts a word processor of its own, and every one stays.
        ASSERT_EQ(p.WordApps.size(), ++started);
        const WordApplication& word = *p.WordApps.back();
        EXPECT_TRUE(word.Visible());
        EXPECT_EQ(const_cast<WordApplication&>(word).Documents().Count(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_TRUE(t.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(t.messages.shown.size(), 1u);
        const Message& m = t.messages.shown[0].message;
        EXPECT_EQ(m.text, std::string("Unsupported Version of Word. Version is: ") + c.version);
        EXPECT_EQ(m.title, "Install New Version");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
        EXPECT_EQ(m.buttons, MsgButtons::OK);
        t.messages.shown.clear();
    }
    EXPECT_TRUE(t.desktop.opened.empty());
}

TEST_F(QuoteLetterTest, TheQuotedColumnIsTheCheckedOne) {
    quoteColumn(4, 2000);
    p.userAction([&] { EXPECT_EQ(StartQuoteLetter(p, CheckedSlot(p))->slot, 4); });
}

// A failure while typing still hands the user what was typed, and the user is told the cause once.
TEST_F(QuoteLetterTest, AFailureWhileTypingShowsWhatWasTypedAndOneMessage) {
    writeLetter([](WordSelection& s) {
        s.TypeText("BODY");
        s.Font().setSize(0);
    });
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The action could not be completed: The font size is out of range."});
    const std::vector<std::string> typed = texts();
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.back(), "BODY");
}

} // namespace
} // namespace tolvern::test
