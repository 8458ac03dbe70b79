// The driver's script language: what each action does to a screen, what it prints, the escapes of
// printed values, the queue of answers, the end of the program and the lines that name nothing.
#include "tools/Driver.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

// A screen with one control of each kind the script language acts on.
class frmProbe : public Form {
public:
    // Handlers leave their trace in lblSeen, which holds only the latest one, so a script has to
    // show it before the next event writes over it. Positions and sizes are in units of 15 to a
    // screen dot, which the tests on covered boxes count on.
    explicit frmProbe(Program& p) : Form("frmProbe") {
        setCaption("Probe");
        move(1440, 720, 6000, 4000);
        auto& text = add<TextBox>("txtA");
        // This is how the tests see the focus move: any action that takes it from txtA, or a
        // change that puts the box out of the user's reach, leaves this text.
        text.LostFocus += [this] { label("lblSeen").setCaption("left txtA"); };
        auto& seen = add<Label>("lblSeen");
        seen.setForeColor(RGB(32, 83, 148));
        seen.DblClick += [this] { label("lblSeen").setCaption("double"); };
        add<CommandButton>("cmdAsk").Click += [this, &p] {
            // Two boxes in one click show that answers are taken from the queue one by one. The
            // last argument makes the second button, No, the default, so a box without a queued
            // answer gives No. The tab in the text is there to be escaped in the printout.
            const MsgAnswer first = p.MsgBox("Save\tfirst?", MsgIcon::Question, MsgButtons::YesNo, "Probe", 2);
            const MsgAnswer second = p.MsgBox("Sure?", MsgIcon::Question, MsgButtons::YesNo, "Probe", 2);
            label("lblSeen").setCaption(std::string(AnswerName(first)) + " " + AnswerName(second));
        };
        // The backslashes of the path must come out doubled on the OPEN line.
        add<CommandButton>("cmdOpen").Click += [&p] { p.desktop.open("C:\\Tolvern\\TolvernOutput.pdf"); };
        add<CommandButton>("cmdEnd").Click += [&p] { p.End(); };
        // The exception leaves the handler on purpose: the test on failures expects it as a
        // message box with this text, not as the end of the run.
        add<CommandButton>("cmdFail").Click += [] { throw std::runtime_error("disk full"); };
        auto& cancel = add<CommandButton>("cmdCancel");
        // With this flag set, {ESCAPE} typed in another control clicks this button.
        cancel.cancel = true;
        cancel.Click += [this] { label("lblSeen").setCaption("cancelled"); };
        // A control array of two: scripts must name an element with its index, and optX alone is
        // an error. Element 1 is disabled, so a click on it is ignored and its value stays False.
        add<OptionButton>("optX", 0);
        add<OptionButton>("optX", 1).setEnabled(false);
        add<CheckBox>("chkY").setCaption("Y");
        auto& combo = add<ComboBox>("cboZ");
        for (const char* item : {"Alpha", "Beta", "Gamma"})
            combo.addItem(item);
        auto& list = add<ListBox>("lstW");
        for (const char* item : {"North", "South"})
            list.addItem(item);
        // The cells try the grid printout: columns are joined by " | ", empty cells print as
        // nothing, a bar inside a cell is left as it is, and a backslash is doubled.
        auto& grid = add<FlexGrid>("grdG");
        grid.setRows(2);
        grid.setCols(3);
        grid.setTextMatrix(0, 1, "CFM");
        grid.setTextMatrix(1, 0, "a|b");
        grid.setTextMatrix(1, 2, "x\\y");
        // Holds the last activation event, written by Activate and Deactivate below. It is apart
        // from lblSeen so that the two traces do not overwrite each other.
        add<Label>("lblActive");
        auto& tabs = add<TabStrip>("tabT");
        tabs.setTabs({"Gas", "Oil"});
        // selectedTab counts from 1, so choosing Oil writes "tab 2".
        tabs.Click += [this] { label("lblSeen").setCaption("tab " + std::to_string(tabStrip("tabT").selectedTab())); };
    }

protected:
    void Activate() override { label("lblActive").setCaption("active"); }
    void Deactivate() override { label("lblActive").setCaption("inactive"); }
};

// All that the driver printed, and what its run returned: 0 when the script was played through or
// the program ended itself, 2 when a line named nothing known.
struct Drive {
    std::string out;
    int code = 0;
};

