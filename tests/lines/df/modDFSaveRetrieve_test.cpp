// The direct-fired selection file: jobs saved through the dialog and opened again after NEW SELECTION come
// back control for control and byte for byte; a file written by hand in the direct-fired layout opens to
// the screens it describes and is written again as it was; older texts are read as the older program
// read them; damaged files are refused whole, naming the file and the line.
#include "lines/df/modDFSaveRetrieve.h"

#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "shell/modCompact.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using namespace df;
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

// The form names are also the first half of the keys in a job's screens: the insulation option,
// for example, is read back as "frmHousing.optInsulation".
constexpr const char* Eng = "frmDFEngineering";
constexpr const char* Air = "frmAirflow";
constexpr const char* Ctl = "frmControls";
constexpr const char* Hsg = "frmHousing";
constexpr const char* Cfg = "frmConfiguration";
constexpr const char* Shp = "frmShipping";
constexpr const char* Main = "frmMain";

// A direct-fired job as the user makes it, on the Engineering screen.
struct Job : test::LineJob {
    // Starts at the main menu and goes through the line's button and the configuration screen, so
    // the program has set up the line as it does for a user. The values entered afterwards give a
    // first candidate, the Lumo-10, on which the tests that choose column 1 rely; a change to them
    // can move the candidates.
    Job() : LineJob("DF", DFSelectionRows()) {
        t.show(0);
        t.click(Main, "cmdDF");
        t.click("frmConfiguration", "cmdM", 2);
        set(Eng, "txtCFM", "4000");
        set(Eng, "txtTempRise", "100");
        set(Eng, "txtESP", ".5");
        set(Eng, "txtInletDFGas", "7");
    }
};

// Moves the option groups off their defaults. A line that is not written, or not read, would come
// back at its default after NEW SELECTION and show as a difference, which a job left at its
// defaults could not reveal.
void EveryGroupElsewhere(LineJob& j) {
    j.click(Cfg, "optUnitVTR");
    j.check(Cfg, "chkOppHand");
    // Single phase is chosen before the standard motor that goes with it: in a file, a standard
    // motor on three phase is read as the high-efficiency one.
    j.click(Eng, "optVol2301");
    j.click(Eng, "optMtrTEFCStd");
    j.click(Eng, "optFuelPropane");
    j.click(Eng, "optGasTrainFM");
    j.click(Eng, "optInletHighRegOther");
    j.click(Eng, "optInletPSI");
    j.set(Eng, "txtInletDFGas", "2");
    j.click(Eng, "optLocateOut");
    j.click(Eng, "optCanada");
    j.click(Eng, "optWhitePaint");
    j.click(Eng, "optVAV");
    j.set(Eng, "txtAltitude", "1200");
    for (const char* o : {"optInlet", "optDisDampMtr", "optHoodMoistureLimiter", "optFiltPerm", "optHead1Way"})
        j.click(Air, o);
    j.check(Air, "chkVFDExUnit");
    j.set(Air, "cboVFDExHP", "7.5");
    j.check(Air, "chkDAuxMotorStart");
    j.set(Air, "cboDAuxMotorHP", "3");
    j.click(Ctl, "optDig60Remote");
    for (const char* c :
         {"chkBurnerLLT", "chkCloggedFL", "chkRemoteRK", "chkFailSafe", "chkFreezestat", "chkOutsideAirStat",
          "chkLowFireStart", "chkPropaneSwitchKit", "chkCEHeater", "chkCDDetector", "chkCDInterlock", "chkCMDetector",
          "chkCMInterlock", "chkGFIWired", "chkLightingBox", "chkPotentJB", "chkSigCond420ma", "chkSmokeDet", "chkROS"})
        j.check(Ctl, c);
    j.set(Ctl, "txtAuxiliaryRelay", "2");
    for (const char* o : {"optCurb", "optDoubleWall", "optLubeLines", "optSFrame", "optServPlat", "optLegs24"})
        j.click(Hsg, o);
}

// Fills the order screen so that texts with commas, a number with a thousands comma, a multi-line
// freight bill-to and the ship-ahead address pass through the file. The other terms come with
// their option, and the curb is marked as shipping with the unit while a ship-ahead address line
// is filled too.
void OrderData(LineJob& j) {
    EnterOrder(j, {.main = {{"txtQty", "3"},
                            {"txtMultiplier", "0.55"},
                            {"txtGrossComm", "1,200"},
                            {"txtFreight", "850"},
                            {"txtStartup", "400"}},
                   .shipping = {{"cboCustName", "Harbor Foods Inc."},
                                {"txtCustAddress1", "12 Dock St."},
                                {"txtCustAddress2", "Suite 4"},
                                {"txtCustCity", "Duluth"},
                                {"txtCustState", "MN"},
                                {"txtCustZip", "55802"},
                                {"txtCustPhone", "218-555-0101"},
                                {"txtCustFax", "218-555-0102"},
                                {"txtCustContact", "Dana Whitfield"},
                                {"txtCustEmail", "dana@harbor.example"},
                                {"txtPONumber", "PO-118"},
                                {"txtTotalQty", "2"},
                                {"txtRepName", "Sam Ortega"},
                                {"txtRepContact", "Sam"},
                                {"txtRepEmail", "sam@rep.example"},
                                {"txtProject", "Cold Storage, Phase 2"},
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
                                {"txtShipDate", "week of June 9"},
                                {"txtCounty", "Douglas"},
                                {"txtBuildingUse", "Warehouse"},
                                {"txtCallAheadContact", "Pat"},
                                {"txtCallAheadPhone", "715-555-0111"},
                                {"txtCallAheadEmail", "pat@x.example"},
                                {"cboShipTo", "Harbor Foods Site"},
                                {"txtShipToAddress1", "1 Pier Rd."},
                                {"txtShipToAddress2", "Gate B"},
                                {"txtShipToCity", "Superior"},
                                {"txtShipToState", "WI"},
                                {"txtShipToZipCode", "54880"},
                                {"txtTag", "MAU-1"},
                                {"txtFreightBillTo", "Harbor Foods\r\nAccounts Payable\r\nPO Box 9"}},
                   .curbShipsWithUnit = true,
                   .shipAhead = {{"txtShipAheadAddress2", "Curb to gate A"}},
                   .options = {"optOnHold", "optTermsOther", "opt48Hours", "optCollect", "optNoTax"},
                   .termsOther = "Net 60"});
}

// Texts a reader working line by line could end too soon or trim: an empty line in the middle,
// quotes inside a line, an indented line, empty lines at the end, and a bill-to address whose
// first line is empty.
void SeveralLines(LineJob& j) {
    EnterOrder(j, {.shipping = {{"txtNotes", "Deliver to dock 4\r\n\r\nCall \"Ann\" first\r\n  indented line\r\n\r\n"},
                                {"txtSpecialShipping", "Split 60/40\r\nwith the Superior office"},
                                {"txtFreightBillTo", "\r\nsecond line only"}}});
}

