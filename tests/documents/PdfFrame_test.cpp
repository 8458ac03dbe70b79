// The document frame: page bands with real page numbers, the chosen column, and the saving: into the
// program folder, else the user's documents folder, a failure named with its path and cause, and one
// message for the parts a document was made without.
#include "documents/PdfFrame.h"

#include "DocumentTest.h"
#include "platform/MessageQuoting.h"
#include "platform/Windows1252.h"
#include "program/UnitLine.h"
#include "shell/modCompact.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <jpeglib.h>
#include <sys/resource.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Points HOME at a folder of the test for as long as it lives.
class HomeFolder {
public:
    explicit HomeFolder(const fs::path& home) {
        if (const char* old = std::getenv("HOME")) old_ = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~HomeFolder() {
        if (old_)
            setenv("HOME", old_->c_str(), 1);
        else
            unsetenv("HOME");
    }

private:
    std::optional<std::string> old_;
};

// A grey JPEG picture of `width` x `height` pixels that states `dotsPerInch` (0: a ratio of its axes only).
std::string GreyPicture(int width, int height, int dotsPerInch) {
    jpeg_compress_struct out{};
    jpeg_error_mgr errors{};
    out.err = jpeg_std_error(&errors);
    jpeg_create_compress(&out);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&out, &bytes, &size);
    out.image_width = static_cast<JDIMENSION>(width);
    out.image_height = static_cast<JDIMENSION>(height);
    out.input_components = 1;
    out.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&out);
    out.density_unit = dotsPerInch > 0 ? 1 : 0;
    out.X_density = out.Y_density = static_cast<UINT16>(dotsPerInch > 0 ? dotsPerInch : 1);
    jpeg_start_compress(&out, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width), 128);
    while (out.next_scanline < out.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&out, rows, 1);
    }
    jpeg_finish_compress(&out);
    jpeg_destroy_compress(&out);
    std::string picture(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return picture;
}

// The size in points at which the document's pictures are drawn, one per page: "width x height".
Strings PictureSizes(const fs::path& pdf) {
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    std::istringstream list(test::Output("pdfimages -list " + test::Quoted(pdf)));
    std::string line;
    std::getline(list, line);
    std::getline(list, line);
    Strings sizes;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        const Strings row{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
        if (row.size() < 14) continue;
        const auto points = [&](int pixels, int ppi) {
            return std::to_string(std::lround(std::stod(row[pixels]) * 72 / std::stod(row[ppi])));
        };
        sizes.push_back(points(3, 12) + " x " + points(4, 13));
    }
    return sizes;
}

class PdfFrameTest : public test::DocumentTest {
protected:
    // A one-page document with a line of text, as any worksheet starts.
    static void draft(Document& d) {
        DrawPageBand(d, "Page 1");
        DrawText(d, "Base Unit", 10, 164, 140, 15);
    }
};

