// A form's controls: finding them by name and index without regard to case, typed access, stacking
// order and the focus.
#include "platform/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {
namespace {

// Builds one small form and checks how its controls are found, read, stacked and focused. The
// order of the add calls matters to the tests: it is the stacking from back to front, and it
// settles which control answers to a shared name. An index of -1 marks a control outside any
// array, and the last argument is its container, so fraOptions must be declared before the two
// controls placed in it. The tests add further controls, handlers and values to this form, which
// is built anew for each of them.
struct FormTest : ::testing::Test {
    Form form{"frmTest"};
    Frame& fraOptions = form.add<Frame>("fraOptions");
    TextBox& txtCFM = form.add<TextBox>("txtCFM");
    CommandButton& cmdM0 = form.add<CommandButton>("cmdM", 0);
    CommandButton& cmdM1 = form.add<CommandButton>("cmdM", 1);
    OptionButton& optA = form.add<OptionButton>("optA", -1, &fraOptions);
    Label& lblNote = form.add<Label>("lblNote", -1, &fraOptions);
};

TEST_F(FormTest, FindsControlsByNameAndIndexWithoutRegardToCase) {
    EXPECT_EQ(form.find("TXTcfm"), &txtCFM);
    EXPECT_EQ(form.find("cmdm", 1), &cmdM1);
    EXPECT_EQ(form.find("CMDM", 0), &cmdM0);
    EXPECT_EQ(form.find("cmdM"), nullptr); // an array element needs its index
    // The reverse holds as well: a control outside an array is not found under index 0. find
    // answers null in these cases, where the typed accessors throw.
    EXPECT_EQ(form.find("txtCFM", 0), nullptr);
    EXPECT_EQ(form.find("txtNothing"), nullptr);
    EXPECT_EQ(&form.textBox("txtcfm"), &txtCFM);
    EXPECT_EQ(&form.button("CMDM", 1), &cmdM1);
    EXPECT_EQ(&form.option("OPTA"), &optA);
}

// A name and index that several controls share finds the one added first, however the screen restacks them:
// a control brought to the front or sent to the back never takes the name from another.
TEST_F(FormTest, ANameSeveralControlsShareFindsTheSameControlWhateverTheStacking) {
    Label& first = form.add<Label>("lblShared");
    Label& second = form.add<Label>("LBLSHARED", -1, &fraOptions);
    Label& third = form.add<Label>("lblShared");
    // These pile up: each starts from the order the one before left. The empty first one checks
    // the order as added. Sending third to the back puts it ahead of first in the list, where a
    // search by stacking would wrongly find it.
    const std::function<void()> restackings[] = {
        [] {},
        [&] { first.zOrder(0); },
        [&] { second.zOrder(1); },
        [&] { third.zOrder(1); },
        [&] { form.raise(second, true); },
    };
    for (std::size_t i = 0; i < std::size(restackings); ++i) {
        SCOPED_TRACE(i);
        restackings[i]();
        EXPECT_EQ(form.find("lblshared"), &first);
        EXPECT_EQ(&form.control("LblShared"), &first);
    }
}

TEST_F(FormTest, AMissingControlOrOneOfAnotherKindNamesFormAndControl) {
    // The message gives the index in brackets only for an array element: frmTest.cmdM(2), but
    // frmTest.txtNothing.
    struct Case {
        std::function<void()> access;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { form.textBox("txtNothing"); }, "there is no control frmTest.txtNothing"},
        {[&] { form.button("cmdM", 2); }, "there is no control frmTest.cmdM(2)"},
        {[&] { form.check("txtCFM"); }, "frmTest.txtCFM is a TextBox, not a CheckBox"},
        {[&] { form.grid("cmdM", 0); }, "frmTest.cmdM(0) is a CommandButton, not a FlexGrid"},
    };
    for (const Case& c : cases) {
        // The error is caught by hand because its text is compared too. The failure line is
        // reached only when access returns without throwing.
        try {
            c.access();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// What the procedures read by name, whatever the control's kind: a grayed check box is not chosen, a
// label or a button is never chosen, and the text of a box is its text, of anything else its caption.
TEST_F(FormTest, ChosenAndTextReadEveryKindByName) {
    auto& optB = form.add<OptionButton>("optB", -1, &fraOptions);
    auto& chkA = form.add<CheckBox>("chkA");
    auto& cboA = form.add<ComboBox>("cboA");
    txtCFM.setText("12,000");
    cboA.setText("7.5");
    lblNote.setCaption("Note:");
    optB.setValue(true);
    struct Case {
        int check;
        bool chosen;
    };
    // A check box has three values, and only 1 counts as chosen, so testing for anything but 0
    // would be wrong for 2.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        chkA.setValue(c.check);
        EXPECT_EQ(form.chosen("CHKA"), c.chosen) << c.check;
    }
    EXPECT_TRUE(form.chosen("optB"));
    EXPECT_FALSE(form.chosen("optA"));
    EXPECT_FALSE(form.chosen("lblNote"));
    EXPECT_FALSE(form.chosen("cmdM", 1));
    EXPECT_EQ(form.text("txtCFM"), "12,000");
    EXPECT_EQ(form.text("cboA"), "7.5");
    EXPECT_EQ(form.text("lblNote"), "Note:");
    EXPECT_THROW(form.text("txtNothing"), std::logic_error);
}

TEST_F(FormTest, FirstSetTextIsTheTextOfTheFirstChosenInTheGivenOrder) {
    auto& optB = form.add<OptionButton>("optB");
    auto& chkA = form.add<CheckBox>("chkA");
    const std::vector<std::pair<const char*, const char*>> group{{"optA", "A"}, {"optB", "B"}};
    // The two calls report "none chosen" differently: firstChosen gives null, firstSetText an
    // empty text. A caller that must tell "nothing chosen" from "chosen, but with an empty text"
    // needs firstChosen.
    EXPECT_EQ(form.firstChosen(group), nullptr); // a grid cell then keeps its text
    EXPECT_EQ(form.firstSetText({{"optA", "A"}, {"chkA", "check"}, {"optB", "B"}}), "");
    optB.setValue(true);
    EXPECT_EQ(form.firstSetText({{"optA", "A"}, {"chkA", "check"}, {"optB", "B"}}), "B");
    // The place in the list decides, not which was set last or added first. chkA stands before
    // optB, so "check" wins over "B"; once optA is set, "A" wins over both.
    chkA.setValue(1);
    EXPECT_EQ(form.firstSetText({{"optA", "A"}, {"chkA", "check"}, {"optB", "B"}}), "check");
    optA.setValue(true);
    EXPECT_EQ(form.firstSetText({{"optA", "A"}, {"chkA", "check"}, {"optB", "B"}}), "A");
    EXPECT_STREQ(form.firstChosen(group), "A");
}

TEST_F(FormTest, ChildrenAreTheControlsOfOneContainer) {
    // Lists only the controls placed directly in the container, back to front. A null container
    // means the form itself, so optA and lblNote are missing from the second list.
    EXPECT_EQ(form.children(&fraOptions), (std::vector<Control*>{&optA, &lblNote}));
    EXPECT_EQ(form.children(nullptr), (std::vector<Control*>{&fraOptions, &txtCFM, &cmdM0, &cmdM1}));
}

TEST_F(FormTest, ZOrderBringsToTheFrontOrSendsToTheBack) {
    // 0 brings to the front, which is the end of the list; 1 sends to the back, which is its
    // start.
    fraOptions.zOrder(0);
    EXPECT_EQ(form.children(nullptr), (std::vector<Control*>{&txtCFM, &cmdM0, &cmdM1, &fraOptions}));
    cmdM1.zOrder(1);
    EXPECT_EQ(form.children(nullptr), (std::vector<Control*>{&cmdM1, &txtCFM, &cmdM0, &fraOptions}));
    // With true, raise has the effect of zOrder(0). controls() covers the whole form, so its last
    // entry is the frontmost control.
    form.raise(txtCFM, true);
    EXPECT_EQ(form.controls().back(), &txtCFM);
}

TEST_F(FormTest, FocusMovesWithLostFocusBeforeGotFocus) {
    std::vector<std::string> heard;
    txtCFM.GotFocus += [&] { heard.push_back("txtCFM got"); };
    txtCFM.LostFocus += [&] { heard.push_back("txtCFM lost"); };
    cmdM0.GotFocus += [&] { heard.push_back("cmdM0 got"); };
    txtCFM.setFocus();
    // Setting the focus where it already is raises nothing, so "txtCFM got" is heard once.
    txtCFM.setFocus();
    form.setActiveControl(&cmdM0);
    EXPECT_EQ(heard, (std::vector<std::string>{"txtCFM got", "txtCFM lost", "cmdM0 got"}));
    EXPECT_TRUE(cmdM0.hasFocus());
    EXPECT_FALSE(txtCFM.hasFocus());
}

TEST_F(FormTest, ALostFocusHandlerCanKeepTheFocus) {
    bool cmdGot = false;
    txtCFM.LostFocus += [&] {
        // Taking the focus back here must stop the move already under way. If the form went on
        // after LostFocus without looking again, cmdM0 would get the focus and its GotFocus would
        // run.
        if (txtCFM.text().empty()) txtCFM.setFocus();
    };
    cmdM0.GotFocus += [&] { cmdGot = true; };
    txtCFM.setFocus();
    cmdM0.userClick();
    EXPECT_TRUE(txtCFM.hasFocus());
    EXPECT_FALSE(cmdGot);
}

TEST_F(FormTest, AClickMovesTheFocusBeforeTheClickRuns) {
    std::vector<std::string> heard;
    txtCFM.LostFocus += [&] { heard.push_back("txtCFM lost"); };
    cmdM1.Click += [&] { heard.push_back("cmdM1 click"); };
    lblNote.Click += [&] { heard.push_back("lblNote click"); };
    // Gives txtCFM a focus to lose. The label's click leaves it there, so "txtCFM lost" comes only
    // with the button's click, and before it.
    txtCFM.setFocus();
    lblNote.userClick(); // a label takes no focus
    cmdM1.userClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"lblNote click", "txtCFM lost", "cmdM1 click"}));
}

TEST_F(FormTest, WindowGeometryAndProperties) {
    // The arguments are left, top, width and height, in that order.
    form.move(100, 200, 9000, 7700);
    form.setCaption(" Direct-Fired Engineering");
    EXPECT_EQ(form.left(), 100);
    EXPECT_EQ(form.top(), 200);
    EXPECT_EQ(form.width(), 9000);
    EXPECT_EQ(form.height(), 7700);
    form.setHeight(5000);
    EXPECT_EQ(form.height(), 5000);
    EXPECT_EQ(form.caption(), " Direct-Fired Engineering");
    // A form starts hidden and stays so through moves and caption changes until it is shown.
    EXPECT_FALSE(form.visible());
    form.setVisible(true);
    EXPECT_TRUE(form.visible());
    form.hide();
    EXPECT_FALSE(form.visible());
}

} // namespace
} // namespace tolvern
