// The selection-file dialog as the OPEN and SAVE items show it: the name rules, the path, the header check
// with its messages, the hand-over to the line's writer or reader, the screen an opened file leads to,
// failed saves and opens, the three lists and the start folder.
#include "jobfile/DialogSave.h"

#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionRows.h"
#include "platform/PlainFile.h"
#include "program/ModelItems.h"
#include "shell/DialogFrame.h"
#include "shell/ScreenFrame.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Bytes;
using test::NamesIn;
using test::WriteBytes;

// The header lines of every file, as the lines' tables hold them: the unit type, the layout tag, the model of
// the checked column (none here) and the quantity.
const SelectionRow Header[] = {
    {RowKind::UnitType},
    {RowKind::Fixed, nullptr, "NEW"},
    {RowKind::ChosenItem, nullptr, nullptr, {}, nullptr, ModelItem},
    rows::Number("frmMain", "txtQty", NumberKind::Count),
};

// A program whose direct-fired line saves and opens a small file of its own: the header, then the chosen
// column. Its selection leaves one good candidate, so an opened file with a column reaches the Choice of
// Units screen.
struct Dialog : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();
    fs::path jobs = t.folder.path() / "jobs";
    std::vector<fs::path> saved, opened;
    int column = 0;
    std::string tag; // written after the column when not empty

    void SetUp() override {
        fs::create_directory(jobs);
        WriteBytes(p.folder() / "Tolvern.txt", jobs.string() + "\r\n");
        UnitLine line;
        line.select = [this] {
            p.ModelData[1][1] = Variant("Lumo-150");
            p.ModelData[1][2] = Variant("GOOD");
        };
        line.save = [this](const fs::path& path) {
            saved.push_back(path);
            SelectionFileWriter w(path);
            WriteRows(p, w, Header);
            w.WriteNumber(column);
            if (!tag.empty()) w.WriteText(tag, "the unit tag");
            w.Close();
        };
        line.open = [this](const fs::path& path) {
            opened.push_back(path);
            SelectionFileReader r(path);
            StagedSettings staged;
            for (const SelectionRow& row : Header)
                ReadRow(p, r, row, staged);
            ApplySettings(staged);
            p.SavedModelSlot = std::stoi(r.ReadLine());
        };
        p.registerLine("DF", line);
    }

    Form& dialog() { return p.form("DialogSave"); }
    TextBox& name() { return dialog().textBox("txtFileName"); }

    // The menu item of the main window, as the user reaches it.
    void menuItem(const char* item) {
        p.userAction([&] {
            Form& main = p.form("frmMain");
            main.button("cmdM", 0).userClick();
            main.label(item).userClick();
        });
    }
    void typeName(const std::string& text) {
        p.userAction([&] { name().userType(text); });
    }
    void clickOK() {
        p.userAction([&] { dialog().button("OKButton").userClick(); });
    }
    void save(const std::string& file) {
        menuItem("lblMenuSave");
        typeName(file);
        clickOK();
    }
    void open(const std::string& file) {
        menuItem("lblMenuOpen");
        typeName(file);
        clickOK();
    }
};

TEST_F(Dialog, OpenAndSaveShowTheDialogWithTheirCaptionsInTheStartFolder) {
    menuItem("lblMenuOpen");
    EXPECT_TRUE(dialog().visible());
    EXPECT_EQ(dialog().caption(), "Open Selection");
    EXPECT_EQ(dialog().button("OKButton").caption(), "Open");
    EXPECT_EQ(dialog().dirList("Dir1").path(), jobs.string());
    EXPECT_EQ(dialog().fileList("File1").path(), jobs.string());
    EXPECT_FALSE(p.form("frmMain").control("fraMenu").visible());
    menuItem("lblMenuSave");
    EXPECT_EQ(dialog().caption(), "Save Selection");
    EXPECT_EQ(dialog().button("OKButton").caption(), "Save");
}

