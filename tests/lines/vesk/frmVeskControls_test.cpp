// The Vesk Controls screen: its load values, the package matrix (which options each package takes, with
// the messages of the refusals), the package changes, the contact closures, the exclusive pairs and the
// sequence of operations, driven as a user would on the tab that holds each control; its tabs, layout and
// copy of the screen frame.
#include "lines/vesk/frmVeskControls.h"

#include "support/OptionScreenTest.h"

#include <ostream>
#include <span>
#include <string_view>

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

const std::string PackageMessage = "Please select a control package above before selecting any options.";
// The order is that of the tabs: Pages[i] is the page that tab i + 1 opens. use() and the tab
// tests turn one into the other by adding or taking one, so a new or moved tab must change both
// together.
const char* const Pages[] = {"fraDDC", "fraNONDDC", "fraSOO", "fraMA"};
// checked() reports names in this order, not in the order of the clicks, so an expected list must
// follow it: chkEnergyAlert comes before chkRS1.
const char* const DDCOptions[] = {"chkLONWorks",     "chkHardware", "chkBACNET",    "chkSoftware", "chkEnergyAlert",
                                  "chkHumidControl", "chkContact",  "chkInterface", "chkRS1",      "chkRSSys"};
const char* const NonDDCOptions[] = {"chkPressureControl", "chkManualDamperControl", "chkOAStat"};

// GoogleTest builds a new fixture for each test and each table row. Tests that choose no package
// first, such as the one on the exclusive pairs, rely on optVEQII being set at load.
class VeskControls : public test::OptionScreenTest {
protected:
    VeskControls() : OptionScreenTest("frmVeskControls", 74) {}
    TextBox& closures() { return f().textBox("txtContactClosure"); }
    // The user opens the tab of the control, then clicks it.
    void use(const char* name) {
        // The walk starts at the control and climbs through its containers. When it meets one of
        // the pages it selects that page's tab; a control that lies on none of them is clicked
        // with the tab left as it is.
        for (const Control* c = &f().control(name); c; c = c->container())
            for (int i = 0; i < 4; ++i)
                if (c->name() == Pages[i]) act([&] { f().tabStrip("tsControls").userSelectTab(i + 1); });
        click(name);
    }
    // The entry pasted whole, one change: typed key by key, "-1" would be "-" emptied, then "1".
    void typeClosures(const std::string& text) {
        act([&] { f().tabStrip("tsControls").userSelectTab(1); });
        act([&] {
            closures().setFocus();
            closures().userPaste(text);
        });
    }
    Strings checked(std::span<const char* const> names) {
        Strings on;
        for (const char* name : names)
            if (chk(name) == 1) on.push_back(name);
        return on;
    }
};

TEST_F(VeskControls, StartsWithVEQIIAndNothingElse) {
    for (const char* name : {"optVEQII", "optEvapControlNo", "optSOOStandard"})
        EXPECT_TRUE(opt(name)) << name;
    for (const char* name : {"optVEQIV", "optDDCReady", "optBR", "optSDC", "optSRC", "optDRC"})
        EXPECT_FALSE(opt(name)) << name;
    // This goes through the form's own controls rather than a list of names, so a check box added
    // later is covered too and must also start unchecked.
    for (const auto& c : f().controls()) {
        if (c->kind() != ControlKind::CheckBox) continue;
        EXPECT_EQ(static_cast<CheckBox&>(*c).value(), 0) << c->name();
    }
    EXPECT_EQ(closures().text(), "");
    EXPECT_EQ(f().textBox("txtSOOText").text(), "");
    EXPECT_FALSE(f().textBox("txtSOOText").enabled());
    EXPECT_EQ(f().tabStrip("tsControls").tabs(),
              (Strings{"DDC Controls", "Non-DDC Controls", "Evap Controls", "Misc. Accessories"}));
    EXPECT_TRUE(f().control("fraDDC").visible());
    EXPECT_EQ(f().check("chkLONWorks").caption(), "LONWorks adder (One per air handler) (VEQ  IV)");
}

// --- package matrix ---

// Each package and what it answers to each option: "" accepted, else the message.
struct MatrixCase {
    const char* package;
    const char* option;
    std::string message;
};
// GoogleTest finds this operator through the type's namespace and uses it to print the parameter,
// so a failing row reads as its package and option.
std::ostream& operator<<(std::ostream& os, const MatrixCase& c) {
    return os << c.package << " " << c.option;
}

