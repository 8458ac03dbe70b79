#include "platform/PdfDocument.h"

#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <regex>
#include <sstream>
#include <string_view>
#include <tuple>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using namespace test;

class PdfDocumentTest : public ::testing::Test {
protected:
    // Every document a test writes is a sound PDF: its structure, its streams and its fonts.
    void TearDown() override {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().extension() != ".pdf" || !test::Bytes(entry.path()).starts_with("%PDF")) continue;
            const std::string check = Output("qpdf --check " + Quoted(entry.path()) + " 2>&1");
            EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << entry.path() << check;
        }
    }

    test::TempFolder folder;
    PdfDocument pdf;
    fs::path file = folder.path() / "out put.pdf";

    // Draws one text area on a new page of a fresh document and gives back the words written.
    std::vector<Word> Area(std::string_view text, float width, float height, PdfAlign align = PdfAlign::Left,
                           PdfFont font = PdfFont::Helvetica, float size = -1, std::string* rest = nullptr) {
        PdfDocument doc;
        const std::string notDrawn = doc.AddPage().AddTextArea(text, 100, 200, width, height, align, font, size);
        if (rest) *rest = notDrawn;
        doc.DrawToFile(file);
        return Words(file);
    }
    fs::path HeaderPicture() const { return test::BuiltProgramFolder() / "data" / "Tolvern page header.jpg"; }
};

TEST_F(PdfDocumentTest, PagesAreLetterSizeAndPositionsCountFromTheContentAreasTopLeft) {
    pdf.AddPage().AddTextArea("First", 0, 0, 200, 20);
    pdf.AddPage().AddTextArea("Second", 100, 300, 200, 20, PdfAlign::Left, PdfFont::HelveticaBold, 9);
    pdf.DrawToFile(file);
    EXPECT_EQ(pdf.PageCount(), 2);

    const std::string info = Output("pdfinfo " + Quoted(file));
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;

    const auto words = Words(file);
    const Word& first = Find(words, "First");
    EXPECT_EQ(first.page, 1);
    EXPECT_NEAR(first.xMin, 54, 0.5);
    // The letters (Helvetica's height: 0.718 of the size above the baseline, 0.207 below) stand in the middle
    // of the first line's pitch (1.2 sizes) from the area's top; a word's box reaches the font's descent
    // (0.212 of the size) below the baseline.
    auto middle = [](const Word& w, float size) { return w.yMax - 0.212 * size - (0.718 - 0.207) / 2 * size; };
    EXPECT_NEAR(middle(first, 12), 54 + 0.6 * 12, 0.3);
    EXPECT_NEAR(first.yMax - first.yMin, 12, 1.5);
    const Word& second = Find(words, "Second");
    EXPECT_EQ(second.page, 2);
    EXPECT_NEAR(second.xMin, 154, 0.5);
    EXPECT_NEAR(middle(second, 9), 354 + 0.6 * 9, 0.3);
    EXPECT_NEAR(second.yMax - second.yMin, 9, 1.5);
}

TEST_F(PdfDocumentTest, TextWrapsAtWordBoundariesAndKeepsItsLineBreaks) {
    const float alphaBeta = pdf.TextWidth("alpha beta");
    EXPECT_NEAR(alphaBeta, pdf.TextWidth("alpha") + pdf.TextWidth(" ") + pdf.TextWidth("beta"), 0.01);
    EXPECT_EQ(TextLines(Area("alpha beta beta alpha gamma", alphaBeta + 1, 200)),
              (std::vector<std::string>{"alpha beta", "beta alpha", "gamma"}));
    // Just too narrow for "alpha beta": "beta" goes down whole.
    EXPECT_EQ(TextLines(Area("alpha beta gamma", alphaBeta - 1, 200)),
              (std::vector<std::string>{"alpha", "beta", "gamma"}));

    const auto words = Area("one\r\ntwo\nthree\r\n\r\nfive", 300, 200);
    EXPECT_EQ(TextLines(words), (std::vector<std::string>{"one", "two", "three", "five"}));
    const double pitch = Find(words, "two").yMin - Find(words, "one").yMin;
    EXPECT_NEAR(pitch, 14.4, 0.2);
    EXPECT_NEAR(Find(words, "five").yMin - Find(words, "three").yMin, 2 * pitch, 0.2);
    EXPECT_FLOAT_EQ(pdf.TextHeight("one\r\ntwo\nthree\r\n\r\nfive", 300), 4 * 14.4f + 12);
    EXPECT_FLOAT_EQ(pdf.TextHeight("one\r\n", 300), 12); // a closing line break opens no line
    EXPECT_FLOAT_EQ(pdf.TextHeight("", 300), 0);
}

