#include "platform/WordApplication.h"

#include "support/TestProgram.h"
#include "support/WordReader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>

namespace tolvern {
namespace {

namespace fs = std::filesystem;
using test::Part;
using test::PartNames;
using test::ReadParagraphs;

// A word processor over a temporary folder, with a desktop that records what it was asked to open.
struct WordFixture : ::testing::Test {
    test::TempFolder folder;
    RecordingDesktop desktop;
    WordApplication word{desktop, folder.path()};

    // Starts a letter's document as the letters do: visible, a new document, no paragraph spacing.
    WordSelection& start() {
        word.Options().setOvertype(false);
        word.setVisible(true);
        word.Activate();
        word.Documents().Add(1, true).Activate();
        WordSelection& selection = word.Selection();
        selection.ParagraphFormat().setSpaceBefore(0);
        selection.ParagraphFormat().setSpaceAfter(0);
        return selection;
    }
    // Then the head of a letter: two empty lines, the date and its blanks in the default font, the version at
    // 8 points; the date line ends at 10 points.
    WordSelection& typeHead() {
        WordSelection& s = start();
        s.TypeParagraph();
        s.TypeParagraph();
        s.TypeText("12/17/2026" + std::string(90, ' '));
        s.Font().setSize(8);
        s.TypeText("V2.0");
        s.Font().setSize(10);
        s.TypeParagraph();
        return s;
    }
    // Shows the documents and reads back the paragraphs of the one written last.
    std::vector<WordParagraph> shown() {
        word.ShowDocuments();
        EXPECT_FALSE(desktop.opened.empty());
        return desktop.opened.empty() ? std::vector<WordParagraph>{}
                                      : ReadParagraphs(Part(desktop.opened.back(), "word/document.xml"));
    }
};

struct Expected {
    std::vector<std::pair<std::string, WordCharacterFormat>> runs;
    float spaceBefore, spaceAfter;
    WordCharacterFormat mark;
};

void ExpectParagraphs(const std::vector<WordParagraph>& read, const std::vector<Expected>& expected) {
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t p = 0; p < read.size(); ++p) {
        SCOPED_TRACE("paragraph " + std::to_string(p));
        ASSERT_EQ(read[p].runs.size(), expected[p].runs.size());
        for (std::size_t r = 0; r < read[p].runs.size(); ++r) {
            EXPECT_EQ(read[p].runs[r].text, expected[p].runs[r].first);
            EXPECT_EQ(read[p].runs[r].format, expected[p].runs[r].second);
        }
        EXPECT_EQ(read[p].spaceBefore, expected[p].spaceBefore);
        EXPECT_EQ(read[p].spaceAfter, expected[p].spaceAfter);
        EXPECT_EQ(read[p].markFormat, expected[p].mark);
    }
}

TEST_F(WordFixture, ALetterHeadReadsBackWithItsFontsSizesAndSpacing) {
    WordSelection& s = typeHead();
    s.Font().setName("Arial");
    s.TypeText("To: ");
    s.TypeText("\tPat Quill");
    s.ParagraphFormat().setSpaceAfter(6); // the paragraph at the insertion point takes it, and those after it
    s.TypeParagraph();
    s.ParagraphFormat().setSpaceBefore(1.5);
    s.TypeText("Dear Pat,");

    const WordCharacterFormat roman12{"Times New Roman", 12}, roman8{"Times New Roman", 8},
        roman10{"Times New Roman", 10}, arial10{"Arial", 10};
    ExpectParagraphs(shown(), {
                                  {{}, 0, 0, roman12},
                                  {{}, 0, 0, roman12},
                                  {{{"12/17/2026" + std::string(90, ' '), roman12}, {"V2.0", roman8}}, 0, 0, roman10},
                                  {{{"To: \tPat Quill", arial10}}, 0, 6, arial10},
                                  {{{"Dear Pat,", arial10}}, 1.5, 6, arial10},
                              });
}

TEST_F(WordFixture, TextSurvivesAsTypedAndLineEndsEndParagraphsAsWordTakesThem) {
    WordSelection& s = start();
    s.TypeText("R&D <Ltd> \"Quill\" & Sons 'café' Zürich\t§ 5 – ok");
    s.TypeText("\r\nAB\rCD\nEF\r\n");
    s.TypeText("line\vbreak\x01 and a broken \xC3 byte");
    s.ParagraphFormat().setAlignment(1);

    const std::vector<WordParagraph> read = shown();
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[0].text(), "R&D <Ltd> \"Quill\" & Sons 'café' Zürich\t§ 5 – ok");
    EXPECT_EQ(read[1].text(), "AB");
    EXPECT_EQ(read[2].text(), "CD");
    EXPECT_EQ(read[3].text(), "EF");
    EXPECT_EQ(read[4].text(), "line\vbreak and a broken \xEF\xBF\xBD byte");
    EXPECT_EQ(read[4].alignment, 1);
    EXPECT_EQ(read[3].alignment, 0);
}