TEST_F(Dialog, TheWindowIsAFixedGreyDialogOfItsSize) {
    Form& d = dialog();
    EXPECT_EQ(d.caption(), "Save Selection");
    EXPECT_EQ(d.width(), 6135 + DialogFrameWidth);
    EXPECT_EQ(d.height(), 3930 + DialogFrameHeight);
    EXPECT_EQ(d.backColor(), RGB(192, 192, 192));
    EXPECT_EQ(d.borderStyle, 3);
    EXPECT_FALSE(d.showInTaskbar);
    EXPECT_TRUE(d.centred);
    EXPECT_EQ(d.button("OKButton").caption(), "OK");
    EXPECT_EQ(d.label("Label1").caption(), "Filename:");
    EXPECT_EQ(d.label("Label1").foreColor(), RGB(32, 83, 148));
    EXPECT_EQ(d.control("File1").left(), 2415);
}

TEST_F(Dialog, SavingAppendsTheExtensionByTheNameRules) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"job", "job.TLV"},         {"ab", "ab.TLV"},           {"abcd", "abcd.TLV"},
        {"plant.tlv", "plant.tlv"}, {"plant.TLV", "plant.TLV"}, {"plant.Tlv", "plant.Tlv.TLV"},
        {"job.v2", "job.v2.TLV"},   {"Café", "Café.TLV"},       {"a.TLV", "a.TLV"},
        {"a.tlv", "a.tlv"},         {"abcde", "abcde.TLV"},
    };
    p.UnitType = "DF";
    for (const Case& c : cases) {
        saved.clear();
        save(c.typed);
        EXPECT_EQ(name().text(), c.saved);
        ASSERT_EQ(saved.size(), 1u) << c.typed;
        EXPECT_EQ(saved[0], jobs / c.saved);
        EXPECT_TRUE(fs::is_regular_file(jobs / c.saved)) << c.saved;
        EXPECT_FALSE(dialog().visible());
    }
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(Dialog, AtTheRootThePathIsTheRootAndTheName) {
    p.UnitType = "DF";
    UnitLine recordOnly; // the writer records the path only
    recordOnly.save = [this](const fs::path& path) { saved.push_back(path); };
    p.registerLine("DF", recordOnly);
    menuItem("lblMenuSave");
    p.userAction([&] { dialog().dirList("Dir1").setPath("/"); });
    typeName("job");
    clickOK();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].string(), "/job.TLV");
}

// A refused name leaves the keyboard in the name box, where the user mends it.
TEST_F(Dialog, SaveRefusesAnEmptyNameAndStaysShown) {
    p.UnitType = "DF";
    menuItem("lblMenuSave");
    clickOK();
    ASSERT_FALSE(dialog().button("OKButton").hasFocus());
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"You must enter a filename before saving!"});
    EXPECT_TRUE(dialog().visible());
    EXPECT_TRUE(dialog().textBox("txtFileName").hasFocus());
    EXPECT_TRUE(saved.empty());
}

TEST_F(Dialog, MessagesAreCriticalTolvernMessages) {
    menuItem("lblMenuOpen");
    clickOK();
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const Message& m = t.messages.shown[0].message;
    EXPECT_EQ(m.text, "You must enter a filename to retrieve!");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.title, "Tolvern Message");
    EXPECT_TRUE(dialog().visible());
    EXPECT_TRUE(dialog().textBox("txtFileName").hasFocus());
}

TEST_F(Dialog, SavingBeforeAUnitLineWasChosenWritesNothing) {
    save("job");
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"You must make a Unit Type selection before saving a job!"});
    EXPECT_FALSE(dialog().visible());
    EXPECT_TRUE(saved.empty());
    EXPECT_FALSE(fs::exists(jobs / "job.TLV"));
}

TEST_F(Dialog, SavingALineThatCannotBeSavedSaysSo) {
    // A line registered without a writer of its own.
    p.registerLine("Spare", UnitLineEntries{});
    p.UnitType = "Spare";
    save("job");
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The selection was not saved: this program cannot save Spare selections."});
    EXPECT_FALSE(fs::exists(jobs / "job.TLV"));
}

TEST_F(Dialog, ANameHoldingAFolderIsRefused) {
    p.UnitType = "DF";
    for (const char* typed : {"../job", "sub/job", "sub\\job"}) {
        save(typed);
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"A file name cannot hold a folder. Please choose the "
                                                             "folder in the folder list and type the name alone."})
            << typed;
        EXPECT_TRUE(dialog().visible());
        EXPECT_TRUE(dialog().textBox("txtFileName").hasFocus()) << typed;
    }
    EXPECT_TRUE(saved.empty());
}