TEST_F(PdfDocumentTest, LeadingAndInnerBlanksStay) {
    const auto words = Area("ab\r\n  with BMS", 300, 100, PdfAlign::Left, PdfFont::Helvetica, 9);
    EXPECT_NEAR(Find(words, "with").xMin - Find(words, "ab").xMin, pdf.TextWidth("  ", PdfFont::Helvetica, 9), 0.3);
}

TEST_F(PdfDocumentTest, LinesAlignInTheirArea) {
    struct Case {
        PdfAlign align;
        double left; // of the word, on the page
    };
    const float w = pdf.TextWidth("Centred", PdfFont::HelveticaBold, 10);
    for (const Case& c : {Case{PdfAlign::Left, 154}, Case{PdfAlign::Center, 154 + (120 - w) / 2},
                          Case{PdfAlign::Right, 154 + 120 - w}}) {
        const Word word = Find(Area("Centred", 120, 20, c.align, PdfFont::HelveticaBold, 10), "Centred");
        EXPECT_NEAR(word.xMin, c.left, 0.5) << static_cast<int>(c.align);
        EXPECT_NEAR(word.xMax - word.xMin, w, 0.5);
    }
}

// A carriage return breaks a line as a line feed does, and takes no room at the end of a right-aligned line.
TEST_F(PdfDocumentTest, ACarriageReturnBreaksTheLineAndTakesNoRoom) {
    for (const char* text : {"Fan\rCoil", "Fan\r\nCoil", "Fan\nCoil", "Fan\r\rCoil"}) {
        const auto words = Area(text, 120, 100, PdfAlign::Right, PdfFont::Helvetica, 24);
        ASSERT_EQ(TextLines(words), (std::vector<std::string>{"Fan", "Coil"})) << text;
        for (const char* word : {"Fan", "Coil"})
            EXPECT_NEAR(Find(words, word).xMax, 54 + 100 + 120, 0.1) << text << ": " << word;
        const float lines = std::string_view(text).find("\r\r") == std::string_view::npos ? 2 : 3;
        EXPECT_FLOAT_EQ(pdf.TextHeight(text, 120, PdfFont::Helvetica, 24), (lines - 1) * 1.2f * 24 + 24) << text;
    }
}

// A letter with a combining mark that the face draws as one glyph ("i" and a diaeresis as "ï", which is
// wider than the "i" alone) takes the width of that glyph, so a right-aligned line still ends at the edge.
TEST_F(PdfDocumentTest, ALetterWithACombiningMarkTakesTheWidthItIsDrawnWith) {
    for (const char* text : {"nai\u0308ve", "Bogoti\u0301", "5\u00B1\u0301x"}) {
        for (PdfFont font : {PdfFont::Helvetica, PdfFont::HelveticaBold}) {
            const auto words = Area(text, 200, 40, PdfAlign::Right, font, 24);
            ASSERT_FALSE(words.empty()) << text;
            EXPECT_NEAR(words.back().xMax, 54 + 100 + 200, 0.1) << text << " in face " << static_cast<int>(font);
        }
    }
}