TEST_F(WordFixture, ThePackageHoldsEveryPartItsRelationshipsName) {
    start().TypeText("Hello");
    word.ShowDocuments();
    ASSERT_EQ(desktop.opened.size(), 1u);
    const fs::path file = desktop.opened[0];
    const std::vector<std::string> names = PartNames(file);
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels", "word/document.xml",
                             "word/styles.xml", "word/settings.xml"})
        EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part;

    // Every relationship points to a part that is there, and every part but the relationships has a type.
    const auto targets = [&](const std::string& rels, const std::string& base) {
        const std::string xml = Part(file, rels);
        for (std::size_t at = xml.find("Target=\""); at != std::string::npos; at = xml.find("Target=\"", at + 1)) {
            const std::string target = base + xml.substr(at + 8, xml.find('"', at + 8) - at - 8);
            EXPECT_NE(std::find(names.begin(), names.end(), target), names.end()) << target;
        }
    };
    targets("_rels/.rels", "");
    targets("word/_rels/document.xml.rels", "word/");
    const std::string types = Part(file, "[Content_Types].xml");
    for (const char* part : {"/word/document.xml", "/word/styles.xml", "/word/settings.xml"})
        EXPECT_NE(types.find(std::string("PartName=\"") + part + "\""), std::string::npos) << part;
    EXPECT_NE(types.find("wordprocessingml.document.main+xml"), std::string::npos);
}