// One item with all four boxes filled, one with an inch mark in its description and an empty box,
// and one far down the list whose description is blanks. The gap between items 2 and 20 has to
// come back as a gap.
void Supplemental(LineJob& j) {
    EnterSupplementalItems(j, {{1, {"Roof curb adapter", "1,500", ".25", "120"}},
                               {2, {"6\" flex connector", "75", "", "8"}},
                               {20, {"  ", "", "", ""}}});
}

// The last value of a case is the candidate column to choose before saving, 0 for none. It also
// decides which screen the opened job is expected to show.
const JobConfiguration Configurations[] = {
    {"Defaults", [](LineJob&) {}, 0},
    {"DefaultsWithAColumn", [](LineJob&) {}, 1},
    {"EveryGroupElsewhere", EveryGroupElsewhere, 0},
    {"BMSReadyWithExhaustDrive",
     [](LineJob& j) {
         // The package is chosen first, then its voltage and its signal, which are option groups
         // of their own.
         j.click(Ctl, "optBMSReady");
         j.click(Ctl, "optBMS24VAC");
         j.click(Ctl, "optBMSSigCond420ma");
         j.check(Air, "chkVFDExhaust");
         j.set(Air, "cboVFDhp", "2");
         j.check(Air, "chkSAuxMotorStart");
         j.set(Air, "cboSAuxMotorHP", "1.5");
         j.click(Hsg, "optInsulation");
         j.click(Hsg, "optLegs46");
         j.check(Ctl, "chkPotentCE");
         j.check(Ctl, "chkGFI");
     },
     1},
    {"BMSWithDampersKeepsItsVoltageAndSignal",
     [](LineJob& j) {
         // This package uses other voltage and signal buttons than the case above, so between them
         // the two cases take both sets through the file.
         j.click(Ctl, "optBMSAMVAV");
         j.click(Ctl, "optBMSD24VDC");
         j.click(Ctl, "optBMSDSigCond420ma");
     },
     0},
    {"NotesOfSeveralLines", SeveralLines, 1},
    {"SupplementalItems", Supplemental, 1},
    {"OrderData", OrderData, 1},
};

// Holds no state: each case builds its own Job and so starts from a fresh program.
class RoundTrip : public ::testing::TestWithParam<JobConfiguration> {};

// Makes the job, chooses the column, then leaves the saving, the new selection, the opening and
// the second saving to the shared helper. What is checked here is what that helper does not know:
// the messages and the screen.
TEST_P(RoundTrip, SaveNewSelectionOpenBringsEverythingBackAndSavesTheSameBytes) {
    Job j;
    GetParam().make(j);
    j.choose(GetParam().column);
    // Makes sure the column is really checked before the save. If the changes had removed the
    // candidate, a case meant to cover a chosen unit would quietly become one without.
    ASSERT_EQ(CheckedSlot(j.p), GetParam().column);
    const std::string saved = test::ExpectRoundTrip(j.t, DFSelectionRows(), Main);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    // A job with a chosen column opens on screen 7, the Choice of Units; one without opens on
    // screen 2, Engineering.
    EXPECT_EQ(j.p.ScreenNo, GetParam().column != 0 ? 7 : 2);
}

INSTANTIATE_TEST_SUITE_P(DF, RoundTrip, ::testing::ValuesIn(Configurations),
                         [](const auto& info) { return std::string(info.param.name); });

// Saves through the dialog and splits the file into lines. The index is the position less one, as
// long as no text before it takes more than one line and no line is left out.
std::vector<std::string> SavedLines(LineJob& j) {
    test::SaveJob(j.t, Main, "LINES");
    return LinesOf(j.jobs() / "LINES.TLV");
}

// Positions 3, 10, 12 and 15 carry the checked column's model, pressure, gas train and motor (slot 0's
// empty items when none is checked), and the column itself stands quoted at 67 and bare at 188.
TEST(DFSelectionWriter, TheCheckedColumnGivesTheModelValuesAndItsNumber) {
    // Column 0 reads slot 0, whose items are empty, so the same comparisons cover a job with
    // nothing chosen.
    for (int column : {0, 1}) {
        Job j;
        j.choose(column);
        const auto& slot = j.p.ModelData[static_cast<std::size_t>(column)];
        const auto lines = SavedLines(j);
        // The layout has 214 positions. This job takes one line for each, less the spacer that
        // follows a chosen way of shipping, which gives 213.
        ASSERT_EQ(lines.size(), 213u) << "no way of shipping: no spacer after it";
        // The model is quoted when there is one, but without a column the line is entirely empty,
        // not a pair of quotes.
        EXPECT_EQ(lines[2], column ? "\"" + slot[1].toText() + "\"" : "");
        // Pressure, gas train and motor are written bare, as the slot's own text.
        EXPECT_EQ(lines[9], slot[4].toText());
        EXPECT_EQ(lines[11], slot[198].toText());
        EXPECT_EQ(lines[14], slot[7].toText());
        EXPECT_EQ(lines[66], "\"" + std::to_string(column) + "\"");
        // Position 188 stands at index 186 and not 187, because the missing spacer moves the later
        // lines up by one.
        EXPECT_EQ(lines[186], std::to_string(column));
        // Slot and file could agree by both being empty; these two checks show that the chosen
        // column really has values.
        if (column) {
            EXPECT_EQ(lines[2], "\"Lumo-10\"");
            EXPECT_FALSE(lines[9].empty());
        }
    }
}

// An item without a description is no item: four empty texts, whatever its other boxes hold; a
// described item keeps its empty boxes. Every row writes its line when nothing of it is chosen.
TEST(DFSelectionWriter, ItemsAndEmptyChoicesKeepEveryLaterValueInItsPlace) {
    // Item 2 has a price, a multiplier-like value and a weight but no description, the case in
    // which the typed values must not reach the file.
    Job j;
    EnterSupplementalItems(j, {{1, {"Filter rack", "", "", ""}}, {2, {"", "500", ".1", "40"}}});
    // Switches the chosen option off without switching another on, so the group has no choice
    // left; the line is still written, as an empty text.
    j.p.userAction([&] { j.p.form(Air).option("optHoodNo").setValue(false); });
    const auto lines = SavedLines(j);
    ASSERT_EQ(lines.size(), 213u);
    EXPECT_EQ(lines[47], "\"\"") << "no hood chosen";
    // Eight lines for two items of four values each: positions 68 to 71 for item 1 and 72 to 75
    // for item 2.
    const std::vector<std::string> items(lines.begin() + 67, lines.begin() + 75);
    EXPECT_EQ(items,
              (std::vector<std::string>{"\"Filter rack\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\""}));
    // This line and the last one are far behind the empty choices. Finding them at their places
    // shows that nothing before them was skipped or added.
    EXPECT_EQ(lines[149], "\";;;\"");
    EXPECT_EQ(lines[212], "\"No Remote Reset Kit\"");
}