TEST_F(PdfDocumentTest, LinesBelowTheAreaAreNotDrawnAndComeBackToTheCaller) {
    const std::string five = "Rep:\r\n\r\n\r\nContact:\r\nProj Status:";
    std::string rest = "unset";
    // Five lines of 12 points need 69.6 points.
    EXPECT_EQ(TextLines(Area(five, 80, 70, PdfAlign::Left, PdfFont::Helvetica, -1, &rest)),
              (std::vector<std::string>{"Rep:", "Contact:", "Proj Status:"}));
    EXPECT_EQ(rest, "");
    EXPECT_EQ(TextLines(Area(five, 80, 69, PdfAlign::Left, PdfFont::Helvetica, -1, &rest)),
              (std::vector<std::string>{"Rep:", "Contact:"}));
    EXPECT_EQ(rest, "Proj Status:");
    EXPECT_FLOAT_EQ(pdf.TextHeight(five, 80), 69.6f);

    // An item row: one line of 9 points in 15; a wrapped line carries on from the word that did not fit.
    const std::string row = "Manual Potientiometer (Mounted in Sep 4x4 Junct Box, Not Wired)";
    ASSERT_LT(pdf.TextWidth("Manual Potientiometer (Mounted", PdfFont::Helvetica, 9), 140);
    ASSERT_GT(pdf.TextWidth("Manual Potientiometer (Mounted in", PdfFont::Helvetica, 9), 140);
    EXPECT_EQ(TextLines(Area(row, 140, 15, PdfAlign::Left, PdfFont::Helvetica, 9, &rest)),
              (std::vector<std::string>{"Manual Potientiometer (Mounted"}));
    EXPECT_EQ(rest, "in Sep 4x4 Junct Box, Not Wired)");
    // A text taller than its font still shows its first line: 40 points in 40.
    EXPECT_EQ(TextLines(Area("SUBMITTAL", 240, 40, PdfAlign::Left, PdfFont::HelveticaBoldOblique, 40, &rest)),
              (std::vector<std::string>{"SUBMITTAL"}));
    // Only blank lines left over: nothing was lost.
    Area("Notes: \r\n\r\n", 100, 15, PdfAlign::Left, PdfFont::Helvetica, -1, &rest);
    EXPECT_EQ(rest, "");
}

TEST_F(PdfDocumentTest, AWordWiderThanItsAreaIsBrokenNeverDropped) {
    const std::string word = "Supercalifragilisticexpialidocious";
    const auto words = Area("A " + word + " end", 40, 300);
    const auto lines = TextLines(words);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "A");
    EXPECT_EQ(lines.back(), "end");
    std::string joined;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_LE(pdf.TextWidth(lines[i]), 40.01f) << lines[i];
        joined += lines[i];
    }
    EXPECT_EQ(joined, word);
    // An area narrower than one letter still shows every letter.
    EXPECT_EQ(TextLines(Area("WM", 1, 100)), (std::vector<std::string>{"W", "M"}));
}

// Every character a user can type and the font has, read back as it was written.
class PdfEveryCharacterTest : public PdfDocumentTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PdfEveryCharacterTest, PrintsAsTyped) {
    PdfDocument doc;
    doc.AddPage().AddTextArea(GetParam(), 0, 0, 504, 20);
    doc.DrawToFile(file);
    EXPECT_EQ(TextLines(Words(file)), (std::vector<std::string>{GetParam()}));
    EXPECT_TRUE(doc.TextsLeftOut().empty());
}

INSTANTIATE_TEST_SUITE_P(HostileTexts, PdfEveryCharacterTest,
                         ::testing::Values("Café 5 € año – “Jalapeño” ½\"", "Ωμέγα Αθήνα", "Привет Москва",
                                           "Łódź Kraków Dvořák", "Ærøskøbing Þór ß", "x² ≤ 5 °F ± 1"));

TEST_F(PdfDocumentTest, ACharacterNoFontCanDrawIsLeftOutAndItsTextNamed) {
    struct Case {
        std::string text, printed;
    };
    // Characters of a private-use plane, as a symbol font's text brings them: no installed face has them.
    const std::vector<Case> cases = {{"Plant \U000F0041\U000F0042 North", "Plant North"},
                                     {"Fan \U000F0043 A", "Fan A"},
                                     {"Paint \U000F0044 blue and \U000F0045", "Paint blue and"}};
    PdfDocument doc;
    auto& page = doc.AddPage();
    float y = 0;
    for (const auto& c : cases) {
        page.AddTextArea(c.text, 0, y, 504, 20);
        page.AddTextArea(c.text, 0, y + 20, 504, 20); // the same text twice is named once
        y += 40;
    }
    page.AddTextArea("Whole", 0, y, 504, 20);
    doc.DrawToFile(file);
    std::vector<std::string> printed, named;
    for (const auto& c : cases) {
        printed.insert(printed.end(), {c.printed, c.printed});
        named.push_back(c.text);
    }
    printed.emplace_back("Whole");
    EXPECT_EQ(TextLines(Words(file)), printed);
    EXPECT_EQ(doc.TextsLeftOut(), named);
    // A long text is named by its first 60 characters.
    PdfDocument longer;
    const std::string text = std::string(70, 'a') + " \U000F0041";
    longer.AddPage().AddTextArea(text, 0, 0, 504, 100);
    EXPECT_EQ(longer.TextsLeftOut(), std::vector<std::string>{std::string(60, 'a') + "..."});
}

