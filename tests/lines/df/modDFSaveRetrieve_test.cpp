// The direct-fired selection file: jobs saved through the dialog and opened again after NEW SELECTION come
// back control for control and byte for byte; a file written by hand in the direct-fired layout opens to
// the screens it describes and is written again as it was; older texts are read as the older program
// read them; damaged files are refused whole, naming the file and the line.
#include "lines/df/modDFSaveRetrieve.h"

#include "order/SelectionFile.h"
#include "order/SupplementalItems.h"
#include "shell/modCompact.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

using test::Bytes;
using test::WriteBytes;

constexpr const char* Eng = "frmDFEngineering";
constexpr const char* Air = "frmAirflow";
constexpr const char* Ctl = "frmControls";
constexpr const char* Hsg = "frmHousing";
constexpr const char* Cfg = "frmConfiguration";
constexpr const char* Shp = "frmShipping";
constexpr const char* Main = "frmMain";

// A direct-fired job as the user makes it. Until the grid is registered, a stand-in counts the columns it
// would show, so the checked column can come back.
struct Job {
    test::TestProgram t;
    Program& p = t.p();

    Job() {
        UnitLine df = *p.line("DF");
        if (!df.fillGrid)
            df.fillGrid = [this] {
                p.GoodModelCount = 0;
                for (int k = 1; k <= 10; ++k)
                    if (p.ModelData[k][2] == Variant("GOOD")) p.GoodModelCount = k;
            };
        p.registerLine("DF", df);
        t.show(0);
        t.click(Main, "cmdDF");
        t.click("frmConfiguration", "cmdM", 2);
        set(Eng, "txtCFM", "4000");
        set(Eng, "txtTempRise", "100");
        set(Eng, "txtESP", ".5");
        set(Eng, "txtInletDFGas", "7");
    }
    // A choice made on whichever tab or frame holds it: the button's own rule runs as on the user's click.
    void click(const char* window, const char* option) {
        p.userAction([&] { p.form(window).option(option).setValue(true); });
    }
    // A box typed over, a list entry chosen: the control's own handlers run as they do for the user.
    void set(const char* window, const char* control, const std::string& text) {
        p.userAction([&] { SetControlText(p.form(window), control, text); });
    }
    void check(const char* window, const char* box) {
        p.userAction([&] { p.form(window).check(box).setValue(1); });
    }
    // Forward to Choice of Units and the column checked (0: none).
    void choose(int column) {
        t.show(7);
        if (column != 0) p.userAction([&] { p.form(Main).option("optSelect", column).setValue(true); });
        t.takeMessages();
    }
    std::map<std::string, std::string> screens() { return test::RowControlStates(p, DFSelectionRows()); }
    fs::path jobs() { return test::JobsFolder(t); }
};

struct Configuration {
    const char* name;
    std::function<void(Job&)> make;
    int column;
};

void EveryGroupElsewhere(Job& j) {
    j.click(Cfg, "optUnitVTR");
    j.check(Cfg, "chkOppHand");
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

void OrderData(Job& j) {
    j.set(Main, "txtQty", "3");
    j.set(Main, "txtMultiplier", "0.55");
    j.set(Main, "txtGrossComm", "1,200");
    j.set(Main, "txtFreight", "850");
    j.set(Main, "txtStartup", "400");
    const std::pair<const char*, const char*> boxes[] = {
        {"cboCustName", "Harbor Foods Inc."},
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
        {"txtFreightBillTo", "Harbor Foods\r\nAccounts Payable\r\nPO Box 9"}};
    for (const auto& [box, text] : boxes)
        j.set(Shp, box, text);
    j.check(Shp, "chkCurbShipSame");
    j.set(Shp, "txtShipAheadAddress2", "Curb to gate A");
    for (const char* o : {"optOnHold", "optTermsOther", "opt48Hours", "optCollect", "optNoTax"})
        j.click(Shp, o);
    j.set(Shp, "txtTermsOther", "Net 60");
}

void SeveralLines(Job& j) {
    j.set(Shp, "txtNotes", "Deliver to dock 4\r\n\r\nCall \"Ann\" first\r\n  indented line\r\n\r\n");
    j.set(Shp, "txtSpecialShipping", "Split 60/40\r\nwith the Superior office");
    j.set(Shp, "txtFreightBillTo", "\r\nsecond line only");
}

void Supplemental(Job& j) {
    const SupplementalItem items[] = {
        {"Roof curb adapter", "1,500", ".25", "120"}, {"6\" flex connector", "75", "", "8"}, {"  ", "", "", ""}};
    const int numbers[] = {1, 2, 20};
    for (int i = 0; i < 3; ++i)
        j.p.userAction([&] { SetSupplementalItem(j.p, numbers[i], items[i]); });
}

const Configuration Configurations[] = {
    {"Defaults", [](Job&) {}, 0},
    {"DefaultsWithAColumn", [](Job&) {}, 1},
    {"EveryGroupElsewhere", EveryGroupElsewhere, 0},
    {"BMSReadyWithExhaustDrive",
     [](Job& j) {
         j.click(Ctl, "optBMSReady");
         j.click(Ctl, "optBMS24VAC");
         j.click(Ctl, "optBMSSigCond420ma");
         j.check(Air, "chkVFDExhaust");
         j.set(Air, "cboVFDhp", "10");
         j.check(Air, "chkSAuxMotorStart");
         j.set(Air, "cboSAuxMotorHP", "1.5");
         j.click(Hsg, "optInsulation");
         j.click(Hsg, "optLegs36");
         j.check(Ctl, "chkPotentCE");
         j.check(Ctl, "chkGFI");
     },
     1},
    {"BMSWithDampersKeepsItsVoltageAndSignal",
     [](Job& j) {
         j.click(Ctl, "optBMSAMVAV");
         j.click(Ctl, "optBMSD24VDC");
         j.click(Ctl, "optBMSDSigCond420ma");
     },
     0},
    {"NotesOfSeveralLines", SeveralLines, 1},
    {"SupplementalItems", Supplemental, 1},
    {"OrderData", OrderData, 1},
};

class RoundTrip : public ::testing::TestWithParam<Configuration> {};

TEST_P(RoundTrip, SaveNewSelectionOpenBringsEverythingBackAndSavesTheSameBytes) {
    Job j;
    GetParam().make(j);
    j.choose(GetParam().column);
    ASSERT_EQ(CheckedSlot(j.p), GetParam().column);
    const std::string saved = test::ExpectRoundTrip(j.t, DFSelectionRows(), Main);
    EXPECT_EQ(j.t.takeMessages(), std::vector<std::string>{});
    EXPECT_EQ(j.p.ScreenNo, GetParam().column != 0 ? 7 : 2);
}

INSTANTIATE_TEST_SUITE_P(DF, RoundTrip, ::testing::ValuesIn(Configurations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
