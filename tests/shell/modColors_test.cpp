// The colour scheme: what each procedure turns grey, and what it leaves as the screen was designed.
#include "shell/modColors.h"

#include "lines/df/modDFColors.h"

#include "support/TestProgram.h"

#include "platform/Form.h"
#include "shell/ScreenFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

// Checks which parts of a screen turn grey and which keep the colour they were designed in. The
// table test runs the colour procedures of three screens on made-up forms, where screen() first
// gives everything the Designed colour, so that a control left alone can be told from one that was
// painted. The other two tests call no colour procedure: they load the real main window through
// p.form and look at the colours it and the direct-fired engineering screen then have.
constexpr Color Grey = RGB(192, 192, 192);
constexpr Color Designed = RGB(255, 255, 192);

struct ColorScheme : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();

    // A screen with the frame and the named controls, every one of them in a colour of its own.
    Form& screen(const std::vector<std::string>& frames, const std::vector<std::string>& options) {
        // Each form is held by pointer, so the reference returned here stays valid when a later
        // case makes the vector grow.
        forms_.push_back(std::make_unique<Form>("frmTest"));
        Form& f = *forms_.back();
        // Comes first because it supplies fraMenu and fraMisc, which are recoloured below. Without
        // that recolouring, a grey they already had could pass for the work of the procedure under
        // test.
        AddScreenFrame(p, f);
        for (const std::string& name : frames)
            f.add<Frame>(name).setBackColor(Designed);
        for (const std::string& name : options)
            f.add<OptionButton>(name).setBackColor(Designed);
        f.setBackColor(Designed);
        f.control("fraMenu").setBackColor(Designed);
        f.control("fraMisc").setBackColor(Designed);
        return f;
    }
    // Declared after t, so the forms are destroyed before the program they were built with.
    std::vector<std::unique_ptr<Form>> forms_;
};

TEST_F(ColorScheme, EachScreensProcedureGreysItsListAndNothingElse) {
    struct Case {
        const char* procedure;
        std::function<void(Form&)> apply;
        // Whether the procedure paints the window itself as well; only SetColorAirflow does.
        bool window;
        // The grey lists must change and the other lists must not. Together they are the controls
        // the made-up form receives, so a procedure has to cope with a form that holds nothing
        // else.
        std::vector<std::string> greyFrames, otherFrames, greyOptions, otherOptions;
    };
    const Case cases[] = {
        {"SetColorAirflow",
         df::SetColorAirflow,
         true,
         {"fraMainAir"},
         {"fraOptFilter"},
         {"optFiltNo", "optFiltPerm", "optHoodNo", "optInlet", "optInletNo"},
         {"optFiltPleat", "optHoodWashable"}},
        {"SetColorControls", df::SetColorControls, false, {"fratb1"}, {"fratb2"}, {}, {"optBasicRemote"}},
        {"SetColorHousing", df::SetColorHousing, false, {"fraMainHousing"}, {"fraCurb"}, {}, {"optCurbNo"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> frames = c.greyFrames, options = c.greyOptions;
        frames.insert(frames.end(), c.otherFrames.begin(), c.otherFrames.end());
        options.insert(options.end(), c.otherOptions.begin(), c.otherOptions.end());
        Form& f = screen(frames, options);
        c.apply(f);
        c.apply(f); // a second time changes nothing
        EXPECT_EQ(f.backColor(), c.window ? Grey : Designed) << c.procedure;
        // The two frames of the screen frame turn grey under all three procedures, so they are
        // checked here and not listed in each case.
        for (const char* name : {"fraMenu", "fraMisc"})
            EXPECT_EQ(f.control(name).backColor(), Grey) << c.procedure << " " << name;
        for (const auto& name : c.greyFrames)
            EXPECT_EQ(f.control(name).backColor(), Grey) << c.procedure << " " << name;
        for (const auto& name : c.greyOptions)
            EXPECT_EQ(f.control(name).backColor(), Grey) << c.procedure << " " << name;
        for (const auto& name : c.otherFrames)
            EXPECT_EQ(f.control(name).backColor(), Designed) << c.procedure << " " << name;
        for (const auto& name : c.otherOptions)
            EXPECT_EQ(f.control(name).backColor(), Designed) << c.procedure << " " << name;
    }
}

TEST_F(ColorScheme, MainWindowIsGreyWithAWhiteUnitGrid) {
    Form& main = p.form("frmMain");
    for (const char* name : {"fraMenu", "fraMisc", "fraMainBegin", "fraMainSelect", "Frame1", "grdStaticInfo"})
        EXPECT_EQ(main.control(name).backColor(), Grey) << name;
    // The cells are white, while the fixed cells and the area behind the grid are grey, so the
    // grid's colours are read one by one.
    const FlexGrid& units = main.grid("grdXJSelect");
    EXPECT_EQ(units.backColor(), RGB(255, 255, 255));
    EXPECT_EQ(units.backColorBkg(), Grey);
    EXPECT_EQ(units.backColorFixed(), Grey);
    EXPECT_EQ(units.backColorSel(), RGB(224, 224, 224));
    EXPECT_EQ(units.foreColorFixed(), RGB(64, 0, 0));
    EXPECT_EQ(units.foreColorSel(), RGB(64, 0, 0));
    // The price fields keep their own light grey.
    EXPECT_EQ(main.control("txtQty").backColor(), RGB(224, 224, 224));
}

TEST_F(ColorScheme, LoadingTheMainWindowColoursTheDirectFiredEngineeringScreen) {
    if (!p.forms.isRegistered("frmDFEngineering")) GTEST_SKIP() << "the direct-fired line is not registered";
    // Called only for its effect: loading the main window must also load the engineering screen,
    // hidden and already coloured.
    p.form("frmMain");
    ASSERT_TRUE(p.forms.isLoaded("frmDFEngineering"));
    Form& eng = p.form("frmDFEngineering");
    EXPECT_FALSE(eng.visible());
    for (const char* name : {"fraMainMotor", "fraOptVoltage", "fraOptFuelType", "fraOptGasTrain", "fraOptInletGas",
                             "fraOptMotorType", "fraInlet", "fraOptUnitLocation"})
        EXPECT_EQ(eng.control(name).backColor(), Grey) << name;
    // The option buttons that are not expected to be grey. They are skipped below, and their
    // actual colours are not checked.
    const std::vector<std::string> kept = {
        "optAM", "optCanada",    "optFR",  "optMUA",     "optMtrTEFCHigh", "optSprayBooth", "optSprayBooth2Pos",
        "optUS", "optUnpainted", "optVAV", "optVol5753", "optWhitePaint"};
    int greyed = 0;
    for (const auto& c : eng.controls()) {
        if (c->kind() != ControlKind::OptionButton) continue;
        // Any option button outside the list has to be grey, so a button newly added to the screen
        // must be coloured or entered in the list.
        if (std::find(kept.begin(), kept.end(), c->name()) != kept.end()) continue;
        EXPECT_EQ(c->backColor(), Grey) << c->name();
        ++greyed;
    }
    // Without this count, the test would also pass if the loop found no option button to check.
    EXPECT_GT(greyed, 0);
}

} // namespace
} // namespace tolvern
