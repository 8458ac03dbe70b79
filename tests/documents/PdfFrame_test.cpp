// The document frame: page bands with real page numbers, the chosen column, and the saving: into the
// program folder, else the user's documents folder, a failure named with its path and cause, and one
// message for the parts a document was made without.
#include "documents/PdfFrame.h"

#include "DocumentTest.h"

#include <cstdlib>
#include <optional>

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
    EXPECT_TRUE(GetSelectedSlot(p).isEmpty());
    form("frmMain").option("optSelect", 7).setValue(true);
    EXPECT_EQ(GetSelectedSlot(p), Variant(7));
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

TEST_F(PdfFrameTest, AMissingPictureLeavesItOutOnEveryPageWithOneMessage) {
    fs::remove(p.dataFolder() / "Tolvern page header.jpg");
    draft(newDocument());
    NewDocumentPage(*doc);
    const auto words = save();
    EXPECT_TRUE(Has(Page(words, 2), "Version 14A Page 2"));
    EXPECT_EQ(t.takeMessages().size(), 1u);
    EXPECT_EQ(t.desktop.opened, Strings{pdf().string()});
    EXPECT_EQ(test::Output("pdfimages -list " + test::Quoted(pdf())).find("jpeg"), std::string::npos);
}

} // namespace
} // namespace tolvern