// Plays a script over a fresh program folder, with the probe screen registered and shown.
Drive Play(const std::string& script, const std::function<void(Program&)>& prepare = {}) {
    // The folder and the stream are declared before the driver, which uses both, so they are
    // destroyed after it.
    test::TempFolder folder;
    fs::copy(test::BuiltProgramFolder() / "data", folder.path() / "data", fs::copy_options::recursive);
    std::ostringstream out;
    Driver driver(folder.path(), out);
    Program& p = driver.program();
    // The factory keeps a reference to the program, which belongs to the driver, so the form must
    // not be used once the driver is gone.
    p.forms.registerForm("frmProbe", [&p] { return std::make_unique<frmProbe>(p); });
    // Shown before prepare runs, so that prepare changes a window already on the screen, with the
    // focus in txtA. That is why hiding or disabling the box there makes it lose the focus before
    // the first line of the script.
    p.userAction([&] { p.form("frmProbe").show(); });
    if (prepare) prepare(p);
    std::istringstream in(script);
    const int code = driver.run(in);
    return {out.str(), code};
}

// Actions and names match in any case, but a printed line repeats the name as the script spelled
// it. The carriage return at the end of the TYPE line must not become part of the text, and
// showing a text box gives the same as showing its Text.
TEST(Driver, SkipsCommentsAndBlankLinesAndMatchesNamesWithoutRegardToCase) {
    const Drive d = Play("# a comment\n"
                         "\n"
                         "   \n"
                         "  # an indented comment\n"
                         "TYPE FRMPROBE.TXTA hello world\r\n"
                         "show frmprobe.txta\n"
                         "Show frmProbe.txtA.Text\n");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, "frmprobe.txta = hello world\n"
                     "frmProbe.txtA.Text = hello world\n");
}

TEST(Driver, ReadsTextArgumentsPlainOrQuoted) {
    const Drive d = Play("type frmProbe.txtA  two blanks first\n"
                         "show frmProbe.txtA\n"
                         "type frmProbe.txtA \"  quoted \\\"text\\\" \"\n"
                         "show frmProbe.txtA\n"
                         "type frmProbe.txtA \"back\\\\slash\"\n"
                         "show frmProbe.txtA\n"
                         "type frmProbe.txtA\n"
                         "show frmProbe.txtA\n");
    EXPECT_EQ(d.out, "frmProbe.txtA =  two blanks first\n"
                     "frmProbe.txtA =   quoted \"text\" \n"
                     "frmProbe.txtA = back\\\\slash\n"
                     "frmProbe.txtA = back\\\\slash\n");
}

// The text is set by prepare, so it holds real line breaks and tabs whatever the script's own
// quoting does. Only one answer is queued for the two boxes of cmdAsk: the first gets Yes, the
// second falls back to its default, No.
TEST(Driver, EscapesLineBreaksTabsAndBackslashesInEverythingItPrints) {
    const Drive d = Play("show frmProbe.txtA\n"
                         "click frmProbe.cmdOpen\n"
                         "answer yes\n"
                         "click frmProbe.cmdAsk\n",
                         [](Program& p) { p.form("frmProbe").textBox("txtA").setText("one\r\ntwo\tthree\\four"); });
    EXPECT_EQ(d.out, "frmProbe.txtA = one\\r\\ntwo\\tthree\\\\four\n"
                     "OPEN C:\\\\Tolvern\\\\TolvernOutput.pdf\n"
                     "MSGBOX question \"Probe\": Save\\tfirst?\n"
                     "-> Yes\n"
                     "MSGBOX question \"Probe\": Sure?\n"
                     "-> No\n");
}

// Answers are queued before the click, since both boxes open and close inside that one action. The
// first click uses up No and Yes; the second finds the queue empty and takes the default button
// twice.
TEST(Driver, AnswersMessageBoxesInTurnThenWithTheirDefaultButton) {
    const Drive d = Play("answer No\n"
                         "answer yes\n"
                         "click frmProbe.cmdAsk\n"
                         "show frmProbe.lblSeen\n"
                         "click frmProbe.cmdAsk\n"
                         "show frmProbe.lblSeen\n");
    EXPECT_EQ(d.out, "MSGBOX question \"Probe\": Save\\tfirst?\n-> No\n"
                     "MSGBOX question \"Probe\": Sure?\n-> Yes\n"
                     "frmProbe.lblSeen = No Yes\n"
                     "MSGBOX question \"Probe\": Save\\tfirst?\n-> No\n"
                     "MSGBOX question \"Probe\": Sure?\n-> No\n"
                     "frmProbe.lblSeen = No No\n");
}

