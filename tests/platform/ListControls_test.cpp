// The lists: entries, the chosen entry and its Click, the combo box's text and Change, and the drive,
// folder and file lists over a real folder.
#include "platform/Form.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

struct ListTest : ::testing::Test {
    Form form{"frmTest"};
    std::vector<std::string> heard;
    void record(Control& c) {
        c.Click += [this, &c] { heard.push_back(c.name() + " click"); };
        c.Change += [this, &c] { heard.push_back(c.name() + " change"); };
    }
};

TEST_F(ListTest, EntriesAreAddedAndInsertedKeepingTheChosenOne) {
    ListBox& lst = form.add<ListBox>("lstModels");
    lst.addItem("DF-10");
    lst.addItem("DF-30");
    lst.setListIndex(1);
    lst.addItem("DF-20", 1);
    EXPECT_EQ(lst.list(), (std::vector<std::string>{"DF-10", "DF-20", "DF-30"}));
    EXPECT_EQ(lst.listIndex(), 2);
    EXPECT_EQ(lst.text(), "DF-30");
    EXPECT_EQ(lst.listCount(), 3);
    EXPECT_EQ(lst.listItem(1), "DF-20");
    EXPECT_THROW(lst.listItem(3), std::out_of_range);
    EXPECT_THROW(lst.setListIndex(5), std::out_of_range);
    lst.clear();
    EXPECT_EQ(lst.listCount(), 0);
}

// A sorted list places each entry in alphabetical order, letter case aside, unless it is given a place.
TEST_F(ListTest, ASortedListKeepsItsEntriesInOrderWithoutRegardToCase) {
    struct Case {
        std::vector<std::string> added;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"Zephyr", "acme", "Birch", "Acme", "birch"}, {"acme", "Acme", "Birch", "birch", "Zephyr"}},
        {{"b", "", "a b", "ab", "A"}, {"", "A", "a b", "ab", "b"}},
        {{"Ölhaus", "Zeta", "10", "9"}, {"10", "9", "Zeta", "Ölhaus"}},
    };
    for (const Case& c : cases) {
        Form f{"frmTest"};
        ComboBox& cbo = f.add<ComboBox>("cboCustName");
        cbo.sorted = true;
        for (const std::string& item : c.added)
            cbo.addItem(item);
        EXPECT_EQ(cbo.list(), c.shown);
    }
    ListBox& lst = form.add<ListBox>("lstNames");
    lst.sorted = true;
    lst.addItem("Cedar");
    lst.addItem("Ash");
    lst.setListIndex(1);
    lst.addItem("Birch");
    EXPECT_EQ(lst.text(), "Cedar");
    lst.addItem("Zelkova", 0);
    EXPECT_EQ(lst.list(), (std::vector<std::string>{"Zelkova", "Ash", "Birch", "Cedar"}));
}

TEST_F(ListTest, ChoosingAnEntryFiresClickFromCodeOnChangeAndFromTheUserAlways) {
    ListBox& lst = form.add<ListBox>("lstModels");
    record(lst);
    lst.addItem("DF-10");
    lst.addItem("DF-20");
    lst.setListIndex(0);
    lst.setListIndex(0);
    EXPECT_TRUE(lst.userChoose("df-20"));
    EXPECT_TRUE(lst.userChoose("DF-20"));
    EXPECT_FALSE(lst.userChoose("DF-99"));
    EXPECT_EQ(lst.listIndex(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"lstModels click", "lstModels click", "lstModels click"}));
}

TEST_F(ListTest, AComboShowsTheChosenEntryWithoutChange) {
    ComboBox& cbo = form.add<ComboBox>("cboLargerHP");
    record(cbo);
    for (const char* hp : {"5", "7.5", "10"})
        cbo.addItem(hp);
    cbo.setListIndex(1);
    EXPECT_EQ(cbo.text(), "7.5");
    EXPECT_TRUE(cbo.userChoose("10"));
    EXPECT_EQ(cbo.text(), "10");
    EXPECT_EQ(heard, (std::vector<std::string>{"cboLargerHP click", "cboLargerHP click"}));
}

TEST_F(ListTest, SettingAComboTextFiresChangeAndFindsItsEntry) {
    ComboBox& cbo = form.add<ComboBox>("cboLargerHP");
    record(cbo);
    for (const char* hp : {"5", "7.5", "10"})
        cbo.addItem(hp);
    cbo.setText("7.5");
    EXPECT_EQ(cbo.listIndex(), 1);
    cbo.setText("7.5");
    cbo.setText("15");
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(heard, (std::vector<std::string>{"cboLargerHP change", "cboLargerHP change"}));
    cbo.setListIndex(0);
    cbo.clear();
    EXPECT_EQ(cbo.text(), "");
}

TEST_F(ListTest, ADisabledListIgnoresTheUser) {
    ComboBox& cbo = form.add<ComboBox>("cboLargerHP");
    record(cbo);
    cbo.addItem("5");
    cbo.setEnabled(false);
    EXPECT_FALSE(cbo.userChoose("5"));
    cbo.userType("7");
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_TRUE(heard.empty());
}