TEST_F(PdfFrameTest, EveryPageCarriesItsRealNumber) {
    draft(newDocument());
    for (int n = 2; n <= 4; ++n) {
        NewDocumentPage(*doc);
        EXPECT_EQ(doc->notesPageNumber, std::to_string(n + 1));
    }
    const auto words = save();
    for (int n = 1; n <= 4; ++n) {
        const Strings lines = Page(words, n);
        ASSERT_FALSE(lines.empty()) << n;
        EXPECT_EQ(lines.front(), "Version 14A Page " + std::to_string(n));
    }
    EXPECT_EQ(t.desktop.opened, Strings{pdf().string()});
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(PdfFrameTest, TheSelectedSlotIsTheCheckedColumn) {
    EXPECT_EQ(CheckedSlot(p), 0);
    form("frmMain").option("optSelect", 7).setValue(true);
    EXPECT_EQ(CheckedSlot(p), 7);
}

TEST_F(PdfFrameTest, AProgramFolderThatTakesNoFileSendsTheDocumentToTheDocumentsFolder) {
    // A program folder below a regular file: every write into it fails with "Not a directory".
    const fs::path blocker = t.folder.path() / "blocker";
    test::WriteBytes(blocker, "a file, not a folder");
    test::TempFolder home;
    fs::create_directory(home.path() / "Documents");
    HomeFolder homeFolder(home.path());
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program unwritable(blocker / "Tolvern", messages, desktop);
    unwritable.VersionName = "Version 14A";

    Document d(unwritable);
    draft(d);
    SaveAndOpenPdf(d, WorksheetPdf);
    const fs::path moved = home.path() / "Documents" / "Tolvern" / WorksheetPdf;
    EXPECT_EQ(desktop.opened, Strings{moved.string()});
    const Strings lines = Page(test::Words(moved), 1);
    EXPECT_TRUE(Has(lines, "Base Unit"));
    // That program folder has no data folder either: the one message names the picture it went without.
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string header = (blocker / "Tolvern" / "data" / "Tolvern page header.jpg").string();
    EXPECT_EQ(messages.shown[0].message.text,
              "The document was made without the page header picture.\r\n\r\nThe picture \"" + header +
                  "\" could not be read: Not a directory.");
}

TEST_F(PdfFrameTest, AFailedWriteNamesThePathAndTheCauseAndOpensNothing) {
    // The worksheet's name taken by a folder in the program folder.
    fs::create_directory(pdf());
    draft(newDocument());
    SaveAndOpenPdf(*doc, WorksheetPdf);
    EXPECT_EQ(t.takeMessages(),
              Strings{"The PDF file \"" + pdf().string() + "\" could not be written: Is a directory."});
    EXPECT_TRUE(t.desktop.opened.empty());
}

TEST_F(PdfFrameTest, ADocumentsFolderThatCannotBeMadeIsNamedWithItsCause) {
    const fs::path blocker = t.folder.path() / "blocker";
    test::WriteBytes(blocker, "x");
    test::TempFolder home;
    fs::create_directory(home.path() / "Documents");
    test::WriteBytes(home.path() / "Documents" / "Tolvern", "a file where the folder would go");
    HomeFolder homeFolder(home.path());
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program unwritable(blocker / "Tolvern", messages, desktop);

    Document d(unwritable);
    draft(d);
    SaveAndOpenPdf(d, WorksheetPdf);
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string text = messages.shown[0].message.text;
    EXPECT_EQ(text.rfind("The PDF file \"" + (home.path() / "Documents" / "Tolvern" / WorksheetPdf).string() +
                             "\" could not be written: ",
                         0),
              0u)
        << text;
    EXPECT_TRUE(desktop.opened.empty());
}

// A header picture that is missing, is no JPEG or is cut short is left out of every page, and one message
// names it with the cause; the document is made and opened.
TEST_F(PdfFrameTest, APictureThatCannotBeReadIsLeftOutOnEveryPageWithOneMessage) {
    const fs::path picture = p.dataFolder() / "Tolvern page header.jpg";
    const std::string whole = test::Bytes(picture);
    struct Case {
        std::string bytes; // none: no file
        const char* cause;
    };
    for (const Case& c : {Case{"", "No such file or directory"}, Case{"GIF89a", "it is not a JPEG picture"},
                          Case{whole.substr(0, 3000), "it is damaged (Premature end of JPEG file)"}}) {
        SCOPED_TRACE(c.cause);
        fs::remove(picture);
        if (!c.bytes.empty()) test::WriteBytes(picture, c.bytes);
        draft(newDocument());
        NewDocumentPage(*doc);
        const auto words = save();
        EXPECT_TRUE(Has(Page(words, 2), "Version 14A Page 2"));
        EXPECT_EQ(t.takeMessages(),
                  Strings{"The document was made without the page header picture.\r\n\r\nThe picture \"" +
                          picture.string() + "\" could not be read: " + c.cause + "."});
        EXPECT_EQ(t.desktop.opened.back(), pdf().string());
        EXPECT_EQ(test::Output("pdfimages -list " + test::Quoted(pdf())).find("jpeg"), std::string::npos);
    }
}

// A picture of more pixels than a header can show is left out with its size named, before it is decoded:
// one of 20000 x 20000 under a memory limit of 2.5 GB, as a small office computer has, is named and the
// document is made and opened.
TEST_F(PdfFrameTest, APictureOfMorePixelsThanAHeaderCanShowIsLeftOutAndNamed) {
    const fs::path picture = p.dataFolder() / "Tolvern page header.jpg";
    const std::string left = "The document was made without the page header picture.\r\n\r\nThe picture \"" +
                             picture.string() + "\" could not be read: it has ";
    const std::string more = " pixels, more than a page header can show (8,400,000 at most).";
    test::WriteBytes(picture, GreyPicture(20000, 20000, 300));
    const std::string shown = test::WhatAChildThrows([&] {
        const rlimit memory{2'500'000'000, 2'500'000'000};
        setrlimit(RLIMIT_AS, &memory);
        draft(newDocument());
        NewDocumentPage(*doc);
        static_cast<void>(save());
        doc.reset(); // as a print lets go of its document
        Strings said = t.takeMessages();
        said.push_back(t.desktop.opened.back());
        throw std::runtime_error(::testing::PrintToString(said));
    });
    EXPECT_EQ(shown, ::testing::PrintToString(Strings{left + "20000 x 20000" + more, pdf().string()}));
    // Just over the limit is refused, at it is taken.
    for (const auto& [height, said] :
         {std::pair{1401, Strings{left + "6000 x 1401" + more}}, std::pair{1400, Strings{}}}) {
        test::WriteBytes(picture, GreyPicture(6000, height, 1200));
        draft(newDocument());
        static_cast<void>(save());
        EXPECT_EQ(t.takeMessages(), said) << height;
    }
}

// A picture larger than its band, from y -20 down to the version name at y 40 across the content area, or
// stating a density that makes it so, is scaled down into the band, keeping its shape; a smaller one
// prints at its own size.
TEST_F(PdfFrameTest, AHeaderPictureIsScaledDownIntoItsBand) {
    const fs::path picture = p.dataFolder() / "Tolvern page header.jpg";
    struct Case {
        int width, height, dotsPerInch;
        const char* drawn; // in points
    };
    for (const Case& c :
         {Case{1512, 168, 216, "504 x 56"}, Case{1512, 168, 1, "504 x 56"}, Case{1512, 168, 0, "504 x 56"},
          Case{600, 600, 0, "60 x 60"}, Case{2100, 100, 72, "504 x 24"}, Case{300, 30, 72, "300 x 30"}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.dotsPerInch));
        test::WriteBytes(picture, GreyPicture(c.width, c.height, c.dotsPerInch));
        draft(newDocument());
        NewDocumentPage(*doc);
        static_cast<void>(save());
        EXPECT_TRUE(t.takeMessages().empty());
        EXPECT_EQ(PictureSizes(pdf()), (Strings{c.drawn, c.drawn}));
    }
}

