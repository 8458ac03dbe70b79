// The Vesk selection file: jobs saved through the dialog and opened again after NEW SELECTION come back
// control for control and byte for byte, in each section arrangement and over another job's screens; a
// file written by hand in the Vesk layout opens to the screens it describes and is written again as it
// was; texts that no button has take their line's outcome; damaged files are refused whole, naming the
// file and the line.
#include "lines/vesk/modVeskSaveRetrieve.h"

#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"
#include "jobfile/SelectionSteps.h"
#include "lines/vesk/VeskState.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "shell/modCompact.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include "program/ProductLookup.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using namespace vesk;
using test::Bytes;
using test::CutAfter;
using test::EnterOrder;
using test::EnterSupplementalItems;
using test::Joined;
using test::LineJob;
using test::LinesOf;
using test::Replaced;
using test::WriteBytes;

constexpr const char* Cfg = "frmVeskConfiguration";
constexpr const char* Eng = "frmVeskEngineering";
constexpr const char* Air = "frmVeskAirflow";
constexpr const char* Ctl = "frmVeskControls";
constexpr const char* Hsg = "frmVeskHousing";
constexpr const char* Shp = "frmShipping";
constexpr const char* Main = "frmMain";

// A Vesk job as the user makes it, on the Engineering screen.
struct Job : LineJob {
    Job() : LineJob("Vesk", VeskSelectionRows()) {
        t.show(0);
        t.click(Main, "cmdVesk");
        // A horizontal unit of both sections with right-hand controls and a bottom discharge: it passes the
        // check.
        for (const char* o : {"optHor", "optRHControls", "optFanBurner", "optDischBottom"})
            click(Cfg, o);
        t.click(Cfg, "cmdM", 2);
        set(Eng, "txtCFM", "12,000");
        set(Eng, "txtTempRise", "80");
        set(Eng, "txtESP", "0.75");
        set(Eng, "txtInletGas", "7");
    }
    // The sections chosen on the arrangement screen, then the engineering screen shown, as the user does.
    void sections(const char* option) {
        t.show(71);
        click(Cfg, option);
        t.show(72);
    }
};

// The job of the hand-written file, made on the screens.
void HarborJob(LineJob& j) {
    j.set(Main, "txtQty", "2");
    j.click(Cfg, "optHor");
    j.click(Cfg, "optFanBurner");
    j.click(Cfg, "optReturnBottom");
    j.click(Cfg, "optLHControls");
    j.check(Cfg, "chkExtFanMotor");
    j.click(Cfg, "optDischEnd");
    j.check(Cfg, "chkTOA");
    j.set(Eng, "txtAltitude", "1500");
    j.click(Eng, "optMtrTEFCHigh");
    j.click(Eng, "optLocateOut");
    j.click(Eng, "optAM");
    j.click(Eng, "optSoftStart");
    j.check(Eng, "chkPowerMonitor");
    j.click(Eng, "optCM248");
    for (const char* o : {"optDamperLL", "optDisDampMtr", "optHoodPainted", "optMixboxPleat", "opt3HeadMod"})
        j.click(Air, o);
    j.set(Air, "txtExtraFilters", "2");
    j.check(Air, "chkDischargeSleeve");
    for (const char* c : {"chkHardware", "chkSoftware", "chkEnergyAlert", "chkContact", "chkRS1", "chkViewPort",
                          "chkHumidistat", "chk120VDuplexBT", "chkPrepurgeTimer", "chkBurnerAlarmHorn",
                          "chkCODetectionFM", "chkGreaseFittings", "chkSubmittals"})
        j.check(Ctl, c);
    j.set(Ctl, "txtContactClosure", "2");
    j.click(Ctl, "optCP2");
    j.click(Ctl, "optSOOOther");
    j.set(Ctl, "txtSOOText", "Start on a call for heat\r\nstop on the timer");
    for (const auto& [box, text] : {std::pair{"txtControlModule", "1"},
                                    {"txtInterlockRelay", "3"},
                                    {"txtServiceManual", "2"},
                                    {"txtSmokeSL", "1"}})
        j.set(Ctl, box, text);
    for (const char* o :
         {"optCurbByOthers", "optCurbBOFull", "optExhHood", "optBasicLadder", "opt48Leg", "optEvap750", "optEnamel"})
        j.click(Hsg, o);
    j.set(Hsg, "txtBasicLadder", "12");
    for (const char* c : {"chkInsulBasic", "chkPlatBasic", "chkSheaves", "chkBeltGuards", "chkWiring"})
        j.check(Hsg, c);
    EnterSupplementalItems(
        j, {{1, {"Roof curb adapter", "1,500", ".25", "120"}}, {2, {"6\" flex connector", "75", "", "8"}}});
    EnterOrder(
        j,
        {.main = {{"txtMultiplier", "0.55"}, {"txtGrossComm", "1,200"}, {"txtFreight", "850"}, {"txtStartup", "400"}},
         .shipping = {{"cboCustName", "Harbor Foods Inc."},
                      {"txtCustAddress1", "12 Dock St."},
                      {"txtCustAddress2", "Suite 4"},
                      {"txtCustCity", "Duluth"},
                      {"txtCustState", "MN"},
                      {"txtCustZip", "55802"},
                      {"txtCustPhone", "218-555-0101"},
                      {"txtCustFax", "218-555-0102"},
                      {"txtCustContact", "Dana Whitfield"},
                      {"txtRepName", "Sam Ortega"},
                      {"txtRepContact", "Sam"},
                      {"txtProject", "Cold Storage, Phase 2"},
                      {"txtPONumber", "PO-118"},
                      {"cboShipTo", "Harbor Foods Site"},
                      {"txtShipToAddress1", "1 Pier Rd."},
                      {"txtShipToAddress2", "Gate B"},
                      {"txtShipToCity", "Superior"},
                      {"txtShipToState", "WI"},
                      {"txtShipToZipCode", "54880"},
                      {"txtNotes", "Deliver to dock 4\r\nCall Ann first"},
                      {"txtProjectContact", "Lee"},
                      {"txtProjectAddress1", "1 Pier Rd."},
                      {"txtProjectAddress2", "Bay 3"},
                      {"txtProjectCity", "Superior"},
                      {"txtProjectState", "WI"},
                      {"txtProjectZip", "54880"},
                      {"txtProjectPhone", "715-555-0100"},
                      {"txtProjectFax", "715-555-0109"},
                      {"txtProjectEmail", "lee@site.example"},
                      {"txtSimilarTo", "Job 4411"},
                      {"txtRepEmail", "sam@rep.example"},
                      {"txtShipDate", "week of June 9"},
                      {"txtTotalQty", "2"},
                      {"txtCallAheadContact", "Pat"},
                      {"txtCallAheadPhone", "715-555-0111"},
                      {"txtCallAheadEmail", "pat@x.example"},
                      {"txtCustEmail", "dana@harbor.example"},
                      {"txtFreightBillTo", "Harbor Foods AP"},
                      {"cboShipAhead", "Erie Yard"},
                      {"txtShipAheadAddress1", "4 Rail Way"},
                      {"txtShipAheadCity", "Erie"},
                      {"txtShipAheadState", "PA"},
                      {"txtShipAheadZip", "16501"},
                      {"txtTag", "MAU-1"},
                      {"txtSpecialShipping", "Split 60/40 with the Superior office"},
                      {"txtCounty", "Douglas"},
                      {"txtBuildingUse", "Warehouse"}},
         .options = {"optOnHold", "optTermsOther", "opt48Hours", "optCollect", "optNoTax"},
         .termsOther = "Net 60"});
}

