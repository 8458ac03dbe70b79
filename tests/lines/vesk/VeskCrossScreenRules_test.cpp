// The rules between the Vesk screens hold whichever side changes: a job made on the screens from a new Vesk
// job (the main menu's Vesk button), a choice made and then the cabinet configuration, the orientation or the
// sections changed on another screen, shows the choice's own refusal at the change, loses that choice alone,
// and saves a file that opens over another line's job without a word and saves the same bytes. The sections
// and the orientation act as the arrangement screen stands once it is left or the job is saved from it.
#include "lines/vesk/VeskState.h"
#include "lines/vesk/VeskWindows.h"
#include "platform/Forms.h"
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tolvern {
namespace {

using namespace vesk;
using test::Open;
using test::Saved;
using Strings = std::vector<std::string>;

const test::Golden& Harbor = test::Goldens[7];

// One user action on the screens, by control name: a screen shown through the navigator, a tab opened, a
// button clicked (an option set, a check box toggled), a text typed over a box.
struct Act {
    enum Kind { Show, Tab, Click, Type } kind;
    const char* window = nullptr;
    const char* control = nullptr;
    const char* text = nullptr;
    int number = 0;
};

Act Screen(int number) {
    return {Act::Show, nullptr, nullptr, nullptr, number};
}
Act TabOf(const char* window, const char* strip, int number) {
    return {Act::Tab, window, strip, nullptr, number};
}
Act On(const char* window, const char* control) {
    return {Act::Click, window, control};
}
Act Typed(const char* window, const char* box, const char* text) {
    return {Act::Type, window, box, text};
}

// The screens' numbers, as the toolbar reaches them.
constexpr int ArrangementScreen = 71, EngineeringScreen = 72, AirflowScreen = 73, HousingScreen = 75;

// A new Vesk job, started from the main menu as the user starts one.
struct NewVeskJob {
    test::TestProgram t;
    NewVeskJob() {
        t.show(0);
        t.click("frmMain", "cmdVesk");
    }
    void run(const Act& a) {
        Program& p = t.p();
        switch (a.kind) {
        case Act::Show:
            t.show(a.number);
            break;
        case Act::Tab:
            p.userAction([&] { p.form(a.window).tabStrip(a.control).userSelectTab(a.number); });
            break;
        case Act::Click:
            t.click(a.window, a.control);
            break;
        case Act::Type:
            p.userAction([&] { test::PutIntoBox(p, p.form(a.window).textBox(a.control), a.text, true); });
            break;
        }
    }
    void run(const std::vector<Act>& acts) {
        for (const Act& a : acts)
            run(a);
    }
    bool set(const char* window, const char* control) {
        Form& f = t.p().form(window);
        return f.control(control).kind() == ControlKind::CheckBox ? f.check(control).value() == 1
                                                                  : f.option(control).value();
    }
};

// The job as a file holds it opens over another line's job without a word and saves the same bytes.
void ExpectReopensAsSaved(const std::string& saved, const std::string& rule) {
    test::JobOfTheOtherLine job(Harbor);
    EXPECT_EQ(Open(job.t, "MADE.TLV", saved), Strings{}) << rule;
    EXPECT_EQ(job.t.p().UnitType, "Vesk") << rule;
    EXPECT_EQ(Saved(job.t), saved) << rule;
}

// A rule between two screens: the choice made, the change on the other screen, the message that change
// shows (the choice's own refusal; none for the sections, which give none), and the choice it clears with
// the choice set in its place (nullptr: a check box, left unchecked) and one it leaves standing.
struct CrossRule {
    const char* rule;
    std::vector<Act> made;
    std::vector<Act> change;
    const char* message;
    const char* window;
    const char* cleared;
    const char* neutral;
};

void PrintTo(const CrossRule& r, std::ostream* os) {
    *os << r.rule;
}

const Act ToAirflow = Screen(AirflowScreen);
const Act ToHousing = Screen(HousingScreen);
const Act ToEngineering = Screen(EngineeringScreen);
const Act ToArrangement = Screen(ArrangementScreen);
const Act AirflowTab2 = TabOf(Airflow, "tsAirflow", 2);
const Act HousingTab2 = TabOf(Housing, "tsHousing", 2);
Act Cabinet(const char* option) {
    return On(Engineering, option);
}

const char* const NoHood = "optHoodNo";
const char* const FRRefusesPainted = "Painted Hood is not available with FR Configuration!";
const char* const Paint = "Paint is not available with FR Configuration!";
const char* const Evap = "Evaporative Cooling is not available with FR Configuration!";
const char* const Exhaust = "Exhaust Mode is only available with AM Cabinet Configuration!";
const char* const MixBox = "Mix Box is not available with MUA or VAV Configuration!";
const char* const Vibration =
    "Vibration Isolation is only available on Horizontal Configuration. You have selected an Upright Configuration.";

// clang-format off
const CrossRule CrossRules[] = {
    {"FR refuses the unpainted hood", {ToAirflow, On(Airflow, "optHoodUnpainted")}, {ToEngineering, Cabinet("optFR")},
     "Unpainted Hood is not available with FR Configuration!", Airflow, "optHoodUnpainted", NoHood},
    {"FR refuses the unpainted hood with aluminum filters", {ToAirflow, On(Airflow, "optHoodUnPaintAlum")},
     {ToEngineering, Cabinet("optFR")}, "Unpainted Hood with Aluminum Filters is not available with FR Configuration!",
     Airflow, "optHoodUnPaintAlum", NoHood},
    {"FR refuses the unpainted hood with moisture limiters", {ToAirflow, On(Airflow, "optHoodUnpaintML")},
     {ToEngineering, Cabinet("optFR")}, "Unpainted Hood with Moisture Limiters is not available with FR Configuration!",
     Airflow, "optHoodUnpaintML", NoHood},
    {"FR refuses the painted hood", {ToAirflow, On(Airflow, "optHoodPainted")}, {ToEngineering, Cabinet("optFR")},
     FRRefusesPainted, Airflow, "optHoodPainted", NoHood},
    {"FR refuses the painted hood with moisture limiters", {ToAirflow, On(Airflow, "optHoodPaintML")},
     {ToEngineering, Cabinet("optFR")}, "Painted Hood with Moisture Limiters is not available with FR Configuration!",
     Airflow, "optHoodPaintML", NoHood},
    {"MUA refuses the OA louver", {ToEngineering, Cabinet("optFR"), ToAirflow, On(Airflow, "optLouver")},
     {ToEngineering, Cabinet("optMUA")}, "OA Louver is ONLY available with FR Configuration!", Airflow, "optLouver",
     NoHood},
    {"MUA refuses the OA sleeve", {ToEngineering, Cabinet("optFR"), ToAirflow, On(Airflow, "chkOASleeve")},
     {ToEngineering, Cabinet("optMUA")}, "OA Sleeve is ONLY available with FR Configuration!", Airflow, "chkOASleeve",
     nullptr},
    {"VAV refuses the motorized inlet damper", {ToAirflow, AirflowTab2, On(Airflow, "optDamperMot")},
     {ToEngineering, Cabinet("optVAV")}, "Motorized Inlet Damper is not available with VAV or AM Configuration!",
     Airflow, "optDamperMot", "optDamperNo"},
    {"AM refuses the motorized inlet damper", {ToAirflow, AirflowTab2, On(Airflow, "optDamperMot")},
     {ToEngineering, Cabinet("optAM")}, "Motorized Inlet Damper is not available with VAV or AM Configuration!",
     Airflow, "optDamperMot", "optDamperNo"},
    {"MUA refuses a mix box", {ToEngineering, Cabinet("optAM"), ToAirflow, On(Airflow, "optMixboxPleat")},
     {ToEngineering, Cabinet("optMUA")}, MixBox, Airflow, "optMixboxPleat", "optFiltNo"},
    {"VAV refuses a side mix box", {ToEngineering, Cabinet("optFR"), ToAirflow, On(Airflow, "optMixBoxSide")},
     {ToEngineering, Cabinet("optVAV")}, MixBox, Airflow, "optMixBoxSide", "optFiltNo"},
    {"FR refuses the variable frequency drive", {ToEngineering, Cabinet("optVFD")}, {Cabinet("optFR")},
     "Variable Frequency Drive Motor Kit add is only available on MUA Cabinet Configurations.", Engineering, "optVFD",
     "optNoMotorKitAdds"},
    {"FR refuses the enamel paint", {ToHousing, HousingTab2, On(Housing, "optEnamel")}, {ToEngineering, Cabinet("optFR")},
     Paint, Housing, "optEnamel", "optPaintStd"},
    {"FR refuses the epoxy paint", {ToHousing, HousingTab2, On(Housing, "optEpoxy")}, {ToEngineering, Cabinet("optFR")},
     Paint, Housing, "optEpoxy", "optPaintStd"},
    {"FR refuses the 550 fpm evaporative section", {ToHousing, HousingTab2, On(Housing, "optEvap550")},
     {ToEngineering, Cabinet("optFR")}, Evap, Housing, "optEvap550", "optEvapNo"},
    {"FR refuses the 750 fpm evaporative section", {ToHousing, HousingTab2, On(Housing, "optEvap750")},
     {ToEngineering, Cabinet("optFR")}, Evap, Housing, "optEvap750", "optEvapNo"},
    {"MUA refuses the exhaust mode with hood", {ToEngineering, Cabinet("optAM"), ToHousing, On(Housing, "optExhHood")},
     {ToEngineering, Cabinet("optMUA")}, Exhaust, Housing, "optExhHood", "optExhNo"},
    {"VAV refuses the exhaust mode without hood",
     {ToEngineering, Cabinet("optAM"), ToHousing, On(Housing, "optExhHoodNo")}, {ToEngineering, Cabinet("optVAV")},
     Exhaust, Housing, "optExhHoodNo", "optExhNo"},
    {"Upright refuses the platform vibration isolation", {ToHousing, On(Housing, "optVibePlatform")},
     {ToArrangement, On(Configuration, "optVert"), ToHousing}, Vibration, Housing, "optVibePlatform", "optVibeNo"},
    {"Upright refuses the curb vibration isolation", {ToHousing, On(Housing, "optVibeCurb")},
     {ToArrangement, On(Configuration, "optVert"), ToHousing}, Vibration, Housing, "optVibeCurb", "optVibeNo"},
    {"Upright refuses the suspended vibration isolation", {ToHousing, On(Housing, "optVibeSuspend")},
     {ToArrangement, On(Configuration, "optVert"), ToHousing}, Vibration, Housing, "optVibeSuspend", "optVibeNo"},
    // The orientation and the sections act as the arrangement screen is left.
    {"Fan only takes no rise, typed without an airflow",
     {ToEngineering, Typed(Engineering, "txtTempRise", "65")},
     {ToArrangement, On(Configuration, "optFanOnly"), ToEngineering}, nullptr, Engineering, "optFuelNat", nullptr},
    {"Fan only takes no burner fields",
     {ToEngineering, On(Engineering, "optFuelLP"), On(Engineering, "optInletPSI"), On(Engineering, "optGasTrainFM"),
      On(Engineering, "optCM248"), Typed(Engineering, "txtCFM", "12000"), Typed(Engineering, "txtTempRise", "70"),
      Typed(Engineering, "txtInletGas", "5")},
     {ToArrangement, On(Configuration, "optFanOnly"), ToAirflow}, nullptr, Engineering, "optFuelLP", nullptr},
    {"Burner only takes no motor kit", {ToEngineering, On(Engineering, "optSoftStart")},
     {ToArrangement, On(Configuration, "optBurnerOnly"), ToHousing}, nullptr, Engineering, "optSoftStart", nullptr},
};
// clang-format on

class VeskCrossScreenRule : public ::testing::TestWithParam<CrossRule> {};

TEST_P(VeskCrossScreenRule, TheChangeClearsTheChoiceWithItsMessageAndTheJobReopensAsSaved) {
    const CrossRule& r = GetParam();
    NewVeskJob job;
    job.run(r.made);
    ASSERT_EQ(job.t.takeMessages(), Strings{}) << r.rule;
    ASSERT_TRUE(job.set(r.window, r.cleared)) << r.rule << ": the choice is made";
    job.run(r.change);
    EXPECT_EQ(job.t.takeMessages(), r.message ? Strings{r.message} : Strings{}) << r.rule;
    EXPECT_FALSE(job.set(r.window, r.cleared)) << r.rule;
    if (r.neutral) {
        EXPECT_TRUE(job.set(r.window, r.neutral)) << r.rule;
    }
    ExpectReopensAsSaved(Saved(job.t), r.rule);
}

INSTANTIATE_TEST_SUITE_P(Vesk, VeskCrossScreenRule, ::testing::ValuesIn(CrossRules));

// Every other choice stands: the configuration that refuses one choice leaves the others the screens
// took beside it.
TEST(VeskCrossScreenRules, AChangeClearsOnlyTheChoicesItRefuses) {
    NewVeskJob job;
    job.run({ToAirflow, On(Airflow, "optHoodPaintAlum"), On(Airflow, "chkDischargeSleeve"), AirflowTab2,
             On(Airflow, "optDamperMot"), ToHousing, HousingTab2, On(Housing, "optEpoxy"), On(Housing, "optEvap750"),
             ToEngineering, Cabinet("optAM")});
    EXPECT_EQ(job.t.takeMessages(), (Strings{"Motorized Inlet Damper is not available with VAV or AM Configuration!"}));
    job.run({ToHousing, TabOf(Housing, "tsHousing", 1), On(Housing, "optExhHood"), ToEngineering, Cabinet("optFR")});
    EXPECT_EQ(job.t.takeMessages(), (Strings{Exhaust, Evap, Paint}));
    for (const char* kept : {"optHoodPaintAlum", "chkDischargeSleeve", "optDamperNo"})
        EXPECT_TRUE(job.set(Airflow, kept)) << kept;
    for (const char* neutral : {"optExhNo", "optEvapNo", "optPaintStd"})
        EXPECT_TRUE(job.set(Housing, neutral)) << neutral;
    ExpectReopensAsSaved(Saved(job.t), "AM then FR");
}

// --- the sections as the arrangement screen stands ---

// A job of both sections with every burner and fan field chosen away from where the screens start.
const std::vector<Act> FullEngineering = {
    On(Configuration, "optFanBurner"),
    ToEngineering,
    Typed(Engineering, "txtCFM", "12000"),
    Typed(Engineering, "txtTempRise", "70"),
    Typed(Engineering, "txtESP", "0.5"),
    Typed(Engineering, "txtInletGas", "5"),
    On(Engineering, "optFuelLP"),
    On(Engineering, "optInletPSI"),
    On(Engineering, "optInletHighRegOther"),
    On(Engineering, "optGasTrainFM"),
    On(Engineering, "optCM248"),
    On(Engineering, "optMtrTEFCHigh"),
    On(Engineering, "optSoftStart"),
};

// That job on a horizontal unit with a vibration isolator, which an upright one refuses.
std::vector<Act> HorizontalJobIsolated() {
    std::vector<Act> acts = {On(Configuration, "optHor")};
    acts.insert(acts.end(), FullEngineering.begin(), FullEngineering.end());
    acts.insert(acts.end(), {ToHousing, On(Housing, "optVibeCurb")});
    return acts;
}

// The toolbar's Arrangement button, which on the arrangement screen shows it again.
constexpr int ArrangementButton = 3;

// A slip on the arrangement screen, undone before it is left or the job saved, changes nothing the other
// screens hold and says nothing, also where the screen was shown again between the slip and its undoing.
TEST(VeskSectionsOnLeaving, ASlipUndoneBeforeLeavingChangesNothing) {
    struct Slip {
        const char* made;
        const char* undone;
    };
    for (const Slip slip :
         {Slip{"optFanOnly", "optFanBurner"}, Slip{"optBurnerOnly", "optFanBurner"}, Slip{"optVert", "optHor"}}) {
        for (const bool shownAgain : {false, true}) {
            const std::string what = std::string(slip.made) + (shownAgain ? ", shown again" : "");
            NewVeskJob job;
            job.run(HorizontalJobIsolated());
            const std::string before = Saved(job.t);
            job.run({ToArrangement, On(Configuration, slip.made)});
            if (shownAgain) job.t.press(Configuration, ArrangementButton);
            job.run({On(Configuration, slip.undone), ToEngineering});
            EXPECT_EQ(job.t.takeMessages(), Strings{}) << what;
            EXPECT_EQ(job.t.p().lineState<VeskState>().VeskSections, "BOTH") << what;
            EXPECT_TRUE(job.set(Housing, "optVibeCurb")) << what;
            EXPECT_TRUE(Saved(job.t) == before) << what;
        }
    }
}

// A choice of sections and of the orientation takes effect as the arrangement screen is left by any way, and
// when the job is saved from it, the orientation's refusal shown then: each file opens as it was saved.
TEST(VeskSectionsOnLeaving, TheSectionsAndOrientationTakeEffectWhenTheArrangementScreenIsLeftOrSaved) {
    struct Leaving {
        const char* way;
        std::function<void(NewVeskJob&)> leave;
    };
    const Leaving ways[] = {
        {"the toolbar to Airflow", [](NewVeskJob& j) { j.t.press(Configuration, 5); }},
        {"Forward", [](NewVeskJob& j) { j.t.press(Configuration, 2); }},
        {"Back to the main menu and on again",
         [](NewVeskJob& j) {
             j.run({Screen(70), ToArrangement});
         }},
        {"saved from the arrangement screen", [](NewVeskJob& j) { test::SaveJob(j.t, Configuration, "LEFT"); }},
    };
    for (const Leaving& w : ways) {
        NewVeskJob job;
        job.run(HorizontalJobIsolated());
        job.run({ToArrangement, On(Configuration, "optFanOnly"), On(Configuration, "optVert")});
        EXPECT_EQ(job.t.takeMessages(), Strings{}) << w.way << ": not yet left";
        EXPECT_EQ(job.t.p().lineState<VeskState>().VeskSections, "BOTH") << w.way << ": not yet left";
        EXPECT_EQ(job.t.p().form(Engineering).textBox("txtTempRise").text(), "70") << w.way;
        EXPECT_TRUE(job.set(Housing, "optVibeCurb")) << w.way;
        w.leave(job);
        EXPECT_EQ(job.t.takeMessages(), Strings{Vibration}) << w.way;
        const std::string saved = Saved(job.t);
        EXPECT_EQ(job.t.p().lineState<VeskState>().VeskSections, "FAN") << w.way;
        EXPECT_EQ(job.t.p().form(Engineering).textBox("txtTempRise").text(), "") << w.way;
        EXPECT_FALSE(job.set(Engineering, "optFuelLP")) << w.way;
        EXPECT_TRUE(job.set(Housing, "optVibeNo")) << w.way;
        ExpectReopensAsSaved(saved, w.way);
    }
}

// The main menu's Vesk button over a job keeps the sections its arrangement screen shows; going back to
// both sections then opens the burner fields with their first values, or the fan's with its motor.
TEST(VeskSectionsOnLeaving, TheVeskButtonOverAJobKeepsItsSections) {
    struct Case {
        const char* first;
        const char* sections;
        const char* field; // a field both sections take again
    };
    for (const Case& c : {Case{"optFanOnly", "FAN", "optFuelNat"}, Case{"optBurnerOnly", "BURNER", "optMtrODPHigh"}}) {
        NewVeskJob job;
        job.run({On(Configuration, "optHor"), On(Configuration, "optRHControls"), On(Configuration, c.first),
                 On(Configuration, "optDischBottom"), ToEngineering});
        job.run({Screen(70)});
        job.t.click("frmMain", "cmdVesk");
        EXPECT_EQ(job.t.p().lineState<VeskState>().VeskSections, c.sections) << c.first;
        job.run({On(Configuration, "optFanBurner"), ToEngineering});
        EXPECT_EQ(job.t.p().lineState<VeskState>().VeskSections, "BOTH") << c.first;
        Form& engineering = job.t.p().form(Engineering);
        EXPECT_TRUE(engineering.option(c.field).value()) << c.first;
        for (const char* box : {"txtTempRise", "txtInletGas", "txtESP"})
            EXPECT_TRUE(engineering.control(box).enabled()) << c.first << " " << box;
        EXPECT_EQ(job.t.takeMessages(), Strings{}) << c.first;
        ExpectReopensAsSaved(Saved(job.t), c.first);
    }
}

// A fan coming back from the burner alone starts as a new job does: with its motor (at 575/3/60 the one made
// for that voltage, enabled to be chosen) and "None Required" for its motor kit, without a word; the job
// reopens with the same buttons set.
TEST(VeskSectionsOnLeaving, AFanBackFromTheBurnerAloneStartsWithItsMotorAndNoMotorKit) {
    struct Case {
        const char* voltage;
        const char* motor;
    };
    for (const Case c : {Case{"optVol4603", "optMtrODPHigh"}, Case{"optVol5753", "optMtrODPStd"}}) {
        for (const char* fan : {"optFanOnly", "optFanBurner"}) {
            const std::string what = std::string(c.voltage) + ", " + fan;
            NewVeskJob job;
            job.run({ToEngineering, On(Engineering, c.voltage), On(Engineering, "optSoftStart")});
            job.t.takeMessages();
            job.run({ToArrangement, On(Configuration, "optBurnerOnly"), ToEngineering, ToArrangement,
                     On(Configuration, fan), ToEngineering});
            EXPECT_EQ(job.t.takeMessages(), Strings{}) << what;
            EXPECT_TRUE(job.set(Engineering, c.motor)) << what;
            EXPECT_TRUE(job.t.p().form(Engineering).control(c.motor).enabled()) << what;
            EXPECT_TRUE(job.set(Engineering, "optNoMotorKitAdds")) << what;
            const std::string saved = Saved(job.t);
            test::JobOfTheOtherLine other(Harbor);
            for (const std::string& shown : Open(other.t, "MADE.TLV", saved))
                EXPECT_EQ(shown.find("cannot be read"), std::string::npos) << what << ": " << shown;
            Form& reopened = other.t.p().form(Engineering);
            EXPECT_TRUE(reopened.option(c.motor).value()) << what;
            EXPECT_TRUE(reopened.option("optNoMotorKitAdds").value()) << what;
            EXPECT_EQ(Saved(other.t), saved) << what;
        }
    }
}

// A burner-only unit's voltage opens the motor types it allows, as on the other sections: the job reopens
// with the motor buttons the screens showed and the motor chosen among them.
TEST(VeskSectionsOnLeaving, ABurnerOnlyJobReopensWithTheMotorTypesItsVoltageOpened) {
    NewVeskJob job;
    job.run({ToArrangement, On(Configuration, "optBurnerOnly"), ToEngineering, On(Engineering, "optVol2083"),
             On(Engineering, "optMtrTEFCHigh")});
    const char* const motors[] = {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"};
    const auto shownMotors = [&motors](Program& p) {
        Strings shown;
        for (const char* motor : motors)
            shown.push_back(std::string(motor) + (p.form(Engineering).control(motor).enabled() ? " on" : " off") +
                            (p.form(Engineering).option(motor).value() ? ", set" : ""));
        return shown;
    };
    const Strings made = shownMotors(job.t.p());
    EXPECT_EQ(made, (Strings{"optMtrODPHigh on", "optMtrTEFCHigh on, set", "optMtrODPStd off", "optMtrTEFCStd off"}));
    const std::string saved = Saved(job.t);
    test::JobOfTheOtherLine other(Harbor);
    EXPECT_EQ(Open(other.t, "MADE.TLV", saved), Strings{});
    EXPECT_EQ(shownMotors(other.t.p()), made);
    EXPECT_EQ(Saved(other.t), saved);
}

} // namespace
} // namespace tolvern
