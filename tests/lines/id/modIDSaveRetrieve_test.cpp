// The indirect-fired selection file: jobs saved through the dialog and opened again after NEW SELECTION
// come back control for control and byte for byte; files written by hand in the current and the older
// layout open to the screens they describe, the current one written again as it was; older texts are
// read as the older program read them; damaged files are refused whole, naming the file and the line.
#include "lines/id/modIDSaveRetrieve.h"

#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionSteps.h"
#include "lines/id/IDState.h"
#include "lines/id/IDYesButtons.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "shell/modCompact.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <random>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using namespace id;
using test::Bytes;
using test::CutAfter;
using test::EnterOrder;
using test::EnterSupplementalItems;
using test::JobConfiguration;
using test::Joined;
using test::LineJob;
using test::LinesOf;
using test::RandomBytes;
using test::Replaced;
using test::WriteBytes;

constexpr const char* Cfg = "frmIDConfiguration";
constexpr const char* Eng = "frmIDEngineering";
constexpr const char* Air = "frmIDAirflow";
constexpr const char* Ctl = "frmIDControls";
constexpr const char* Hsg = "frmIDHousing";
constexpr const char* Shp = "frmShipping";
constexpr const char* Main = "frmMain";

// Two candidates as a selection puts them into ModelData, for a program whose line has no selection yet.
void StandInSelection(Program& p) {
    for (ModelSlot& slot : p.ModelData)
        slot.fill(Variant());
    const char* const models[] = {"Oskel-65", "Oskel-100"};
    for (std::size_t k = 1; k <= 2; ++k) {
        ModelSlot& s = p.ModelData[k];
        s[ModelItem] = models[k - 1];
        s[StatusItem] = "GOOD";
        s[EspOrBaseHPItem] = 3;
        s[TSPItem] = 1.25;
        s[RPMItem] = 1100;
        s[BHPItem] = 2.4;
        s[MotorHPItem] = 3;
        s[GasTrainSizeItem] = 1.25;
    }
}

// An indirect-fired job as the user makes it, on the Engineering screen with what the input check needs.
// Until the line's selection is registered, a stand-in gives two candidates.
struct Job : test::LineJob {
    Job() : LineJob("ID", IDSelectionRows()) {
        UnitLine id = *p.line("ID");
        if (!id.select) id.select = [this] { StandInSelection(p); };
        p.registerLine("ID", id);
        t.show(0);
        t.click(Main, "cmdIF");
        click(Cfg, "optUnitHHL");
        t.press(Cfg, 2);
        set(Eng, "txtCFM", "10,000");
        set(Eng, "txtTempRise", "70");
        set(Eng, "txtESP", ".5");
        set(Eng, "txtInletGas", "14");
    }
};

void EveryGroupElsewhere(LineJob& j) {
    j.click(Cfg, "optUnitVBR");
    j.check(Cfg, "chkOppHand");
    j.click(Eng, "optVol2301");
    j.click(Eng, "optMtrTEFCStd");
    j.click(Eng, "optGasNatOil");
    j.click(Eng, "optGasTrainIRI");
    j.click(Eng, "optInletHighRegOther");
    j.click(Eng, "optInletPSI");
    j.set(Eng, "txtInletGas", "2");
    j.set(Eng, "txtAltitude", "1200");
    for (const char* o : {"optAdjDrYes", "optDisconnectMount", "optLocateOut"})
        j.click(Eng, o);
    for (const char* o : {"optInletLow", "optDisDampLow", "optHeatSS", "optHoodBird", "optFiltPoly", "optDisLouvDouble",
                          "optMixingBoxLowLeak"})
        j.click(Air, o);
    j.check(Air, "chkFilterExtraPoly");
    for (const char* o : {"optSetbackSkip", "optYesExhaustFan1A", "optYesExhaustFan1B", "optYesBurnTherm", "optRP85mod",
                          "optYesPhotoSL", "optYesPhotoMtd"})
        j.click(Ctl, o);
    for (const char* o : test::IDYesButtonRun)
        j.click(Ctl, o);
    j.click(Ctl, "optSOOOther");
    j.set(Ctl, "txtSOOText", "Unit starts on the hood's call");
    for (const char* o : {"optUnitCurb", "optUnitCurbFull", "optUnitCurb24", "optUnitCurbShpHed", "optPlatformVertical",
                          "optPadWaffle", "optInsulationBBOnly", "optRoofPitched", "optCoilHousing", "optVerticalMount",
                          "optLubeLines", "optPaintWhite"})
        j.click(Hsg, o);
}

void CurbByOthersWithOilAndBags(LineJob& j) {
    j.click(Eng, "optGasOil");
    j.click(Eng, "optMtrODPHigh");
    j.click(Eng, "optDisconnectSL");
    j.click(Eng, "optLocateOut");
    j.click(Air, "optFilterBag90");
    j.click(Air, "optDisLouv4way");
    j.click(Ctl, "optRP81bo");
    j.click(Hsg, "optCurbByOthers");
    j.click(Hsg, "optCurbBOFull");
    j.click(Hsg, "optPlatformAll");
    j.click(Hsg, "optHangSpring");
}