TEST_F(WordFixture, EveryPartIsWellFormedXml) {
    if (std::system("xmllint --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "xmllint is not installed";
    start().TypeText("R&D <Ltd> \"Quill\"\tcafé");
    word.Selection().Font().setName("A \"quoted\" & <odd> font");
    word.Selection().TypeText("x");
    word.ShowDocuments();
    ASSERT_EQ(desktop.opened.size(), 1u);
    for (const std::string& name : PartNames(desktop.opened[0])) {
        const fs::path copy = folder.path() / "part.xml";
        test::WriteBytes(copy, Part(desktop.opened[0], name));
        EXPECT_EQ(std::system(("xmllint --noout '" + copy.string() + "'").c_str()), 0) << name;
    }
    EXPECT_EQ(ReadParagraphs(Part(desktop.opened[0], "word/document.xml"))[0].runs[1].format.fontName,
              "A \"quoted\" & <odd> font");
}

TEST_F(WordFixture, EachDocumentGoesToANewFileAndIsOpenedOnce) {
    test::WriteBytes(folder.path() / "Tolvern Quote 0001.docx", "a letter the user kept");
    start().TypeText("first");
    word.ShowDocuments();
    word.ShowDocuments(); // already shown: not written or opened again
    WordApplication second(desktop, folder.path());
    second.setVisible(true);
    second.Documents().Add();
    second.Selection().TypeText("second");
    second.ShowDocuments();

    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_EQ(fs::path(desktop.opened[0]).filename(), "Tolvern Quote 0002.docx");
    EXPECT_EQ(fs::path(desktop.opened[1]).filename(), "Tolvern Quote 0003.docx");
    EXPECT_EQ(second.Documents().Count(), 1);
    EXPECT_EQ(test::Bytes(folder.path() / "Tolvern Quote 0001.docx"), "a letter the user kept");
    EXPECT_EQ(ReadParagraphs(Part(desktop.opened[1], "word/document.xml"))[0].text(), "second");
}

TEST_F(WordFixture, AnInvisibleApplicationShowsNothing) {
    word.Documents().Add();
    word.Selection().TypeText("hidden");
    word.ShowDocuments();
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(WordFixture, RefusedCallsAndFailedWritesSayWhy) {
    EXPECT_THROW(word.Selection(), WordError); // no document yet
    WordSelection& s = start();
    EXPECT_THROW(s.Font().setSize(0), WordError);
    EXPECT_THROW(s.ParagraphFormat().setSpaceAfter(-1), WordError);
    EXPECT_THROW(s.ParagraphFormat().setAlignment(4), WordError);
    // The document goes on as it was: what is typed next takes the font and spacing in force before them.
    s.TypeText("after");
    ExpectParagraphs(shown(), {{{{"after", WordDefaultFormat}}, 0, 0, WordDefaultFormat}});

    const fs::path notAFolder = folder.path() / "plain file";
    test::WriteBytes(notAFolder, "x");
    WordApplication misplaced(desktop, notAFolder);
    misplaced.setVisible(true);
    misplaced.Documents().Add();
    try {
        misplaced.ShowDocuments();
        FAIL() << "no error";
    } catch (const WordError& e) {
        EXPECT_EQ(std::string(e.what()), "The letter cannot be written to " +
                                             (notAFolder / "Tolvern Quote 0001.docx").string() + ": Not a directory");
    }
    EXPECT_EQ(desktop.opened.size(), 1u); // the first application's document alone
}

// The four settings that name the user's temporary folder, as the test found them and put back after it.
class TemporarySettings {
public:
    static constexpr const char* Names[] = {"TMPDIR", "TMP", "TEMP", "TEMPDIR"};
    TemporarySettings() {
        for (const char* name : Names)
            if (const char* value = std::getenv(name)) kept_.emplace(name, value);
    }
    ~TemporarySettings() {
        for (const char* name : Names)
            if (const auto found = kept_.find(name); found != kept_.end())
                setenv(name, found->second.c_str(), 1);
            else
                unsetenv(name);
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

private:
    std::map<std::string, std::string> kept_;
};

// A letter over the user's temporary folder goes to the first of TMPDIR, TMP, TEMP and TEMPDIR that is set
// and not empty, else to /tmp; one that names no folder is named in the message with the setting it came
// from and the cause: a folder that is not there, or a file where the folder should be.
TEST_F(WordFixture, TheTemporaryFolderIsTheFirstSettingThatNamesOne) {
    // Each setting's value: unset (nullptr), set empty (""), or a folder, a missing one or a plain file.
    struct Case {
        std::array<const char*, 4> values;
        const char* written; // the folder the letter lands in, or nullptr
        std::string said;    // the message, after the folder's path, when none
    };
    const Case cases[] = {
        {{"gone"}, nullptr, " (named by TMPDIR) cannot be found: No such file or directory"},
        {{"file"}, nullptr, " (named by TMPDIR) cannot be found: Not a directory"},
        {{"", "folder"}, "folder", ""},
        {{"", "", "gone", "folder"}, nullptr, " (named by TEMP) cannot be found: No such file or directory"},
        {{"", "", "", "folder"}, "folder", ""},
        {{"", "", "", ""}, "/tmp", ""},
    };
    test::WriteBytes(folder.path() / "file", "x");
    fs::create_directory(folder.path() / "folder");
    const TemporarySettings kept;
    for (const Case& c : cases) {
        std::string named;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            if (c.values[i] == nullptr) {
                unsetenv(TemporarySettings::Names[i]);
                continue;
            }
            const std::string value = *c.values[i] == '\0' ? "" : (folder.path() / c.values[i]).string();
            setenv(TemporarySettings::Names[i], value.c_str(), 1);
            if (named.empty() && !value.empty()) named = value;
        }
        const std::string setting = named.empty() ? "all empty" : named;
        desktop.opened.clear();
        WordApplication word(desktop, {});
        word.setVisible(true);
        word.Documents().Add();
        std::string said;
        try {
            word.ShowDocuments();
        } catch (const WordError& e) {
            said = e.what();
        }
        if (c.written == nullptr) {
            EXPECT_EQ(said, "The temporary folder " + named + c.said) << setting;
            EXPECT_TRUE(desktop.opened.empty()) << setting;
            continue;
        }
        EXPECT_EQ(said, "") << setting;
        ASSERT_EQ(desktop.opened.size(), 1u) << setting;
        const fs::path letter = desktop.opened.front();
        EXPECT_EQ(letter.parent_path(), *c.written == '/' ? fs::path(c.written) : folder.path() / c.written) << setting;
        if (*c.written == '/') fs::remove(letter);
    }
}

// A letter-like document opens in a real word processor: LibreOffice converts it to a PDF with its text.
TEST_F(WordFixture, LibreOfficeOpensTheLetter) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
    WordSelection& s = typeHead();
    s.TypeParagraph();
    s.TypeText("To: \tPat Quill");
    s.TypeParagraph();
    s.TypeText("\tR&D <Ltd> café");
    s.TypeParagraph();
    s.TypeParagraph();
    s.TypeText("Total Quotation" + std::string(26, ' ') + "\t$12,500");
    word.ShowDocuments();
    ASSERT_EQ(desktop.opened.size(), 1u);

    const fs::path out = folder.path() / "out";
    const std::string home = (folder.path() / "home").string();
    const std::string command = "HOME='" + home + "' soffice -env:UserInstallation=file://" + home +
                                " --headless --convert-to pdf --outdir '" + out.string() + "' '" + desktop.opened[0] +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path pdf = out / "Tolvern Quote 0001.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + (out / "text").string() + "'").c_str()), 0);
    const std::string text = test::Bytes(out / "text");
    for (const char* shown : {"12/17/2026", "V2.0", "Pat Quill", "R&D <Ltd> café", "Total Quotation", "$12,500"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
}

} // namespace
} // namespace tolvern