// A name that begins with a dot would be a hidden file the file list never shows, with its extension or
// without, of dots alone or not.
TEST_F(Dialog, ANameThatBeginsWithADotIsRefused) {
    p.UnitType = "DF";
    for (const char* typed : {".", "..", "....", ".x", ".TLV", ".tlv", "..TLV", ". .", ".job.TLV"}) {
        save(typed);
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{LeadingDotMessage}) << typed;
        EXPECT_TRUE(dialog().textBox("txtFileName").hasFocus()) << typed;
    }
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(fs::is_empty(jobs));
}

TEST_F(Dialog, SaveThenOpenComesBackToTheChosenColumnOrToEngineering) {
    p.UnitType = "DF";
    column = 1;
    save("chosen");
    column = 0;
    save("unchosen");

    p.UnitType = "";
    open("chosen.TLV");
    EXPECT_EQ(opened, std::vector<fs::path>{jobs / "chosen.TLV"});
    EXPECT_EQ(p.UnitType, "DF");
    EXPECT_EQ(p.ScreenNo, 7);
    EXPECT_TRUE(p.form("frmMain").visible());

    open("unchosen.TLV");
    EXPECT_EQ(p.ScreenNo, 2);
    EXPECT_TRUE(p.form("frmDFEngineering").visible());
    EXPECT_TRUE(t.takeMessages().empty());
}

// `bytes` bytes of `character` over and over, the last few made up with "j".
std::string Filled(const std::string& character, std::size_t bytes) {
    std::string s;
    for (std::size_t i = 0; i < bytes / character.size(); ++i)
        s += character;
    return s + std::string(bytes % character.size(), 'j');
}

// A name as long as a folder holds (its limit with the extension, 255 bytes on most, or letters of two bytes
// each) saves and opens as a short one does, and leaves nothing else in the folder.
TEST_F(Dialog, ANameAsLongAsTheFolderHoldsIsSavedAndOpened) {
    const std::size_t most = NameLengthLimit(jobs).value_or(255);
    const std::string names[] = {Filled("j", most - 25), Filled("j", most - 4), Filled("\u00E9", most - 5)};
    std::set<std::string> files;
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        p.UnitType = "DF";
        column = 1;
        save(name);
        EXPECT_TRUE(t.takeMessages().empty());
        files.insert(name + ".TLV");
        EXPECT_EQ(NamesIn(jobs), files);

        p.UnitType = "";
        p.ScreenNo = 0;
        open(name + ".TLV");
        EXPECT_EQ(opened.back(), jobs / (name + ".TLV"));
        EXPECT_EQ(p.UnitType, "DF");
        EXPECT_EQ(p.ScreenNo, 7);
        EXPECT_TRUE(t.takeMessages().empty());
    }
}

// A name longer than the folder holds is judged with the dialog still shown: the message says how long a name
// the folder holds and how long this one is, counted in bytes as the file system counts them, and the typed
// name stays in its box with the keyboard, for the user to shorten it. The names count up to the folder's own
// limit, whatever its file system sets, and one byte past it; the message names the extension as the name
// ends, typed in either case or added.
TEST_F(Dialog, ANameLongerThanTheFolderHoldsIsRefusedWithTheDialogShown) {
    const std::optional<std::size_t> limit = NameLengthLimit(jobs);
    if (!limit) GTEST_SKIP() << "the folder's file system sets no limit on a name's length";
    const std::size_t most = *limit;
    struct Case {
        std::string typed;
        std::size_t bytes; // with the extension; 0: saved
        const char* extension = ".TLV";
    };
    const Case cases[] = {
        {Filled("j", most - 8), 0},                 // four bytes short with ".TLV"
        {Filled("j", most - 4), 0},                 // the limit
        {Filled("j", most - 4) + ".tlv", 0},        // the limit, its extension typed
        {Filled("j", most - 3), most + 1},          // one byte past
        {Filled("j", most - 3) + ".TLV", most + 1}, // one byte past, its extension typed
        {Filled("j", most - 3) + ".tlv", most + 1, ".tlv"},
        {Filled("j", most - 7) + ".Tlv", most + 1}, // no extension of a selection file: ".TLV" is added
        {Filled("\u00E9", most - 4), 0},            // accented letters of two bytes each, the limit
        {Filled("\u00E9", most - 3), most + 1},
        {Filled("\u20AC", most - 3), most + 1},     // characters of three bytes each
        {Filled("\U0001F600", most - 3), most + 1}, // of four bytes each
    };
    p.UnitType = "DF";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        saved.clear();
        save(c.typed);
        if (c.bytes == 0) {
            EXPECT_TRUE(t.takeMessages().empty());
            EXPECT_FALSE(dialog().visible());
            ASSERT_EQ(saved.size(), 1u);
            EXPECT_TRUE(fs::is_regular_file(saved[0]));
            continue;
        }
        EXPECT_EQ(t.takeMessages(), std::vector<std::string>{
                                        "A file name cannot be longer than this folder holds: its names take at most " +
                                        std::to_string(most) + " bytes, and this one takes " + std::to_string(c.bytes) +
                                        " with its extension \"" + c.extension +
                                        "\" (a letter from A to Z, a digit or a blank "
                                        "takes one byte, an accented letter two, most other characters three or "
                                        "four). Please type a shorter name."});
        EXPECT_TRUE(dialog().visible());
        EXPECT_EQ(name().text(), c.typed);
        EXPECT_TRUE(name().hasFocus());
        EXPECT_TRUE(saved.empty());
    }
}