// ---- round trips through the five screens ----

void EveryGroupElsewhere(LineJob& j) {
    j.click(Cfg, "optVert");
    j.click(Cfg, "optNoReturn");
    j.click(Cfg, "optDischUp");
    j.click(Eng, "optVol2301");
    j.click(Eng, "optMtrTEFCStd");
    j.click(Eng, "optFuelLP");
    j.click(Eng, "optGasTrainIRI");
    j.click(Eng, "optInletHighRegOther");
    j.click(Eng, "optInletPSI");
    j.click(Eng, "optLocateIn");
    j.click(Eng, "optFR");
    j.click(Eng, "optCanadian");
    for (const char* o : {"optDamperLL", "optLouver", "optFilterAlum", "optDischPlate"})
        j.click(Air, o);
    j.check(Air, "chkOASleeve");
    j.check(Air, "chkReturnSleeve");
    j.click(Ctl, "optDRC");
    for (const char* c : {"chkPressureControl", "chkOAStat", "chkRoomStat", "chk120VDuplexBO", "chkCODetectionEM",
                          "chkRM7800", "chkSignalConditioner"})
        j.check(Ctl, c);
    j.click(Ctl, "optCP3");
    for (const char* o :
         {"optUnitCurb", "optUnitCurbFull", "optUnitCurbShpHed", "optCageLadder", "optUprightBase", "optCoilSection"})
        j.click(Hsg, o);
    j.set(Hsg, "txtLadderwCage", "30");
    j.check(Hsg, "chkCooler");
    j.check(Hsg, "chkWheelII");
}

const test::JobConfiguration Configurations[] = {
    {"Defaults", [](LineJob&) {}, 0},
    {"ThreeBaseModelsWithTheSecondColumn", [](LineJob& j) { j.set(Eng, "txtCFM", "22,000"); }, 2},
    {"TheHandWrittenJob", HarborJob, 0},
    {"EveryGroupElsewhere", EveryGroupElsewhere, 0},
    {"FanOnly",
     [](LineJob& j) {
         static_cast<Job&>(j).sections("optFanOnly");
         j.click(Eng, "optMtrTEFCHigh");
         j.click(Eng, "optCapacitor");
     },
     1},
    {"BurnerOnly",
     [](LineJob& j) {
         static_cast<Job&>(j).sections("optBurnerOnly");
         j.set(Eng, "txtTempRise", "60");
         j.set(Eng, "txtInletGas", "9");
         j.click(Eng, "optGasTrainFM");
         j.click(Eng, "optMN2");
     },
     0},
    {"AnOtherSequenceWithAnEmptyText", [](LineJob& j) { j.click(Ctl, "optSOOOther"); }, 0},
    {"AnOAFilterSectionWithoutFilters", [](LineJob& j) { j.click(Air, "optFilter"); }, 0},
    {"TextsOfSeveralLinesAndQuotes",
     [](LineJob& j) {
         j.click(Ctl, "optSOOOther");
         j.set(Ctl, "txtSOOText", "Line one\r\n\r\n  \"quoted\" middle\r\nlast");
         EnterOrder(j, {.shipping = {{"txtNotes", "Deliver to dock 4\r\n\r\nCall \"Ann\" first\r\n"},
                                     {"txtSpecialShipping", "\r\nsecond line only"}}});
         EnterSupplementalItems(j, {{20, {"a \"\" pair", "", "0", ""}}});
     },
     1},
};

class VeskRoundTrip : public ::testing::TestWithParam<test::JobConfiguration> {};