// A combo box's edit part takes typing and a paste as a text box of one line does: a key a character, so a
// line break or a tab types nothing and the keys after it go on; a paste its first line, without the tab, and
// a text that is no valid UTF-8 not at all. Each is one Change.
TEST_F(ListTest, AComboTakesTypingAndAPasteAsABoxOfOneLine) {
    struct Case {
        const char* text;
        const char* typed;
        const char* pasted;
    };
    const Case cases[] = {
        {"Acme\nSupply", "AcmeSupply", "Acme"},
        {"Acme\r\nSupply", "AcmeSupply", "Acme"},
        {"Acme\rSupply", "AcmeSupply", "Acme"},
        {"Acme\tSupply", "AcmeSupply", "AcmeSupply"},
        {"\x07"
         "Acme\x7f",
         "Acme", "Acme"},
        {"Acme \xED\xA0\x80"
         "Air",
         "Acme Air", "kept"},
        {"\nAcme", "Acme", ""},
    };
    ComboBox& cbo = form.add<ComboBox>("cboCustName");
    record(cbo);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        cbo.setText("kept");
        heard.clear();
        cbo.userType(c.text);
        EXPECT_EQ(cbo.text(), c.typed);
        cbo.setText("kept");
        cbo.userPaste(c.text);
        EXPECT_EQ(cbo.text(), c.pasted);
        EXPECT_EQ(heard.size(), std::string_view(c.pasted) == "kept" ? 2U : 3U);
    }
    // A drop-down list has no edit part.
    cbo.style = 2;
    cbo.setText("kept");
    cbo.userType("typed");
    cbo.userPaste("pasted");
    EXPECT_EQ(cbo.text(), "kept");
}

// Typed or pasted over a part of the edit part's text, by its bytes, the rest of the text stays: the view
// puts a key or a paste where the caret or the selection is.
TEST_F(ListTest, AComboTakesTypingAndAPasteInPlaceOfPartOfItsText) {
    struct Case {
        std::size_t start, length;
        const char* put;
        bool paste;
        const char* text;
    };
    const Case cases[] = {
        {2, 0, "x", false,
         "Acx\xC3\xA9"
         "e"},
        {2, 2, "x", false, "Acxe"}, // over the two bytes of one letter
        {0, 0,
         "ab\xC2\x85"
         "cd",
         true,
         "abcdAc\xC3\xA9"
         "e"}, // a control character of the second set goes
        {5, 0, "-1\nsecond", true,
         "Ac\xC3\xA9"
         "e-1"},
        {1, 99, "b\rc", false, "Abc"},
        {9, 3, "!", true,
         "Ac\xC3\xA9"
         "e!"}, // past the end: after the text
    };
    ComboBox& cbo = form.add<ComboBox>("cboCustName");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        cbo.setText("Ac\xC3\xA9"
                    "e");
        if (c.paste)
            cbo.userPaste(c.put, c.start, c.length);
        else
            cbo.userType(c.put, c.start, c.length);
        EXPECT_EQ(cbo.text(), c.text);
    }
}

struct FileSystemLists : ListTest {
    test::TempFolder folder;
    FileSystemLists() {
        for (const char* sub : {"Jobs", "Archive", ".hidden"})
            fs::create_directory(folder.path() / sub);
        for (const char* file : {"b.TLV", "a.tlv", "c.Tlv", "notes.txt", ".x.tlv"})
            std::ofstream(folder.path() / file) << "DF\r\n";
    }
};

TEST_F(FileSystemLists, TheDriveListHasTheOneRoot) {
    DriveList& drv = form.add<DriveList>("Drive1");
    record(drv);
    EXPECT_EQ(drv.list(), (std::vector<std::string>{"/"}));
    EXPECT_EQ(drv.drive(), "/");
    drv.setDrive("/");
    EXPECT_TRUE(heard.empty());
    EXPECT_THROW(drv.setDrive("c:"), std::runtime_error);
}

TEST_F(FileSystemLists, TheFolderListShowsTheSubFoldersSortedAndFiresChange) {
    DirList& dir = form.add<DirList>("Dir1");
    record(dir);
    dir.setPath(folder.path().string() + "/");
    EXPECT_EQ(dir.path(), folder.path().string());
    EXPECT_EQ(dir.list(),
              (std::vector<std::string>{(folder.path() / "Archive").string(), (folder.path() / "Jobs").string()}));
    dir.setPath(folder.path().string());
    EXPECT_EQ(heard, (std::vector<std::string>{"Dir1 change"}));
    // The user opens a sub-folder by a double click on it.
    dir.userChoose((folder.path() / "Jobs").string());
    dir.userDblClick();
    EXPECT_EQ(dir.path(), (folder.path() / "Jobs").string());
    EXPECT_TRUE(dir.list().empty());
    // ... and goes back up by a double click on the folder above.
    dir.userOpen(folder.path().string());
    EXPECT_EQ(dir.listCount(), 2);
    EXPECT_THROW(dir.setPath((folder.path() / "missing").string()), std::runtime_error);
}

TEST_F(FileSystemLists, TheFileListShowsTheMatchingFilesSorted) {
    FileList& fil = form.add<FileList>("File1");
    record(fil);
    fil.setPath(folder.path().string());
    EXPECT_EQ(fil.list(), (std::vector<std::string>{"a.tlv", "b.TLV", "c.Tlv", "notes.txt"}));
    fil.setPattern("*.TLV;*.tlv");
    EXPECT_EQ(fil.list(), (std::vector<std::string>{"a.tlv", "b.TLV"}));
    fil.setPattern("?.tlv");
    EXPECT_EQ(fil.list(), (std::vector<std::string>{"a.tlv"}));
    EXPECT_TRUE(fil.userChoose("a.tlv"));
    EXPECT_EQ(fil.fileName(), "a.tlv");
    EXPECT_EQ(heard, (std::vector<std::string>{"File1 click"}));
    std::ofstream(folder.path() / "d.tlv") << "DF\r\n";
    fil.refresh();
    EXPECT_EQ(fil.listCount(), 2);
    EXPECT_EQ(fil.fileName(), "");
}

} // namespace
} // namespace tolvern
