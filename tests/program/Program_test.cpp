// The program's state and its action boundary: globals by name, the end of the program, a failure
// inside a user action, nested actions, and the product database it opens.
#include "program/Program.h"

#include "platform/Database.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace tolvern {
namespace {

// The values set here differ from one another, so a name that answered with another global's value
// would fail its row.
TEST(Program, ShowsEveryGlobalByNameIgnoringCase) {
    test::TestProgram t(false);
    Program& p = t.p();
    p.UnitType = "DF";
    p.ScreenNo = 7;
    p.GoodModelCount = 3;
    p.SelectedSlot = 2;
    p.SavedModelSlot = 4;
    p.SavedLargerHP = "7.5";
    p.RepName = "Northwind";
    p.RepAddress1 = Variant::Null();
    p.RepFax = "(555) 010-2201";
    p.RepMultiplier = "0.5";
    p.CanMult = 1.25;
    p.VersionName = "Version 14A";
    p.ClearingForms = true;
    // Only two figures of the heating are named here; the table expects the others (OutputBTUH,
    // OilGPH, InletGasWC) to read as 0.
    p.setHeating({.InputBTUH = 1500000, .GasCFH = 1500});
    p.SupplementalSP = 0.25;
    p.AltitudeFactor = 0.93;

    // RepAddress1 is set to Null and RepAddress2 is never set, so one row expects Null and the
    // other a default Variant.
    const std::pair<const char*, Variant> cases[] = {
        {"UnitType", "DF"},
        {"screenno", 7},
        {"GOODMODELCOUNT", 3},
        {"SelectedSlot", 2},
        {"SavedModelSlot", 4},
        {"SavedLargerHP", "7.5"},
        {"RepName", "Northwind"},
        {"RepAddress1", Variant::Null()},
        {"RepAddress2", Variant()},
        {"RepFax", "(555) 010-2201"},
        {"RepMultiplier", "0.5"},
        {"CanMult", 1.25},
        {"VersionName", "Version 14A"},
        {"ClearingForms", true},
        {"InputBTUH", 1500000},
        {"OutputBTUH", 0},
        {"GasCFH", 1500},
        {"OilGPH", 0},
        {"InletGasWC", 0},
        {"SupplementalSP", 0.25},
        {"AltitudeFactor", 0.93},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // A fresh Variant for each name, so a value left by the row before cannot pass for this
        // one's.
        Variant v;
        ASSERT_TRUE(p.global(name, v));
        EXPECT_EQ(v, expected);
    }
    Variant v;
    // An unknown name is answered with false, not an exception. ModelData is a member of Program
    // too, but its slots are not shown as a global.
    EXPECT_FALSE(p.global("NoSuchGlobal", v));
    EXPECT_FALSE(p.global("ModelData", v));
}

TEST(Program, ShowsRegisteredGlobalsAsTheyStandWhenRead) {
    test::TestProgram t(false);
    Program& p = t.p();
    int itemLineCount = 0;
    // The function is kept and called at each read: registered while the count is 0, it must
    // answer 3 once the count is 3. It holds the local by reference, so it may be called only
    // while that local lives.
    p.registerGlobal("ItemLineCount", [&] { return Variant(itemLineCount); });
    itemLineCount = 3;
    Variant v;
    ASSERT_TRUE(p.global("itemlinecount", v));
    EXPECT_EQ(v, Variant(3));
}

// A value registered under a name the driver shows already would be hidden behind the first: refused.
TEST(Program, AGlobalOfANameShownAlreadyIsRefused) {
    // "screenno" meets one of the program's own globals and "ITEMLINECOUNT" the one registered
    // just above, each differing only in case, so the check for a taken name must ignore case as
    // the lookup does.
    test::TestProgram t(false);
    Program& p = t.p();
    p.registerGlobal("ItemLineCount", [] { return Variant(1); });
    // A name the driver's show could never name (a dot, a blank) is refused too.
    for (const char* name : {"screenno", "ITEMLINECOUNT", "Item.Lines", "Item Lines"})
        EXPECT_THROW(p.registerGlobal(name, [] { return Variant(2); }), std::invalid_argument) << name;
    // The first function still answers 1; a 2 would mean that a refused registration had replaced
    // it.
    Variant v;
    ASSERT_TRUE(p.global("ItemLineCount", v));
    EXPECT_EQ(v, Variant(1));
}

// userAction catches what the action throws and shows it as one message, a fixed opening followed
// by the exception's what(). The exception does not reach the caller, and the program is not ended
// by it.
TEST(Program, AFailureInsideAnActionIsOneMessageAndTheProgramGoesOn) {
    test::TestProgram t(false);
    Program& p = t.p();
    bool after = false;
    p.userAction([&] {
        throw std::runtime_error("the file C:/x/TolvernOutput.pdf could not be written");
        after = true; // never reached
    });
    // An ASSERT, because the next line takes the first message and must not index an empty list.
    ASSERT_EQ(t.messages.shown.size(), 1u);
    const Message& m = t.messages.shown[0].message;
    EXPECT_EQ(m.title, "Tolvern Message");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.text, "The action could not be completed: the file C:/x/TolvernOutput.pdf could not be written");
    EXPECT_FALSE(after);
    EXPECT_FALSE(p.ended());