// A line the program knows only by its registered descriptor: its writer and reader do the work, and an
// opened file leads to the Choice of Units and Engineering screens the line registered.
TEST_F(Dialog, AnOpenedFileLeadsToTheScreensItsLineRegistered) {
    p.forms.registerForm("frmXLEngineering", [this] {
        auto f = std::make_unique<Form>("frmXLEngineering");
        AddScreenFrame(p, *f);
        return f;
    });
    UnitLine xl;
    static_cast<UnitLineEntries&>(xl) = *p.line("DF"); // the fixture's writer, reader and selection
    xl.unitType = "XL";
    xl.screens = {{91, "frmXLEngineering", " Stand-In Engineering", 4},
                  {93, "frmMain", " Stand-In Choice of Units", 9, "fraMainSelect", "txtQty", "Select"}};
    // Back from its first screen goes to the main menu.
    xl.clamps = {{90, 0}};
    xl.choiceOfUnits = 93;
    xl.engineering = 91;
    p.registerLine(xl);

    p.UnitType = "XL";
    column = 1;
    save("chosen");
    column = 0;
    save("unchosen");
    p.UnitType = "";
    open("chosen.TLV");
    EXPECT_EQ(p.UnitType, "XL");
    EXPECT_EQ(p.ScreenNo, 93);
    EXPECT_TRUE(p.form("frmMain").visible());
    EXPECT_EQ(p.form("frmMain").caption(), " Stand-In Choice of Units");

    open("unchosen.TLV");
    EXPECT_EQ(p.ScreenNo, 91);
    EXPECT_TRUE(p.form("frmXLEngineering").visible());
    EXPECT_FALSE(p.form("frmMain").visible());
    EXPECT_EQ(saved, (std::vector<fs::path>{jobs / "chosen.TLV", jobs / "unchosen.TLV"}));
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(Dialog, OpenUsesTheNameAsTyped) {
    p.UnitType = "DF";
    save("job");
    open("job");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog().visible());
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_NE(t.messages.shown[0].message.text.find("job\" cannot be opened"), std::string::npos);
}