// A failed action is not a failed script: the code stays 0 and the next line is played.
TEST(Driver, AFailureInsideAnActionIsAMessageAndTheScriptGoesOn) {
    const Drive d = Play("click frmProbe.cmdFail\nshow ScreenNo\n");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, "MSGBOX critical \"Tolvern Message\": The action could not be completed: disk full\n"
                     "-> OK\n"
                     "ScreenNo = 0\n");
}

// The line "bogus" would give an error and code 2 if it were read, so the code 0 and the lone END
// prove that nothing after the end is played.
TEST(Driver, StopsAtTheEndOfTheProgram) {
    const Drive d = Play("click frmProbe.cmdEnd\nshow ScreenNo\nbogus\n");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, "END\n");
}

// The click on the disabled optX(1) prints its IGNORED line first and, by the value shown later,
// changes nothing. List entries count from 0, so List(2) is the third, Gamma, while "beta" finds
// Beta in any case. Colours print as their three parts.
TEST(Driver, ShowsControlsFormsGlobalsAndModelData) {
    const Drive d = Play("click frmProbe.optX(0)\n"
                         "click frmProbe.optX(1)\n"
                         "click frmProbe.chkY\n"
                         "choose frmProbe.cboZ beta\n"
                         "show frmProbe.optX(0)\n"
                         "show frmProbe.optX(1)\n"
                         "show frmProbe.optX(1).Enabled\n"
                         "show frmProbe.chkY\n"
                         "show frmProbe.chkY.Caption\n"
                         "show frmProbe.cboZ\n"
                         "show frmProbe.cboZ.ListIndex\n"
                         "show frmProbe.cboZ.ListCount\n"
                         "show frmProbe.cboZ.List(2)\n"
                         "choose frmProbe.lstW South\n"
                         "show frmProbe.lstW\n"
                         "show frmProbe.lblSeen.ForeColor\n"
                         "show frmProbe.txtA.BackColor\n"
                         "show frmProbe.Caption\n"
                         "show frmProbe.Visible\n"
                         "show frmProbe.Left\n"
                         "show frmProbe.Width\n"
                         "show RepName\n"
                         "show RepAddress1\n"
                         "show CanMult\n"
                         "show ClearingForms\n"
                         "show ModelData(1,1)\n"
                         "show ModelData(1,2)\n"
                         "show modeldata(1,200)\n"
                         "show ModelData(20,425)\n",
                         [](Program& p) {
                             // One value for each way of printing: text, Null, a fraction without
                             // its leading zero (.75) and a negative number. Null prints as the
                             // word, whereas ModelData(20,425), which is not set here, prints as
                             // nothing.
                             p.RepName = "Northwind";
                             p.RepAddress1 = Variant::Null();
                             p.CanMult = 0.75;
                             p.ModelData[1][1] = "LX-20";
                             p.ModelData[1][2] = Variant::Null();
                             p.ModelData[1][200] = -9;
                         });
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, "IGNORED line 2: frmProbe.optX(1) is disabled\n"
                     "frmProbe.optX(0) = True\n"
                     "frmProbe.optX(1) = False\n"
                     "frmProbe.optX(1).Enabled = False\n"
                     "frmProbe.chkY = 1\n"
                     "frmProbe.chkY.Caption = Y\n"
                     "frmProbe.cboZ = Beta\n"
                     "frmProbe.cboZ.ListIndex = 1\n"
                     "frmProbe.cboZ.ListCount = 3\n"
                     "frmProbe.cboZ.List(2) = Gamma\n"
                     "frmProbe.lstW = South\n"
                     "frmProbe.lblSeen.ForeColor = RGB(32,83,148)\n"
                     "frmProbe.txtA.BackColor = RGB(255,255,255)\n"
                     "frmProbe.Caption = Probe\n"
                     "frmProbe.Visible = True\n"
                     "frmProbe.Left = 1440\n"
                     "frmProbe.Width = 6000\n"
                     "RepName = Northwind\n"
                     "RepAddress1 = Null\n"
                     "CanMult = .75\n"
                     "ClearingForms = False\n"
                     "ModelData(1,1) = LX-20\n"
                     "ModelData(1,2) = Null\n"
                     "modeldata(1,200) = -9\n"
                     "ModelData(20,425) = \n");
}