// ---- a file written by hand in the direct-fired layout ----

const fs::path Golden = fs::path("lines/df/data/LAKESIDE.TLV");

// The file line of a position of the hand-written file: its notes and its freight bill-to address take two
// lines each.
int LineOf(int position) {
    return position <= 40 ? position : position <= 173 ? position + 1 : position + 2;
}

std::vector<std::string> GoldenLines() {
    return LinesOf(Golden);
}

// A job on the Engineering screen, and a file put into its jobs folder to be opened.
struct Opening : ::testing::Test {
    // The job starts with its own values on the screens, so a file opened over it has to replace
    // them and cannot rely on empty boxes.
    Job j;
    // Writes a copy into the jobs folder, where the open dialog finds it by name; the data file
    // itself is left alone.
    void put(const std::string& name, const std::string& bytes) { WriteBytes(j.jobs() / name, bytes); }
    void open(const std::string& name) { test::OpenJob(j.t, Eng, name); }
    // The key is "form.control", and a name the screens do not have throws instead of passing as
    // an empty value.
    std::string state(const std::string& control) { return j.screens().at(control); }

    using Expected = std::vector<std::pair<const char*, const char*>>;
    // A hand-written file of `lines` lines opens without a word to the Engineering screen with no column,
    // its controls show `expected`, and a save writes the file again byte for byte.
    void expectOpensAndWritesBack(const fs::path& file, std::size_t lines, const Expected& expected) {
        // Pins the length of the data file first, because LineOf and the damage tables count on
        // its lines. In a helper the assertion leaves the helper alone, which is enough as long as
        // the callers do nothing after it.
        ASSERT_EQ(LinesOf(file).size(), lines);
        const std::string name = file.filename().string();
        put(name, Bytes(file));
        open(name);
        EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
        EXPECT_EQ(j.p.ScreenNo, 2);
        // Slot 0 means that the file names no column, which is also why the Engineering screen is
        // expected.
        EXPECT_EQ(j.p.SavedModelSlot, 0);
        j.expectScreens(expected);
        // Saved under another name, so the comparison sets two files side by side and does not
        // read the opened one against itself.
        test::SaveJob(j.t, Eng, "AGAIN");
        // Comparing the bytes also covers the values the expected list does not name, and the line
        // ends and quoting with them.
        EXPECT_EQ(Bytes(j.jobs() / "AGAIN.TLV"), Bytes(file));
    }
};

TEST_F(Opening, TheHandWrittenFileOpensToTheScreensItDescribesAndIsWrittenAgainByteForByte) {
    // The airflow, the output on its label and the other entries are what the text of the file
    // says, set down by hand; they do not come from a save by the program. This is what catches a
    // writer and a reader that are wrong in the same way.
    expectOpensAndWritesBack(Golden, 216,
                             {
                                 {"frmMain.txtQty", "2"},
                                 {"frmConfiguration.OptUnitHTL", "1"},
                                 {"frmDFEngineering.txtCFM", "6000"},
                                 {"frmDFEngineering.txtAltitude", "3500"},
                                 {"frmDFEngineering.lblBTUH", "388,800"},
                                 {"frmDFEngineering.optVol2083", "1"},
                                 {"frmDFEngineering.optFuelPropane", "1"},
                                 {"frmDFEngineering.optGasTrainIRI", "1"},
                                 {"frmDFEngineering.optInletHighReg", "1"},
                                 {"frmDFEngineering.optMtrTEFCHigh", "1"},
                                 {"frmDFEngineering.optLocateOut", "1"},
                                 {"frmDFEngineering.optMUA", "1"},
                                 {"frmMain.txtFreight", "1,250"},
                                 {"frmShipping.cboCustName", "Lakeside Bakery"},
                                 {"frmShipping.txtNotes", "Crane on site\r\nCall before noon"},
                                 {"frmShipping.optCollect", "1"},
                                 {"frmShipping.txtFreightBillTo", "Lakeside Bakery\r\nAccounts Payable"},
                                 {"frmShipping.chkCurbShipSame", "0"},
                                 {"frmShipping.cboShipAhead", "Erie Yard"},
                                 {"frmShipping.txtSpecialShipping", "Split 50/50 with the Erie office"},
                                 {"frmShipping.optRelease", "1"},
                                 {"frmShipping.optTermsNet30", "1"},
                                 {"frmShipping.opt24Hours", "1"},
                                 {"frmShipping.optNoTax", "1"},
                                 {"frmAirflow.optInlet", "1"},
                                 {"frmAirflow.optDisDampNo", "1"},
                                 {"frmAirflow.optHoodNoFilters", "1"},
                                 {"frmAirflow.optFiltDisposable", "1"},
                                 {"frmAirflow.optHead3Way", "1"},
                                 {"frmAirflow.chkVFDExhaust", "1"},
                                 {"frmAirflow.cboVFDhp", "5"},
                                 {"frmAirflow.chkDAuxMotorStart", "1"},
                                 {"frmAirflow.cboDAuxMotorHP", "2"},
                                 {"frmControls.optStdRemote", "1"},
                                 {"frmControls.txtAuxiliaryRelay", "3"},
                                 {"frmControls.chkFailSafe", "1"},
                                 {"frmControls.chkFreezestat", "0"},
                                 {"frmControls.chkCMDetector", "1"},
                                 {"frmControls.chkCMInterlock", "1"},
                                 {"frmControls.chkSigCond10V", "1"},
                                 {"frmControls.chkPotentJB", "1"},
                                 {"frmHousing.optCurb", "1"},
                                 {"frmHousing.optInsulation", "1"},
                                 {"frmHousing.optLegs36", "1"},
                                 {"frmSpecials.txtAdd01", "Seismic restraint kit"},
                                 {"frmSpecials.txtAddPr01", "2,400"},
                                 {"frmSpecials.txtAddSP01", ".1"},
                                 {"frmSpecials.txtAddWt01", "95"},
                                 {"frmSpecials.txtAdd02", ""},
                             });
}