// The header decides before anything changes: a file that is no selection of a known line says so, naming
// the file and what is wrong, and leaves the unit type as it was.
TEST_F(Dialog, HeaderChecks) {
    const std::string invalid =
        "Save file is invalid. Please select a valid .TLV file. The file \"" + (jobs / "case.TLV").string() + "\" ";
    const std::string tooShort = "\" cannot be read: line 2 is missing: the file ends before all of its values.";
    struct Case {
        std::string file;
        bool read;
        std::string message; // a file too short for its header keeps the dialog and names the file
    };
    const std::string crLf = " with a carriage return and a line feed.";
    const Case cases[] = {
        {"\"DF\"\r\n\"NEW\"\r\n\"\"\r\n\"1\"\r\n0\r\n", true, ""},
        {"\"DF\"\r\n\"V2.0\"\r\n\"\"\r\n\"1\"\r\n0\r\n", true, ""},
        {"\"DF\"\r\n\"V1.0\"\r\n", false,
         invalid + "holds \"V1.0\" on line 2, which is no layout of a selection file."},
        {"\"XX\"\r\n\"NEW\"\r\n", false, invalid + "names \"XX\" on line 1, which is no unit line of this program."},
        {"DF\r\n\"NEW\"\r\n", false, invalid + "holds no value between double quotes on line 1."},
        {"\"df\"\r\n\"NEW\"\r\n", false, invalid + "names \"df\" on line 1, which is no unit line of this program."},
        // a file of two lines whose second holds no value: the dialog's own words, not the reader's
        {"\"DF\"\r\n\"N\r\n", false, invalid + "holds no value between double quotes on line 2."},
        {"\"DF\"\r\nNEW\r\n", false, invalid + "holds no value between double quotes on line 2."},
        {"\"\r\n\"NEW\"\r\n", false, invalid + "holds no value between double quotes on line 1."},
        {"\xEF\xBB\xBF\"DF\"\r\n\"NEW\"\r\n\"\"\r\n\"1\"\r\n0\r\n", false,
         invalid + "begins with a byte-order mark, which a selection file never holds."},
        {"\"DF\"\r\"NEW\"\r\"\"\r\"1\"\r0\r", false,
         invalid + "ends its lines with a carriage return alone, where a selection file ends them" + crLf},
        {"\"DF\"\n\"NEW\"\n\"\"\n\"1\"\n0\n", false,
         invalid + "ends its lines with a line feed alone, where a selection file ends them" + crLf},
        {"\"DF\"\r\n", false, "The selection file \"" + (jobs / "case.TLV").string() + tooShort},
        {"", false,
         "The selection file \"" + (jobs / "case.TLV").string() +
             "\" cannot be read: line 1 is missing: the file ends before all of its values."},
        // a line registered without its reader
        {"\"ID\"\r\n\"V2.0\"\r\n", false, invalid + "is a selection of the ID line, which this program cannot open."},
    };
    p.registerLine("ID", UnitLineEntries{});
    for (const Case& c : cases) {
        WriteBytes(jobs / "case.TLV", c.file);
        opened.clear();
        p.UnitType = "AT";
        p.ScreenNo = 0;
        open("case.TLV");
        EXPECT_EQ(dialog().visible(), !c.message.starts_with(invalid) && !c.read) << c.file;
        if (c.read) {
            EXPECT_EQ(opened.size(), 1u) << c.file;
            EXPECT_EQ(p.UnitType, "DF");
            EXPECT_EQ(p.ScreenNo, 2);
            EXPECT_TRUE(t.takeMessages().empty());
        } else {
            EXPECT_TRUE(opened.empty()) << c.file;
            EXPECT_EQ(p.UnitType, "AT") << c.file;
            EXPECT_EQ(p.ScreenNo, 0);
            EXPECT_EQ(t.takeMessages(), std::vector<std::string>{c.message}) << c.file;
        }
    }
}

TEST_F(Dialog, AFileThatCannotBeReadSaysWhereAndStaysOnTheScreen) {
    WriteBytes(jobs / "short.TLV", "\"DF\"\r\n\"NEW\"\r\n\"\"\r\n\"1\"\r\n");
    p.ScreenNo = 0;
    open("short.TLV");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(p.ScreenNo, 0);
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"The selection file \"" + (jobs / "short.TLV").string() +
                                                         "\" cannot be read: line 5 is missing: the file ends "
                                                         "before all of its values."});
}

TEST_F(Dialog, AMissingFileGivesAMessageAndKeepsTheDialog) {
    p.UnitType = "DF";
    open("nothing.TLV");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog().visible());
    EXPECT_TRUE(name().hasFocus()) << "the keyboard goes back to the name, where the user mends it";
    EXPECT_EQ(p.UnitType, "DF");
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"The selection file \"" + (jobs / "nothing.TLV").string() +
                                                         "\" cannot be opened: No such file or directory."});
}

TEST_F(Dialog, AFailedSaveLeavesThePreviousFileWholeAndSaysWhy) {
    p.UnitType = "DF";
    column = 1;
    save("plant");
    const std::string before = Bytes(jobs / "plant.TLV");
    fs::permissions(jobs / "plant.TLV", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    column = 0;
    save("plant");
    EXPECT_EQ(Bytes(jobs / "plant.TLV"), before);
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The selection could not be saved as \"" + (jobs / "plant.TLV").string() +
                                       "\": the file is read-only. Please save under another "
                                       "name. The file saved there before is unchanged."});
}