// After abc, {BACKSPACE} leaves ab, and é counts as one key though it is two bytes in UTF-8. The
// paste into the combo box loses its tab and all from the line break on, giving Deltaone. It also
// takes the focus from txtA; the {ESCAPE} line goes back there, so leave has a focus to take away.
// With frmProbe closed, the second windows prints nothing, and after start only frmSplash is
// listed.
TEST(Driver, ActsAsTheUser) {
    const Drive d = Play("type frmProbe.txtA abc\n"
                         "key frmProbe.txtA {BACKSPACE}\n"
                         "key frmProbe.txtA é\n"
                         "show frmProbe.txtA\n"
                         "paste frmProbe.cboZ \"Delta\\tone\\nEpsilon\"\n"
                         "show frmProbe.cboZ\n"
                         "key frmProbe.txtA {ESCAPE}\n"
                         "show frmProbe.lblSeen\n"
                         "leave frmProbe.txtA\n"
                         "show frmProbe.lblSeen\n"
                         "tab frmProbe.tabT 2\n"
                         "show frmProbe.lblSeen\n"
                         "dblclick frmProbe.lblSeen\n"
                         "show frmProbe.lblSeen\n"
                         "grid frmProbe.grdG\n"
                         "windows\n"
                         "close frmProbe\n"
                         "windows\n"
                         "start\n"
                         "windows\n");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, "frmProbe.txtA = abé\n"
                     "frmProbe.cboZ = Deltaone\n"
                     "frmProbe.lblSeen = cancelled\n"
                     "frmProbe.lblSeen = left txtA\n"
                     "frmProbe.lblSeen = tab 2\n"
                     "frmProbe.lblSeen = double\n"
                     " | CFM | \n"
                     "a|b |  | x\\\\y\n"
                     "frmProbe \"Probe\"\n"
                     "frmSplash \"\"\n");
}