    bool ran = false;
    p.userAction([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// End does not return to the action that calls it, yet userAction returns normally to the test. No
// message is shown, and a later userAction returns without calling its function.
TEST(Program, EndStopsTheActionAndEveryLaterOne) {
    test::TestProgram t(false);
    Program& p = t.p();
    bool after = false;
    p.userAction([&] {
        p.End();
        after = true; // never reached
    });
    EXPECT_FALSE(after);
    EXPECT_TRUE(p.ended());
    EXPECT_TRUE(t.messages.shown.empty());

    bool ran = false;
    p.userAction([&] { ran = true; });
    EXPECT_FALSE(ran);
}

// An inner action that fails or ends the program must not let the outer one carry on with half its
// work done. The failure is still told once: one message for the two levels, and none for an end.
TEST(Program, AnActionInsideAnotherStopsTheWholeOfIt) {
    struct Case {
        const char* name;
        bool end;
        std::size_t messages;
    };
    // Each case takes its own program, since one that has ended runs no further action.
    for (const Case c : {Case{"failure", false, 1}, Case{"end", true, 0}}) {
        SCOPED_TRACE(c.name);
        test::TestProgram t(false);
        Program& p = t.p();
        bool outerGoesOn = false;
        p.userAction([&] {
            p.userAction([&] {
                // End leaves the function here, so the throw below is reached only in the failure
                // case.
                if (c.end) p.End();
                throw std::runtime_error("disk full");
            });
            outerGoesOn = true;
        });
        EXPECT_FALSE(outerGoesOn);
        EXPECT_EQ(t.messages.shown.size(), c.messages);
        EXPECT_EQ(p.ended(), c.end);
        if (!c.end) { // the boundary is whole again: the next action runs and can fail on its own
            p.userAction([&] { throw std::runtime_error("again"); });
            // One message from the nested failure and one from this action make 2.
            EXPECT_EQ(t.messages.shown.size(), 2u);
        }
    }
}

// A form that tells when it is freed.
class frmProbe : public Form {
public:
    // The flag is the test's own and must outlive the form, whose destructor writes to it.
    explicit frmProbe(bool& alive) : Form("frmProbe"), alive_(alive) { alive_ = true; }
    ~frmProbe() override { alive_ = false; }

private:
    bool& alive_;
};

TEST(Program, FormsUnloadedInAnActionAreFreedWhenTheOutermostActionEnds) {
    test::TestProgram t(false);
    Program& p = t.p();
    bool alive = false;
    p.forms.registerForm("frmProbe", [&] { return std::make_unique<frmProbe>(alive); });
    p.userAction([&] {
        Form& f = p.form("frmProbe");
        // The end of this inner action must not free the form, because the outer action still
        // holds a reference to it.
        p.userAction([&] { p.forms.unload("frmProbe"); });
        // The handler of a form that unloaded it can still finish with it.
        EXPECT_TRUE(alive);
        EXPECT_EQ(f.name(), "frmProbe");
    });
    EXPECT_FALSE(alive);
}

TEST(Program, MessageBoxesHaveTheProgramsTitleAndGetTheUsersAnswer) {
    test::TestProgram t(false);
    // One answer is scripted for two boxes: the first takes No, and the second, with none left,
    // gets OK.
    t.messages.answers.push_back(MsgAnswer::No);
    EXPECT_EQ(t.p().MsgBox("Save first?", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(t.p().MsgBox("Done."), MsgAnswer::OK);
    ASSERT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(t.messages.shown[0].message.title, "Tolvern Message");
    EXPECT_EQ(t.messages.shown[0].message.buttons, MsgButtons::YesNo);
    // The second call names no icon, so this checks the default.
    EXPECT_EQ(t.messages.shown[1].message.icon, MsgIcon::Critical);
}

TEST(Program, OpensTheProductDatabaseOfItsDataFolderReadOnlyOnceForTheRun) {
    test::TestProgram t(false);
    const auto file = t.folder.path() / "data" / "Tolvern.db";
    // Moved away before the first use, so that the first attempt to open it fails.
    std::filesystem::rename(file, file.string() + ".away");
    // Not there yet: the next use tries again.
    EXPECT_THROW(t.p().ProductDatabase(), DatabaseError);
    std::filesystem::rename(file.string() + ".away", file);

    // The earlier failure is not remembered: with the file back, the same call opens it.
    Database& db = t.p().ProductDatabase();
    EXPECT_TRUE(db.readOnly());
    EXPECT_EQ(db.file(), file);
    EXPECT_GT(db.OpenRecordset("tolvernreps")->RecordCount(), 0);
    // The same address means that the second call returned the open database instead of opening
    // another.
    EXPECT_EQ(&t.p().ProductDatabase(), &db);
}

TEST(Program, ReadsTheSettingsOfItsFolder) {
    test::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // Program below reads it.
    std::ofstream(folder.path() / "Tolvern.ini") << "WebAddress=http://example.test\n";
    // Program is given the message boxes and the desktop from outside; declared before it, they
    // are destroyed after it.
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    Program p(folder.path(), messages, desktop);
    EXPECT_EQ(p.settings.webAddress, "http://example.test");
    EXPECT_EQ(p.folder(), folder.path());
    EXPECT_EQ(p.dataFolder(), folder.path() / "data");
}

} // namespace
} // namespace tolvern