// The creation date states the desktop's time zone: "Z" in UTC, the offset east or west of it elsewhere.
TEST_F(PdfDocumentTest, TheCreationDateStatesTheTimeZone) {
    struct Zone {
        const char* tz; // as POSIX writes it: the hours to add to reach UTC
        const char* written;
    };
    const char* const before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    for (const Zone& z : {Zone{"UTC0", "Z"}, Zone{"IST-5:30", "+05'30"}, Zone{"NST+3:30", "-03'30"},
                          Zone{"CHA-13:45", "+13'45"}, Zone{"EST+5", "-05'00"}}) {
        setenv("TZ", z.tz, 1);
        tzset();
        PdfDocument doc;
        doc.AddPage();
        EXPECT_TRUE(doc.SetInformation("Worksheet", "Tolvern"));
        doc.DrawToFile(file);
        const std::string info = Output("pdfinfo -rawdates " + Quoted(file));
        std::smatch date;
        ASSERT_TRUE(std::regex_search(info, date, std::regex(R"(CreationDate:\s+(?:D:)?\d{14}(\S*))"))) << info;
        EXPECT_EQ(date.str(1).substr(0, std::string_view(z.written).size()), z.written) << z.tz << ": " << info;
    }
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A supplemental description as an item row draws it (9 points in a 140-point column): the Hebrew and the
// Arabic words stand right to left, so a reader takes each phrase back in the order it was typed.
TEST_F(PdfDocumentTest, HebrewAndArabicReadBackInTheOrderTyped) {
    PdfDocument doc;
    auto& page = doc.AddPage();
    page.AddTextArea("Hood שלום עולם", 0, 0, 140, 15, PdfAlign::Left, PdfFont::Helvetica, 9);
    page.AddTextArea("and مرحبا بالعالم", 0, 20, 140, 15, PdfAlign::Left, PdfFont::Helvetica, 9);
    doc.DrawToFile(file);
    EXPECT_TRUE(doc.TextsLeftOut().empty());
    const std::string text = PopplerText(file, true);
    for (const char* phrase : {"שלום עולם", "مرحبا بالعالم"})
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase << "\n" << text;
    // The first word typed stands at the right: right to left.
    const auto words = Words(file);
    const Word& first = Find(words, "Hood");
    EXPECT_NEAR(first.xMin, 54, 0.5);
    double shalom = 0, olam = 0;
    for (const Word& w : words) {
        if (w.text.find("ש") != std::string::npos) shalom = w.xMin; // the first letter of the first word
        if (w.text.find("ע") != std::string::npos) olam = w.xMin;   // and of the second
    }
    EXPECT_GT(shalom, olam);
}

// The non-blank lines of a reader's text, without their leading blanks.
std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        line.erase(0, line.find_first_not_of(" \f"));
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// Both readers copy a right-to-left text out as it was typed, wherever it stands and at every size the
// documents print: MuPDF takes the glyphs in the order they are written; poppler puts each word together from
// its letters, and a hair's gap between two of them would read as a word break.
TEST_F(PdfDocumentTest, RightToLeftWordsCopyOutWhole) {
    const std::vector<std::string> texts = {"שלום עולם", "مرحبا بالعالم"};
    PdfDocument doc;
    PdfPage* page = &doc.AddPage();
    float y = 0;
    std::vector<std::string> typed;
    for (float x : {0.0f, 10.0f, 37.3f, 265.0f})
        for (float size : {5.0f, 7.0f, 9.0f, 12.0f})
            for (const std::string& text : texts) {
                page->AddTextArea(text, x, y, 140, 15, PdfAlign::Left, PdfFont::Helvetica, size);
                typed.push_back(text);
                y += 15;
                if (y > 660) {
                    y = 0;
                    page = &doc.AddPage();
                }
            }
    doc.DrawToFile(file);
    EXPECT_TRUE(doc.TextsLeftOut().empty());
    EXPECT_EQ(Lines(MuPdfText(file)), typed);
    for (bool layout : {false, true})
        EXPECT_EQ(Lines(PopplerText(file, layout)), typed) << (layout ? "-layout" : "");
}

// Written from its right end, a right-to-left text stands on the page where it stood written from the left:
// each letter where the same letters stand laid out left to right (a left-to-right override keeps Hebrew's
// letters as they are), a right-to-left run wider than ten font sizes and the text after it too.
TEST_F(PdfDocumentTest, ARightToLeftTextStandsWhereItStoodWrittenFromTheLeft) {
    const struct {
        const char* rightToLeft;
        const char* leftToRight;
    } texts[] = {
        {"שלום עולם", "\u202Dםלוע םולש\u202C"},
        {"Hood שלום עולם", "Hood \u202Dםלוע םולש\u202C"},
        {"Hood אבגדהוזחטיכלמנסעפצקרשת, a", "Hood \u202Dתשרקצפעסנמלכיטחזוהדגבא\u202C, a"},
    };
    const auto characters = [&](bool rightToLeft) {
        PdfDocument doc;
        auto& page = doc.AddPage();
        float y = 0;
        for (const auto& t : texts)
            for (float size : {5.0f, 9.0f, 12.0f}) {
                page.AddTextArea(rightToLeft ? t.rightToLeft : t.leftToRight, 37.3f, y, 400, 15, PdfAlign::Left,
                                 PdfFont::Helvetica, size);
                y += 15;
            }
        doc.DrawToFile(file);
        std::vector<Placed> chars = MuPdfCharacters(file);
        std::erase_if(chars, [](const Placed& c) { return c.text == " "; }); // MuPDF makes up blanks from gaps
        std::sort(chars.begin(), chars.end(),
                  [](const Placed& a, const Placed& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
        return chars;
    };
    const std::vector<Placed> fromTheLeft = characters(false), read = characters(true);
    ASSERT_EQ(read.size(), fromTheLeft.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].text, fromTheLeft[i].text) << i;
        EXPECT_NEAR(read[i].x, fromTheLeft[i].x, 0.001) << read[i].text << " at " << read[i].y;
        EXPECT_EQ(read[i].y, fromTheLeft[i].y) << read[i].text;
    }
}

// A zero-width joiner and a right-to-left override are marks of the text, not letters: nothing of them shows.
TEST_F(PdfDocumentTest, FormatCharactersPrintNoMark) {
    const auto dark = [&](const std::string& text, const std::string& stem) {
        PdfDocument doc;
        doc.AddPage().AddTextArea(text, 0, 0, 300, 40, PdfAlign::Left, PdfFont::Helvetica, 30);
        const fs::path pdf = folder.path() / (stem + ".pdf");
        doc.DrawToFile(pdf);
        EXPECT_TRUE(doc.TextsLeftOut().empty()) << stem;
        EXPECT_EQ(TextLines(Words(pdf)), std::vector<std::string>{"Fan A"}) << stem;
        Output("pdftoppm -r 72 -gray -singlefile " + Quoted(pdf) + " " + Quoted(folder.path() / stem));
        const std::string pixels = test::Bytes(folder.path() / (stem + ".pgm"));
        return std::count_if(pixels.begin(), pixels.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    };
    const auto plain = dark("Fan A", "plain");
    const auto marked = dark("Fa\u200Dn A\u202E", "marked");
    EXPECT_GT(plain, 100);
    EXPECT_NEAR(static_cast<double>(marked), static_cast<double>(plain), 3) << "no box where the marks stand";
}

// A Chinese or a Korean text prints in a face that has it when one is installed; when none is, the text is
// named. (The set-up installs a Chinese face, and none with the Korean syllables: the Chinese face has three
// of them.)
TEST_F(PdfDocumentTest, ACJKTextPrintsWhenAFaceHasIt) {
    struct Case {
        const char* text;
        const char* charset; // of its characters, as fontconfig asks for them
    };
    for (const Case& c : {Case{"Plant 中文 North", "4e2d 6587"}, Case{"Plant 한국 North", "d55c ad6d"}}) {
        const bool installed = !Output(std::string("fc-list ':charset=") + c.charset + "' family").empty();
        PdfDocument doc;
        doc.AddPage().AddTextArea(c.text, 0, 0, 504, 20);
        doc.DrawToFile(file);
        if (installed) {
            EXPECT_NE(PopplerText(file, true).find(c.text), std::string::npos) << PopplerText(file, true);
            EXPECT_TRUE(doc.TextsLeftOut().empty()) << c.text;
            // The face is embedded beside Liberation Sans, a subset too.
            const std::string fonts = Output("pdffonts " + Quoted(file));
            EXPECT_TRUE(std::regex_search(fonts, std::regex("\\n[A-Z]{6}\\+(?!LiberationSans)\\S+ .* yes yes yes ")))
                << fonts;
        } else {
            EXPECT_NE(PopplerText(file, true).find("Plant North"), std::string::npos) << PopplerText(file, true);
            EXPECT_EQ(doc.TextsLeftOut(), std::vector<std::string>{c.text});
        }
    }
}

TEST_F(PdfDocumentTest, TheFontIsEmbeddedWithHelveticasWidths) {
    auto& page = pdf.AddPage();
    page.AddTextArea("Plain", 0, 0, 100, 20);
    page.AddTextArea("Bold", 0, 20, 100, 20, PdfAlign::Left, PdfFont::HelveticaBold);
    page.AddTextArea("Oblique", 0, 40, 100, 20, PdfAlign::Left, PdfFont::HelveticaBoldOblique);
    pdf.DrawToFile(file);
    const std::string fonts = Output("pdffonts " + Quoted(file) + " 2>&1");
    // Each face embedded as a subset of the glyphs the document draws (a name tagged ABCDEF+).
    for (const char* name : {"LiberationSans ", "LiberationSans-Bold ", "LiberationSans-BoldItalic "})
        EXPECT_TRUE(std::regex_search(fonts, std::regex(std::string("\\n[A-Z]{6}\\+") + name + " .* yes yes yes ")))
            << name << fonts;
    EXPECT_EQ(fonts.find("Helvetica"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "every font embedded: " << fonts;
    EXPECT_EQ(fonts.find("Warning"), std::string::npos) << "a readable map to the characters: " << fonts;
    EXPECT_EQ(TextLines(Words(file)), (std::vector<std::string>{"Plain", "Bold", "Oblique"}));
    // Helvetica's widths, as the layouts were made for: H e l v e t i c a at 12 points, 4,112 thousandths.
    EXPECT_FLOAT_EQ(pdf.TextWidth("Helvetica"), 49.344f);
    // Where Liberation Sans's widths are not Helvetica's, in each face: soft hyphen, macron, plus-minus, micro,
    // middle dot and division sign.
    struct Unlike {
        PdfFont font;
        float widths; // of the six, in thousandths of the size
    };
    for (const Unlike& u : {Unlike{PdfFont::Helvetica, 278 + 333 + 584 + 556 + 278 + 584},
                            Unlike{PdfFont::HelveticaBold, 278 + 333 + 584 + 611 + 278 + 584},
                            Unlike{PdfFont::HelveticaBoldOblique, 278 + 333 + 584 + 611 + 278 + 584}})
        EXPECT_FLOAT_EQ(pdf.TextWidth("\u00AD¯±µ·÷", u.font, 10), u.widths * 10 / 1000) << static_cast<int>(u.font);
    EXPECT_FLOAT_EQ(pdf.TextWidth("±µ·÷", PdfFont::HelveticaBold, 10), (584 + 611 + 278 + 584) * 10 / 1000.0f);
    EXPECT_FLOAT_EQ(pdf.TextWidth("é"), pdf.TextWidth("e"));
    // Where the text is drawn, the reader measures the same widths.
    const auto words = Words(file);
    const Word& plain = Find(words, "Plain");
    // (The file states each glyph's width in whole thousandths of an em, cut down from the face's own, and a
    // glyph is moved off that width by three thousandths or more: a reader can find a word up to two and a
    // half thousandths of the size short.)
    EXPECT_NEAR(plain.xMax - plain.xMin, pdf.TextWidth("Plain"), 0.03);
}

TEST_F(PdfDocumentTest, ATextExactlyAsWideAsItsAreaStaysOnOneLine) {
    for (const std::string text : {"Filter Section w/Perm Filters", "Base Unit", "Ωμέγα Łódź"}) {
        for (PdfFont font : {PdfFont::Helvetica, PdfFont::HelveticaBold}) {
            const float width = pdf.TextWidth(text, font, 9);
            std::string rest = "unset";
            EXPECT_EQ(TextLines(Area(text, width, 11, PdfAlign::Left, font, 9, &rest)), std::vector<std::string>{text})
                << text;
            EXPECT_EQ(rest, "");
            EXPECT_FLOAT_EQ(pdf.TextHeight(text, width, font, 9), 9);
        }
    }
}

TEST_F(PdfDocumentTest, ALineOfMoreThanTheLibrarysStringLimitIsDrawnWhole) {
    // 40,000 combining accents take no width: one line of 80,000 bytes, past what one PDF string may hold.
    std::string accents;
    for (int i = 0; i < 40000; ++i)
        accents += "\u0301";
    PdfDocument doc;
    doc.AddPage().AddTextArea("Start" + accents + " End", 0, 0, 504, 20);
    doc.AddPage().AddTextArea("Next page", 0, 0, 504, 20);
    doc.DrawToFile(file);
    const auto words = Words(file);
    EXPECT_EQ(Find(words, "End").page, 1);
    EXPECT_EQ(Find(words, "Next").page, 2);
}

TEST_F(PdfDocumentTest, LinesAndBoxesAreDrawnWhereAsked) {
    auto& page = pdf.AddPage();
    page.AddLine(0, 50, 504, 50);
    page.AddRectangle(0, 540, 504, 130);
    pdf.DrawToFile(file);
    const Rendered r = Render(file, folder.path() / "page");
    ASSERT_EQ(r.width, 612);
    ASSERT_EQ(r.height, 792);
    EXPECT_TRUE(r.dark(300, 104));  // the rule at 54 + 50
    EXPECT_FALSE(r.dark(300, 110)); // nothing below it
    EXPECT_TRUE(r.dark(54, 650));   // the box's left and right sides
    EXPECT_TRUE(r.dark(558, 650));
    EXPECT_TRUE(r.dark(300, 594)); // its top and bottom
    EXPECT_TRUE(r.dark(300, 724));
    EXPECT_FALSE(r.dark(300, 650)); // an outline only
}

TEST_F(PdfDocumentTest, APictureIsEmbeddedOnceAtItsOwnSize) {
    pdf.AddPage().AddImage(HeaderPicture(), 0, -20);
    pdf.AddPage().AddImage(HeaderPicture(), 0, -20, 50);
    pdf.DrawToFile(file);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::istringstream list(Output("pdfimages -list " + Quoted(file)));
    std::string line;
    std::getline(list, line);
    std::getline(list, line);
    std::vector<std::vector<std::string>> rows;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        rows.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][8], "jpeg");
    EXPECT_EQ(rows[0][10], rows[1][10]) << "one object for both pages";
    // The header picture states its resolution: at scale 100 it spans the content area's width.
    const double points = std::stod(rows[0][3]) * 72 / std::stod(rows[0][12]);
    EXPECT_NEAR(points, PdfPage::ContentWidth, 1);
    EXPECT_NEAR(std::stod(rows[1][12]), 2 * std::stod(rows[0][12]), 1); // half the size: twice the density
    // Its bottom stays above the page band's text at y 40.
    const double height = std::stod(rows[0][4]) * 72 / std::stod(rows[0][13]);
    EXPECT_LT(-20 + height, 40);
}

// A disk that fills while the document is written leaves the previous document whole and no part of the
// new one beside it.
TEST_F(PdfDocumentTest, AFullDiskLeavesThePreviousDocumentWhole) {
    test::WriteBytes(file, "the previous worksheet");
    pdf.AddPage().AddTextArea(std::string(2000, 'x'), 0, 0, 500, 700);
    try {
        test::FullDisk full;
        pdf.DrawToFile(file);
        ADD_FAILURE() << "the write did not fail";
    } catch (const PdfError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The PDF file \"" + file.string() + "\" could not be written: File too large.");
    }
    EXPECT_EQ(test::Bytes(file), "the previous worksheet");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A document saved onto a link replaces the file the link points to and keeps the link.
TEST_F(PdfDocumentTest, ADocumentSavedOntoALinkWritesTheFileItPointsTo) {
    const fs::path real = folder.path() / "kept.pdf";
    test::WriteBytes(real, "old");
    fs::create_symlink("kept.pdf", file);
    pdf.AddPage().AddTextArea("linked", 0, 0, 100, 20);
    pdf.DrawToFile(file);
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_TRUE(test::Bytes(real).starts_with("%PDF"));
}

TEST_F(PdfDocumentTest, FailuresNameThePathAndTheCause) {
    fs::create_directory(folder.path() / "a folder");
    test::WriteBytes(folder.path() / "not a picture.jpg", "GIF89a");
    pdf.AddPage().AddTextArea("x", 0, 0, 10, 20);
    struct Case {
        fs::path path;
        std::string cause;
    };
    for (const Case& c : {Case{folder.path() / "a folder", "Is a directory"},
                          Case{folder.path() / "missing" / "out.pdf", "No such file or directory"}}) {
        try {
            pdf.DrawToFile(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const PdfError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + c.path.string() + "\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
    }
    // A full disk: a file-size limit, on a child process so that it cannot outlast the save.
    const fs::path full = folder.path() / "full.pdf";
    const std::string why = test::WhatAChildThrows([&] {
        const test::FullDisk limit;
        pdf.DrawToFile(full);
    });
    EXPECT_NE(why.find("\"" + full.string() + "\""), std::string::npos) << why;
    EXPECT_NE(why.find("File too large"), std::string::npos) << why;
    EXPECT_FALSE(fs::exists(full));
    for (const Case& c : {Case{folder.path() / "no picture.jpg", "No such file or directory"},
                          Case{folder.path() / "not a picture.jpg", "not a JPEG"}}) {
        try {
            pdf.AddPage().AddImage(c.path, 0, 0);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const PdfError& e) {
            EXPECT_NE(std::string(e.what()).find("\"" + c.path.string() + "\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
    }
    // The document is still whole after the failures.
    pdf.DrawToFile(file);
    EXPECT_EQ(TextLines(Words(file)), (std::vector<std::string>{"x"}));
}

// The important-notes text as a worksheet's last page puts it together: lines joined as they stand, an empty
// line a paragraph break, up to "END OF TEXT".
TEST_F(PdfDocumentTest, TheSampleImportantNotesFitTheirPage) {
    const std::string bytes = test::Bytes(test::BuiltProgramFolder() / "data" / "TOLVERN-QN-OP.TXT");
    std::string text =
        "Important Notes:\r\n\r\nPrices are in U.S. dollars, F.O.B. Tolvern Engineering LLC Plant.\r\n\r\n";
    std::istringstream in(bytes);
    std::string line;
    int read = 0;
    bool ended = false;
    while (!ended && read < 100 && std::getline(in, line)) {
        ++read;
        ASSERT_TRUE(!line.empty() && line.back() == '\r') << "CR LF line ends";
        line.pop_back();
        if (line.empty())
            text += "\r\n\r\n";
        else if (line == "END OF TEXT")
            ended = true;
        else
            text += line;
    }
    EXPECT_TRUE(ended);
    EXPECT_LE(pdf.TextHeight(text, 475), 670);

    auto& page = pdf.AddPage();
    page.AddImage(HeaderPicture(), 0, -20);
    page.AddLine(0, 50, 504, 50);
    EXPECT_EQ(page.AddTextArea(text, 0, 80, 475, 670), "");
    pdf.DrawToFile(file);
    const std::string shown = Output("pdftotext -layout " + Quoted(file) + " -");
    EXPECT_NE(shown.find("Important Notes:"), std::string::npos);
    EXPECT_NE(shown.find("Warranty"), std::string::npos);
}

} // namespace
} // namespace tolvern
