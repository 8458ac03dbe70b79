#include "platform/WordApplication.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <map>

namespace tolvern {
namespace {

namespace fs = std::filesystem;

// One entry of a zip file, read with libzip; fails the test when the entry is missing.
std::string Part(const fs::path& file, const std::string& name) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        ADD_FAILURE() << file << " is no zip file";
        return {};
    }
    std::string bytes;
    zip_stat_t stat;
    if (zip_stat(archive, name.c_str(), 0, &stat) == 0) {
        zip_file_t* entry = zip_fopen(archive, name.c_str(), 0);
        bytes.resize(stat.size);
        EXPECT_EQ(zip_fread(entry, bytes.data(), bytes.size()), static_cast<zip_int64_t>(bytes.size()));
        zip_fclose(entry);
    } else {
        ADD_FAILURE() << file << " has no part " << name;
    }
    zip_close(archive);
    return bytes;
}

std::vector<std::string> PartNames(const fs::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
        names.emplace_back(zip_get_name(archive, i, 0));
    if (archive) zip_close(archive);
    return names;
}

// A plain reading of WordprocessingML, element by element, for what a word processor would show: each
// paragraph's spacing, alignment and mark font, and its runs with their text, font and size.
struct XmlTag {
    std::string name;
    std::map<std::string, std::string> attributes;
    bool closing = false;
    bool empty = false;
};

std::string Decoded(std::string_view text) {
    static const std::map<std::string, std::string> entities{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text.find(';', i);
        if (text[i] == '&' && end != std::string_view::npos &&
            entities.contains(std::string(text.substr(i + 1, end - i - 1)))) {
            out += entities.at(std::string(text.substr(i + 1, end - i - 1)));
            i = end;
        } else {
            out += text[i];
        }
    }
    return out;
}

XmlTag ParseTag(std::string_view inside) {
    XmlTag tag;
    if (inside.starts_with("/")) {
        tag.closing = true;
        inside.remove_prefix(1);
    }
    if (inside.ends_with("/")) {
        tag.empty = true;
        inside.remove_suffix(1);
    }
    std::size_t i = inside.find_first_of(" \t\r\n");
    tag.name = std::string(inside.substr(0, i));
    while (i != std::string_view::npos && i < inside.size()) {
        const std::size_t nameStart = inside.find_first_not_of(" \t\r\n", i);
        if (nameStart == std::string_view::npos) break;
        const std::size_t equals = inside.find('=', nameStart);
        const char quote = inside[equals + 1];
        const std::size_t valueEnd = inside.find(quote, equals + 2);
        tag.attributes[std::string(inside.substr(nameStart, equals - nameStart))] =
            Decoded(inside.substr(equals + 2, valueEnd - equals - 2));
        i = valueEnd + 1;
    }
    return tag;
}

std::vector<WordParagraph> ReadParagraphs(const std::string& xml) {
    std::vector<WordParagraph> paragraphs;
    WordRun* run = nullptr;
    WordCharacterFormat* format = nullptr; // the run's, or the paragraph mark's inside the paragraph's properties
    bool inParagraphProperties = false, inText = false;
    for (std::size_t i = 0; i < xml.size();) {
        if (xml[i] != '<') {
            const std::size_t end = xml.find('<', i);
            if (inText && run) run->text += Decoded(std::string_view(xml).substr(i, end - i));
            i = end;
            continue;
        }
        const std::size_t end = xml.find('>', i);
        const XmlTag tag = ParseTag(std::string_view(xml).substr(i + 1, end - i - 1));
        i = end + 1;
        const auto attribute = [&](const char* name) {
            const auto found = tag.attributes.find(name);
            return found == tag.attributes.end() ? std::string() : found->second;
        };
        if (tag.name == "w:p" && !tag.closing)
            paragraphs.emplace_back();
        else if (tag.name == "w:pPr")
            inParagraphProperties = !tag.closing;
        else if (tag.name == "w:r")
            run = tag.closing ? nullptr : &paragraphs.back().runs.emplace_back();
        else if (tag.name == "w:rPr" && !tag.closing)
            format = run ? &run->format : &paragraphs.back().markFormat;
        else if (tag.name == "w:t")
            inText = !tag.closing && !tag.empty;
        else if (tag.name == "w:tab" && run)
            run->text += '\t';
        else if (tag.name == "w:br" && run)
            run->text += '\v';
        else if (tag.name == "w:rFonts")
            format->fontName = attribute("w:ascii");
        else if (tag.name == "w:sz")
            format->fontSize = std::stof(attribute("w:val")) / 2;
        else if (tag.name == "w:jc" && inParagraphProperties) {
            const std::vector<std::string> values{"left", "center", "right", "both"};
            paragraphs.back().alignment =
                static_cast<int>(std::find(values.begin(), values.end(), attribute("w:val")) - values.begin());
        } else if (tag.name == "w:spacing" && inParagraphProperties && !paragraphs.empty()) {
            paragraphs.back().spaceBefore = std::stof(attribute("w:before")) / 20;
            paragraphs.back().spaceAfter = std::stof(attribute("w:after")) / 20;
        }
    }
    return paragraphs;
}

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
    EXPECT_EQ(s.Font().Size(), 12);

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
    EXPECT_TRUE(desktop.opened.empty());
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