// Builds a row for each pairing of the seven packages with sixteen options, ten DDC, three non-DDC
// and three accessories: 112 in all. The expected answers are worked out here from the rules,
// apart from the screen's code.
std::vector<MatrixCase> Matrix() {
    // The options that only one of the two VEQ packages takes. The message does double duty: it is
    // the expected text, and the package named in it tells the loop below which package accepts
    // the option.
    const std::pair<const char*, std::string> own[] = {
        {"chkHardware", "Network Hardware only available with VEQ II!"},
        {"chkSoftware", "Network Software only available with VEQ II!"},
        {"chkContact", "User Configurable Output Contact is only available with VEQ II!"},
        {"chkInterface", "Third Party Interface only available with VEQ II!"},
        {"chkLONWorks", "LONWorks only available with VEQ IV!"},
        {"chkBACNET", "BACNET IP/Ethernet Network adder only available with VEQ IV!"},
    };
    std::vector<MatrixCase> cases;
    for (const char* package : {"optVEQII", "optVEQIV", "optDDCReady", "optBR", "optSDC", "optSRC", "optDRC"}) {
        // A string_view makes the comparisons below compare characters; == on two const char
        // pointers would compare addresses.
        const std::string_view pk = package;
        const bool veq = pk == "optVEQII" || pk == "optVEQIV";
        for (const char* option : DDCOptions) {
            std::string message = veq ? "" : PackageMessage;
            // An option gets its own message when the VEQ package chosen is not the one the text
            // names. chkLONWorks names VEQ IV, so optVEQII gives true != false and the message,
            // while optVEQIV gives false != false and stays accepted. An option without an entry,
            // such as chkEnergyAlert, is taken by both.
            for (const auto& [name, text] : own)
                if (veq && std::string_view(name) == option &&
                    (pk == "optVEQII") != (text.find("VEQ II") != std::string::npos))
                    message = text;
            cases.push_back({package, option, message});
        }
        // DDC-ready refuses the non-DDC options as the VEQ packages do, and the DDC options above
        // as well. It needs naming here because its name does not begin with optVEQ.
        for (const char* option : NonDDCOptions)
            cases.push_back({package, option, pk.starts_with("optVEQ") || pk == "optDDCReady" ? PackageMessage : ""});
        for (const char* option : {"chk120VDuplexBO", "chkSubmittals", "chkViewPort"})
            cases.push_back({package, option, ""});
    }
    return cases;
}