void OrderData(LineJob& j) {
    EnterOrder(j, {.main = {{"txtQty", "3"},
                            {"txtMultiplier", ".55"},
                            {"txtGrossComm", "2,000"},
                            {"txtFreight", "640"},
                            {"txtStartup", "300"}},
                   .shipping = {{"cboCustName", "Canal Cold Storage"},
                                {"txtCustAddress1", "3 Lock Rd."},
                                {"txtCustCity", "Lowell"},
                                {"txtCustState", "MA"},
                                {"txtCustZip", "01852"},
                                {"txtCustContact", "Ivy Marsh"},
                                {"txtCustEmail", "ivy@canal.example"},
                                {"txtPONumber", "PO-31"},
                                {"txtRepName", "J. Alvarez"},
                                {"txtProject", "Freezer Hall"},
                                {"txtProjectContact", "Ivy"},
                                {"txtProjectCity", "Dracut"},
                                {"txtSimilarTo", "Job 77"},
                                {"txtShipDate", "May 2"},
                                {"txtTotalQty", "3"},
                                {"txtCounty", "Middlesex"},
                                {"txtBuildingUse", "Cold storage"},
                                {"txtCallAheadContact", "Gus"},
                                {"cboShipTo", "Canal Dock"},
                                {"txtShipToAddress1", "5 Lock Rd."},
                                {"txtTag", "HV-2"},
                                {"txtFreightBillTo", "Canal Cold Storage\r\nPO Box 12"}},
                   .curbShipsWithUnit = true,
                   .shipAhead = {{"txtShipAheadCity", "Dracut"}},
                   .options = {"optQuoteOnly", "optTermsOther", "opt36Hours", "Opt3RDParty", "opttax"},
                   .termsOther = "Net 45"});
}

void SeveralLines(LineJob& j) {
    EnterOrder(j,
               {.shipping = {{"txtNotes", "Rig from the east side\r\n\r\nAsk for \"Moe\" first\r\n  indented\r\n\r\n"},
                             {"txtSpecialShipping", "Split 60/40\r\nwith the Nashua office"}}});
    j.click(Ctl, "optSOOOther");
    j.set(Ctl, "txtSOOText", "\r\nStage 1 on call\r\nStage 2 on the outdoor stat");
}

void Supplemental(LineJob& j) {
    EnterSupplementalItems(j, {{1, {"Flue extension", "1,250", ".15", "60"}},
                               {11, {"6\" gas cock", "40", "", "2"}},
                               {20, {"Roof rails", "", "", ""}}});
}

const JobConfiguration Configurations[] = {
    {"Defaults", [](LineJob&) {}, 0},
    {"DefaultsWithAColumn", [](LineJob&) {}, 1},
    {"EveryGroupElsewhere", EveryGroupElsewhere, 0},
    {"CurbByOthersWithOilAndBags", CurbByOthersWithOilAndBags, 2},
    {"TextsOfSeveralLines", SeveralLines, 1},
    {"SupplementalItems", Supplemental, 1},
    {"OrderData", OrderData, 1},
};

class IDRoundTrip : public ::testing::TestWithParam<JobConfiguration> {};

TEST_P(IDRoundTrip, SaveNewSelectionOpenBringsEverythingBackAndSavesTheSameBytes) {
    Job j;
    GetParam().make(j);
    j.choose(GetParam().column);
    ASSERT_EQ(CheckedSlot(j.p), GetParam().column);
    j.t.takeMessages();
    test::ExpectRoundTrip(j.t, IDSelectionRows(), Main);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, GetParam().column != 0 ? 36 : 31);
}

INSTANTIATE_TEST_SUITE_P(ID, IDRoundTrip, ::testing::ValuesIn(Configurations),
                         [](const auto& info) { return std::string(info.param.name); });