TEST_P(VeskRoundTrip, SaveNewSelectionOpenBringsEverythingBackAndSavesTheSameBytes) {
    Job j;
    GetParam().make(j);
    j.t.takeMessages();
    const std::string sections = j.p.lineState<VeskState>().VeskSections;
    j.choose(GetParam().column);
    ASSERT_EQ(CheckedSlot(j.p), GetParam().column);
    test::ExpectRoundTrip(j.t, VeskSelectionRows(), Main);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, GetParam().column != 0 ? 77 : 72);
    EXPECT_EQ(j.p.lineState<VeskState>().VeskSections, sections);
}

INSTANTIATE_TEST_SUITE_P(Vesk, VeskRoundTrip, ::testing::ValuesIn(Configurations),
                         [](const auto& info) { return std::string(info.param.name); });

// The opened job's sections stand on the engineering screen as the file set it: the fields of a missing
// section are off, and showing the screen again changes no value that was read.
TEST(VeskSections, TheFilesSectionsAreAppliedAndShowingEngineeringChangesNothing) {
    struct Case {
        const char* option;
        const char* sections;
        bool burner;
        bool fan;
    };
    for (const Case& c : {Case{"optFanOnly", "FAN", false, true}, Case{"optBurnerOnly", "BURNER", true, false},
                          Case{"optFanBurner", "BOTH", true, true}}) {
        Job j;
        j.sections(c.option);
        test::SaveJob(j.t, Eng, "SECTIONS");
        // Another job, in the other arrangements, is on the screens when the file is opened.
        j.sections(c.burner ? "optFanOnly" : "optBurnerOnly");
        j.click(Eng, "optVol2083");
        test::OpenJob(j.t, Eng, "SECTIONS.TLV");
        EXPECT_EQ(j.p.lineState<VeskState>().VeskSections, c.sections) << c.option;
        Form& f = j.p.form(Eng);
        EXPECT_EQ(f.control("txtInletGas").enabled(), c.burner) << c.option;
        EXPECT_EQ(f.control("optCM248").enabled(), c.burner) << c.option;
        // The voltage opens its motor types on every section, as its click does on the burner alone.
        EXPECT_TRUE(f.control("optMtrODPHigh").enabled()) << c.option;
        EXPECT_EQ(f.control("optSoftStart").enabled(), c.fan) << c.option;
        const auto opened = j.screens();
        j.t.show(72);
        EXPECT_EQ(test::Differences(j.screens(), opened), std::vector<std::string>{}) << c.option;
        test::SaveJob(j.t, Eng, "AGAIN");
        EXPECT_EQ(Bytes(j.jobs() / "AGAIN.TLV"), Bytes(j.jobs() / "SECTIONS.TLV")) << c.option;
        EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{}) << c.option;
    }
}

// ---- the hand-written file ----

const fs::path Golden = fs::path("lines/vesk/data/HARBOR.TLV");
constexpr int GoldenLines = 268;

// The nominal line of the Vesk layout as the hand-written file holds it: its sequence of operations takes
// two lines more and its notes one.
int LineOf(int nominal) {
    return nominal <= 65 ? nominal : nominal <= 218 ? nominal + 2 : nominal + 3;
}

struct VeskOpening : ::testing::Test {
    Job j;
    void put(const std::string& name, const std::string& bytes) { WriteBytes(j.jobs() / name, bytes); }
    void open(const std::string& name) { test::OpenJob(j.t, Eng, name); }
    std::string state(const std::string& control) { return j.screens().at(control); }
};

