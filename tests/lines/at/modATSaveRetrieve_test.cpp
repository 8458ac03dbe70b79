// The air-turnover selection file: jobs saved through the dialog and opened again after NEW SELECTION
// come back control for control and byte for byte; files written by hand in the current and the older
// layout open to the screens they describe; older texts, the customer's own voltage and a blank output are
// read as the older program read them, the reading going on; damaged files are refused whole, naming the
// file and the line; notes the file cannot carry are refused when saving.
#include "lines/at/modATSaveRetrieve.h"

#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionSteps.h"
#include "lines/at/ATItems.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "shell/modCompact.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using namespace at;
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

constexpr const char* AT = "frmAT";
constexpr const char* Shp = "frmShipping";
constexpr const char* Main = "frmMain";

// An air-turnover job as the user makes it, on the Engineering screen with what the input check needs.
struct Job : test::LineJob {
    Job() : LineJob("AT", ATSelectionRows()) {
        t.show(0);
        t.click(Main, "cmdAT");
        set(AT, "txtCFM", "10,000");
        set(AT, "txtTempRise", "40");
        set(AT, "txtInletGas", "14");
    }
};

void EveryGroupElsewhere(LineJob& j) {
    j.click(AT, "optVol2301");
    j.click(AT, "optMtrTEFCStd");
    j.click(AT, "optGasNatOil");
    j.click(AT, "optGasTrainIRI");
    j.click(AT, "optBurnFullMod");
    j.click(AT, "optInletHighRegOther");
    j.click(AT, "optInletPSI");
    j.set(AT, "txtInletGas", "2");
    for (const char* o : {"optDisconnectMount", "optSetbackSkip", "optYesExhaustFan1B", "optRP85mod", "optYesRoomTherm",
                          "optYesUnitToggle", "optYesPostPurge", "optYesPrePurge", "optYesAlarm", "optYesUL",
                          "OptYesReceptacleBO", "OptYesReceptacleWU", "OptYesSmokeDetector", "OptYesCODetector",
                          "optYesCO2", "optHeatSS", "optPadNeo", "optFilterPleat4"})
        j.click(AT, o);
    j.set(AT, "txtFieldQty", "2");
}

void OilWithItsOwnChoices(LineJob& j) {
    j.click(AT, "optVol5753");
    j.click(AT, "optGasOil");
    j.click(AT, "optBurnFullMod");
    j.click(AT, "optDisconnectSL");
    j.click(AT, "optSetbackSwitch");
    j.click(AT, "optYesExhaustFan1A");
    j.click(AT, "optRP81bo");
    j.click(AT, "optPadSpring");
    j.click(AT, "optFilterPoly2");
}

void OrderData(LineJob& j) {
    EnterOrder(j, {.main = {{"txtQty", "3"},
                            {"txtMultiplier", ".55"},
                            {"txtGrossComm", "2,000"},
                            {"txtFreight", "640"},
                            {"txtStartup", "300"}},
                   .shipping = {{"cboCustName", "Quarry Hill Foods"},
                                {"txtCustAddress1", "12 Granite Way"},
                                {"txtCustCity", "Barre"},
                                {"txtCustContact", "Dana Pike"},
                                {"txtCustEmail", "dana@quarryhill.example"},
                                {"txtPONumber", "PO-8812"},
                                {"txtRepName", "North Country Air"},
                                {"txtProject", "Cutting Hall"},
                                {"txtProjectContact", "Ray"},
                                {"txtShipDate", "June 9"},
                                {"txtCounty", "Washington"},
                                {"cboShipTo", "Quarry Hill Dock"},
                                {"txtTag", "MAU-1"},
                                {"txtFreightBillTo", "Quarry Hill Foods\r\nPO Box 12"}},
                   .curbShipsWithUnit = true,
                   .shipAhead = {{"txtShipAheadCity", "Montpelier"}},
                   .options = {"optOnHold", "optTermsOther", "opt48Hours", "optCollect", "opttax"},
                   .termsOther = "Net 45"});
}

void SeveralLines(LineJob& j) {
    EnterOrder(j, {.shipping = {{"txtNotes", "Crane on site\r\n\r\nAsk for \"Dana\" first\r\n  indented\r\n\r\n"},
                                {"txtSpecialShipping", "Split 60/40\r\nwith the Albany office"},
                                {"txtFreightBillTo", "\r\nQuoted \"here\" too\r\n"}}});
}

void Supplemental(LineJob& j) {
    EnterSupplementalItems(j, {{1, {"Roof curb adapter", "1,450", ".1", "85"}},
                               {11, {"6\" gas cock", "40", "", "2"}},
                               {20, {"Freight crate", "", "", ""}}});
}