// What the user cannot reach is not acted on: the line says why and the script goes on.
TEST(Driver, IgnoresWhatTheUserCannotReach) {
    struct Case {
        const char* line;
        // Empty where the probe needs no change, as for optX(1), which is disabled from the start;
        // Play skips an empty one.
        std::function<void(Program&)> prepare;
        const char* printed;
        // What the focused box's LostFocus wrote: where the user can no longer reach it, the focus moves on.
        const char* seen = "";
    };
    // The return type must be spelled out: without it the lambda would return a Form by value, not
    // the shown form itself.
    auto probe = [](Program& p) -> Form& { return p.form("frmProbe"); };
    // The expected text tells which obstacle is reported: the control's own state, its window's
    // state, or its place. A box at top 3600 and 300 high ends at 3900, within the form's full
    // height of 4000, yet counts as outside, because the title bar and frame take their share of
    // that height.
    const Case cases[] = {
        {"click frmProbe.optX(1)", {}, "frmProbe.optX(1) is disabled"},
        {"type frmProbe.txtA abc", [&](Program& p) { probe(p).textBox("txtA").setVisible(false); },
         "frmProbe.txtA is hidden", "left txtA"},
        {"key frmProbe.txtA a", [&](Program& p) { probe(p).textBox("txtA").setEnabled(false); },
         "frmProbe.txtA is disabled", "left txtA"},
        {"choose frmProbe.cboZ Beta", [&](Program& p) { probe(p).setEnabled(false); },
         "frmProbe.cboZ is on frmProbe, which is disabled"},
        {"tab frmProbe.tabT 2", [&](Program& p) { probe(p).hide(); },
         "frmProbe.tabT is on frmProbe, which is not shown"},
        {"close frmProbe", [&](Program& p) { probe(p).controlBox = false; }, "frmProbe has no close box"},
        // Shown and enabled, but where the user cannot see it: past the window's edge, below its title bar
        // and frame, or behind a frame.
        {"type frmProbe.txtA abc", [&](Program& p) { probe(p).textBox("txtA").move(5900, 0, 500, 300); },
         "frmProbe.txtA lies outside the visible area of frmProbe", "left txtA"},
        {"type frmProbe.txtA abc", [&](Program& p) { probe(p).textBox("txtA").move(0, 3600, 500, 300); },
         "frmProbe.txtA lies outside the visible area of frmProbe", "left txtA"},
        {"type frmProbe.txtA abc",
         [&](Program& p) {
             // The box spans 100 to 600 across and 100 to 400 down, wholly within the frame's 0 to
             // 1000. The frame is added after the box, which puts it in front.
             probe(p).textBox("txtA").move(100, 100, 500, 300);
             probe(p).add<Frame>("fraFront").move(0, 0, 1000, 1000);
         },
         "frmProbe.txtA is covered by fraFront, which lies in front of it", "left txtA"},
        // A window with a caption keeps its title bar without a close box.
        {"type frmProbe.txtA abc",
         [&](Program& p) {
             // The same place as in the case above without a close box, so the result must not
             // change when controlBox does.
             probe(p).controlBox = false;
             probe(p).textBox("txtA").move(0, 3600, 500, 300);
         },
         "frmProbe.txtA lies outside the visible area of frmProbe", "left txtA"},
        // A frame whose right edge is the box's own covers it, as does one that leaves a strip of 7 dots; the
        // first of a control array is named with its index.
        {"type frmProbe.txtA abc",
         [&](Program& p) {
             // The frame ends at 600 and 400, exactly where the box ends, so equal edges must
             // count as covered.
             probe(p).textBox("txtA").move(100, 100, 500, 300);
             probe(p).add<Frame>("fraFront", 0).move(0, 0, 600, 400);
         },
         "frmProbe.txtA is covered by fraFront(0), which lies in front of it", "left txtA"},
        {"type frmProbe.txtA abc",
         [&](Program& p) {
             // The box starts at 200 and the frame at 305, which leaves a strip of 105 units, 7
             // dots of 15. That is one less than the 8 dots a box must show to be typed into.
             probe(p).textBox("txtA").move(200, 200, 500, 300);
             probe(p).add<Frame>("fraFront").move(305, 95, 500, 500);
         },
         "frmProbe.txtA is covered by fraFront, which lies in front of it", "left txtA"},
    };
    for (const Case& c : cases) {
        // The lines after the ignored one show that it changed nothing: no text, no choice, no
        // option set, the window still there.
        const Drive d =
            Play(std::string(c.line) + "\nshow frmProbe.txtA\nshow frmProbe.lblSeen\nshow frmProbe.cboZ\nshow "
                                       "frmProbe.optX(1)\nshow frmProbe.Visible\n",
                 c.prepare);
        EXPECT_EQ(d.code, 0);
        // Only the case of the tab line hides the form, so only there is Visible False; the close
        // line must leave it True. A control on a hidden form can still be shown by the script,
        // though not acted on.
        EXPECT_EQ(d.out, "IGNORED line 1: " + std::string(c.printed) +
                             "\nfrmProbe.txtA = \nfrmProbe.lblSeen = " + c.seen +
                             "\nfrmProbe.cboZ = \nfrmProbe.optX(1) = "
                             "False\nfrmProbe.Visible = " +
                             (std::string(c.line).starts_with("tab") ? "False" : "True") + "\n")
            << c.line;
    }
}

// A box in a frame that another frame covers, wholly or only where the box lies, cannot be seen; one that
// shows in part, 8 dots of it at least, can be typed into. An open menu (a frame of menu items) in front
// keeps the user out of whatever it lies over beyond its 2-dot edge.
TEST(Driver, IgnoresABoxWhoseFrameIsCovered) {
    struct Case {
        int front; // the width and height of the frame in front (the box ends at 600 and 400)
        bool menu;
        const char* printed;
    };
    // Two different messages: covered when too little of the box is left to see, partly covered
    // when enough shows but an open menu lies over some of it. In both the box stays empty.
    const char* const covered = "IGNORED line 1: frmProbe.txtInside is covered by fraFront, which lies in front "
                                "of it\nfrmProbe.txtInside = \n";
    const char* const partly = "IGNORED line 1: frmProbe.txtInside is partly covered by fraFront, which lies in "
                               "front of it\nfrmProbe.txtInside = \n";
    const char* const typed = "frmProbe.txtInside = abc\n";
    // The box spans 100 to 600 across. A plain frame 480 wide leaves 120 units, 8 dots of 15,
    // which is just enough; one 700 wide leaves nothing. A menu 130 wide reaches 30 units into the
    // box, the 2 dots its edge may overlap, so typing works; at 131 it is one unit too far.
    for (const Case& c :
         {Case{2000, false, covered}, Case{700, false, covered}, Case{300, false, typed}, Case{480, false, typed},
          Case{2000, true, covered}, Case{300, true, partly}, Case{131, true, partly}, Case{130, true, typed}}) {
        const Drive d = Play("type frmProbe.txtInside abc\nshow frmProbe.txtInside\n", [&c](Program& p) {
            Form& f = p.form("frmProbe");
            auto& back = f.add<Frame>("fraBack");
            // The back frame sits at 0,0, so the box's place inside it is also its place on the
            // form, and can be compared directly with the front frame's size.
            back.move(0, 0, 1000, 1000);
            f.add<TextBox>("txtInside", -1, &back).move(100, 100, 500, 300);
            auto& front = f.add<Frame>("fraFront");
            front.move(0, 0, c.front, c.front);
            // One menu item inside the frame is enough for the driver to treat the whole frame as
            // an open menu.
            if (c.menu) f.add<Label>("lblItem", -1, &front).menuItem = true;
        });
        EXPECT_EQ(d.code, 0);
        EXPECT_EQ(d.out, c.printed) << c.front << (c.menu ? " menu" : "");
    }
}