// A second hand-written file, every group away from its default: single phase with a standard motor,
// notes that end in a line break, quotes inside one-line texts, a third-party freight with a bill-to of
// three lines, a checked curb box and items with gaps between them.
TEST_F(Opening, ARichlyOptionedFileOpensToItsScreensAndIsWrittenAgainByteForByte) {
    // Its 221 lines are the 214 positions and seven extra lines: four from the notes of five
    // lines, two from the bill-to address of three and one from the split instructions of two. The
    // line break that ends the notes counts as a line, since the closing quote stands on the next
    // one.
    expectOpensAndWritesBack(
        "lines/df/data/HARBOR.TLV", 221,
        {
            {"frmMain.txtQty", "4"},
            {"frmConfiguration.optUnitVTR", "1"},
            {"frmConfiguration.chkOppHand", "1"},
            {"frmDFEngineering.txtCFM", "12,500"},
            {"frmDFEngineering.txtESP", "1.25"},
            {"frmDFEngineering.txtAltitude", "5280"},
            {"frmDFEngineering.lblBTUH", "1,147,500"},
            {"frmDFEngineering.txtInletDFGas", "5"},
            {"frmDFEngineering.optInletPSI", "1"},
            {"frmDFEngineering.optVol2301", "1"},
            {"frmDFEngineering.optMtrODPStd", "1"},
            {"frmDFEngineering.optFuelNat", "1"},
            {"frmDFEngineering.optGasTrainFM", "1"},
            {"frmDFEngineering.optInletHighRegOther", "1"},
            {"frmDFEngineering.optLocateIn", "1"},
            {"frmDFEngineering.optCanada", "1"},
            {"frmDFEngineering.optSprayBooth2Pos", "1"},
            {"frmDFEngineering.optWhitePaint", "1"},
            {"frmMain.txtMultiplier", "0.52"},
            {"frmMain.txtGrossComm", "2,750"},
            {"frmShipping.cboCustName", "Harbor \"Fresh\" Foods"},
            {"frmShipping.txtRepName", "Sam Ortega"},
            {"frmShipping.cboShipTo", "Harbor Foods Site"},
            {"frmShipping.txtNotes", "Deliver to dock 4\r\n\r\nCall \"Ann\" first\r\n  indented line\r\n"},
            {"frmShipping.optQuoteOnly", "1"},
            {"frmShipping.txtTotalQty", "2"},
            {"frmShipping.optTermsOther", "1"},
            {"frmShipping.txtTermsOther", "Net 45, 2% 10 days"},
            {"frmShipping.opt36Hours", "1"},
            {"frmShipping.txtCustEmail", "dana@harbor.example"},
            {"frmShipping.Opt3RDParty", "1"},
            {"frmShipping.txtFreightBillTo", "Freight Co.\r\n\r\nPO Box 9"},
            {"frmShipping.chkCurbShipSame", "1"},
            {"frmShipping.cboShipAhead", "Harbor Foods Yard"},
            {"frmShipping.txtTag", "MAU-1"},
            {"frmShipping.txtSpecialShipping", "Split 60/40\r\nwith the Superior office"},
            {"frmShipping.txtBuildingUse", "Warehouse"},
            {"frmShipping.opttax", "1"},
            {"frmAirflow.optInletNo", "1"},
            {"frmAirflow.optDisDampMtr", "1"},
            {"frmAirflow.optHoodWashable", "1"},
            {"frmAirflow.optFiltPerm", "1"},
            {"frmAirflow.optHeadSplashPlate", "1"},
            {"frmAirflow.chkVFDExhaust", "0"},
            {"frmAirflow.chkVFDExUnit", "1"},
            {"frmAirflow.cboVFDExHP", "7.5"},
            {"frmAirflow.chkVFDUnit", "0"},
            {"frmAirflow.chkSAuxMotorStart", "1"},
            {"frmAirflow.cboSAuxMotorHP", "1.5"},
            {"frmAirflow.chkDAuxMotorStart", "0"},
            {"frmControls.optQORTRemote", "1"},
            {"frmControls.txtAuxiliaryRelay", "2"},
            {"frmControls.chkFailSafe", "0"},
            {"frmControls.chkFreezestat", "1"},
            {"frmControls.chkLowFireStart", "1"},
            {"frmControls.chkCEHeater", "1"},
            {"frmControls.chkCDDetector", "1"},
            {"frmControls.chkCMDetector", "1"},
            {"frmControls.chkGFI", "1"},
            {"frmControls.chkGFIWired", "0"},
            {"frmControls.chkSigCond420ma", "1"},
            {"frmControls.chkSigCond10V", "0"},
            {"frmControls.chkSmokeDet", "1"},
            {"frmControls.chkLightingBox", "1"},
            {"frmControls.chkCDInterlock", "1"},
            {"frmControls.chkPotentCE", "1"},
            {"frmControls.chkPotentJB", "0"},
            {"frmControls.chkROS", "1"},
            {"frmControls.optBMS120V", "1"},
            {"frmControls.optBMSSigCond10V", "1"},
            {"frmControls.chkCMInterlock", "1"},
            {"frmControls.chkBurnerLLT", "1"},
            {"frmControls.chkCloggedFL", "1"},
            {"frmControls.chkRemoteRK", "1"},
            {"frmHousing.optCurbNo", "1"},
            {"frmHousing.optInsulationNo", "1"},
            {"frmHousing.optDoubleWall", "1"},
            {"frmHousing.optLubeLines", "1"},
            {"frmHousing.optSFrame", "1"},
            {"frmHousing.optServPlat", "1"},
            {"frmHousing.optLegs84", "1"},
            {"frmSpecials.txtAdd01", "Roof curb adapter"},
            {"frmSpecials.txtAddPr01", "1,500"},
            {"frmSpecials.txtAdd02", "6\" flex connector"},
            {"frmSpecials.txtAddSP02", ""},
            {"frmSpecials.txtAddWt02", "8"},
            {"frmSpecials.txtAdd03", ""},
            {"frmSpecials.txtAdd05", "Spare belts, set of 2"},
            {"frmSpecials.txtAdd20", "Seismic kit"},
            {"frmSpecials.txtAddWt20", "95"},
        });
}