const JobConfiguration Configurations[] = {
    {"Defaults", [](LineJob&) {}, 0},
    {"DefaultsWithAColumn", [](LineJob&) {}, 1},
    {"EveryGroupElsewhere", EveryGroupElsewhere, 0},
    {"OilWithItsOwnChoices", OilWithItsOwnChoices, 2},
    {"TextsOfSeveralLines", SeveralLines, 1},
    {"SupplementalItems", Supplemental, 1},
    {"OrderData", OrderData, 1},
};

class ATRoundTrip : public ::testing::TestWithParam<JobConfiguration> {};

TEST_P(ATRoundTrip, SaveNewSelectionOpenBringsEverythingBackAndSavesTheSameBytes) {
    Job j;
    GetParam().make(j);
    j.choose(GetParam().column);
    ASSERT_EQ(CheckedSlot(j.p), GetParam().column);
    j.t.takeMessages();
    test::ExpectRoundTrip(j.t, ATSelectionRows(), Main);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, GetParam().column != 0 ? 54 : 50);
}

INSTANTIATE_TEST_SUITE_P(AT, ATRoundTrip, ::testing::ValuesIn(Configurations),
                         [](const auto& info) { return std::string(info.param.name); });

// A larger motor chosen for the checked column comes back to that column, priced as it was.
TEST(ATFileLargerMotor, ComesBackToItsColumn) {
    Job j;
    j.choose(1);
    ComboBox& motors = j.p.form(Main).combo("cboLargerHP");
    ASSERT_GE(motors.listCount(), 2);
    const std::string larger = motors.listItem(motors.listCount() - 1);
    j.p.userAction([&] { motors.userChoose(larger); });
    ASSERT_EQ(j.p.ModelData[1][MotorHPItem].toText(), larger);
    test::ExpectRoundTrip(j.t, ATSelectionRows(), Main);
    EXPECT_EQ(j.p.ModelData[1][MotorHPItem].toText(), larger);
    EXPECT_EQ(j.p.form(Main).combo("cboLargerHP").text(), larger);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// A file whose larger motor is left empty beside the checked column is refused: the job shown keeps the
// motor and its price, where the file would have opened to the standard motor and a lower price.
TEST(ATFileLargerMotor, LeftEmptyBesideItsColumnIsRefusedAndThePriceStays) {
    Job j;
    test::ExpectAnEmptiedLargerMotorRefused(j, 2);
}

// NEW SELECTION starts a new job: the column and larger motor of a job opened before go with that job, so a
// new job at other conditions comes up with no column checked and every candidate on its own motor.
TEST(ATFileLargerMotor, ANewSelectionAfterOpeningAJobForgetsItsColumnAndMotor) {
    Job j;
    ASSERT_NO_FATAL_FAILURE(test::OpenJobWithALargerMotorThenStartAnew(j, 2));
    j.t.click(Main, "cmdAT");
    j.set(AT, "txtCFM", "12,000");
    j.set(AT, "txtTempRise", "50");
    j.set(AT, "txtInletGas", "14");
    test::ExpectNoColumnAndStandardMotors(j, 54);
}

std::vector<std::string> SavedLines(LineJob& j) {
    test::SaveJob(j.t, Main, "LINES");
    return LinesOf(j.jobs() / "LINES.TLV");
}

// Line 3 joins the checked column's model and heat module ("-" when none is checked); lines 8 and 11 carry
// its pressure and gas train (empty lines for none); the column stands bare after the extensions and again
// before the larger motor.
TEST(ATSelectionWriter, TheCheckedColumnGivesTheModelValuesAndItsNumber) {
    for (int column : {0, 2}) {
        Job j;
        j.choose(column);
        const auto lines = SavedLines(j);
        ASSERT_EQ(lines.size(), 187u) << "no way of shipping: no spacer after it";
        const auto& slot = j.p.ModelData[static_cast<std::size_t>(column)];
        if (column == 0) {
            EXPECT_EQ(lines[2], "\"-\"");
            EXPECT_EQ(lines[7], "");
            EXPECT_EQ(lines[10], "");
        } else {
            ASSERT_NE(slot[ModelItem].toText(), "");
            EXPECT_EQ(lines[2], "\"" + slot[ModelItem].toText() + "-" + slot[at::HeatTypeItem].toText() + "\"");
            EXPECT_EQ(lines[7], slot[TSPItem].toText());
        }
        EXPECT_EQ(lines[0], "\"AT\"");
        EXPECT_EQ(lines[1], "\"V2.0\"");
        EXPECT_EQ(lines[8], "\"432,000\"");
        EXPECT_EQ(lines[9], "540000");
        EXPECT_EQ(lines[16], "\"Voltage 460/3/60\"");
        EXPECT_EQ(lines[62], std::to_string(column)) << "after the extensions";
        EXPECT_EQ(lines[184], std::to_string(column)) << "before the larger motor";
        EXPECT_EQ(lines[186], "\"NO FILTER\"");
    }
}

// Oil writes "PSI" and "NA"; an item without a description is four empty texts and a later one keeps its
// place; a way of shipping is followed by an empty text, so the file has 188 values.
TEST(ATSelectionWriter, EmptyChoicesAndItemsKeepEveryLaterValueInItsPlace) {
    Job j;
    EnterSupplementalItems(j, {{1, {"", "500", ".1", "40"}}, {2, {"Flue cap", "", "", ""}}});
    j.click(AT, "optGasOil");
    j.click(Shp, "optPPA");
    const auto lines = SavedLines(j);
    ASSERT_EQ(lines.size(), 188u);
    EXPECT_EQ(lines[11], "\"\"") << "oil empties the inlet pressure";
    EXPECT_EQ(lines[12], "\"PSI\"");
    EXPECT_EQ(lines[41], "\"Oil\"");
    EXPECT_EQ(lines[44], "\"NA\"");
    EXPECT_EQ(lines[46], "\"Single Speed Blower\"");
    EXPECT_EQ(lines[52], "\"No  Remote Panel\"");
    EXPECT_EQ(lines[53], "\"NOT USED\"");
    const std::vector<std::string> items(lines.begin() + 63, lines.begin() + 71);
    EXPECT_EQ(items,
              (std::vector<std::string>{"\"\"", "\"\"", "\"\"", "\"\"", "\"Flue cap\"", "\"\"", "\"\"", "\"\""}));
    EXPECT_EQ(lines[168], "\"Ship Via PPA\"");
    EXPECT_EQ(lines[169], "\"\"");
    EXPECT_EQ(lines[171], "\";;;\"");
}

// ---- files written by hand in both layouts ----

const fs::path Quarry = fs::path("lines/at/data/QUARRY.TLV");
const fs::path Pike = fs::path("lines/at/data/PIKE.TLV");
const fs::path Older = fs::path("lines/at/data/OLDLEDGE.TLV");

struct ATOpening : ::testing::Test {
    Job j;
    void put(const std::string& name, const std::string& bytes) { WriteBytes(j.jobs() / name, bytes); }
    void open(const std::string& name) { test::OpenJob(j.t, AT, name); }
};

// A choice in every group, a chosen column, notes and a bill-to address of two lines and a way of
// shipping: the screens it describes, the Choice of Units screen with its column, and the same file again.
TEST_F(ATOpening, TheCurrentLayoutWithAColumnOpensOnChoiceOfUnitsAndIsWrittenAgain) {
    ASSERT_EQ(LinesOf(Quarry).size(), 190u);
    put("QUARRY.TLV", Bytes(Quarry));
    open("QUARRY.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, 54);
    EXPECT_EQ(j.p.SavedModelSlot, 1);
    EXPECT_EQ(CheckedSlot(j.p), 1);
    EXPECT_EQ(j.p.heating().OutputBTUH, 432000);
    EXPECT_EQ(j.p.heating().InputBTUH, 540000);
    j.expectScreens({
        {"frmMain.txtQty", "2"},
        {"frmAT.txtCFM", "10,000"},
        {"frmAT.txtTempRise", "40"},
        {"frmAT.lblBTUH", "432,000"},
        {"frmAT.txtInletGas", "14"},
        {"frmAT.optInletWC", "1"},
        {"frmAT.optVol2081", "1"},
        {"frmAT.optVol4603", "0"},
        {"frmMain.txtMultiplier", ".58"},
        {"frmMain.txtGrossComm", "1,200"},
        {"frmMain.txtFreight", "850"},
        {"frmMain.txtStartup", "400"},
        {"frmShipping.cboCustName", "Quarry Hill Foods"},
        {"frmShipping.txtCustContact", "Dana Pike"},
        {"frmShipping.txtRepContact", "Lou Bissette"},
        {"frmShipping.txtShipToAddress2", ""},
        {"frmShipping.txtShipToZipCode", "05641"},
        {"frmShipping.txtNotes", "Crane on site Tuesday\r\nCall Dana before delivery"},
        {"frmAT.optGasLPOil", "1"},
        {"frmAT.optGasTrainIRI", "1"},
        {"frmAT.optBurnFullMod", "1"},
        {"frmAT.optInletHighRegOther", "1"},
        {"frmAT.optMtrTEFCStd", "1"},
        {"frmAT.optDisconnectSL", "1"},
        {"frmAT.optHeatSS", "1"},
        {"frmAT.optSetback7day", "1"},
        {"frmAT.optYesExhaustFan1A", "1"},
        {"frmAT.optNoExhaustFan1B", "1"},
        {"frmAT.optRP85mod", "1"},
        {"frmAT.optYesRoomTherm", "1"},
        {"frmAT.optYesUnitToggle", "1"},
        {"frmAT.optYesPostPurge", "1"},
        {"frmAT.optYesPrePurge", "1"},
        {"frmAT.optYesAlarm", "1"},
        {"frmAT.optYesUL", "1"},
        {"frmAT.optPadSpring", "1"},
        {"frmAT.txtFieldQty", "3"},
        {"frmSpecials.txtAdd01", "Roof curb adapter"},
        {"frmSpecials.txtAddPr01", "1,450"},
        {"frmSpecials.txtAddSP01", ".1"},
        {"frmSpecials.txtAddWt01", "85"},
        {"frmSpecials.txtAdd02", ""},
        {"frmSpecials.txtAdd11", "Spare filter set"},
        {"frmSpecials.txtAddWt11", "30"},
        {"frmSpecials.txtAdd20", "Freight crate"},
        {"frmSpecials.txtAddPr20", "300"},
        {"frmAT.OptYesReceptacleBO", "1"},
        {"frmAT.OptNoReceptacleWU", "1"},
        {"frmAT.OptYesSmokeDetector", "1"},
        {"frmAT.OptNoCODetector", "1"},
        {"frmAT.optYesCO2", "1"},
        {"frmShipping.optRelease", "1"},
        {"frmShipping.txtProjectContact", "Ray Pike"},
        {"frmShipping.txtProjectEmail", "ray@quarryhill.example"},
        {"frmShipping.txtTotalQty", "2"},
        {"frmShipping.optTermsOther", "1"},
        {"frmShipping.txtTermsOther", "Net 45 on approval"},
        {"frmShipping.opt24Hours", "1"},
        {"frmShipping.txtCallAheadEmail", "gus@quarryhill.example"},
        {"frmShipping.txtCustEmail", "dana@quarryhill.example"},
        {"frmShipping.optPPA", "1"},
        {"frmShipping.txtFreightBillTo", "Quarry Hill Foods\r\nAccounts Payable"},
        {"frmShipping.chkCurbShipSame", "0"},
        {"frmShipping.cboShipAhead", "Barre Rigging"},
        {"frmShipping.txtTag", "MAU-1"},
        {"frmShipping.txtSpecialShipping", "Split 50/50 with the Albany office"},
        {"frmShipping.txtBuildingUse", "Food processing"},
        {"frmShipping.opttax", "1"},
        {"frmAT.optFilterPoly3", "1"},
    });

    // Saved again, every line but the column's own model values and larger-motor list is the file's.
    test::SaveJob(j.t, Main, "AGAIN");
    auto again = LinesOf(j.jobs() / "AGAIN.TLV");
    auto expected = LinesOf(Quarry);
    ASSERT_EQ(again.size(), expected.size());
    const auto& slot = j.p.ModelData[1];
    EXPECT_EQ(again[2], "\"" + slot[ModelItem].toText() + "-" + slot[at::HeatTypeItem].toText() + "\"");
    EXPECT_EQ(again[188], "\"" + j.p.form(Main).combo("cboLargerHP").text() + "\"");
    for (std::size_t line = 0; line < again.size(); ++line) {
        if (line != 2 && line != 7 && line != 10 && line != 188) {
            EXPECT_EQ(again[line], expected[line]) << "line " << line + 1;
        }
    }
}

// A larger motor left in its box after the column choice is cleared (back to Engineering) belongs to no
// column: the save writes none, and the file opens again.
TEST_F(ATOpening, AMotorLeftInTheBoxWithNoColumnIsNotSaved) {
    put("QUARRY.TLV", Bytes(Quarry));
    open("QUARRY.TLV");
    ASSERT_EQ(CheckedSlot(j.p), 1);
    ASSERT_NE(j.p.form(Main).combo("cboLargerHP").text(), "");
    j.t.show(50);
    ASSERT_EQ(CheckedSlot(j.p), 0);
    ASSERT_NE(j.p.form(Main).combo("cboLargerHP").text(), "");
    test::SaveJob(j.t, AT, "BACK");
    const auto lines = LinesOf(j.jobs() / "BACK.TLV");
    ASSERT_EQ(lines.size(), 190u);
    EXPECT_EQ(lines[63], "0");
    EXPECT_EQ(lines[188], "\"\"");
    test::OpenJob(j.t, AT, "BACK.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// No column and no way of shipping, oil with no regulator, empty notes: the Engineering screen, and the
// same bytes saved again.
TEST_F(ATOpening, TheCurrentLayoutWithoutAColumnOpensOnEngineeringAndIsWrittenAgainByteForByte) {
    ASSERT_EQ(LinesOf(Pike).size(), 187u);
    put("PIKE.TLV", Bytes(Pike));
    open("PIKE.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, 50);
    EXPECT_EQ(j.p.SavedModelSlot, 0);
    j.expectScreens({
        {"frmAT.txtCFM", "8,000"},        {"frmAT.txtInletGas", ""},
        {"frmAT.optInletWC", "0"},        {"frmAT.optInletPSI", "0"},
        {"frmAT.optVol5753", "1"},        {"frmAT.optGasOil", "1"},
        {"frmAT.optInletHighRegNo", "0"}, {"frmAT.optMtrTEFCHigh", "1"},
        {"frmAT.optNoExhaustFan1A", "1"}, {"frmAT.optYesExhaustFan1B", "1"},
        {"frmAT.optRPno", "1"},           {"frmShipping.txtNotes", ""},
        {"frmShipping.optCollect", "0"},  {"frmShipping.txtFreightBillTo", ""},
        {"frmSpecials.txtAdd01", ""},     {"frmSpecials.txtAdd02", "Drip pan"},
        {"frmSpecials.txtAddWt02", "12"}, {"frmShipping.optNoTax", "1"},
        {"frmAT.optFilterNo", "1"},
    });
    test::SaveJob(j.t, AT, "AGAIN");
    EXPECT_EQ(Bytes(j.jobs() / "AGAIN.TLV"), Bytes(Pike));
}

// The older layout: no remote-panel line, ten supplemental items and the filter; what it does not hold is
// none, or as NEW SELECTION leaves it; its older texts are read as the older program read them, and its column is its
// own.
TEST_F(ATOpening, TheOlderLayoutOpensToTheScreensItDescribes) {
    ASSERT_EQ(LinesOf(Older).size(), 103u);
    EnterSupplementalItems(j, {{12, {"Kept item", "10", "", ""}}});
    for (const char* yes :
         {"OptYesSmokeDetector", "OptYesReceptacleBO", "OptYesReceptacleWU", "OptYesCODetector", "optYesCO2"})
        j.click(AT, yes);
    j.click(AT, "optRP81bo");
    EnterOrder(j, {.shipping = {{"txtCounty", "Kept County"}}, .options = {"optOnHold"}});
    put("OLDLEDGE.TLV", Bytes(Older));
    open("OLDLEDGE.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{ODPStandardMessage});
    EXPECT_EQ(j.p.ScreenNo, 54);
    EXPECT_EQ(j.p.SavedModelSlot, 1);
    EXPECT_EQ(j.p.heating().OutputBTUH, 291600);
    EXPECT_EQ(j.p.heating().InputBTUH, 364500);
    j.expectScreens({
        {"frmMain.txtQty", "1"},
        {"frmAT.lblBTUH", "291,600"},
        {"frmAT.optVol4603", "1"},
        {"frmAT.optGasNat", "1"},
        {"frmAT.optBurnHighLow", "1"},
        {"frmAT.optMtrODPHigh", "1"},
        {"frmAT.optDisconnectMount", "1"},
        {"frmAT.optSetbackSwitch", "1"},
        {"frmAT.optYesExhaustFan1A", "1"},
        {"frmAT.optRP85RS", "1"},
        {"frmAT.optYesRoomTherm", "1"},
        {"frmAT.optYesPostPurge", "1"},
        {"frmAT.optNoPrePurge", "1"},
        {"frmAT.optYesAlarm", "1"},
        {"frmAT.optPadNeo", "1"},
        {"frmAT.txtFieldQty", "2"},
        {"frmShipping.txtNotes", "Old job from the 2004 catalogue"},
        {"frmSpecials.txtAdd01", "Oven hood tie-in"},
        {"frmAT.optFilterPleat2", "1"},
        // none, in place of what the older layout does not hold
        {"frmAT.OptNoSmokeDetector", "1"},
        {"frmAT.OptNoReceptacleBO", "1"},
        {"frmAT.OptNoReceptacleWU", "1"},
        {"frmAT.OptNoCODetector", "1"},
        {"frmAT.optNoCO2", "1"},
        // as NEW SELECTION leaves them, never the job shown before
        {"frmSpecials.txtAdd12", ""},
        {"frmShipping.txtCounty", ""},
        {"frmShipping.optOnHold", "0"},
    });

    // Saved again, it takes the current layout: the remote panel after the interlocks, "NOT USED" after it.
    test::SaveJob(j.t, AT, "AGAIN");
    const auto again = LinesOf(j.jobs() / "AGAIN.TLV");
    ASSERT_EQ(again.size(), 187u) << "one line of notes, no way of shipping";
    EXPECT_EQ(again[1], "\"V2.0\"");
    EXPECT_EQ(again[52], "\"Remote Panel 8.5 Room Sensor\"");
    EXPECT_EQ(again[53], "\"NOT USED\"");
    EXPECT_EQ(again[54], "\"(12.) Room Thermostat\"");
}

// The column and the larger motor are the file's own, never those of the job opened before it.
TEST_F(ATOpening, TheSavedColumnAndLargerMotorAreTheFilesOwn) {
    struct Case {
        fs::path file;
        std::vector<std::pair<int, std::string>> edits;
        int column;
        const char* motor;
    };
    const Case cases[] = {
        {Older, {{62, "0"}}, 0, ""},
        {Older, {{62, "2"}}, 2, ""},
        {Quarry, {{64, "2"}, {188, "2"}, {189, "\"5\""}}, 2, "5"},
        // the larger motor the checked column's list offers
        {Quarry, {{189, "\"5\""}}, 1, "5"},
        {Pike, {}, 0, ""},
    };
    for (const Case& c : cases) {
        j.p.SavedModelSlot = 4;
        j.p.SavedLargerHP = "10";
        put("COLUMN.TLV", Joined(test::Edited(c.file, c.edits)));
        OpenSelection(j.p, j.jobs() / "COLUMN.TLV", ATSelectionRows(), "AT");
        EXPECT_EQ(j.p.SavedModelSlot, c.column) << c.file;
        EXPECT_EQ(j.p.SavedLargerHP, c.motor) << c.file;
        j.t.takeMessages();
    }
}

// Older texts, the customer's own voltage, the motors no longer sold and a blank output, each read into the
// hand-written files; the reading goes on to the filter line.
const test::OlderText QuarryTexts[] = {
    {"StandardODPMotorOnThreePhaseIsUpgraded",
     {{17, "\"Voltage 460/3/60\""}, {47, "\"ODP/STD\""}},
     {{"frmAT.optMtrODPHigh", "1"}, {"frmAT.optVol4603", "1"}},
     {ODPStandardMessage}},
    {"StandardTEFCMotorOnThreePhaseIsUpgraded",
     {{17, "\"Voltage 575/3/60\""}, {47, "\"TEFC/STD\""}},
     {{"frmAT.optMtrTEFCHigh", "1"}},
     {TEFCStandardMessage}},
    {"StandardMotorOnSinglePhaseStays",
     {{17, "\"Voltage 208/1\""}, {47, "\"ODP/STD\""}},
     {{"frmAT.optMtrODPStd", "1"}, {"frmAT.optVol2081", "1"}},
     {}},
    {"TheOlderInterlockText",
     {{52, "\" 1.A  Exhaust Fan Interlock (Exhaust Fan Starts Unit) \""}},
     {{"frmAT.optYesExhaustFan1A", "1"}},
     {}},
    {"TheOlderRemotePanelText",
     {{54, "\" (8.1) Remote Panel w/ Summer/ off/ Winter Switch && 3 operating lights (series 90 Honeywell only) \""}},
     {{"frmAT.optRP81SL", "1"}},
     {}},
    {"NoRemotePanel", {{54, "\"No  Remote Panel\""}}, {{"frmAT.optRPno", "1"}}, {}},
    {"TheOlderRoomSensorPanelLine",
     {{54, "\"No  Remote Panel\""},
      {55, "\" (8.5) Remote Panel w/Summer /off/Winter Switch , 3 operating lights and Room Thermostat.\""}},
     {{"frmAT.optRP85RS", "1"}},
     {}},
    {"TheOlderThermostatAndAlarmTexts",
     {{56, "\" (12.) Room Override Thermostat \""}, {60, "\" (23.) Audible Alarm\""}},
     {{"frmAT.optYesRoomTherm", "1"}, {"frmAT.optYesAlarm", "1"}},
     {}},
    {"TwoQuotesInADescriptionAreOne", {{65, "\"6\"\" flue \"cap\""}}, {{"frmSpecials.txtAdd01", "6\" flue \"cap"}}, {}},
};

class ATOlderText : public ATOpening, public ::testing::WithParamInterface<test::OlderText> {
protected:
    void read(const fs::path& file) {
        put("OLD.TLV", Joined(test::Edited(file, GetParam().lines)));
        open("OLD.TLV");
        j.expectScreens(GetParam().expected);
        EXPECT_EQ(j.t.takeMessages(), GetParam().messages);
    }
};
class ATQuarryText : public ATOlderText {};

TEST_P(ATQuarryText, ReadsAsTheOlderProgramReadIt) {
    read(Quarry);
}

INSTANTIATE_TEST_SUITE_P(AT, ATQuarryText, ::testing::ValuesIn(QuarryTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The older layout's panel line: its room-sensor text chooses that panel, "NOT USED" none.
const test::OlderText OlderLayoutTexts[] = {
    {"NotUsedChoosesNoPanel",
     {{53, "\"NOT USED\""}},
     {{"frmAT.optRPno", "1"}, {"frmAT.optRP81bo", "0"}, {"frmAT.optRP81SL", "0"}, {"frmAT.optRP85RS", "0"}},
     {ODPStandardMessage}},
};

class ATOlderLayoutText : public ATOlderText {};

TEST_P(ATOlderLayoutText, ReadsAsTheOlderProgramReadIt) {
    read(Older);
}

INSTANTIATE_TEST_SUITE_P(AT, ATOlderLayoutText, ::testing::ValuesIn(OlderLayoutTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A blank output carries no heating values, and the rest of the file is read.
TEST_F(ATOpening, ABlankOutputGivesNoHeatingValues) {
    j.p.setHeating({.InputBTUH = 625000, .OutputBTUH = 500000});
    // No rise gives a blank output, which stands for no burner input: the writer puts 0 beside it.
    std::vector<std::string> lines = LinesOf(Pike);
    lines[5] = "\"\"";
    lines[8] = "\" \"";
    lines[9] = "0";
    put("BLANK.TLV", Joined(lines));
    open("BLANK.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.heating().OutputBTUH, 0);
    EXPECT_EQ(j.p.heating().InputBTUH, 0);
    EXPECT_EQ(j.p.ScreenNo, 50);
    j.expectScreens({{"frmAT.lblBTUH", " "}, {"frmSpecials.txtAdd02", "Drip pan"}, {"frmShipping.optNoTax", "1"}});
}

// ---- damaged files ----

// The Quarry file with its fuel line made no fuel: the notes are not ended where they close.
std::string NotesNeverEnded() {
    return Replaced(Quarry, 43, "\"Propane\"");
}

const test::Damage Damages[] = {
    {"CutAfterTheHeader", [] { return CutAfter(Quarry, 4); }, 5},
    {"CutAfter60Lines", [] { return CutAfter(Quarry, 60); }, 61},
    {"CutInsideTheNotes", [] { return CutAfter(Quarry, 41); }, 42},
    {"CutAmongTheSupplementalItems", [] { return CutAfter(Quarry, 120); }, 121},
    {"CutBeforeTheFilter", [] { return CutAfter(Quarry, 189); }, 190},
    {"OlderCutAmongItsItems", [] { return CutAfter(Older, 80); }, 81},
    {"NotesNeverEnded", NotesNeverEnded, 43},
    {"ABareNumberForTheQuantity", [] { return Replaced(Quarry, 4, "2"); }, 4},
    {"ABareNumberForTheFilter", [] { return Replaced(Quarry, 190, "3"); }, 190},
    {"TextForTheColumn", [] { return Replaced(Quarry, 188, "\"one\""); }, 188},
    {"AColumnBeyondTheSlots", [] { return Replaced(Quarry, 64, "25"); }, 64},
    // A slot the selection keeps beyond the grid's ten is no column the job could come back to.
    {"ASlotBeyondTheGrid",
     [] {
         return Joined(test::Edited(Quarry, {{64, "12"}, {188, "12"}}));
     },
     64},
    // A job its check refuses keeps its motor for later, but only a motor.
    {"NoMotorBesideAJobTheCheckRefuses",
     [] {
         return Joined(test::Edited(Quarry, {{5, "\"\""}, {9, "\" \""}, {10, "0"}, {189, "\"abc\""}}));
     },
     189},
    {"AnUnknownLayoutTag", [] { return Replaced(Quarry, 2, "\"V3.0\""); }, 0},
    {"UnknownFuelOfTheOlderLayout", [] { return Replaced(Older, 42, "\"Gas Fired\""); }, 42},
    {"UnknownMotor", [] { return Replaced(Quarry, 47, "\"XP/HIGH\""); }, 47},
    {"UnknownFilter", [] { return Replaced(Quarry, 190, "\"FILTER PAPER\""); }, 190},
    {"UnknownYesNoText", [] { return Replaced(Quarry, 147, "\"Smoke\""); }, 147},
    {"TextForTheCurbBox", [] { return Replaced(Quarry, 175, "checked"); }, 175},
    // A voltage the screens cannot hold: the job would be priced at another.
    {"AnUnknownVoltage", [] { return Replaced(Pike, 17, "\"Voltage 380/3/50\""); }, 17},
    {"ACustomersOwnVoltage", [] { return Replaced(Pike, 17, "\"480/3/60;150\""); }, 17},
    {"AVoltageWithASemicolonAtTheEnd", [] { return Replaced(Pike, 17, "\"480/3/60;\""); }, 17},
    {"NoVoltage", [] { return Replaced(Pike, 17, "\"\""); }, 17},
    {"RandomBytesAfterTheHeader", [] { return "\"AT\"\r\n\"V2.0\"\r\n" + RandomBytes(4096, 5); }, -1},
    {"RandomBytes", [] { return RandomBytes(4096, 17); }, 0},
};

class ATDamagedFile : public ATOpening, public ::testing::WithParamInterface<test::Damage> {};

TEST_P(ATDamagedFile, SaysWhereAndChangesNothing) {
    j.set(AT, "txtCFM", "9000");
    j.click(AT, "optPadNeo");
    j.p.SavedModelSlot = 0;
    j.t.show(50);
    const double input = j.p.heating().InputBTUH;
    test::ExpectDamagedFileChangesNothing(j, AT, 50, GetParam().bytes(), GetParam().line);
    EXPECT_EQ(j.p.heating().InputBTUH, input);
}

INSTANTIATE_TEST_SUITE_P(AT, ATDamagedFile, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// Number lines holding what their boxes would refuse: each is no number of the box's kind.
const test::Damage NumberLineDamages[] = {
    {"LettersForTheQuantity", [] { return Replaced(Quarry, 4, "\"abc\""); }, 4},
    {"AHexadecimalQuantity", [] { return Replaced(Quarry, 4, "\"&H11\""); }, 4},
    {"AHexadecimalMultiplier", [] { return Replaced(Quarry, 18, "\"&H11\""); }, 18},
    {"MisgroupedGrossCommission", [] { return Replaced(Quarry, 19, "\"1,5,0\""); }, 19},
    {"LettersAfterTheFreight", [] { return Replaced(Quarry, 20, "\"12abc\""); }, 20},
    {"AnExponentForTheStartUp", [] { return Replaced(Quarry, 21, "\"1e3\""); }, 21},
    {"LettersAfterASupplementalPrice", [] { return Replaced(Quarry, 66, "\"12abc\""); }, 66},
    {"MisgroupedSupplementalPrice", [] { return Replaced(Quarry, 66, "\"1,5,1\""); }, 66},
    {"AnExponentForASupplementalWeight", [] { return Replaced(Quarry, 68, "\"1e3\""); }, 68},
    {"AHexadecimalSupplementalWeight", [] { return Replaced(Quarry, 68, "\"&H11\""); }, 68},
};

INSTANTIATE_TEST_SUITE_P(ATNumberLines, ATDamagedFile, ::testing::ValuesIn(NumberLineDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- texts the file cannot carry ----

const test::Refusal Refusals[] = {
    {"ANotesLineThatIsAFuelText", [](LineJob& j) { j.set(Shp, "txtNotes", "Ask about\r\n\"Oil\"\r\nsupply"); },
     "the Notes box"},
    {"ANotesLineThatIsAComboFuelText",
     [](LineJob& j) { j.set(Shp, "txtNotes", "Ask about\r\n\"Combo Natural Gas/Oil\""); }, "the Notes box"},
    {"ABillToLineOfTheTerminator", [](LineJob& j) { j.set(Shp, "txtFreightBillTo", "a\r\n\";;;\""); },
     "the Freight Bill To Address box"},
    {"TwoQuotesSideBySideInADescription",
     [](LineJob& j) { j.p.userAction([&] {
                          SetSupplementalItem(j.p, 3, {"a\"\"b", "", "", ""});
                      }); },
     "supplemental item 3"},
};

class ATSaveRefusal : public ::testing::TestWithParam<test::Refusal> {};

TEST_P(ATSaveRefusal, NamesTheFieldAndLeavesThePreviousFileWhole) {
    Job j;
    test::ExpectSaveRefused(
        j, AT, [&] { GetParam().make(j); }, GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(AT, ATSaveRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