// The start window takes the activation from the probe; the user switches back to it.
TEST(Driver, ActivateSwitchesToAWindow) {
    // The probe is never closed here, so both changes of lblActive come from the activation alone:
    // start takes it away, activate gives it back.
    const Drive d = Play("show frmProbe.lblActive\n"
                         "start\n"
                         "show frmProbe.lblActive\n"
                         "activate frmProbe\n"
                         "show frmProbe.lblActive\n");
    EXPECT_EQ(d.code, 0);
    EXPECT_EQ(d.out, "frmProbe.lblActive = active\n"
                     "frmProbe.lblActive = inactive\n"
                     "frmProbe.lblActive = active\n");
}

TEST(Driver, ALineThatNamesNothingKnownStopsTheRunWithCode2) {
    // Several cases sit just past a limit: List(3) of three entries counted from 0, tab 3 of two,
    // slot 21 where 20 can be read. Others have a known name but the wrong kind of control, or an
    // index where none belongs and the reverse. Each must stop the run, unlike a control that
    // exists but cannot be reached.
    const std::pair<const char*, const char*> cases[] = {
        {"bogus frmProbe.txtA", "there is no action bogus"},
        {"click frmNone.cmdA", "there is no form frmNone"},
        {"click frmProbe.cmdNone", "frmProbe has no control cmdNone"},
        {"click frmProbe.optX", "frmProbe has no control optX (optX is a control array)"},
        {"click frmProbe.txtA(1)", "frmProbe has no control txtA(1) (txtA has no index)"},
        {"click frmProbe", "frmProbe is not FORM.CONTROL"},
        {"close frmNone", "there is no form frmNone"},
        {"activate frmNone", "there is no form frmNone"},
        {"show NoSuchGlobal", "there is no global NoSuchGlobal"},
        {"show frmProbe.txtA.Value", "frmProbe.txtA has no property Value"},
        {"show frmProbe.cboZ.List(3)", "frmProbe.cboZ has no property List(3)"},
        {"show frmProbe.Colour", "frmProbe has no control Colour"},
        {"show ModelData(21,1)", "there is no ModelData(21,1)"},
        {"show ModelData(1)", "cannot read ModelData(1): ModelData(SLOT,ITEM)"},
        {"answer Maybe", "there is no answer Maybe"},
        {"choose frmProbe.cboZ Delta", "frmProbe.cboZ has no entry \"Delta\""},
        {"choose frmProbe.txtA Delta", "frmProbe.txtA is not a list"},
        {"tab frmProbe.tabT 3", "frmProbe.tabT has no tab 3"},
        {"type frmProbe.chkY x", "frmProbe.chkY is not a text or combo box"},
        {"key frmProbe.txtA {F1}", "there is no key {F1}"},
        {"key frmProbe.txtA ab", "there is no key ab"},
        {"grid frmProbe.txtA", "frmProbe.txtA is not a grid"},
        {"windows now", "unexpected \"now\""},
        {"show", "expected one name, got \"\""},
    };
    for (const auto& [line, why] : cases) {
        SCOPED_TRACE(line);
        // The comment and the blank line count, so the tried line is the fourth. ScreenNo is shown
        // before and after it; only the first may print, which proves that the run stopped there.
        const Drive d = Play("# first\n\nshow ScreenNo\n" + std::string(line) + "\nshow ScreenNo\n");
        EXPECT_EQ(d.code, 2);
        EXPECT_EQ(d.out, "ScreenNo = 0\nERROR line 4: " + std::string(why) + "\n");
    }
}

} // namespace
} // namespace tolvern