// The file's double wall is set before its insulation: a screen showing a double wall does not refuse
// the insulation of a file that has none.
TEST_F(Opening, InsulationIsKeptOverTheDoubleWallOfTheScreen) {
    // Sets up the conflict before the file is opened: the file has insulation and no double wall,
    // the screen the opposite wall.
    j.click(Hsg, "optDoubleWall");
    // Drops whatever the click itself made the program say, so the last check judges the opening
    // alone.
    j.t.takeMessages();
    put("LAKESIDE.TLV", Bytes(Golden));
    open("LAKESIDE.TLV");
    EXPECT_EQ(state("frmHousing.optInsulation"), "1");
    EXPECT_EQ(state("frmHousing.optDoubleWallNo"), "1");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// Screens left with every check box of the file checked come back to what the file says, each box the
// file has off unchecked again.
TEST_F(Opening, AFileOpenedOverEveryBoxCheckedSetsEachBoxAsTheFileSays) {
    put("LAKESIDE.TLV", Bytes(Golden));
    open("LAKESIDE.TLV");
    // The reference is the same file opened over a job's usual screens; the test of the
    // hand-written file above ties those values to the text.
    const auto expected = j.screens();
    j.t.takeMessages();

    // A second program of its own, so nothing of the first opening is left in it but the file's
    // bytes.
    Job over;
    // Checking boxes may set others or make the program speak, so the messages are dropped before
    // the file is opened.
    test::CheckEveryBox(over);
    over.t.takeMessages();
    WriteBytes(over.jobs() / "LAKESIDE.TLV", Bytes(Golden));
    test::OpenJob(over.t, Eng, "LAKESIDE.TLV");
    // Compares a list of differences with an empty one, so a failure names the controls that kept
    // their check mark.
    EXPECT_EQ(test::Differences(over.screens(), expected), std::vector<std::string>{});
}

// The auxiliary relays go into the file as the box's number, or as the text for none, which reads back
// as an empty box.
TEST_F(Opening, NoAuxiliaryRelayIsItsOwnLine) {
    // One case for the box left empty and one for a count, each with the exact line the file must
    // hold for it.
    struct Case {
        const char* box;
        const char* line;
    };
    put("LAKESIDE.TLV", Bytes(Golden));
    open("LAKESIDE.TLV");
    for (const Case& c : {Case{"", "\"No Auxiliary Relay\""}, Case{"2", "\"2\""}}) {
        j.set(Ctl, "txtAuxiliaryRelay", c.box);
        // The second pass saves under the same name, so RELAY.TLV then holds the second case
        // alone.
        test::SaveJob(j.t, Eng, "RELAY");
        // The relays stand just before the fail-safe choice.
        const std::vector<std::string> saved = LinesOf(j.jobs() / "RELAY.TLV");
        // Found by the neighbouring line and not by a number. The hand-written file has its
        // fail-safe box checked, so this text is in the saved file.
        const auto failSafe = std::find(saved.begin(), saved.end(), "\"Fail Safe Unit\"");
        // Both checks must hold before the line in front is read: at the beginning there is none,
        // and the end would mean that the text was not found.
        ASSERT_NE(failSafe, saved.begin());
        ASSERT_NE(failSafe, saved.end());
        EXPECT_EQ(*(failSafe - 1), c.line) << c.box;
        // Puts another value into the box first. Without it the box would already show what the
        // file says, and a reader that skipped the line would pass.
        j.set(Ctl, "txtAuxiliaryRelay", "3");
        open("RELAY.TLV");
        EXPECT_EQ(state("frmControls.txtAuxiliaryRelay"), c.box);
    }
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// Texts of the older program and the choices it no longer sells, each read into the hand-written file.
const test::OlderText OlderTexts[] = {
    {"StandardODPMotorOnThreePhaseIsUpgraded",
     {{LineOf(16), "\"Voltage 460/3/60\""}, {LineOf(44), "\"ODP/STD\""}},
     {{"frmDFEngineering.optMtrODPHigh", "1"}},
     {ODPStandardMessage}},
    {"StandardTEFCMotorOnThreePhaseIsUpgraded",
     {{LineOf(16), "\"Voltage 575/3/60\""}, {LineOf(44), "\"TEFC/STD\""}},
     {{"frmDFEngineering.optMtrTEFCHigh", "1"}},
     {TEFCStandardMessage}},
    {"StandardMotorOnSinglePhaseStays",
     {{LineOf(16), "\"Voltage 230/1/60\""}, {LineOf(44), "\"ODP/STD\""}},
     {{"frmDFEngineering.optMtrODPStd", "1"}, {"frmDFEngineering.optVol2301", "1"}},
     {}},
    {"TheUnitDriveIsDropped", {{LineOf(203), "\"VFD Unit\""}}, {{"frmAirflow.chkVFDUnit", "0"}}, {VFDUnitMessage}},
    {"NoRemoteIsTheBMSPackage", {{LineOf(51), "\"No Remote\""}}, {{"frmControls.optBMSReady", "1"}}, {}},
    {"ASignalConditionerIsTheOneForZeroToTenVolts",
     {{LineOf(193), "\"Signal Conditioner\""}},
     {{"frmControls.chkSigCond10V", "1"}},
     {}},
    {"AnEmptyAltitudeIsZero", {{LineOf(9), "\"\""}}, {{"frmDFEngineering.txtAltitude", "0"}}, {}},
    {"AGrayedCurbBoxReadsChecked", {{LineOf(175), "2"}}, {{"frmShipping.chkCurbShipSame", "1"}}, {}},
    {"TwoQuotesInADescriptionAreOne",
     {{LineOf(68), "\"6\"\" flex \"duct\""}},
     {{"frmSpecials.txtAdd01", "6\" flex \"duct"}},
     {}},
};

// Opening is already a test class, so the older text comes in through the parameter interface.
class OlderTextTest : public Opening, public ::testing::WithParamInterface<test::OlderText> {};

// Replaces the given lines of the hand-written file and opens the result. A case without messages
// has to open in silence, and an upgrade or a dropped drive has to say exactly its own message, no
// more.
TEST_P(OlderTextTest, ReadsAsTheOlderProgramReadIt) {
    std::vector<std::string> lines = test::Edited(Golden, GetParam().lines);
    put("OLD.TLV", Joined(lines));
    open("OLD.TLV");
    j.expectScreens(GetParam().expected);
    EXPECT_EQ(j.t.takeMessages(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(DF, OlderTextTest, ::testing::ValuesIn(OlderTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The saved column is checked again on the Choice of Units screen when the grid shows it; a column the
// candidates do not reach checks none.
// The hand-written unit as the Lumo-10 takes it.
std::vector<std::string> Lumo10Lines() {
    // Replaces four choices, among them the high gas pressure regulator, the legs and the exhaust
    // drive, and leaves the other lines as they are. The tests that use it count on exactly one
    // good candidate, in slot 1.
    std::vector<std::string> lines = GoldenLines();
    for (const auto& [position, text] : {std::pair{43, "\"No High Gas Pressure Regulator\""},
                                         {66, "\"No Stand\""},
                                         {202, "\"NO VFD Exhaust\""},
                                         {204, "\"\""}})
        lines[static_cast<std::size_t>(LineOf(position) - 1)] = text;
    return lines;
}

// The Lumo-10 job with `column` on both its column lines, the quoted one and the bare one.
std::string Lumo10WithColumn(int column) {
    std::vector<std::string> lines = Lumo10Lines();
    lines[static_cast<std::size_t>(LineOf(67) - 1)] = "\"" + std::to_string(column) + "\"";
    lines[static_cast<std::size_t>(LineOf(188) - 1)] = std::to_string(column);
    return Joined(lines);
}

// One candidate is found in each case, so column 1 can be checked and columns 2 and 9 cannot.
// These are not damage: the file opens without a message on the Choice of Units screen and the
// number stays remembered.
TEST_F(Opening, TheSavedColumnIsCheckedWhenTheCandidatesReachIt) {
    for (const auto& [column, checked] : {std::pair{1, 1}, {2, 0}, {9, 0}}) {
        put("COLUMN.TLV", Lumo10WithColumn(column));
        open("COLUMN.TLV");
        EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{}) << column;
        EXPECT_EQ(j.p.ScreenNo, 7) << column;
        // The remembered column is the file's even where no box is checked; the next check is the
        // one that tells the two apart.
        EXPECT_EQ(j.p.SavedModelSlot, column);
        EXPECT_EQ(CheckedSlot(j.p), checked) << column << " of " << j.p.GoodModelCount;
        EXPECT_EQ(j.p.GoodModelCount, 1);
    }
}

// A direct-fired file keeps no larger motor: the one remembered for an earlier indirect-fired job does not
// stay with the file's column, to be put on whatever unit a later job shows in that column.
TEST_F(Opening, TheFilesColumnTakesNoMotorRememberedForAnEarlierJob) {
    put("COLUMN.TLV", Lumo10WithColumn(2));
    // The planted column equals the file's on purpose. If the motor were dropped merely because
    // the column changed, a different number here would hide that.
    j.p.SavedModelSlot = 2;
    j.p.SavedLargerHP = "5";
    open("COLUMN.TLV");
    EXPECT_EQ(j.p.SavedModelSlot, 2);
    EXPECT_EQ(j.p.SavedLargerHP, "");

    // Reading the column drops it too, over whatever job the file's values are set.
    j.p.SavedLargerHP = "5";
    // Reads the file without the dialog and sets its values by hand. The motor must therefore go
    // when the column's value is set, and not through some other step of opening a file.
    SelectionFileReader r(j.jobs() / "COLUMN.TLV");
    // Reading gives a list of settings, which is put on the screens in the next statement, inside
    // a user action as a change by the user would be.
    const StagedSettings staged = ReadWholeFile(j.p, r, DFSelectionRows()).staged;
    j.p.userAction([&] { ApplySettings(staged); });
    EXPECT_EQ(j.p.SavedModelSlot, 2);
    EXPECT_EQ(j.p.SavedLargerHP, "");
}

// The candidates of an opened file are judged by its own heating output, not by the one the last check
// left (here an indirect-fired unit's, far beyond the Lumo-10).
TEST_F(Opening, TheFilesOwnHeatingOutputJudgesItsCandidates) {
    put("OUTPUT.TLV", Joined(Lumo10Lines()));
    // Has to be planted before the opening: it stands for the output an earlier job's check left
    // behind, more than eleven times what this file needs.
    j.p.setHeating({.OutputBTUH = 4320000, .GasCFH = 4320});
    open("OUTPUT.TLV");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    // 388,800 BTUH is the file's own output, and the gas is that divided by 1000, or 388.8, in the
    // same proportion as the planted pair.
    EXPECT_EQ(j.p.heating().OutputBTUH, 388800);
    EXPECT_DOUBLE_EQ(j.p.heating().GasCFH, 388.8);
    EXPECT_EQ(j.p.ModelData[1][ModelItem], Variant("Lumo-10"));
    // With the planted output still in force the unit would be judged on 4,320,000 BTUH, so a good
    // status here shows that the output was renewed before the candidates were judged.
    EXPECT_EQ(j.p.ModelData[1][StatusItem], Variant("GOOD"));
}

TEST_F(Opening, WithoutAWayOfShippingTheBillToAddressFollowsAtOnce) {
    // Builds the shorter layout: position 171 says that no way of shipping is chosen, and the
    // spacer at position 172 is taken out, so the bill-to address moves up one line, as in a file
    // the program writes itself.
    std::vector<std::string> lines = GoldenLines();
    lines[static_cast<std::size_t>(LineOf(171) - 1)] = "\"No Ship Via Selected\"";
    lines.erase(lines.begin() + LineOf(172) - 1);
    put("NOSHIP.TLV", Joined(lines));
    open("NOSHIP.TLV");
    EXPECT_EQ(state("frmShipping.txtFreightBillTo"), "Lakeside Bakery\r\nAccounts Payable");
    EXPECT_EQ(state("frmShipping.optCollect"), "0");
    // The county and the remote reset kit come after the address. If the reader still expected the
    // spacer, they would be read from the wrong lines.
    EXPECT_EQ(state("frmShipping.txtCounty"), "Erie");
    EXPECT_EQ(state("frmControls.chkRemoteRK"), "0");
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
}

// ---- damaged files ----

const std::string Megabyte(1024 * 1024, 'x');

const test::Damage Damages[] = {
    {"CutAfterTheHeader", [] { return CutAfter(Golden, 4); }, 5},
    {"CutInsideTheNotes", [] { return CutAfter(Golden, 40); }, 41},
    {"CutAmongTheSupplementalItems", [] { return CutAfter(Golden, 99); }, 100},
    {"CutAfterTheChosenColumn", [] { return CutAfter(Golden, LineOf(188)); }, LineOf(188) + 1},
    {"CutBeforeTheLastLine", [] { return CutAfter(Golden, 215); }, 216},
    {"TextForTheChosenColumn", [] { return Replaced(Golden, LineOf(188), "\"three\""); }, LineOf(188)},
    {"TextForTheCurbBox", [] { return Replaced(Golden, LineOf(175), "checked"); }, LineOf(175)},
    {"UnknownLegs", [] { return Replaced(Golden, LineOf(66), "\"Legs 99\""); }, LineOf(66)},
    {"UnknownCheckText", [] { return Replaced(Golden, LineOf(53), "\"Fail Safe\""); }, LineOf(53)},
    {"AColumnOf15", [] { return Replaced(Golden, LineOf(188), "15"); }, LineOf(188)},
    {"AQuotedColumnOf15", [] { return Replaced(Golden, LineOf(67), "\"15\""); }, LineOf(67)},
    {"AMegabyteLineForTheAirflow", [] { return Replaced(Golden, 6, "\"" + Megabyte + "\""); }, 6},
    {"AMegabyteLineForAChoice", [] { return Replaced(Golden, LineOf(50), "\"" + Megabyte + "\""); }, LineOf(50)},
    // A text of several lines too long is named by the line where it begins.
    {"AMegabyteLineInTheNotes", [] { return Replaced(Golden, 40, "\"" + Megabyte); }, 40},
    {"RandomBytesAfterTheHeader", [] { return "\"DF\"\r\n\"NEW\"\r\n" + RandomBytes(4096, 7); }, -1},
    {"RandomBytes", [] { return RandomBytes(4096, 11); }, 0},
    // Values the program could not save again: they are refused where the file is read.
    {"ALoneCarriageReturnInAValue", [] { return Replaced(Golden, 6, "\"60\r00\""); }, 6},
    {"ALoneLineFeedInAValue", [] { return Replaced(Golden, 21, "\"Lakeside\nBakery\""); }, 21},
    {"ANotesLineInDoubledQuotes", [] { return Replaced(Golden, 41, "\"\"Call before noon\"\""); }, 41},
    {"ANotesLineOpeningWithDoubledQuotes", [] { return Replaced(Golden, 41, "\"\"Call\" before noon\""); }, 41},
    {"ADescriptionReadAsTwoQuotes", [] { return Replaced(Golden, 69, "\"Seismic \"\"\"\" kit\""); }, 69},
    // A value line whose quotes stand replaced is no value the program wrote, whatever stands between.
    {"QuotesReplacedOutsideASCII",
     [] {
         // The text is split after the escape because a hexadecimal escape in C++ takes every
         // hexadecimal digit that follows; joined, the B and the a of "Bakery" would be read as
         // part of it.
         return Replaced(Golden, 32,
                         "\xC9"
                         "Bakery Expansion\xC9");
     },
     32},
    {"AClosingQuoteReplaced", [] { return Replaced(Golden, 32, "\"Bakery Expansion\xE9"); }, 32},
    {"AnOpeningQuoteReplaced", [] { return Replaced(Golden, 32, "\xA7\xE9t\xE9\""); }, 32},
    {"TwoBytesOfNoQuote", [] { return Replaced(Golden, 32, "\x80\x80"); }, 32},
    {"ALoneQuote", [] { return Replaced(Golden, 32, "\""); }, 32},
};

// Used by two tables, one of broken layout and one of bad numbers, so both kinds of damage meet
// the same demands.
class DamagedFile : public Opening, public ::testing::WithParamInterface<test::Damage> {};

TEST_P(DamagedFile, SaysWhereAndChangesNothing) {
    // Airflow and legs are set to values the hand-written file does not have (it says 6000 and
    // 36), so a file put on the screens in part before the damage was found would show.
    j.set(Eng, "txtCFM", "5000");
    j.click(Hsg, "optLegs48");
    // No column is remembered and the Engineering screen is up before the attempt, so any change
    // of either afterwards comes from the damaged file.
    j.p.SavedModelSlot = 0;
    j.t.show(2);
    test::ExpectDamagedFileChangesNothing(j, Eng, 2, GetParam().bytes(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(DF, DamagedFile, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// Number lines holding what their boxes would refuse: each is no number of the box's kind.
const test::Damage NumberLineDamages[] = {
    {"LettersForTheQuantity", [] { return Replaced(Golden, 4, "\"abc\""); }, 4},
    {"AnExponentForTheQuantity", [] { return Replaced(Golden, 4, "\"1e3\""); }, 4},
    {"AHexadecimalMultiplier", [] { return Replaced(Golden, 17, "\"&H11\""); }, 17},
    {"MisgroupedGrossCommission", [] { return Replaced(Golden, 18, "\"1,5,0\""); }, 18},
    {"LettersAfterTheFreight", [] { return Replaced(Golden, 19, "\"12abc\""); }, 19},
    {"AnExponentForTheStartUp", [] { return Replaced(Golden, 20, "\"1e3\""); }, 20},
    {"AFractionOfARelay", [] { return Replaced(Golden, 53, "\"0.5\""); }, 53},
    {"LettersAfterTheRelays", [] { return Replaced(Golden, 53, "\"9a\""); }, 53},
    {"AHexadecimalRelayCount", [] { return Replaced(Golden, 53, "\"&H2\""); }, 53},
    {"LettersAfterASupplementalPrice", [] { return Replaced(Golden, 70, "\"12abc\""); }, 70},
    {"AnExponentForASupplementalWeight", [] { return Replaced(Golden, 72, "\"1e3\""); }, 72},
};

// A second run of the same test over another table. It needs a prefix of its own, since two
// instantiations of one test cannot share a name.
INSTANTIATE_TEST_SUITE_P(DFNumberLines, DamagedFile, ::testing::ValuesIn(NumberLineDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// From the main menu, a damaged file leaves the program on the main menu with no unit line chosen.
TEST(DamagedFileFromTheMainMenu, LeavesNoUnitLineChosen) {
    // A bare program and not a Job, because a Job has already chosen the direct-fired line and
    // could not show that none is chosen.
    test::TestProgram t;
    t.show(0);
    // The file is cut among the supplemental items, well behind its header, so the reader has met
    // the unit line by the time it fails; the line must still not be taken over.
    WriteBytes(test::JobsFolder(t) / "BAD.TLV", CutAfter(Golden, 99));
    test::OpenJob(t, Main, "BAD.TLV");
    // One message and no second one from a later step that goes on with half a file.
    EXPECT_EQ(t.takeMessages().size(), 1u);
    EXPECT_EQ(t.p().UnitType, "");
    EXPECT_EQ(t.p().ScreenNo, 0);
}

// ---- texts the file cannot carry ----

const test::Refusal Refusals[] = {
    {"ANotesLineThatIsAFuelText",
     [](LineJob& j) { j.set(Shp, "txtNotes", "Ask about\r\n\"Natural Gas Fuel\"\r\nsupply"); }, "the Notes box"},
    {"ABillToLineOfTheTerminator", [](LineJob& j) { j.set(Shp, "txtFreightBillTo", "a\r\n\";;;\""); },
     "the Freight Bill To Address box"},
    {"ASpecialShippingLineEndingInAQuote", [](LineJob& j) { j.set(Shp, "txtSpecialShipping", "say \"hi\"\r\nb"); },
     "the Split Commission Instructions box"},
    {"ALineBreakInABoxOfOneLine", [](LineJob& j) { j.set(Shp, "txtCustAddress1", "12 Dock St.\r\nSuite 4"); },
     "the Customer/Invoice To Address 1 box \"12 Dock St.\""},
    {"NotesLongerThanAFileGivesBack", [](LineJob& j) { j.set(Shp, "txtNotes", std::string(70000, 'x')); },
     "the Notes box"},
    {"ATagLongerThanAFileGivesBack", [](LineJob& j) { j.set(Shp, "txtTag", std::string(65534, 'x')); }, "xxxxxxxx"},
    {"TwoQuotesSideBySideInADescription",
     [](LineJob& j) { j.p.userAction([&] {
                          // Sets the item through the program and not by typing into its boxes,
                          // which puts the two quotes into the description as they are.
                          SetSupplementalItem(j.p, 3, {"a\"\"b", "", "", ""});
                      }); },
     "supplemental item 3"},
    // A character a selection file cannot hold, typed into a box of one line or a supplemental item.
    {"AnOmegaInTheProject", [](LineJob& j) { j.set(Shp, "txtProject", "5 \u03a9 resistors"); }, "the Project Name box"},
    {"AnOmegaInTheShipToCity", [](LineJob& j) { j.set(Shp, "txtShipToCity", "\u03a9 Falls"); },
     "the Shipping Destination City box"},
    {"AnOmegaInTheCustomerName", [](LineJob& j) { j.set(Shp, "cboCustName", "\u03a9 Corp"); },
     "the Customer/Invoice To box"},
    // A character the user cannot see is named by its code, in the box the screen tells apart from its
    // neighbours; one that can be seen is quoted.
    {"AZeroWidthSpaceInTheProject", [](LineJob& j) { j.set(Shp, "txtProject", "Room\u200B12"); },
     "the Project Name box holds the character U+200B, which a selection file cannot hold."},
    {"ANoncharacterInTheCustomerContact", [](LineJob& j) { j.set(Shp, "txtCustContact", "Dana\uFFFE"); },
     "the Customer/Invoice To Contact box holds the character U+FFFE, which"},
    {"AControlOfTheSecondSetInTheRepContact", [](LineJob& j) { j.set(Shp, "txtRepContact", "Lee\u009B"); },
     "the Rep Information Contact box holds the character U+009B, which"},
    {"AnIsolateInTheCustomerCity", [](LineJob& j) { j.set(Shp, "txtCustCity", "\u2066Millbrook"); },
     "the Customer/Invoice To City box holds the character U+2066, which"},
    // A space a selection file cannot hold is named by its code: quoted, it would read as a blank.
    {"AnIdeographicSpaceInTheProject", [](LineJob& j) { j.set(Shp, "txtProject", "Room\u300012"); },
     "the Project Name box holds the character U+3000, which a selection file cannot hold."},
    {"ANarrowNoBreakSpaceInTheCustomerCity", [](LineJob& j) { j.set(Shp, "txtCustCity", "Mill\u202Fbrook"); },
     "the Customer/Invoice To City box holds the character U+202F, which"},
    {"AnOmegaInTheCallAheadContact", [](LineJob& j) { j.set(Shp, "txtCallAheadContact", "\u03a9 Lee"); },
     "the Call Ahead Contact box holds the character \"\u03a9\", which"},
    // Bytes that are no character at all, as a paste from a damaged file may leave.
    {"BytesOfNoCharacterInTheProject", [](LineJob& j) { j.set(Shp, "txtProject", "Bakery \xFF\xFE wing"); },
     "the Project Name box"},
    {"AnOmegaInTheOtherTerms",
     [](LineJob& j) {
         // The option is chosen first, so the text belongs to the terms in force and is part of
         // what a save has to write.
         j.click(Shp, "optTermsOther");
         j.set(Shp, "txtTermsOther", "Net \u03a9");
     },
     "the Other box"},
    {"AnOmegaInASupplementalDescription",
     [](LineJob& j) { j.p.userAction([&] {
                          // The message is expected to name the description and the item's number,
                          // which tells it from the same character in another item.
                          SetSupplementalItem(j.p, 4, {"\u03a9 meter", "", "", ""});
                      }); },
     "the description of supplemental item 4"},
    // A character no box takes, put there otherwise than by the user's keys (a customer stored by another
    // program): the file would not open.
    {"AVerticalTabInTheCustomerName",
     [](LineJob& j) {
         // Two literals because the F of "Foods" is a hexadecimal digit and would be taken into
         // the escape if the text were written in one piece.
         j.set(Shp, "cboCustName",
               "Harbor\x0b"
               "Foods");
     },
     "the Customer/Invoice To box holds the control character \\x0b, which no box of this program takes. Please "
     "change that text."},
    {"AUnitSeparatorInTheTag",
     [](LineJob& j) {
         // Split for the same reason: the 1 after the escape would otherwise become part of the
         // character's code.
         j.set(Shp, "txtTag",
               "MAU\x1f"
               "1");
     },
     "the Tag box holds the control character \\x1f, which no box of this program takes. Please change that text."},
    {"ATabInABoxOfOneLine", [](LineJob& j) { j.set(Shp, "txtTag", "MAU\t1"); },
     "the Tag box holds a tab, which only a box of several lines takes. Please change that text."},
    {"ACarriageReturnAloneInTheNotes", [](LineJob& j) { j.set(Shp, "txtNotes", "call\rfirst"); },
     "the Notes box holds a carriage return alone, which no box of this program takes. Please change that text."},
    // A box holding more than it keeps, put there otherwise than by the user's keys: the file would not open.
    {"AStateLongerThanItsBox", [](LineJob& j) { j.set(Shp, "txtShipToState", "Penn."); },
     "the Shipping Destination State box holds \"Penn.\", more than it keeps: it takes 2 characters at most. Please "
     "shorten it."},
    {"AnAirflowLongerThanItsBox", [](LineJob& j) { j.set(Eng, "txtCFM", "1234567"); },
     "the CFM box holds \"1234567\", more than it keeps: it takes 6 characters at most, besides the thousands commas "
     "of its number. Please shorten it."},
    {"ABillToLongerThanItsBox", [](LineJob& j) { j.set(Shp, "txtFreightBillTo", "Dock 4\r\n" + std::string(33, 'x')); },
     "the Freight Bill To Address box holds \"Dock 4\\r\\n" + std::string(33, 'x') +
         "\", more than it keeps: it takes 40 characters at most."},
    {"OtherTermsLongerThanTheirBox",
     [](LineJob& j) {
         // Text for the other terms goes with this option, so it is chosen before the box is
         // filled with 41 characters, one more than the 40 the box keeps.
         j.click(Shp, "optTermsOther");
         j.set(Shp, "txtTermsOther", std::string(41, 't'));
     },
     "the Other box holds \"" + std::string(41, 't') + "\", more than it keeps: it takes 40 characters at most."},
    {"ADescriptionLongerThanItsBox",
     [](LineJob& j) { j.p.userAction([&] {
                          // 36 characters, one more than a description keeps, so the case stands
                          // right at the limit and not far beyond it.
                          SetSupplementalItem(j.p, 2, {std::string(36, 'd'), "", "", ""});
                      }); },
     "the description of supplemental item 2 holds \"" + std::string(36, 'd') +
         "\", more than it keeps: it takes 35 characters at most."},
};

class SaveRefusal : public ::testing::TestWithParam<test::Refusal> {};

// Starts each case from a fresh job. The expected text is a part of the message, as short as a
// box's name or a few characters of the value where the rest is not at issue.
TEST_P(SaveRefusal, NamesTheFieldAndLeavesThePreviousFileWhole) {
    Job j;
    // The change is handed over as a function and not made beforehand, so the helper can have the
    // job as it was first, with a file worth keeping, before the text that cannot be saved goes
    // in.
    test::ExpectSaveRefused(
        j, Eng, [&] { GetParam().make(j); }, GetParam().named);
}

// The case names become part of the test names, which is why they are written as one word of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(DF, SaveRefusal, ::testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