class VeskPackageMatrix : public VeskControls, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(VeskPackageMatrix, EachPackageTakesItsOwnOptions) {
    const MatrixCase& c = GetParam();
    use(c.package);
    // Reading the messages also clears them, so the next check sees only what the option raised
    // and nothing from the package choice.
    messages();
    use(c.option);
    EXPECT_EQ(messages(), c.message.empty() ? Strings{} : Strings{c.message});
    EXPECT_EQ(chk(c.option), c.message.empty() ? 1 : 0);
    // Unchecking never answers.
    if (chk(c.option)) {
        // A second click unchecks the box. A refused option is left out because its box is already
        // clear, and another click would only ask for it again.
        use(c.option);
        EXPECT_TRUE(messages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VeskPackageMatrix, ::testing::ValuesIn(Matrix()));

// --- package changes ---

TEST_F(VeskControls, AnotherVEQPackageKeepsTheOptionsBothTake) {
    use("chkHardware");
    use("chkEnergyAlert");
    use("chkRS1");
    typeClosures("2");
    // chkHardware belongs to VEQ II alone and goes with the change. No message is read until the
    // end of the test, so the last check covers both package changes.
    use("optVEQIV");
    EXPECT_EQ(checked(DDCOptions), (Strings{"chkEnergyAlert", "chkRS1"}));
    EXPECT_EQ(closures().text(), "2");
    use("chkLONWorks");
    use("optVEQII");
    EXPECT_EQ(checked(DDCOptions), (Strings{"chkEnergyAlert", "chkRS1"}));
    EXPECT_TRUE(messages().empty());
}

// A non-DDC package and DDC-ready take no DDC option and no closures: they let them go without a word.
TEST_F(VeskControls, APackageWithoutDDCOptionsLetsThemGo) {
    for (const char* package : {"optBR", "optSDC", "optSRC", "optDRC", "optDDCReady"}) {
        SCOPED_TRACE(package);
        // The rounds share one screen, so each goes back to VEQ II before it checks the options
        // again.
        use("optVEQII");
        // chkLONWorks and chkBACNET are left out because VEQ II refuses them, and chkRS1 because
        // chkRSSys would clear it.
        for (const char* name : {"chkHardware", "chkSoftware", "chkEnergyAlert", "chkHumidControl", "chkContact",
                                 "chkInterface", "chkRSSys"})
            use(name);
        typeClosures("2");
        use("chk120VDuplexBT");
        use(package);
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(checked(DDCOptions), Strings{});
        EXPECT_EQ(closures().text(), "");
        EXPECT_FALSE(opt("optVEQII"));
        EXPECT_EQ(chk("chk120VDuplexBT"), 1);
        // Unchecks the accessory for the next round, where the same click would otherwise clear it
        // and the check for 1 would fail.
        use("chk120VDuplexBT");
    }
}

TEST_F(VeskControls, OnePackageAcrossBothGroups) {
    use("optSRC");
    use("chkOAStat");
    EXPECT_FALSE(opt("optVEQII"));
    // The new package lies in the other group, so it must clear optSRC there and also drop
    // chkOAStat, which a VEQ package does not take.
    use("optVEQIV");
    EXPECT_FALSE(opt("optSRC"));
    EXPECT_EQ(chk("chkOAStat"), 0);
    use("optDRC");
    EXPECT_FALSE(opt("optVEQIV"));
    EXPECT_TRUE(messages().empty());
}

// --- contact closures ---

struct ClosureCase {
    const char* package;
    const char* typed;
    const char* shown;
    // True when exactly one message is expected; the test compares the number of messages, not
    // their text.
    bool message;
};
std::ostream& operator<<(std::ostream& os, const ClosureCase& c) {
    return os << c.package << " \"" << c.typed << "\"";
}
// With a VEQ package a count above three becomes 3, so "5" shows "3". Without one, a count of one
// or more is refused with a message and the box stays empty, while "0" and text that is no count
// raise nothing.
const ClosureCase ClosureCases[] = {
    {"optVEQII", "5", "3", false},  {"optVEQII", "0", "", false},    {"optVEQII", "-1", "", false},
    {"optVEQII", "2", "2", false},  {"optVEQII", "2x", "", false},   {"optVEQII", "abc", "", false},
    {"optVEQII", "1.5", "", false}, {"optVEQII", "1,5", "", false},  {"optVEQII", "+1", "", false},
    {"optVEQIV", "3", "3", false},  {"optVEQIV", "3.5", "", false},  {"optDDCReady", "1", "", true},
    {"optDDCReady", "5", "", true}, {"optDDCReady", "0", "", false}, {"optBR", "2", "", true},
    {"optBR", "abc", "", false},
};

class VeskContactClosures : public VeskControls, public ::testing::WithParamInterface<ClosureCase> {};

TEST_P(VeskContactClosures, TakeOneToThreeStagesWithAVEQPackage) {
    const ClosureCase& c = GetParam();
    use(c.package);
    messages();
    typeClosures(c.typed);
    EXPECT_EQ(closures().text(), c.shown);
    EXPECT_EQ(messages().size(), c.message ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, VeskContactClosures, ::testing::ValuesIn(ClosureCases));

// Each key is a change of its own: without a VEQ package each digit is refused in turn.
TEST_F(VeskControls, ClosuresTypedKeyByKeyAnswerEachKey) {
    use("optBR");
    messages();
    act([&] { f().tabStrip("tsControls").userSelectTab(1); });
    closures().userType("23");
    EXPECT_EQ(messages(), (Strings{PackageMessage, PackageMessage}));
    EXPECT_EQ(closures().text(), "");
    use("optVEQII");
    // The 2 stands until the 5 makes it 25, which is over the limit and becomes 3.
    closures().userType("25");
    EXPECT_EQ(closures().text(), "3");
    EXPECT_TRUE(messages().empty());
    // A count takes digits only: a point, a comma, a sign or a leading zero goes nowhere, and the digits
    // stand as typed.
    for (const auto& [typed, shown] :
         {std::pair{"2x", "2"}, {"-1", "1"}, {"+2", "2"}, {"1.", "1"}, {"02", "2"}, {"0.2", "2"}}) {
        // The box still holds the count from the pass before, so the expected text also shows that
        // typing replaces the old entry: "2x" after "3" gives "2".
        closures().userType(typed);
        EXPECT_EQ(closures().text(), shown) << typed;
    }
    EXPECT_TRUE(messages().empty());
}

// A paste that is no count is refused as a bad key is: the closures before stay. A zero is none.
TEST_F(VeskControls, APasteThatIsNoCountLeavesTheClosuresAsTheyWere) {
    use("optVEQII");
    // The table above starts from an empty box, where a refused paste and an emptied box look
    // alike. Starting from 2 tells them apart: "05" leaves the 2, "0" empties the box.
    typeClosures("2");
    for (const char* pasted : {"-250", "1.5", "1,5", "2x", "05"}) {
        test::PutIntoBox(p, closures(), pasted, true);
        EXPECT_EQ(closures().text(), "2") << pasted;
    }
    test::PutIntoBox(p, closures(), "0", true);
    EXPECT_EQ(closures().text(), "");
    EXPECT_TRUE(messages().empty());
}

TEST_F(VeskControls, ClosuresSetByTheProgramRunTheRuleToo) {
    act([&] { closures().setText("5"); });
    EXPECT_EQ(closures().text(), "3");
    act([&] { closures().setText(""); });
    EXPECT_TRUE(messages().empty());
    use("optSDC");
    act([&] { closures().setText("1"); });
    EXPECT_EQ(messages(), Strings{PackageMessage});
    EXPECT_EQ(closures().text(), "");
}

// --- pairs and the sequence of operations ---

TEST_F(VeskControls, PairsExcludeEachOther) {
    const std::pair<const char*, const char*> pairs[] = {
        {"chk120VDuplexBO", "chk120VDuplexBT"},
        {"chkCODetectionEM", "chkCODetectionFM"},
        {"chkRS1", "chkRSSys"},
    };
    for (const auto& [a, b] : pairs) {
        // Each pair is tried in both directions, since a rule that only let the second box clear
        // the first would pass the first half.
        use(a);
        use(b);
        EXPECT_EQ(chk(a), 0) << a;
        EXPECT_EQ(chk(b), 1) << b;
        use(a);
        EXPECT_EQ(chk(a), 1) << a;
        EXPECT_EQ(chk(b), 0) << b;
    }
    EXPECT_TRUE(messages().empty());
    // Without a VEQ package the remote station is refused and its partner stays.
    use("optBR");
    use("chkRSSys");
    EXPECT_EQ(messages(), Strings{PackageMessage});
    EXPECT_EQ(chk("chkRSSys"), 0);
}

TEST_F(VeskControls, TheOtherSequenceOpensItsText) {
    use("optSOOOther");
    EXPECT_TRUE(f().textBox("txtSOOText").enabled());
    f().textBox("txtSOOText").userType("Night setback by others");
    use("optSOOStandard");
    // Going back to the standard sequence erases the typed text as well as closing the box, so no
    // text stays behind for a sequence that is no longer chosen.
    EXPECT_EQ(f().textBox("txtSOOText").text(), "");
    EXPECT_FALSE(f().textBox("txtSOOText").enabled());
    use("optSOOOther");
    EXPECT_TRUE(f().textBox("txtSOOText").enabled());
}

// --- tabs, layout, frame ---

TEST_F(VeskControls, EachTabShowsItsOwnPage) {
    showHere();
    for (int tab = 1; tab <= 4; ++tab) {
        act([&] { f().tabStrip("tsControls").userSelectTab(tab); });
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(f().control(Pages[i]).visible(), i + 1 == tab) << tab << " " << Pages[i];
            // A page out of view must be disabled as well as hidden.
            EXPECT_EQ(f().control(Pages[i]).enabled(), i + 1 == tab) << tab << " " << Pages[i];
        }
    }
    // Tab 3 holds the evaporative controls and the sequence of operations.
    act([&] { f().tabStrip("tsControls").userSelectTab(3); });
    // A plain click, because use() would open the tab itself and hide a control that had moved to
    // another page.
    click("optCP2");
    EXPECT_TRUE(opt("optCP2"));
}

TEST_F(VeskControls, IsLaidOutInItsWindow) {
    showHere();
    EXPECT_EQ(f().control("cmdM", 0).backColor(), test::Grey);
    // Only one page shows at a time, so each is brought up before its layout is checked.
    for (int tab = 1; tab <= 4; ++tab) {
        act([&] { f().tabStrip("tsControls").userSelectTab(tab); });
        expectLaidOut(f().control(Pages[tab - 1]));
    }
}

TEST_F(VeskControls, ItsFrameIsTheVeskLinesAndItsPrintItemsOnlyRefuse) {
    expectLineFrame("Vesk", 71);
    showHere();
    item("lblMenuNewSelection");
    // NEW SELECTION ends on screen 0 here, where the Arrangement and Engineering tests expect 70.
    EXPECT_EQ(p.ScreenNo, 0);
}

} // namespace
} // namespace tolvern