// A folder of the name is no earlier file: the message claims none unchanged.
TEST_F(Dialog, SavingOntoAFolderNameClaimsNoEarlierFile) {
    p.UnitType = "DF";
    fs::create_directory(jobs / "crate.TLV");
    save("crate");
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The selection could not be saved as \"" + (jobs / "crate.TLV").string() +
                                       "\": a folder of that name is there."});
    EXPECT_TRUE(fs::is_directory(jobs / "crate.TLV"));
}

// A name that leads round a loop of links is refused on SAVE with the cause that OPEN gives, and the links
// stay as they were.
TEST_F(Dialog, ALoopOfLinksIsRefusedOnSaveAsOnOpen) {
    p.UnitType = "DF";
    fs::create_symlink("round.TLV", jobs / "loop.TLV");
    fs::create_symlink("loop.TLV", jobs / "round.TLV");
    const std::string cause = std::strerror(ELOOP);
    save("loop");
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The selection could not be saved as \"" + (jobs / "loop.TLV").string() +
                                       "\": the file of that name cannot be reached (" + cause + ")."});
    open("loop.TLV");
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{"The selection file \"" + (jobs / "loop.TLV").string() +
                                                         "\" cannot be opened: " + cause + "."});
    EXPECT_EQ(NamesIn(jobs), (std::set<std::string>{"loop.TLV", "round.TLV"}));
    EXPECT_EQ(fs::read_symlink(jobs / "loop.TLV"), "round.TLV");
    EXPECT_EQ(fs::read_symlink(jobs / "round.TLV"), "loop.TLV");
}

// A value holding NUL is quoted whole in the refusal, the NUL shown visibly: the message goes on past it.
TEST_F(Dialog, ARefusalQuotingAValueWithNulIsWhole) {
    p.UnitType = "DF";
    tag = std::string("RTU\0-1\r\nsecond", 14);
    save("nul");
    EXPECT_EQ(t.takeMessages(),
              std::vector<std::string>{"The selection could not be saved as \"" + (jobs / "nul.TLV").string() +
                                       "\": the unit tag \"RTU\\0-1" +
                                       "\" goes on over a second line, which a box of one line cannot keep in a "
                                       "selection file. Please remove the line break."});
}

TEST_F(Dialog, TheFileListShowsSelectionFilesOfBothSpellings) {
    for (const char* f : {"b.TLV", "a.tlv", "c.txt", "d.Tlv", ".hidden.TLV"})
        WriteBytes(jobs / f, "");
    menuItem("lblMenuOpen");
    EXPECT_EQ(dialog().fileList("File1").list(), (std::vector<std::string>{"a.tlv", "b.TLV"}));
}

// The folder list stays on the same folder, so the file list must look again for the file just saved.
TEST_F(Dialog, AFileJustSavedIsListedWhenTheDialogComesBack) {
    p.UnitType = "DF";
    menuItem("lblMenuOpen");
    EXPECT_TRUE(dialog().fileList("File1").list().empty());
    save("plant");
    menuItem("lblMenuOpen");
    EXPECT_EQ(dialog().fileList("File1").list(), std::vector<std::string>{"plant.TLV"});
}

TEST_F(Dialog, TheListsFollowEachOther) {
    fs::create_directories(jobs / "plant" / "north");
    WriteBytes(jobs / "plant" / "north" / "north.TLV", "");
    menuItem("lblMenuOpen");
    Form& d = dialog();
    EXPECT_EQ(dynamic_cast<DriveList&>(d.control("Drive1")).list(), std::vector<std::string>{"/"});
    p.userAction([&] { d.dirList("Dir1").userOpen((jobs / "plant" / "north").string()); });
    EXPECT_EQ(d.fileList("File1").path(), (jobs / "plant" / "north").string());
    EXPECT_EQ(d.fileList("File1").list(), std::vector<std::string>{"north.TLV"});
    p.userAction([&] { d.fileList("File1").userChoose("north.TLV"); });
    EXPECT_EQ(name().text(), "");
    p.userAction([&] { d.fileList("File1").userDblClick(); });
    EXPECT_EQ(name().text(), "north.TLV");
}

TEST_F(Dialog, EnterInTheNameBoxMovesToOKWithoutOpening) {
    WriteBytes(jobs / "job.TLV", "\"DF\"\r\n\"NEW\"\r\n\"\"\r\n\"1\"\r\n0\r\n");
    menuItem("lblMenuOpen");
    typeName("job.TLV");
    p.userAction([&] { name().userKey(KeyEnter); });
    EXPECT_TRUE(dialog().button("OKButton").hasFocus());
    EXPECT_EQ(name().text(), "job.TLV");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(dialog().visible());
}