// A picture of a shape so far from its band's that, fitted into the band keeping its shape, it would print
// thinner than the band's 1-point rule, is left out of every page and named with the size it would take; one
// that prints a point thin is placed.
TEST_F(PdfFrameTest, AHeaderPictureTooThinToSeeIsLeftOutAndNamed) {
    const fs::path picture = p.dataFolder() / "Tolvern page header.jpg";
    struct Case {
        int width, height, dotsPerInch;
        const char* printed; // the size it would take, in points; none when it is placed
    };
    for (const Case& c :
         {Case{128, 65500, 0, "0.12 by 60"}, Case{65500, 128, 0, "504 by 0.98"}, Case{1, 61, 72, "0.98 by 60"},
          Case{300, 1, 300, "72 by 0.24"}, Case{1, 60, 72, nullptr}, Case{504, 1, 72, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        test::WriteBytes(picture, GreyPicture(c.width, c.height, c.dotsPerInch));
        draft(newDocument());
        NewDocumentPage(*doc);
        static_cast<void>(save());
        const Strings said = t.takeMessages();
        EXPECT_EQ(t.desktop.opened.back(), pdf().string());
        if (!c.printed) {
            EXPECT_TRUE(said.empty()) << ::testing::PrintToString(said);
            EXPECT_EQ(PictureSizes(pdf()).size(), 2u);
            continue;
        }
        EXPECT_EQ(said, Strings{"The document was made without the page header picture.\r\n\r\nThe picture \"" +
                                picture.string() +
                                "\" is too thin to see: fitted into its band of 504 by 60 points, keeping its shape, "
                                "it would print " +
                                c.printed + " points."});
        EXPECT_TRUE(PictureSizes(pdf()).empty());
    }
}

TEST_F(PdfFrameTest, TheDocumentCarriesItsTitleCreatorAndCreationDate) {
    struct Case {
        std::string project, file, title;
    };
    for (const Case& c :
         std::vector<Case>{{"Harbor Foods Cold Storage", WorksheetPdf, "Worksheet for Harbor Foods Cold Storage"},
                           {"Café Łódź", SubmittalPdf, "Submittal for Café Łódź"},
                           {"", WorksheetPdf, "Worksheet"}}) {
        type("frmShipping", "txtProject", c.project);
        draft(newDocument());
        SaveAndOpenPdf(*doc, c.file);
        const std::string info = test::Output("pdfinfo " + test::Quoted(p.folder() / c.file));
        EXPECT_NE(info.find("Title:           " + c.title + "\n"), std::string::npos) << info;
        EXPECT_NE(info.find("Creator:         Tolvern\n"), std::string::npos) << info;
        EXPECT_NE(info.find("CreationDate:    "), std::string::npos) << info;
    }
}

// Unicode's noncharacters: U+FDD0 to U+FDEF, and the last two code points of each of the 17 planes.
std::vector<char32_t> Noncharacters() {
    std::vector<char32_t> all;
    for (char32_t c = 0xFDD0; c <= 0xFDEF; ++c)
        all.push_back(c);
    for (char32_t plane = 0; plane <= 0x10; ++plane)
        for (char32_t last : {0xFFFEu, 0xFFFFu})
            all.push_back(plane << 16 | last);
    return all;
}

// A project name holding a noncharacter, which a document's title cannot hold and no font draws: the line's
// worksheet and submittal are made and opened without it, in the title as on the page, and the message after
// names the Project Name box and the text, as a save names a box it cannot keep.
class NoncharacterTitleTest : public PdfFrameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoncharacterTitleTest, TheDocumentsAreMadeWithoutItAndTheBoxIsNamed) {
    const auto& lines = p.lines();
    const auto line =
        std::find_if(lines.begin(), lines.end(), [](const UnitLine& l) { return l.unitType == GetParam(); });
    ASSERT_NE(line, lines.end());
    const std::vector<char32_t> noncharacters = Noncharacters();
    ASSERT_EQ(noncharacters.size(), 66u);
    for (const char32_t c : noncharacters) {
        std::string project = "Harbor ";
        AppendUtf8(project, c);
        project += "Foods";
        type("frmShipping", "txtProject", project);
        for (const auto& [print, file, kind] : {std::tuple{line->printWorksheet, WorksheetPdf, "Worksheet"},
                                                std::tuple{line->printSubmittal, SubmittalPdf, "Submittal"}}) {
            SCOPED_TRACE(std::string(file) + " U+" + ::testing::PrintToString(static_cast<unsigned>(c)));
            print(1);
            const Strings messages = t.takeMessages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].starts_with(
                "The document was made without the characters of the Project Name box \"Harbor <" + CharacterCode(c) +
                ">Foods\" that a document's title cannot hold"))
                << messages[0];
            EXPECT_NE(messages[0].find("\r\n\r\nThey are left out of the document's title."), std::string::npos)
                << messages[0];
            const fs::path pdf = p.folder() / file;
            ASSERT_EQ(t.desktop.opened.back(), pdf.string());
            if (c == 0xFFFE || c == 0x10FFFF)
                fs::copy_file(pdf, "/tmp/nonchar-" + std::string(GetParam()) + "-" + std::to_string(c) + "-" + file,
                              fs::copy_options::overwrite_existing);
            const std::string info = test::Output("pdfinfo " + test::Quoted(pdf));
            EXPECT_NE(info.find(std::string("Title:           ") + kind + " for Harbor Foods\n"), std::string::npos)
                << info;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, NoncharacterTitleTest, ::testing::Values("DF", "ID", "AT", "Vesk"));

TEST_F(PdfFrameTest, TextsWithCharactersNoFontCanDrawAreNamedInOneMessageAfterTheDocumentIsMade) {
    Document& d = newDocument();
    draft(d);
    // Characters of a private-use plane, as a symbol font's text brings them: no installed face has them.
    DrawText(d, "Lobby \U000F0041 fan", 10, 200, 300, 15);
    DrawText(d, "Tag \U000F0042", 10, 220, 300, 15);
    const Strings lines = Page(save(), 1);
    EXPECT_TRUE(Has(lines, "Lobby fan"));
    EXPECT_TRUE(Has(lines, "Tag"));
    EXPECT_EQ(t.takeMessages(),
              Strings{"The document was made without the characters of \"Lobby \U000F0041 fan\" and "
                      "\"Tag \U000F0042\" that no installed font can draw.\r\n\r\nThey are left out of "
                      "the printed text."});
    EXPECT_EQ(t.desktop.opened, Strings{pdf().string()});
}

// A control character no box lets the user type, which an older selection file or the customer database can
// still bring (Windows-1252 reads bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D as such), prints as a blank and is
// named as a character no font draws, by its byte; one where the text wraps as well. A tab prints as the blank
// it stands for, and is no character left out.
TEST_F(PdfFrameTest, AControlCharacterPrintsAsABlankAndItsTextIsNamed) {
    const struct {
        std::string text;
        const char* printed; // what the page shows of it
        const char* named;   // in the message; nullptr: no message
        float width = 150;   // of the area it is drawn in
    } cases[] = {
        {"Cold\u0081Storage", "Cold Storage", "Cold\\x81Storage"},
        {"Dock \u009D7", "Dock 7", "Dock \\x9d7"},
        {"Yard\x7f", "Yard", "Yard\\x7f"},
        {"Bay\x1b 3", "Bay 3", "Bay\\x1b 3"},
        {"Storage\u0090Yard", "Storage", "Storage\\x90Yard", 50}, // wrapped where it stands
        {"Qty\tTag", "Qty Tag", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        Document& d = newDocument();
        draft(d);
        DrawText(d, c.text, 10, 200, c.width, 30);
        const Strings lines = Page(save(), 1);
        EXPECT_TRUE(Has(lines, c.printed)) << ::testing::PrintToString(lines);
        EXPECT_EQ(t.takeMessages(),
                  c.named == nullptr
                      ? Strings{}
                      : Strings{"The document was made without the characters of \"" + std::string(c.named) +
                                "\" that no installed font can draw.\r\n\r\nThey are left out "
                                "of the printed text."});
    }
}

// A selection file may hold a byte Windows-1252 leaves free, which reads as a control character no box lets the
// user type: the file (a job with its column chosen) opens as written and saves back so, and its worksheet
// names the text that prints the character as a blank.
TEST(ControlCharacterOfAFile, TheFileOpensAndItsWorksheetNamesTheText) {
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
        test::TestProgram t;
        const std::string file =
            test::Joined(test::Edited(test::Goldens[8].file, {{35, std::string("\"Riverbend") + byte + " Bakery\""}}));
        const std::string project = "Riverbend" + FromWindows1252(std::string(1, byte)) + " Bakery";
        EXPECT_EQ(test::Open(t, "COPY.TLV", file), Strings{});
        EXPECT_EQ(t.p().form("frmShipping").text("txtProject"), project);
        EXPECT_EQ(test::Saved(t), file);
        t.item("frmMain", "lblMenuPrwksht");
        const Strings shown = t.takeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("\"" + QuotedInFull(project) + "\""), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("that no installed font can draw"), std::string::npos) << shown[0];
    }
}