TEST_F(VeskOpening, TheHandWrittenFileOpensToTheScreensItDescribesAndIsWrittenAgainByteForByte) {
    ASSERT_EQ(LinesOf(Golden).size(), static_cast<std::size_t>(GoldenLines));
    put("HARBOR.TLV", Bytes(Golden));
    open("HARBOR.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, 72);
    EXPECT_EQ(j.p.SavedModelSlot, 0);
    j.expectScreens({
        {"frmMain.txtQty", "2"},
        {"frmVeskConfiguration.optHor", "1"},
        {"frmVeskConfiguration.optLHControls", "1"},
        {"frmVeskConfiguration.chkExtFanMotor", "1"},
        {"frmVeskConfiguration.optDischEnd", "1"},
        {"frmVeskConfiguration.chkTOA", "1"},
        {"frmVeskEngineering.txtCFM", "12,000"},
        {"frmVeskEngineering.txtAltitude", "1500"},
        {"frmVeskEngineering.lblBTUH", "1,036,800"},
        {"frmVeskEngineering.optInletWC", "1"},
        {"frmVeskEngineering.optVol4603", "1"},
        {"frmVeskEngineering.optMtrTEFCHigh", "1"},
        {"frmVeskEngineering.optLocateOut", "1"},
        {"frmVeskEngineering.optAM", "1"},
        {"frmVeskEngineering.optSoftStart", "1"},
        {"frmVeskEngineering.chkPowerMonitor", "1"},
        {"frmVeskEngineering.optCM248", "1"},
        {"frmVeskAirflow.optDamperLL", "1"},
        {"frmVeskAirflow.optHoodPainted", "1"},
        {"frmVeskAirflow.optMixboxPleat", "1"},
        {"frmVeskAirflow.txtExtraFilters", "2"},
        {"frmVeskAirflow.opt3HeadMod", "1"},
        {"frmVeskAirflow.chkReturnSleeve", "0"},
        {"frmVeskControls.optVEQII", "1"},
        {"frmVeskControls.chkContact", "1"},
        {"frmVeskControls.txtContactClosure", "2"},
        {"frmVeskControls.optCP2", "1"},
        {"frmVeskControls.chkViewPort", "1"},
        {"frmVeskControls.optSOOOther", "1"},
        {"frmVeskControls.txtSOOText", "Start on a call for heat\r\nstop on the timer"},
        {"frmVeskControls.chk120VDuplexBT", "1"},
        {"frmVeskControls.txtInterlockRelay", "3"},
        {"frmVeskHousing.optExhHood", "1"},
        {"frmVeskHousing.optBasicLadder", "1"},
        {"frmVeskHousing.txtBasicLadder", "12"},
        {"frmVeskHousing.opt48Leg", "1"},
        {"frmVeskHousing.optEvap750", "1"},
        {"frmVeskHousing.optEnamel", "1"},
        {"frmVeskHousing.chkWiring", "1"},
        {"frmVeskHousing.optCoilCabNo", "1"},
        {"frmVeskHousing.optCurbByOthers", "1"},
        {"frmVeskHousing.optCurbBOFull", "1"},
        {"frmVeskHousing.optCurbBOBB", "0"},
        {"frmSpecials.txtAdd02", "6\" flex connector"},
        {"frmSpecials.txtAddWt02", "8"},
        {"frmMain.txtGrossComm", "1,200"},
        {"frmShipping.txtNotes", "Deliver to dock 4\r\nCall Ann first"},
        {"frmShipping.optOnHold", "1"},
        {"frmShipping.optTermsOther", "1"},
        {"frmShipping.txtTermsOther", "Net 60"},
        {"frmShipping.optCollect", "1"},
        {"frmShipping.txtFreightBillTo", "Harbor Foods AP"},
        {"frmShipping.cboShipAhead", "Erie Yard"},
        {"frmShipping.optNoTax", "1"},
    });
    EXPECT_EQ(j.p.form(Hsg).control("optUnitCurbFull").enabled(), false);
    test::SaveJob(j.t, Eng, "AGAIN");
    EXPECT_EQ(Bytes(j.jobs() / "AGAIN.TLV"), Bytes(Golden));
}

// A height saved with a fraction of a foot, or with its point and no decimals (as the older program wrote
// it), opens as it was saved and prices the ladder by its leading number: the base and the feet above six
// times the price per foot, each rounded as the book's prices are.
TEST_F(VeskOpening, ALadderHeightWithAFractionOfAFootOpensAndIsPricedByIt) {
    j.click(Hsg, "optBasicLadder");
    j.set(Hsg, "txtBasicLadder", "12");
    j.choose(1);
    test::SaveJob(j.t, Main, "WHOLE");
    const std::vector<std::string> lines = LinesOf(j.jobs() / "WHOLE.TLV");
    const auto height = std::find(lines.begin(), lines.end(), "\"12\"");
    ASSERT_NE(height, lines.end());
    const int line = static_cast<int>(height - lines.begin()) + 1;
    for (const auto& [saved, above] : {std::pair{"8.5", 2.5}, {"12.", 6.0}}) {
        const std::string quoted = "\"" + std::string(saved) + "\"";
        put("HALF.TLV", Replaced(j.jobs() / "WHOLE.TLV", line, quoted));
        open("HALF.TLV");
        EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
        EXPECT_EQ(state("frmVeskHousing.txtBasicLadder"), saved);
        EXPECT_EQ(j.p.ScreenNo, 77);
        ASSERT_GE(j.p.GoodModelCount, 1);
        const std::string model = j.p.ModelData[1][1].toText();
        const std::string base = model.substr(0, model.find('-', model.find('-') + 1));
        const std::string row = "Model = '" + base + "'";
        const double ladder = LookupNumber(j.p, "SVeskHousing2", row, "BLADDER").value();
        const double perFoot = LookupNumber(j.p, "SVeskHousing2", row, "BLEXTRA").value();
        EXPECT_EQ(j.p.ModelData[1][363].toDouble(),
                  RoundHalfEven(ladder / j.p.CanMult) + RoundHalfEven(above * perFoot / j.p.CanMult))
            << model << " " << saved;
        // Saved again, the height stays as typed.
        test::SaveJob(j.t, Main, "AGAIN");
        EXPECT_EQ(LinesOf(j.jobs() / "AGAIN.TLV")[static_cast<std::size_t>(line - 1)], quoted);
    }
}

// The same job made on the screens writes the hand-written file.
TEST_F(VeskOpening, TheSameJobMadeOnTheScreensWritesTheHandWrittenFile) {
    HarborJob(j);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    test::SaveJob(j.t, Eng, "MADE");
    EXPECT_EQ(LinesOf(j.jobs() / "MADE.TLV"), LinesOf(Golden));
    EXPECT_EQ(Bytes(j.jobs() / "MADE.TLV"), Bytes(Golden));
}

// The opened job is the file's whatever the screens held: another Vesk job with every box checked and
// every group elsewhere, opened from a direct-fired job's screen.
TEST_F(VeskOpening, OverAnotherJobsScreensTheFileGivesTheSameScreens) {
    put("HARBOR.TLV", Bytes(Golden));
    open("HARBOR.TLV");
    const auto expected = j.screens();
    j.t.takeMessages();

    Job over;
    EveryGroupElsewhere(over);
    over.click(Hsg, "optEvapNo");
    test::CheckEveryBox(over);
    over.t.takeMessages();
    // A direct-fired job is shown when the file is opened.
    over.t.show(0);
    over.t.click(Main, "cmdDF");
    over.set("frmDFEngineering", "txtCFM", "4000");
    WriteBytes(over.jobs() / "HARBOR.TLV", Bytes(Golden));
    test::OpenJob(over.t, "frmConfiguration", "HARBOR.TLV");
    EXPECT_EQ(over.p.ScreenNo, 72);
    EXPECT_EQ(test::Differences(over.screens(), expected), std::vector<std::string>{});
}

// ---- texts of the older program and texts no button has ----

// An FR file with an evaporative section, which the FR configuration does not take: the section, its package
// and its options are dropped, and the user is told.
test::OlderText FRFileWithAnEvaporativeSection(const char* name, const char* section) {
    return {name,
            {{30, "\"FR\""},
             {36, "\"NA\""},
             {LineOf(94), "\"No Exhaust Mode\""},
             {LineOf(104), section},
             {LineOf(105), "\"Paint Standard\""}},
            {{"frmVeskHousing.optEvapNo", "1"},
             {"frmVeskControls.optEvapControlNo", "1"},
             {"frmVeskControls.chkViewPort", "0"},
             {"frmVeskControls.chkHumidistat", "0"}},
            {"Evaporative Cooling is not available with FR Configuration!"}};
}

const test::OlderText OlderTexts[] = {
    {"ShortVoltageTexts", {{24, "\"Voltage 208/3\""}}, {{"frmVeskEngineering.optVol2083", "1"}}, {}},
    // A single-phase voltage takes a standard motor, as its rule moves the file's premium one.
    {"SinglePhaseShortText",
     {{24, "\"Voltage 230/1\""}, {28, "\"TEFC/STD\""}},
     {{"frmVeskEngineering.optVol2301", "1"}},
     {}},
    {"SinglePhase208ShortText",
     {{24, "\"Voltage 208/1\""}, {28, "\"TEFC/STD\""}},
     {{"frmVeskEngineering.optVol2081", "1"}},
     {}},
    {"SinglePhase208",
     {{24, "\"Voltage 208/1/60\""}, {28, "\"TEFC/STD\""}},
     {{"frmVeskEngineering.optVol2081", "1"}},
     {}},
    {"SinglePhase230",
     {{24, "\"Voltage 230/1/60\""}, {28, "\"TEFC/STD\""}},
     {{"frmVeskEngineering.optVol2301", "1"}},
     {}},
    {"StandardODPOnThreePhaseIsUpgraded",
     {{28, "\"ODP/STD\""}},
     {{"frmVeskEngineering.optMtrODPHigh", "1"}},
     {ODPStandardMessage}},
    {"StandardTEFCOnThreePhaseIsUpgraded",
     {{28, "\"TEFC/STD\""}},
     {{"frmVeskEngineering.optMtrTEFCHigh", "1"}},
     {TEFCStandardMessage}},
    {"StandardODPOnSinglePhaseStays",
     {{24, "\"Voltage 230/1/60\""}, {28, "\"ODP/STD\""}},
     {{"frmVeskEngineering.optMtrODPStd", "1"}},
     {}},
    {"NoMotorType",
     {{8, "\"Burner Section Only (Cabinet)\""}, {28, "\"NA\""}, {31, "\"NA\""}},
     {{"frmVeskEngineering.optMtrODPHigh", "0"},
      {"frmVeskEngineering.optMtrTEFCHigh", "0"},
      {"frmVeskEngineering.optMtrODPStd", "0"},
      {"frmVeskEngineering.optMtrTEFCStd", "0"}},
     {}},
    {"AnEmptyAltitudeIsZero", {{14, "\"\""}}, {{"frmVeskEngineering.txtAltitude", "0"}}, {}},
    {"NoOrientationClearsTheGroup",
     {{5, "\"No Orientation Selected\""}},
     {{"frmVeskConfiguration.optHor", "0"}, {"frmVeskConfiguration.optVert", "0"}},
     {}},
    {"TheUncheckedExternalMotorText",
     {{9, "\"No External Fan Motor with Belt Guard\""}},
     {{"frmVeskConfiguration.chkExtFanMotor", "0"}},
     {}},
    {"MixBoxRefusedWithMUA",
     {{30, "\"MUA\""},
      {31, "\"NA\""},
      {37, "\"Mix Box with Poly Filters\""},
      {38, "\"\""},
      {LineOf(94), "\"No Exhaust Mode\""}},
     {{"frmVeskAirflow.optFiltNo", "1"}, {"frmVeskAirflow.txtExtraFilters", ""}},
     {"Mix Box is not available with MUA or VAV Configuration!"}},
    FRFileWithAnEvaporativeSection("AnFRFileWithA550Section", "\"Evap Cooling 550 fpm\""),
    FRFileWithAnEvaporativeSection("AnFRFileWithA750Section", "\"Evap Cooling 750 fpm\""),
    {"AnEvaporativePackageWithoutASectionComesBack",
     {{LineOf(104), "\"No Evap Cooling\""}},
     {{"frmVeskHousing.optEvapNo", "1"}, {"frmVeskControls.optCP2", "1"}, {"frmVeskControls.chkViewPort", "1"}},
     {}},
    {"NoDDCPackageClearsTheGroup",
     {{43, "\"No DDC Control Package\""},
      {45, "\"No Hardware\""},
      {47, "\"No Software\""},
      {48, "\"No Energy Alert\""},
      {50, "\"No User Configurable Contact\""},
      {52, "\"No RS (One per Unit)\""},
      {54, "\"\""},
      {55, "\"Basic Remote\""}},
     {{"frmVeskControls.optVEQII", "0"}, {"frmVeskControls.optVEQIV", "0"}, {"frmVeskControls.optDDCReady", "0"}},
     {}},
    {"TermsNet30", {{LineOf(233), "\"Terms Net 30\""}}, {{"frmShipping.optTermsNet30", "1"}}, {}},
    {"AGreyCurbBoxReadsChecked",
     {{LineOf(243), "2"}},
     {{"frmShipping.chkCurbShipSame", "1"}, {"frmShipping.cboShipAhead", "Erie Yard"}},
     {}},
    {"TwoQuotesInADescriptionStayTwo", {{LineOf(118), "\"6\"\" flex\""}}, {{"frmSpecials.txtAdd02", "6\"\" flex"}}, {}},
    {"NoTOAUnchecks", {{LineOf(258), "\"NO TOA\""}}, {{"frmVeskConfiguration.chkTOA", "0"}}, {}},
    {"AFactoryCurbShippedAhead",
     {{95, "\"Curb\""},
      {LineOf(259), "\"Factory Supplied Curb\""},
      {LineOf(261), "\"(Curb Info)\""},
      {LineOf(263), "\"Factory Supplied Curb Full Perimeter\""},
      {LineOf(264), "\"Curb Ship Ahead\""}},
     {{"frmVeskHousing.optUnitCurb", "1"},
      {"frmVeskHousing.optUnitCurbFull", "1"},
      {"frmVeskHousing.optUnitCurbBB", "0"},
      {"frmVeskHousing.optUnitCurbShpHed", "1"},
      {"frmVeskHousing.optCurbBOFull", "0"}},
     {}},
};

class VeskOlderText : public VeskOpening, public ::testing::WithParamInterface<test::OlderText> {};

TEST_P(VeskOlderText, TakesTheLinesOutcome) {
    put("OLD.TLV", Joined(test::Edited(Golden, GetParam().lines)));
    open("OLD.TLV");
    j.expectScreens(GetParam().expected);
    EXPECT_EQ(j.t.takeMessages(), GetParam().messages);
    EXPECT_EQ(j.p.ScreenNo, 72);
}

INSTANTIATE_TEST_SUITE_P(Vesk, VeskOlderText, ::testing::ValuesIn(OlderTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a way of shipping no spacer follows, and the bill-to address starts at once.
TEST_F(VeskOpening, WithoutAWayOfShippingTheBillToAddressFollowsAtOnce) {
    std::vector<std::string> lines = LinesOf(Golden);
    lines[static_cast<std::size_t>(LineOf(239) - 1)] = "\"No Ship Via Selected\"";
    lines.erase(lines.begin() + LineOf(240) - 1);
    put("NOSHIP.TLV", Joined(lines));
    open("NOSHIP.TLV");
    EXPECT_EQ(state("frmShipping.txtFreightBillTo"), "Harbor Foods AP");
    EXPECT_EQ(state("frmShipping.optCollect"), "0");
    EXPECT_EQ(state("frmShipping.txtCounty"), "Douglas");
    EXPECT_EQ(state("frmVeskHousing.optCurbBOFull"), "1");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// The heating values come from the output the file's airflow and rise give: a blank one (no rise) leaves
// them, the hand-written file's 1,036,800 gives an input of 1,296,000. (Read through the rows alone: the
// selection that follows an open works them out again.)
TEST(VeskHeatingValues, AreWorkedFromTheOutputOfTheAirflowAndRise) {
    struct Case {
        std::vector<std::pair<int, std::string>> lines;
        std::int64_t output;
        std::int64_t input;
    };
    for (const Case& c : {Case{{{12, "\"\""}, {16, "\" \""}, {17, "\" 0\""}}, 5, 7}, Case{{}, 1036800, 1296000}}) {
        Job j;
        j.p.setHeating({.InputBTUH = 7, .OutputBTUH = 5});
        const fs::path file = j.jobs() / "BTUH.TLV";
        std::vector<std::string> lines = LinesOf(Golden);
        for (const auto& [line, text] : c.lines)
            lines[static_cast<std::size_t>(line - 1)] = text;
        WriteBytes(file, Joined(lines));
        SelectionFileReader r(file);
        const StagedSettings staged = ReadWholeFile(j.p, r, VeskSelectionRows()).staged;
        j.p.userAction([&] { ApplySettings(staged); });
        EXPECT_EQ(j.p.heating().OutputBTUH, c.output) << c.lines.size();
        EXPECT_EQ(j.p.heating().InputBTUH, c.input) << c.lines.size();
    }
}

// The saved column comes back checked when the candidates reach it; one they do not reach checks none.
TEST_F(VeskOpening, TheSavedColumnIsCheckedWhenTheCandidatesReachIt) {
    j.set(Eng, "txtCFM", "22,000");
    j.choose(1);
    test::SaveJob(j.t, Main, "CHOSEN");
    const int good = j.p.GoodModelCount;
    ASSERT_GE(good, 2);
    // The column is the first of the ten closing lines.
    const fs::path chosen = j.jobs() / "CHOSEN.TLV";
    const int line = static_cast<int>(LinesOf(chosen).size()) - 9;
    ASSERT_EQ(LinesOf(chosen)[static_cast<std::size_t>(line - 1)], "1");
    for (const auto& [column, checked] : {std::pair{2, 2}, {good, good}, {9, 0}}) {
        put("COLUMN.TLV", Replaced(chosen, line, std::to_string(column)));
        open("COLUMN.TLV");
        EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{}) << column;
        EXPECT_EQ(j.p.ScreenNo, 77) << column;
        EXPECT_EQ(j.p.SavedModelSlot, column);
        EXPECT_EQ(CheckedSlot(j.p), checked) << column;
    }
}

// The checked column's own gas-train size and fan values: at 22,000 CFM and 80 degrees the input is
// 1,900,800 BTUH, which the -NP2 row for 7 in. W.C. carries on a 2" train; Vesk-36 at its 22,500 CFM step and
// 0.75 in. ESP takes 9.88 BHP on a 15 HP motor. The RPM is never set on this line.
TEST_F(VeskOpening, TheChosenColumnsSizeAndFanLinesAreItsOwn) {
    j.set(Eng, "txtCFM", "22,000");
    j.choose(1);
    ASSERT_EQ(j.p.ModelData[1][ModelItem], Variant("Vesk-36-NP2"));
    test::SaveJob(j.t, Main, "CHOSEN");
    const auto lines = LinesOf(j.jobs() / "CHOSEN.TLV");
    EXPECT_EQ(lines[17], "\"2\"");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "9.88");
    EXPECT_EQ(lines[22], "15");
}

// The checked column's number lines open only as the writer writes them, bare: the speed line the writer
// leaves empty, or the brake horsepower, quoted is refused naming it.
TEST_F(VeskOpening, TheChosenColumnsNumberLinesOpenOnlyBare) {
    j.set(Eng, "txtCFM", "22,000");
    j.choose(1);
    test::SaveJob(j.t, Main, "CHOSEN");
    const fs::path chosen = j.jobs() / "CHOSEN.TLV";
    const std::pair<int, std::string> quoted[] = {
        {21, "line 21 holds an empty quoted text where a bare number or a bare empty line belongs."},
        {22, "line 22 holds \"9.88\" between double quotes where a bare number or a bare empty line belongs."},
    };
    for (const auto& [line, says] : quoted) {
        const std::string bare = LinesOf(chosen)[static_cast<std::size_t>(line - 1)];
        put("QUOTED.TLV", Replaced(chosen, line, "\"" + bare + "\""));
        open("QUOTED.TLV");
        const auto shown = j.t.takeMessages();
        ASSERT_EQ(shown.size(), 1u) << line;
        EXPECT_NE(shown[0].find(says), std::string::npos) << shown[0];
    }
}

// An item without a description is no item: its four lines are empty, whatever its other boxes hold.
TEST_F(VeskOpening, AnItemWithoutADescriptionIsWrittenEmpty) {
    EnterSupplementalItems(j, {{1, {"", "500", ".1", "40"}}, {2, {"Flue cap", "", "", ""}}});
    test::SaveJob(j.t, Eng, "ITEMS");
    const auto lines = LinesOf(j.jobs() / "ITEMS.TLV");
    const std::vector<std::string> items(lines.begin() + 113, lines.begin() + 121);
    EXPECT_EQ(items,
              (std::vector<std::string>{"\"\"", "\"\"", "\"\"", "\"\"", "\"Flue cap\"", "\"\"", "\"\"", "\"\""}));
}

// ---- damaged files ----

// The hand-written file with `lines` put in before its line `at` (from 1), or with its line `at` deleted.
std::string WithLines(int at, const std::vector<std::string>& lines) {
    std::vector<std::string> all = LinesOf(Golden);
    all.insert(all.begin() + at - 1, lines.begin(), lines.end());
    return Joined(all);
}
std::string WithoutLine(int at) {
    std::vector<std::string> all = LinesOf(Golden);
    all.erase(all.begin() + at - 1);
    return Joined(all);
}

const test::Damage Damages[] = {
    {"CutAfterLine3", [] { return CutAfter(Golden, 3); }, 4},
    {"CutAfterLine150", [] { return CutAfter(Golden, 150); }, 151},
    {"CutAfterLine255", [] { return CutAfter(Golden, LineOf(255)); }, LineOf(255) + 1},
    {"AOneCharacterLine", [] { return Replaced(Golden, 30, "M"); }, 30},
    {"AnEmptyLineForAChoice", [] { return Replaced(Golden, LineOf(97), ""); }, LineOf(97)},
    {"ASequenceWithoutItsEnd",
     [] {
         std::vector<std::string> lines = LinesOf(Golden);
         lines.erase(lines.begin() + 66);
         return Joined(lines);
     },
     -1},
    {"AColumnOf11", [] { return Replaced(Golden, LineOf(256), "11"); }, LineOf(256)},
    {"AnUnreadableHeatingOutput", [] { return Replaced(Golden, 16, "\"1,036,80O\""); }, 16},
    // An output that fits, whose burner input does not fit the program's heating values.
    {"AnOutputWhoseInputPasses32Bits", [] { return Replaced(Golden, 16, "\"1,800,000,000\""); }, 16},
    {"TextForTheCurbBox", [] { return Replaced(Golden, LineOf(243), "checked"); }, LineOf(243)},
    // A line lost among the items, or one after the last value, would open every later value one box off.
    {"ALineDeletedAmongTheItems", [] { return WithoutLine(117); }, 119},
    {"ALineAfterTheLast", [] { return WithLines(GoldenLines + 1, {"\"(Curb Info)\""}); },
     GoldenLines + 1}, // A choice or a check box takes only its own texts: any other is no value of its line.
    // 575 volts was never written without its frequency.
    {"575WithoutItsFrequency", [] { return Replaced(Golden, 24, "\"Voltage 575/3\""); }, 24},
    {"AnUnknownOrientation", [] { return Replaced(Golden, 5, "\"Sideways\""); }, 5},
    {"AnUnknownPaint", [] { return Replaced(Golden, LineOf(105), "\"Paint Gold\""); }, LineOf(105)},
    {"ASleeveTextOfNeitherKind", [] { return Replaced(Golden, 40, "\"Sleeve\""); }, 40},
    {"AnExternalMotorTextOfNeitherKind", [] { return Replaced(Golden, 9, "\"Belt Guard\""); }, 9},
    // A group with a neutral button takes its own texts and its none-text only: any other is no choice of
    // its line, never the neutral one.
    {"AnUnknownLocation", [] { return Replaced(Golden, 29, "\"Inside\""); }, 29},
    // The standard sequence is followed by an empty text only: a text there is no value of the file's.
    {"TextAfterTheStandardSequence",
     [] {
         std::vector<std::string> lines = LinesOf(Golden);
         lines[63] = "\"Sequence of Operations Standard\"";
         lines[64] = "\"Start on a call for heat\"";
         lines.erase(lines.begin() + 65, lines.begin() + 67);
         return Joined(lines);
     },
     65},
    {"UnknownLegs", [] { return Replaced(Golden, LineOf(103), "\"Legs 99\""); }, LineOf(103)},
    {"AnUnknownHood", [] { return Replaced(Golden, 36, "\"Hood\""); }, 36},
    {"AMisspeltStandardSequence", [] { return Replaced(Golden, 64, "\"Sequence of Operations Standrd\""); }, 64},
};

class VeskDamagedFile : public VeskOpening, public ::testing::WithParamInterface<test::Damage> {};

TEST_P(VeskDamagedFile, SaysWhereAndChangesNothing) {
    j.click(Hsg, "opt60Leg");
    j.click(Cfg, "optFanOnly");
    j.p.SavedModelSlot = 0;
    j.t.show(72);
    j.t.takeMessages();
    test::ExpectDamagedFileChangesNothing(j, Eng, 72, GetParam().bytes(), GetParam().line);
    EXPECT_EQ(j.p.lineState<VeskState>().VeskSections, "FAN");
}

INSTANTIATE_TEST_SUITE_P(Vesk, VeskDamagedFile, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// Number lines holding what their boxes would refuse: each is no number of the box's kind.
const test::Damage NumberLineDamages[] = {
    {"LettersForTheQuantity", [] { return Replaced(Golden, 4, "\"abc\""); }, 4},
    // A quantity the box would not keep opens as no other quantity.
    {"AQuantityOf0", [] { return Replaced(Golden, 4, "\"0\""); }, 4},
    {"AQuantityAbove1000", [] { return Replaced(Golden, 4, "\"1001\""); }, 4},
    {"AHexadecimalMultiplier", [] { return Replaced(Golden, 196, "\"&H11\""); }, 196},
    {"MisgroupedGrossCommission", [] { return Replaced(Golden, 197, "\"1,5,0\""); }, 197},
    {"LettersAfterTheFreight", [] { return Replaced(Golden, 198, "\"12abc\""); }, 198},
    {"AnExponentForTheStartUp", [] { return Replaced(Golden, 199, "\"1e3\""); }, 199},
    {"ANegativeCountOfExtraFilterSets", [] { return Replaced(Golden, 38, "\"-2\""); }, 38},
    {"AFractionOfAControlModule", [] { return Replaced(Golden, 78, "\"0.5\""); }, 78},
    {"AnExponentForControlRelays", [] { return Replaced(Golden, 79, "\"1e1\""); }, 79},
    {"AHexadecimalLightCount", [] { return Replaced(Golden, 86, "\"&H2\""); }, 86},
    {"AGroupedServiceManualCount", [] { return Replaced(Golden, 89, "\"1,5\""); }, 89},
    {"LettersAfterTheSmokeDetectors", [] { return Replaced(Golden, 93, "\"9a\""); }, 93},
    {"AGroupedLadderHeight", [] { return Replaced(Golden, 103, "\"12,5\""); }, 103},
    {"ASignedLadderHeight", [] { return Replaced(Golden, 103, "\"-8.5\""); }, 103},
    {"TwoPointsInACagedLadderHeight", [] { return Replaced(Golden, 104, "\"8.5.5\""); }, 104},
    {"AFractionOfAContactClosure", [] { return Replaced(Golden, 54, "\"1.5\""); }, 54},
    {"AGroupedContactClosureCount", [] { return Replaced(Golden, 54, "\"1,5\""); }, 54},
    {"LettersAfterASupplementalPrice", [] { return Replaced(Golden, 117, "\"12abc\""); }, 117},
    {"AnExponentForASupplementalWeight", [] { return Replaced(Golden, 119, "\"1e3\""); }, 119},
};

INSTANTIATE_TEST_SUITE_P(VeskNumberLines, VeskDamagedFile, ::testing::ValuesIn(NumberLineDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- texts the file cannot carry ----

const test::Refusal Refusals[] = {
    {"ASequenceLineOfTheTerminator",
     [](LineJob& j) {
         j.click(Ctl, "optSOOOther");
         j.set(Ctl, "txtSOOText", "a\r\n\";;;\"\r\nb");
     },
     "the Sequence of Operations box"},
    {"ANotesLineOfTheTerminator", [](LineJob& j) { j.set(Shp, "txtNotes", "\";;;\"\r\nb"); }, "the Notes box"},
    {"ALineBreakInABoxOfOneLine", [](LineJob& j) { j.set(Shp, "txtTag", "2\r\n3"); }, "\"2\""},
};

class VeskSaveRefusal : public ::testing::TestWithParam<test::Refusal> {};

TEST_P(VeskSaveRefusal, NamesTheFieldAndLeavesThePreviousFileWhole) {
    Job j;
    test::ExpectSaveRefused(
        j, Eng, [&] { GetParam().make(j); }, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Vesk, VeskSaveRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