// OPEN and SAVE show the dialog with the keyboard in its name box: keys typed at once are the name, and a
// name kept from the last time is selected, so the keys take its place.
TEST_F(Dialog, ShowsWithTheKeyboardInItsNameBox) {
    p.UnitType = "DF";
    const auto keys = [&](const std::string& typed) {
        p.userAction([&] {
            for (char c : typed)
                name().userKey(c);
        });
    };
    for (const char* item : {"lblMenuSave", "lblMenuOpen", "lblMenuSave"}) {
        SCOPED_TRACE(item);
        menuItem(item);
        EXPECT_TRUE(name().hasFocus());
        EXPECT_EQ(name().selStart(), 0);
        EXPECT_EQ(name().selLength(), static_cast<int>(name().text().size()));
    }
    keys("plant");
    p.userAction([&] { name().userKey(KeyEnter); });
    EXPECT_TRUE(dialog().button("OKButton").hasFocus());
    clickOK();
    EXPECT_EQ(t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(saved, std::vector<fs::path>{jobs / "plant.TLV"});
    menuItem("lblMenuSave");
    keys("pier");
    EXPECT_EQ(name().text(), "pier");
}

// Escape in the dialog is its Cancel button, wherever the keyboard is; a window without a Cancel button takes
// no Escape.
TEST_F(Dialog, EscapeClosesTheDialogAsCancelDoes) {
    for (const char* at : {"txtFileName", "File1", "OKButton"}) {
        SCOPED_TRACE(at);
        menuItem("lblMenuSave");
        typeName("job");
        p.userAction([&] {
            dialog().control(at).setFocus();
            dialog().userEscape();
        });
        EXPECT_FALSE(p.forms.isLoaded("DialogSave"));
        menuItem("lblMenuSave");
        EXPECT_EQ(name().text(), "");
    }
    p.userAction([&] { p.form("frmMain").userEscape(); });
    EXPECT_TRUE(dialog().visible());
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(Dialog, CancelUnloadsTheDialogAndTheNextOneStartsEmpty) {
    menuItem("lblMenuSave");
    typeName("job");
    p.userAction([&] { dialog().button("CancelButton").userClick(); });
    EXPECT_FALSE(p.forms.isLoaded("DialogSave"));
    menuItem("lblMenuSave");
    EXPECT_EQ(name().text(), "");
}

TEST_F(Dialog, AHiddenDialogKeepsItsNameAndFolderUntilShownAgain) {
    p.UnitType = "DF";
    save("job");
    EXPECT_TRUE(p.forms.isLoaded("DialogSave"));
    fs::remove(p.folder() / "Tolvern.txt");
    menuItem("lblMenuOpen");
    EXPECT_EQ(name().text(), "job.TLV");
    EXPECT_EQ(dialog().dirList("Dir1").path(), jobs.string());
}

// Without a usable start folder the dialog starts in the user's documents folder.
TEST_F(Dialog, StartFolderFallsBackToTheDocumentsFolder) {
    const char* oldHome = std::getenv("HOME");
    const std::string saved = oldHome ? oldHome : "";
    const fs::path home = t.folder.path() / "home";
    fs::create_directories(home / "Documents");
    ::setenv("HOME", home.c_str(), 1);
    struct Restore {
        std::string home;
        ~Restore() { ::setenv("HOME", home.c_str(), 1); }
    } restore{saved};

    for (const char* line : {"/no/such/folder", ""}) {
        WriteBytes(p.folder() / "Tolvern.txt", std::string(line) + "\r\n");
        p.forms.unload("DialogSave");
        menuItem("lblMenuOpen");
        EXPECT_EQ(dialog().dirList("Dir1").path(), (home / "Documents").string()) << line;
    }
    fs::remove(p.folder() / "Tolvern.txt");
    fs::remove(home / "Documents");
    p.forms.unload("DialogSave");
    menuItem("lblMenuSave");
    EXPECT_EQ(dialog().dirList("Dir1").path(), home.string());
    EXPECT_TRUE(t.takeMessages().empty());
}

} // namespace
} // namespace tolvern