TEST_F(PdfFrameTest, AOneLineTextTooWideShrinksToALegibleSizeThenTakesASecondLine) {
    struct Case {
        std::size_t words; // "Harbor" repeated
        std::size_t lines; // the lines it prints on
        bool cut;          // whether its end is named as not printed
    };
    // At 6 points eight words fit the 170 points; 11,000 make a text of 76,999 bytes.
    for (const Case& c : std::vector<Case>{
             {3, 1, false}, {6, 1, false}, {12, 2, false}, {16, 2, false}, {17, 2, true}, {11000, 2, true}}) {
        std::string text;
        for (std::size_t i = 0; i < c.words; ++i)
            text += (i == 0 ? "" : " ") + std::string("Harbor");
        Document& d = newDocument();
        draft(d);
        DrawTextLine(d, text, 10, 300, 170, 15);
        NewDocumentPage(d); // the document goes on: no false "out of memory"
        const auto words = save();
        std::vector<test::Word> harbor;
        std::copy_if(words.begin(), words.end(), std::back_inserter(harbor),
                     [](const test::Word& w) { return w.text == "Harbor"; });
        ASSERT_FALSE(harbor.empty()) << c.words;
        std::set<int> tops;
        for (const test::Word& w : harbor) {
            tops.insert(static_cast<int>(w.yMin));
            EXPECT_GE(w.yMax - w.yMin, 6) << "no smaller than 6 points";
            EXPECT_LE(w.xMax, 54 + 10 + 170 + 0.01);
        }
        EXPECT_EQ(tops.size(), c.lines) << c.words;
        const Strings messages = t.takeMessages();
        if (c.cut) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], "The document was made without the end of \"" + text.substr(0, 60) +
                                       (text.size() > 60 ? "..." : "") +
                                       "\".\r\n\r\nA text of one line prints on at most two lines; shorten it "
                                       "to print it whole.");
        } else {
            EXPECT_EQ(harbor.size(), c.words);
            EXPECT_TRUE(messages.empty()) << c.words;
        }
        EXPECT_TRUE(Has(Page(words, 2), "Version 14A Page 2"));
    }
}

// A one-line text that holds a line break, however it is written, prints on its one line, the break a blank:
// nothing of it lands on the line below.
TEST_F(PdfFrameTest, AOneLineTextWithALineBreakPrintsOnItsOneLine) {
    for (const char* text : {"Erie\nWorks", "Erie\r\nWorks", "Erie\rWorks", "Erie\n\nWorks\n"}) {
        SCOPED_TRACE(text);
        Document& d = newDocument();
        draft(d);
        DrawTextLines(d, {text, "Below"}, 10, 300, 170);
        const auto words = save();
        std::map<std::string, int> tops;
        for (const test::Word& w : words)
            tops[w.text] = static_cast<int>(w.yMin);
        ASSERT_TRUE(tops.contains("Erie") && tops.contains("Works") && tops.contains("Below"));
        EXPECT_EQ(tops["Works"], tops["Erie"]);
        EXPECT_GT(tops["Below"], tops["Works"]);
        EXPECT_TRUE(t.takeMessages().empty());
    }
}

} // namespace
} // namespace tolvern