// A larger motor chosen for the checked column comes back to that column, priced as it was.
TEST(IDLargerMotor, ComesBackToItsColumn) {
    Job j;
    j.choose(1);
    ComboBox& motors = j.p.form(Main).combo("cboLargerHP");
    ASSERT_GE(motors.listCount(), 2);
    const std::string larger = motors.listItem(1);
    j.p.userAction([&] { motors.userChoose(larger); });
    ASSERT_EQ(j.p.ModelData[1][MotorHPItem].toText(), larger);
    test::ExpectRoundTrip(j.t, IDSelectionRows(), Main);
    EXPECT_EQ(j.p.ModelData[1][MotorHPItem].toText(), larger);
    // New Selection unloaded the main window, so the box is looked up again on the one Open loaded.
    EXPECT_EQ(j.p.form(Main).combo("cboLargerHP").text(), larger);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// A file whose larger motor is left empty beside the checked column is refused: the job shown keeps the
// motor and its price, where the file would have opened to the standard motor and a lower price.
TEST(IDLargerMotor, LeftEmptyBesideItsColumnIsRefusedAndThePriceStays) {
    Job j;
    test::ExpectAnEmptiedLargerMotorRefused(j, 2);
}

// NEW SELECTION starts a new job: the column and larger motor of a job opened before go with that job, so a
// new job at other conditions comes up with no column checked and every candidate on its own motor.
TEST(IDLargerMotor, ANewSelectionAfterOpeningAJobForgetsItsColumnAndMotor) {
    Job j;
    ASSERT_NO_FATAL_FAILURE(test::OpenJobWithALargerMotorThenStartAnew(j, 2));
    j.t.click(Main, "cmdIF");
    j.click(Cfg, "optUnitHHL");
    j.t.press(Cfg, 2);
    j.set(Eng, "txtCFM", "12,000");
    j.set(Eng, "txtTempRise", "60");
    j.set(Eng, "txtESP", ".5");
    j.set(Eng, "txtInletGas", "14");
    test::ExpectNoColumnAndStandardMotors(j, 36);
}

std::vector<std::string> SavedLines(LineJob& j) {
    test::SaveJob(j.t, Main, "LINES");
    return LinesOf(j.jobs() / "LINES.TLV");
}

// Lines 3, 10, 13 and 16 to 18 carry the checked column's model, pressure, gas train, fan and motor
// (nothing, and a gas train of 0, when none is checked); the column stands bare after the housing and
// again before the larger motor.
TEST(IDSelectionWriter, TheCheckedColumnGivesTheModelValuesAndItsNumber) {
    for (int column : {0, 2}) {
        Job j;
        j.choose(column);
        const auto lines = SavedLines(j);
        ASSERT_EQ(lines.size(), 222u) << "no way of shipping: no spacer after it";
        const std::vector<std::string> items = {lines[2], lines[9], lines[12], lines[15], lines[16], lines[17]};
        if (column == 0) {
            EXPECT_EQ(items, (std::vector<std::string>{"", "", "\" 0\"", "", "", ""}));
        } else {
            const auto& slot = j.p.ModelData[2];
            EXPECT_EQ(items, (std::vector<std::string>{
                                 "\"" + slot[ModelItem].toText() + "\"", slot[TSPItem].toText(),
                                 "\"" + SignedNumberText(slot[GasTrainSizeItem].toDouble()) + "\"",
                                 slot[RPMItem].toText(), slot[BHPItem].toText(), slot[MotorHPItem].toText()}));
            EXPECT_NE(slot[ModelItem].toText(), "");
        }
        EXPECT_EQ(lines[0], "\"ID\"");
        EXPECT_EQ(lines[1], "\"V2.0\"");
        EXPECT_EQ(lines[91], std::to_string(column)) << "after the housing";
        EXPECT_EQ(lines[219], std::to_string(column)) << "before the larger motor";
        EXPECT_EQ(lines[221], "\"NO OPPOSITE HAND\"");
    }
}

// A box the user empties is written as the job reopens: the altitude as the 0 it reads back as, and the
// airflow and the rise both emptied leave the output the screen starts with.
TEST(IDSelectionWriter, EmptiedBoxesAreWrittenAsTheyReopen) {
    struct Case {
        std::vector<const char*> emptied;
        std::size_t line;
        const char* written;
    };
    for (const Case& c : {Case{{"txtAltitude"}, 9, "\"0\""}, Case{{"txtCFM", "txtTempRise"}, 11, "\"00000\""}}) {
        Job j;
        for (const char* box : c.emptied)
            test::PutIntoBox(j.p, j.p.form(Eng).textBox(box), "", true);
        EXPECT_EQ(SavedLines(j)[c.line - 1], c.written) << c.emptied.front();
        const std::string saved = test::Saved(j.t);
        test::TestProgram other;
        other.show(0);
        EXPECT_EQ(test::Open(other, "MADE.TLV", saved), std::vector<std::string>{}) << c.emptied.front();
        EXPECT_EQ(test::Saved(other), saved) << c.emptied.front();
    }
}

// Line 13 holds the gas-train size the price book gives, fractions included.
TEST(IDSelectionWriter, TheGasTrainSizeIsWrittenAsThePriceBookGivesIt) {
    struct Case {
        Variant size;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{{Variant("1-1/2"), "\"1-1/2\""},
                                           {Variant("3/4"), "\"3/4\""},
                                           {Variant(2.0), "\" 2\""},
                                           {Variant("2"), "\" 2\""},
                                           {Variant(), "\" 0\""}}) {
        Job j;
        j.choose(2);
        j.p.ModelData[2][GasTrainSizeItem] = c.size;
        EXPECT_EQ(SavedLines(j)[12], c.line) << c.size.toText();
    }
}

// An item without a description is four empty texts; the standard sequence of operations is followed by
// an empty text; oil has no regulator ("NA"); the input the shown output takes stands as a number in a text.
TEST(IDSelectionWriter, EmptyChoicesAndItemsKeepEveryLaterValueInItsPlace) {
    Job j;
    EnterSupplementalItems(j, {{1, {"Flue cap", "", "", ""}}, {2, {"", "500", ".1", "40"}}});
    j.click(Eng, "optGasOil");
    const auto lines = SavedLines(j);
    ASSERT_EQ(lines.size(), 222u);
    EXPECT_EQ(lines[11], "\" 945000\"");
    EXPECT_EQ(lines[43], "\"Oil\"");
    EXPECT_EQ(lines[46], "\"NA\"");
    const std::vector<std::string> items(lines.begin() + 92, lines.begin() + 100);
    EXPECT_EQ(items,
              (std::vector<std::string>{"\"Flue cap\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""}));
    EXPECT_EQ(lines[179], "\"Sequence of Operations Standard\"");
    EXPECT_EQ(lines[180], "\"\"");
}

// ---- files written by hand in both layouts ----

const fs::path Current = fs::path("lines/id/data/MILLRACE.TLV");
const fs::path Older = fs::path("lines/id/data/OLDMILL.TLV");

// A job on the Engineering screen, and a file put into its jobs folder to be opened.
struct IDOpening : ::testing::Test {
    Job j;
    void put(const std::string& name, const std::string& bytes) { WriteBytes(j.jobs() / name, bytes); }
    void open(const std::string& name) { test::OpenJob(j.t, Eng, name); }
    std::string state(const std::string& control) { return j.screens().at(control); }
};

// Screens left with every check box of the file checked come back to what the file says, in either
// layout: each box the file has off is unchecked again.
TEST_F(IDOpening, AFileOpenedOverEveryBoxCheckedSetsEachBoxAsTheFileSays) {
    for (const fs::path& file : {Current, Older}) {
        Job fresh;
        WriteBytes(fresh.jobs() / "MILL.TLV", Bytes(file));
        test::OpenJob(fresh.t, Eng, "MILL.TLV");
        const auto expected = fresh.screens();

        Job over;
        test::CheckEveryBox(over);
        over.t.takeMessages();
        WriteBytes(over.jobs() / "MILL.TLV", Bytes(file));
        test::OpenJob(over.t, Eng, "MILL.TLV");
        EXPECT_EQ(test::Differences(over.screens(), expected), std::vector<std::string>{}) << file;
    }
}

TEST_F(IDOpening, TheCurrentLayoutOpensToTheScreensItDescribesAndIsWrittenAgainByteForByte) {
    ASSERT_EQ(LinesOf(Current).size(), 227u);
    put("MILLRACE.TLV", Bytes(Current));
    open("MILLRACE.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, 31);
    EXPECT_EQ(j.p.SavedModelSlot, 0);
    EXPECT_EQ(j.p.heating().OutputBTUH, 756000);
    EXPECT_EQ(j.p.heating().InputBTUH, 945000);
    j.expectScreens({
        {"frmMain.txtQty", "2"},
        {"frmIDConfiguration.optUnitVBL", "1"},
        {"frmIDConfiguration.chkOppHand", "0"},
        {"frmIDEngineering.txtCFM", "10,000"},
        {"frmIDEngineering.txtAltitude", "1500"},
        {"frmIDEngineering.lblBTUH", "756,000"},
        {"frmIDEngineering.optInletWC", "1"},
        {"frmIDEngineering.optVol4603", "1"},
        {"frmIDEngineering.optGasNat", "1"},
        {"frmIDEngineering.optGasTrainIRI", "1"},
        {"frmIDEngineering.optBurnFull81", "1"},
        {"frmIDEngineering.optInletHighReg", "1"},
        {"frmIDEngineering.optMtrTEFCHigh", "1"},
        {"frmIDEngineering.optAdjDrYes", "1"},
        {"frmIDEngineering.optDisconnectSL", "1"},
        {"frmIDEngineering.optLocateOut", "1"},
        {"frmMain.txtMultiplier", ".62"},
        {"frmMain.txtGrossComm", "1,500"},
        {"frmShipping.cboCustName", "Millrace Brewing"},
        {"frmShipping.txtShipToAddress2", "Dock 2"},
        {"frmShipping.txtNotes", "Rigging by others\r\nCall Nora on arrival"},
        {"frmIDAirflow.optInlet", "1"},
        {"frmIDAirflow.optDisDampNo", "1"},
        {"frmIDAirflow.optHeatSS", "1"},
        {"frmIDAirflow.optHoodBird", "1"},
        {"frmIDAirflow.optFiltPleat", "1"},
        {"frmIDAirflow.chkFilterExtraPleated", "1"},
        {"frmIDAirflow.optMixBoxYes", "1"},
        {"frmIDControls.optSetback7day", "1"},
        {"frmIDControls.optYesExhaustFan1A", "1"},
        {"frmIDControls.optNoExhaustFan1B", "1"},
        {"frmIDControls.optRP85RS", "1"},
        {"frmIDControls.optYesPhotoMtd", "1"},
        {"frmIDControls.optYesLowLimit", "1"},
        {"frmIDControls.optYesClogSwitch", "1"},
        {"frmIDControls.optNoUL", "1"},
        {"frmIDControls.optYesMagnahelicInstalled", "1"},
        {"frmIDControls.OptYesSmokeDetector", "1"},
        {"frmIDControls.optSOOOther", "1"},
        {"frmIDControls.txtSOOText", "Heat on call from the BMS\r\nFan runs with the kitchen hood"},
        {"frmIDHousing.optUnitCurb", "1"},
        {"frmIDHousing.optUnitCurbBB", "1"},
        {"frmIDHousing.optUnitCurb24", "1"},
        {"frmIDHousing.optUnitCurbShpUnt", "1"},
        {"frmIDHousing.optPlatformBBOnly", "1"},
        {"frmIDHousing.optPadSpring", "1"},
        {"frmIDHousing.optInsulationAll", "1"},
        {"frmIDHousing.optRoofStd", "1"},
        {"frmIDHousing.optCoilHousingNo", "1"},
        {"frmIDHousing.optLubeLines", "1"},
        {"frmIDHousing.optPaintBlue", "1"},
        {"frmSpecials.txtAdd01", "Stainless flue extension"},
        {"frmSpecials.txtAddPr01", "1,250"},
        {"frmSpecials.txtAddSP01", ".15"},
        {"frmSpecials.txtAddWt01", "60"},
        {"frmSpecials.txtAdd02", "Spare belt set"},
        {"frmSpecials.txtAddSP02", ""},
        {"frmShipping.optRelease", "1"},
        {"frmShipping.txtProjectEmail", "owen@millrace.example"},
        {"frmShipping.optTermsNet30", "1"},
        {"frmShipping.opt48Hours", "1"},
        {"frmShipping.txtCustEmail", "nora@millrace.example"},
        {"frmShipping.optPPA", "1"},
        {"frmShipping.txtFreightBillTo", "Millrace Brewing\r\nAccounts Payable"},
        {"frmShipping.chkCurbShipSame", "0"},
        {"frmShipping.cboShipAhead", "Lowell Yard"},
        {"frmShipping.txtTag", "RTU-3"},
        {"frmShipping.txtSpecialShipping", "Split 70/30 with the Boston office"},
        {"frmShipping.txtBuildingUse", "Brewery"},
        {"frmShipping.opttax", "1"},
    });

    test::SaveJob(j.t, Eng, "AGAIN");
    EXPECT_EQ(Bytes(j.jobs() / "AGAIN.TLV"), Bytes(Current));
}

// The older layout: five curb lines, ten supplemental items and the opposite hand; what it does not hold
// is set to none, or as NEW SELECTION leaves it. Its older texts are read as the older program read them.
// No check runs on the way from a file: the pricing of its candidates reads the file's own gas, oil and
// added sections, never what the last check of any line left.
TEST_F(IDOpening, TheFilesOwnHeatingValuesPriceItsCandidates) {
    j.p.setHeating({.GasCFH = 8750, .OilGPH = 63, .InletGasWC = 1});
    j.p.lineState<IDState>().AddedSections = 3;
    put("MILLRACE.TLV", Bytes(Current));
    open("MILLRACE.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(j.p.heating().GasCFH, 945);
    EXPECT_EQ(j.p.heating().OilGPH, 7); // what the check works out of a 945,000 BTU/h input
    EXPECT_DOUBLE_EQ(j.p.heating().InletGasWC, Val(state("frmIDEngineering.txtInletGas")));
    const int sections =
        (state("frmIDAirflow.optFiltNo") == "0") + (state("frmIDHousing.optCoilHousing") == "1") +
        (state("frmIDAirflow.optMixBoxYes") == "1" || state("frmIDAirflow.optMixingBoxLowLeak") == "1");
    EXPECT_EQ(j.p.lineState<IDState>().AddedSections, sections);
}

TEST_F(IDOpening, TheOlderLayoutOpensToTheScreensItDescribes) {
    ASSERT_EQ(LinesOf(Older).size(), 129u);
    EnterSupplementalItems(j, {{12, {"Kept item", "10", "", ""}}});
    j.click(Ctl, "OptYesSmokeDetector");
    j.click(Ctl, "optSOOOther");
    j.click(Hsg, "optLubeLines");
    j.click(Hsg, "optPaintWhite");
    EnterOrder(j, {.shipping = {{"txtCounty", "Kept County"}}, .options = {"optOnHold"}});
    put("OLDMILL.TLV", Bytes(Older));
    open("OLDMILL.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{ODPStandardMessage});
    EXPECT_EQ(j.p.ScreenNo, 31);
    EXPECT_EQ(j.p.heating().OutputBTUH, 518400);
    EXPECT_EQ(j.p.heating().InputBTUH, 648000);
    j.expectScreens({
        {"frmMain.txtQty", "1"},
        {"frmIDConfiguration.OptUnitHBL", "1"},
        {"frmIDConfiguration.chkOppHand", "1"},
        {"frmIDEngineering.txtAltitude", "0"},
        {"frmIDEngineering.optVol2083", "1"},
        {"frmIDEngineering.optGasLPOil", "1"},
        {"frmIDEngineering.optBurnFullMod", "1"},
        {"frmIDEngineering.optInletHighRegNo", "1"},
        {"frmIDEngineering.optMtrODPHigh", "1"},
        {"frmIDEngineering.optDisconnectMount", "1"},
        {"frmShipping.txtNotes", "Roof access by the north stair"},
        {"frmIDAirflow.optFiltPerm", "1"},
        {"frmIDAirflow.optHeatCRS", "1"},
        {"frmIDAirflow.optHoodNo", "1"},
        {"frmIDAirflow.optMixBoxNo", "1"},
        {"frmIDControls.optRP81SL", "1"},
        {"frmIDControls.optYesRoomOverrideTherm", "1"},
        {"frmIDControls.optYesUL", "1"},
        {"frmIDControls.optYesMixBoxEcon", "1"},
        {"frmIDHousing.optUnitCurb", "1"},
        {"frmIDHousing.optUnitCurb16", "1"},
        {"frmIDHousing.optUnitCurbBB", "1"},
        {"frmIDHousing.optUnitCurbShpHed", "1"},
        {"frmIDHousing.optPlatformAll", "1"},
        {"frmIDHousing.optHangNeo", "1"},
        {"frmIDHousing.optInsulationAll", "1"},
        {"frmIDHousing.optRoofPitched", "1"},
        {"frmIDHousing.optCoilHousing", "1"},
        {"frmIDHousing.optVerticalMount", "1"},
        {"frmSpecials.txtAdd01", "Oven hood tie-in"},
        {"frmSpecials.txtAddPr01", "2,100"},
        {"frmSpecials.txtAdd10", ""},
        // set to none, or to the standard sequence, in place of what the older layout does not hold
        {"frmIDControls.OptNoSmokeDetector", "1"},
        {"frmIDControls.optSOOStandard", "1"},
        {"frmIDHousing.optLubeLinesNo", "1"},
        // as NEW SELECTION leaves them, never the job shown before
        {"frmSpecials.txtAdd12", ""},
        {"frmIDHousing.optPaintWhite", "0"},
        {"frmIDHousing.optPaintBlue", "1"},
        {"frmShipping.txtCounty", ""},
        {"frmShipping.optOnHold", "0"},
    });

    // Saved again, it takes the current layout: nine curb lines, and what follows four lines later.
    test::SaveJob(j.t, Eng, "AGAIN");
    const auto again = LinesOf(j.jobs() / "AGAIN.TLV");
    ASSERT_EQ(again.size(), 222u) << "one line of notes, no way of shipping";
    EXPECT_EQ(again[1], "\"V2.0\"");
    const std::vector<std::string> curb(again.begin() + 75, again.begin() + 86);
    EXPECT_EQ(curb,
              (std::vector<std::string>{"\"Factory Supplied Curb\"", "\"(Curb Info)\"", "\"(Curb Info)\"",
                                        "\"Factory Supplied Curb Burner/Blower\"", "\"(Curb Info)\"", "\"16 in High\"",
                                        "\"(Curb Info)\"", "\"Curb Ship Ahead\"", "\"(Curb Info)\"",
                                        "\"Service Platform Entire Unit\"", "\"Hanger Mount Neoprene Type\""}));
}

// The chosen column of an older file is its own, never the one of the job opened before it.
TEST_F(IDOpening, TheOlderLayoutTakesItsOwnColumn) {
    j.p.SavedModelSlot = 2;
    j.p.SavedLargerHP = "7.5";
    auto lines = LinesOf(Older);
    lines[87] = "1";
    put("COLUMN.TLV", Joined(lines));
    OpenSelection(j.p, j.jobs() / "COLUMN.TLV", IDSelectionRows(), "ID");
    EXPECT_EQ(j.p.SavedModelSlot, 1);
    EXPECT_EQ(j.p.SavedLargerHP, "");
}

// Older texts and the choices no longer sold, each read into the hand-written current file.
const test::OlderText OlderTexts[] = {
    {"StandardTEFCMotorOnThreePhaseIsUpgraded",
     {{19, "\"Voltage 575/3/60\""}, {49, "\"TEFC/STD\""}},
     {{"frmIDEngineering.optMtrTEFCHigh", "1"}},
     {TEFCStandardMessage}},
    {"StandardMotorOnSinglePhaseStays",
     {{19, "\"Voltage 230/1\""}, {49, "\"ODP/STD\""}},
     {{"frmIDEngineering.optMtrODPStd", "1"}, {"frmIDEngineering.optVol2301", "1"}},
     {}},
    {"AnEmptyAltitudeIsZero", {{9, "\"\""}}, {{"frmIDEngineering.txtAltitude", "0"}}, {}},
    {"PermanentFiltersWithoutTheExtraSet",
     {{58, "\"Filters Permanent\""}},
     {{"frmIDAirflow.optFiltPerm", "1"}, {"frmIDAirflow.chkFilterExtraPerm", "0"}},
     {}},
    // An oil job as the screens make it: no gas inlet, and the burner that fires oil.
    {"OilHasNoRegulator",
     {{14, "\"\""}, {15, "\"PSI\""}, {45, "\"Oil\""}, {47, "\"Burner Type Full Mod\""}, {48, "\"NA\""}},
     {{"frmIDEngineering.optGasOil", "1"},
      {"frmIDEngineering.optBurnFullMod", "1"},
      {"frmIDEngineering.optInletHighReg", "0"},
      {"frmIDEngineering.optInletHighRegNo", "0"},
      {"frmIDEngineering.optInletWC", "0"}},
     {}},
    {"TheOlderPlatformAndInsulationTexts",
     {{86, "\"Service Platform and 2 Addl Sections\""}, {88, "\"Insulation on Burner/Blower and 3 Addl Sections\""}},
     {{"frmIDHousing.optPlatformAll", "1"}, {"frmIDHousing.optInsulationAll", "1"}},
     {}},
    {"TheOlderRemotePanelText",
     {{65, "\"(8.5) Remote Panel w/ Summer/Off/Winter Switch, 3 operating lights, and Room Thermostat\""}},
     {{"frmIDControls.optRP85RS", "1"}},
     {}},
    {"NoRemotePanel", {{65, "\"No  Remote Panel\""}}, {{"frmIDControls.optRPno", "1"}}, {}},
    {"AGrayedCurbBoxReadsChecked", {{212, "2"}}, {{"frmShipping.chkCurbShipSame", "1"}}, {}},
    {"TwoQuotesInADescriptionAreOne", {{94, "\"6\"\" flue \"cap\""}}, {{"frmSpecials.txtAdd01", "6\" flue \"cap"}}, {}},
    {"TheStandardSequenceSkipsItsEmptyLine",
     {{181, "\"Sequence of Operations Standard\""}, {182, "\"\""}},
     {{"frmIDControls.optSOOStandard", "1"}, {"frmIDControls.txtSOOText", ""}},
     {}},
};

class IDOlderText : public IDOpening, public ::testing::WithParamInterface<test::OlderText> {};

TEST_P(IDOlderText, ReadsAsTheOlderProgramReadIt) {
    std::vector<std::string> lines = test::Edited(Current, GetParam().lines);
    // The standard sequence has no text of its own: its line and the end line give way to one empty text.
    if (lines[180] == "\"Sequence of Operations Standard\"") lines.erase(lines.begin() + 182, lines.begin() + 184);
    put("OLD.TLV", Joined(lines));
    open("OLD.TLV");
    j.expectScreens(GetParam().expected);
    EXPECT_EQ(j.t.takeMessages(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(ID, IDOlderText, ::testing::ValuesIn(OlderTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The older layout's curb lines: a line of a curb not chosen is empty, and "(Curb Info)", as the later detail
// lines write it, reads alike.
const test::OlderText OlderLayoutTexts[] = {
    {"CurbInfoForTheLinesNotChosen",
     {{78, "\"(Curb Info)\""}, {80, "\"(Curb Info)\""}},
     {{"frmIDHousing.optUnitCurb16", "1"},
      {"frmIDHousing.optUnitCurbBB", "1"},
      {"frmIDHousing.optUnitCurbFull", "0"},
      {"frmIDHousing.optUnitCurbShpHed", "1"},
      {"frmIDHousing.optUnitCurbShpUnt", "0"}},
     {ODPStandardMessage}},
};

class IDOlderLayoutText : public IDOpening, public ::testing::WithParamInterface<test::OlderText> {};

TEST_P(IDOlderLayoutText, ReadsAsTheOlderProgramReadIt) {
    put("OLD.TLV", Joined(test::Edited(Older, GetParam().lines)));
    open("OLD.TLV");
    j.expectScreens(GetParam().expected);
    EXPECT_EQ(j.t.takeMessages(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(ID, IDOlderLayoutText, ::testing::ValuesIn(OlderLayoutTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved column is checked again on the Choice of Units screen when the grid shows it; a column the
// candidates do not reach checks none. A column the grid shows holds the motor its list shows, its standard
// one, as the writer writes it; one the candidates do not reach is none the file's motor goes to.
TEST_F(IDOpening, TheSavedColumnIsCheckedWhenTheCandidatesReachIt) {
    put("NONE.TLV", Bytes(Current));
    open("NONE.TLV");
    std::vector<std::string> motors;
    for (const ModelSlot& slot : j.p.ModelData)
        motors.push_back(IsGood(slot[StatusItem]) ? NumberText(slot[EspOrBaseHPItem].toDouble()) : "");
    auto openWithColumn = [&](int column) {
        std::vector<std::string> lines = LinesOf(Current);
        lines[92] = lines[224] = std::to_string(column);
        lines[225] = "\"" + motors.at(static_cast<std::size_t>(column)) + "\"";
        put("COLUMN.TLV", Joined(lines));
        open("COLUMN.TLV");
        EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{}) << column;
        EXPECT_EQ(j.p.ScreenNo, 36) << column;
    };
    openWithColumn(1);
    EXPECT_EQ(CheckedSlot(j.p), 1);
    const int reached = j.p.GoodModelCount;
    ASSERT_LT(reached, 10);
    for (const auto& [column, checked] : {std::pair{reached, reached}, {reached + 1, 0}, {10, 0}}) {
        openWithColumn(column);
        EXPECT_EQ(CheckedSlot(j.p), checked) << column << " of " << j.p.GoodModelCount;
    }
}

TEST_F(IDOpening, WithoutAWayOfShippingTheBillToAddressFollowsAtOnce) {
    std::vector<std::string> lines = LinesOf(Current);
    lines[206] = "\"No Ship Via Selected\"";
    lines.erase(lines.begin() + 207);
    put("NOSHIP.TLV", Joined(lines));
    open("NOSHIP.TLV");
    j.expectScreens({{"frmShipping.txtFreightBillTo", "Millrace Brewing\r\nAccounts Payable"},
                     {"frmShipping.optPPA", "0"},
                     {"frmShipping.txtCounty", "Middlesex"},
                     {"frmIDConfiguration.chkOppHand", "0"}});
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// ---- damaged files ----

const test::Damage Damages[] = {
    {"CutAfterTheHeader", [] { return CutAfter(Current, 4); }, 5},
    {"CutInsideTheNotes", [] { return CutAfter(Current, 43); }, 44},
    {"CutInsideTheCurbBlock", [] { return CutAfter(Current, 80); }, 81},
    {"CutAmongTheSupplementalItems", [] { return CutAfter(Current, 120); }, 121},
    {"CutInsideTheSequenceText", [] { return CutAfter(Current, 183); }, 184},
    {"CutBeforeTheLastLine", [] { return CutAfter(Current, 226); }, 227},
    {"OlderCutAmongItsItems", [] { return CutAfter(Older, 100); }, 101},
    {"AnUnknownLayoutTag", [] { return Replaced(Current, 2, "\"V3.0\""); }, 0},
    {"TextForTheChosenColumn", [] { return Replaced(Current, 225, "\"three\""); }, 225},
    {"TextForTheCurbBox", [] { return Replaced(Current, 212, "checked"); }, 212},
    {"UnknownVoltage", [] { return Replaced(Current, 19, "\"Voltage 380/3/50\""); }, 19},
    {"UnknownFilter", [] { return Replaced(Current, 58, "\"Filters Paper\""); }, 58},
    {"UnknownMotor", [] { return Replaced(Current, 49, "\"XP/HIGH\""); }, 49},
    {"UnknownSequence", [] { return Replaced(Current, 181, "\"Sequence of Operations\""); }, 181},
    {"UnknownYesNoText", [] { return Replaced(Current, 178, "\"Smoke\""); }, 178},
    {"ALineOfNoValue", [] { return Replaced(Current, 20, "\""); }, 20},
    {"AColumnOf15", [] { return Replaced(Current, 225, "15"); }, 225},
    {"AColumnOf15AfterTheHousing", [] { return Replaced(Current, 93, "15"); }, 93},
    {"AMegabyteLineForTheAirflow", [] { return Replaced(Current, 6, "\"" + std::string(1 << 20, 'x') + "\""); }, 6},
    {"RandomBytesAfterTheHeader", [] { return "\"ID\"\r\n\"V2.0\"\r\n" + RandomBytes(4096, 7); }, -1},
    {"RandomBytesInTheOlderLayout", [] { return "\"ID\"\r\n\"NEW\"\r\n" + RandomBytes(4096, 13); }, -1},
    {"RandomBytes", [] { return RandomBytes(4096, 11); }, 0},
    // Values the program could not save again: they are refused where the file is read.
    {"OlderNotesWithALineASavedFileWouldEndAt",
     [] { return Replaced(Older, 43, "\"Roof access\r\n\"\"Oil\"\"\r\nby the north stair\""); }, 44},
    {"OlderNotesWithALineInDoubledQuotes",
     [] { return Replaced(Older, 43, "\"Roof access\r\n\"\"north\"\" stair\r\nonly\""); }, 44},
    {"ALoneLineFeedInTheProject", [] { return Replaced(Current, 35, "\"Mill\nrace\""); }, 35},
};

class IDDamagedFile : public IDOpening, public ::testing::WithParamInterface<test::Damage> {};

TEST_P(IDDamagedFile, SaysWhereAndChangesNothing) {
    j.set(Eng, "txtCFM", "9000");
    j.click(Hsg, "optPadWaffle");
    j.p.SavedModelSlot = 0;
    j.t.show(31);
    const double input = j.p.heating().InputBTUH;
    test::ExpectDamagedFileChangesNothing(j, Eng, 31, GetParam().bytes(), GetParam().line);
    EXPECT_EQ(j.p.heating().InputBTUH, input);
}

INSTANTIATE_TEST_SUITE_P(ID, IDDamagedFile, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// Number lines holding what their boxes would refuse: each is no number of the box's kind.
const test::Damage NumberLineDamages[] = {
    {"LettersForTheQuantity", [] { return Replaced(Current, 4, "\"abc\""); }, 4},
    {"AHexadecimalMultiplier", [] { return Replaced(Current, 20, "\"&H11\""); }, 20},
    {"MisgroupedGrossCommission", [] { return Replaced(Current, 21, "\"1,5,0\""); }, 21},
    {"LettersAfterTheFreight", [] { return Replaced(Current, 22, "\"12abc\""); }, 22},
    {"AnExponentForTheStartUp", [] { return Replaced(Current, 23, "\"1e3\""); }, 23},
    {"LettersAfterASupplementalPrice", [] { return Replaced(Current, 95, "\"12abc\""); }, 95},
    {"AnExponentForASupplementalWeight", [] { return Replaced(Current, 97, "\"1e3\""); }, 97},
    {"TwoPointsInASupplementalWeight", [] { return Replaced(Current, 97, "\"1.5.5\""); }, 97},
};

INSTANTIATE_TEST_SUITE_P(IDNumberLines, IDDamagedFile, ::testing::ValuesIn(NumberLineDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- texts the file cannot carry ----

const test::Refusal Refusals[] = {
    {"ANotesLineThatIsAFuelText",
     [](LineJob& j) { j.set(Shp, "txtNotes", "Ask about\r\n\"Combo LP Gas/Oil\"\r\nsupply"); }, "the Notes box"},
    {"ASequenceLineOfTheTerminator",
     [](LineJob& j) {
         j.click(Ctl, "optSOOOther");
         j.set(Ctl, "txtSOOText", "a\r\n\";;;\"");
     },
     "the Sequence of Operations box"},
    {"TwoQuotesSideBySideInADescription",
     [](LineJob& j) { j.p.userAction([&] {
                          SetSupplementalItem(j.p, 3, {"a\"\"b", "", "", ""});
                      }); },
     "supplemental item 3"},
};

class IDSaveRefusal : public ::testing::TestWithParam<test::Refusal> {};

TEST_P(IDSaveRefusal, NamesTheFieldAndLeavesThePreviousFileWhole) {
    Job j;
    test::ExpectSaveRefused(
        j, Eng, [&] { GetParam().make(j); }, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(ID, IDSaveRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
