// The Vesk eliminations: each pressure limit at its airflow step and its edge, a pressure below the fan
// chart, a list that starts afresh; each option row with its exact reason line and code, and a slot that
// breaks several rows.
#include "lines/vesk/ElimVeskModels.h"

#include "lines/vesk/VeskEntries.h"
#include "lines/vesk/modVeskPricingItems.h"
#include "lines/vesk/modVeskSelection.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvern {
namespace {

using namespace vesk;
using test::VeskEntries;
using Strings = std::vector<std::string>;

// Runs the Vesk eliminations inside a whole test program and compares the status left on each
// candidate and the text of the elimination list with exact expectations. The pressure tests use
// Elimination, which makes the full selection from typed entries, so the candidates and their
// statuses come out of the selection itself. The option tests use Options, which writes one
// finished candidate into slot 1 and runs only the option eliminations on it. Both then read the
// statuses by slot and the list as one text, and each table row gets a program of its own.
struct Elimination : VeskEntries {
    // Calls the selection directly instead of going through choiceOfUnits(), so the check that
    // comes before the selection on that way takes no part. It can be called again on the same
    // program after another choice, which the fan-only test relies on.
    void select() {
        p.userAction([&] { MakeVeskSelection(p); });
    }
    // Each candidate as its designation and status.
    Strings statuses() {
        Strings written;
        // Slots count from 1. A slot without a status is passed over rather than ending the scan,
        // and a dropped candidate stays in the result with its status, such as "Vesk-36-NP1 BAD",
        // because an elimination marks the slot and does not clear it.
        for (int slot = 1; slot <= VeskLastSlot; ++slot)
            if (!item(slot, StatusItem).isEmpty())
                written.push_back(item(slot, ModelItem).toText() + " " + item(slot, StatusItem).toText());
        return written;
    }
};

// The common end of the pressure lines. It starts with the full stop that closes the sentence and
// ends with a blank line, so the lines of two candidates join with nothing between them.
const char* const Factory = ". Please Contact Factory for a customized selection.\r\n\r\n";

TEST(ElimVeskModelsByESP, LimitsAtTheirSteps) {
    struct Row {
        // Typed as text, with or without a thousands separator; the list writes one either way, so
        // 10001 comes back as 10,001.
        const char* cfm;
        // The list drops the leading zero and keeps the decimal point of a whole number: 0.51
        // reads .51, 2 reads "2." and -0.2 reads -.2.
        const char* esp;
        // In slot order, so the order of the candidates is held as well as their statuses.
        Strings statuses;
        // The whole list, with one entry for each dropped candidate in slot order; empty when none
        // is dropped.
        std::string eliminations;
    };
    // clang-format off
    const Row rows[] = {
        {"10000", "0.5", {"Vesk-24-NP1 GOOD", "Vesk-24-NP2 GOOD", "Vesk-36-NP1 GOOD", "Vesk-36-NP2 GOOD"}, ""},
        {"10,000", "0.51", {"Vesk-24-NP1 GOOD", "Vesk-24-NP2 GOOD", "Vesk-36-NP1 BAD", "Vesk-36-NP2 BAD"},
         std::string("Model Vesk-36-NP1 was eliminated because ESP = .51 and SCFM = 10,000") + Factory +
         "Model Vesk-36-NP2 was eliminated because ESP = .51 and SCFM = 10,000" + Factory},
        {"10001", "1.5", {"Vesk-36-NP1 GOOD", "Vesk-36-NP2 GOOD"}, ""},
        {"10001", "1.6", {"Vesk-36-NP1 BAD", "Vesk-36-NP2 BAD"},
         std::string("Model Vesk-36-NP1 was eliminated because ESP = 1.6 and SCFM = 10,001") + Factory +
         "Model Vesk-36-NP2 was eliminated because ESP = 1.6 and SCFM = 10,001" + Factory},
        {"5000", "2", {"Vesk-24-NP1 BAD", "Vesk-24-NP2 BAD"},
         std::string("Model Vesk-24-NP1 was eliminated because ESP = 2. and SCFM = 5,000") + Factory +
         "Model Vesk-24-NP2 was eliminated because ESP = 2. and SCFM = 5,000" + Factory},
        {"5001", "2", {"Vesk-24-NP1 GOOD", "Vesk-24-NP2 GOOD"}, ""},
        {"62000", "1.25", {"Vesk-66-NP1 GOOD", "Vesk-66-NP2 GOOD", "Vesk-73-NP1 GOOD", "Vesk-73-NP2 GOOD",
                           "Vesk-80-NP1 GOOD", "Vesk-80-NP2 GOOD"}, ""},
        {"62000", "1.3", {"Vesk-66-NP1 GOOD", "Vesk-66-NP2 GOOD", "Vesk-73-NP1 GOOD", "Vesk-73-NP2 GOOD",
                          "Vesk-80-NP1 BAD", "Vesk-80-NP2 BAD"},
         std::string("Model Vesk-80-NP1 was eliminated because ESP = 1.3 and SCFM = 62,000") + Factory +
         "Model Vesk-80-NP2 was eliminated because ESP = 1.3 and SCFM = 62,000" + Factory},
        {"70001", "2", {"Vesk-66-NP1 GOOD", "Vesk-66-NP2 GOOD", "Vesk-73-NP1 GOOD", "Vesk-73-NP2 GOOD",
                        "Vesk-80-NP1 GOOD", "Vesk-80-NP2 GOOD"}, ""},
        // Below every column of the fan chart: no motor can be read for it.
        {"8000", "-0.2", {"Vesk-24-NP1 BAD", "Vesk-24-NP2 BAD"},
         std::string("Model Vesk-24-NP1 was eliminated because ESP = -.2 and SCFM = 8,000") + Factory +
         "Model Vesk-24-NP2 was eliminated because ESP = -.2 and SCFM = 8,000" + Factory},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.cfm) + " at " + r.esp);
        // A new program for each row, so that no entry, slot or list text of an earlier row can
        // affect this one.
        Elimination e;
        e.enter(r.cfm);
        // enter() types no pressure, so the row's own has to be typed before the selection is
        // made.
        e.entry("txtESP", r.esp);
        e.select();
        EXPECT_EQ(e.statuses(), r.statuses);
        // The list is compared whole, so a line written for a candidate that passed fails the row
        // too.
        EXPECT_EQ(e.eliminations(), r.eliminations);
    }
}

// One program is selected twice. With fan and burner, an ESP of 1.9 at 5,000 SCFM fills the list;
// after the change to fan only, with no new airflow or pressure typed, the candidate is good and
// the list is empty. Its designation has no -NP1 or -NP2 ending, and expecting exactly one status
// also shows that no slot of the first selection is left over.
TEST(ElimVeskModelsByESP, FanOnlyIsNeverDroppedAndTheListStartsAfresh) {
    Elimination e;
    e.enter("5000");
    e.entry("txtESP", "1.9");
    e.select();
    // An empty list at the end proves a fresh start only if the first selection wrote to it, so
    // the test stops here if it did not.
    ASSERT_NE(e.eliminations(), "");
    e.config("optFanOnly");
    e.select();
    EXPECT_EQ(e.statuses(), Strings{"Vesk-24 GOOD"});
    EXPECT_EQ(e.eliminations(), "");
}

// Skips the selection, so a row can pair a motor, pressure or gas train with a designation without
// finding entries that lead to it. The screens supply the options and the SCFM; candidate()
// supplies the unit.
struct Options : VeskEntries {
    // One candidate in slot 1 as the selection left it.
    void candidate(const char* model, const Variant& hp, double esp = 1, const char* np1 = "", const char* np2 = "") {
        auto& slot = p.ModelData[1];
        slot[ModelItem] = std::string(model);
        // Starts as good, so a different status after run() can only have come from the option
        // eliminations.
        slot[StatusItem] = GoodStatus;
        // May be an empty Variant, for a unit without a motor; the 208/3 row with one expects it
        // to pass the horsepower limit.
        slot[MotorHPItem] = hp;
        slot[EspOrBaseHPItem] = esp;
        // A size is written only when given, so otherwise the item keeps what the slot held
        // instead of receiving an empty text. Each of the two trains has its own item.
        if (*np1) slot[vesk::GasTrainSizeNP1Item] = std::string(np1);
        if (*np2) slot[vesk::GasTrainSizeNP2Item] = std::string(np2);
    }
    // A choice a file makes that the screen does not show.
    void set(const char* option) {
        p.userAction([&] { p.form("frmVeskEngineering").option(option).setValue(true); });
    }
    // Runs the option eliminations alone, as one user action. The selection is not made again, so
    // slot 1 is judged as candidate() left it.
    void run() {
        p.userAction([&] { ElimVeskModelsByOptions(p); });
    }
};

// A limit is itself allowed: with moisture limiters a Vesk-24 passes at 9,500 SCFM and is dropped
// at 9,501. Other rows take away one condition of a rule that needs several: 100 HP at 230/1 is
// refused with the VFD kit and passes without it, and a 3"-4" train passes when no Minnesota code
// is chosen.
TEST(ElimVeskModelsByOptions, EachRowWithItsLine) {
    struct Row {
        const char* what;
        // Everything a row sets goes into the Options it is handed, so the rows do not depend on
        // each other or on their order.
        std::function<void(Options&)> entries;
        // The exact status text. Rows of one group share a code, such as Bad (Volt HP) for the
        // voltage limits, while the code for an oversized motor carries the size, as in HP 125.
        const char* status;
        // Kept without the closing blank line, which is added at the comparison; empty for a
        // candidate that passes.
        std::string line;
    };
    // Ends in one space and the rows add another before the number, because the list has two
    // there: "your SCFM is  9501". The SCFM is written without a thousands separator, the limit
    // after it with one.
    const std::string hood = " was eliminated because you selected a Hood with Moisture Limiters, and your SCFM is ";
    // Shared by the rows under a minimum and over a maximum: for the Vesk-49, 22500 is answered
    // with the minimum of 25,000 and 35001 with the maximum of 35,000. The Vesk-89 row has a
    // sentence of its own, without an SCFM.
    const std::string coil = " was eliminated because you selected a Coil Section, and your SCFM is ";
    // clang-format off
    const Row rows[] = {
        {"208/3 at 40 HP", [](Options& o) { o.eng("optVol2083"); o.candidate("Vesk-54-NP1", 40.0); }, "GOOD", ""},
        {"208/3 at 50 HP", [](Options& o) { o.eng("optVol2083"); o.candidate("Vesk-54-NP1", 50.0); }, "Bad (Volt HP)",
         "Model Vesk-54-NP1 was eliminated because you selected voltage of 208/3, and  Motor HP is 50. Max HP is 40 for "
         "this voltage."},
        {"208/3 without a motor", [](Options& o) { o.eng("optVol2083"); o.candidate("Vesk-54-NP1", Variant()); }, "GOOD", ""},
        {"575/3 at 2 HP", [](Options& o) { o.set("optVol5753"); o.candidate("Vesk-24-NP1", 2.0); }, "Bad (Volt HP)",
         "Model Vesk-24-NP1 was eliminated because you selected voltage of 575/3, and  Motor HP is 2. A 2 HP motor is "
         "not available at 575V."},
        {"575/3 at 75 HP", [](Options& o) { o.set("optVol5753"); o.candidate("Vesk-89-NP1", 75.0); }, "GOOD", ""},
        {"575/3 at 100 HP", [](Options& o) { o.set("optVol5753"); o.candidate("Vesk-89-NP1", 100.0); }, "Bad (Volt HP)",
         "Model Vesk-89-NP1 was eliminated because you selected voltage of 575/3, and  Motor HP is 100. Max HP is 75 "
         "for this voltage."},
        {"VFD at 230/1, 100 HP", [](Options& o) { o.eng("optVFD"); o.set("optVol2301"); o.candidate("Vesk-89-NP2", 100.0); },
         "Bad (Volt HP)",
         "Model Vesk-89-NP2 was eliminated because you selected a VFD Motor Kit add, your voltage is 230/1, and  Motor "
         "HP is 100. Max HP is 75 for VFD at this voltage."},
        {"230/1 without VFD, 100 HP", [](Options& o) { o.set("optVol2301"); o.candidate("Vesk-89-NP2", 100.0); }, "GOOD", ""},
        {"VFD at 230/3, 100 HP", [](Options& o) { o.eng("optVFD"); o.eng("optVol2303"); o.candidate("Vesk-89-NP2", 100.0); },
         "Bad (Volt HP)",
         "Model Vesk-89-NP2 was eliminated because you selected a VFD Motor Kit add, your voltage is 230/3, and  Motor "
         "HP is 100. Max HP is 75 for VFD at this voltage."},
        {"Minnesota with a 3\"-4\" -NP2 train", [](Options& o) { o.eng("optMN1"); o.candidate("Vesk-54-NP2", 10.0, 1, "", "3V4"); },
         "Bad (GasTrain)",
         "Model Vesk-54-NP2 was eliminated because you selected Minnesota Code and  your Gas Train Size is 3\"-4\". "
         "Minnesota Code is not available at this Gas Train Size."},
        {"Minnesota with a 3\" train", [](Options& o) { o.eng("optMN2"); o.candidate("Vesk-54-NP2", 10.0, 1, "", "3"); }, "GOOD", ""},
        {"no Minnesota code with a 3\"-4\" train", [](Options& o) { o.candidate("Vesk-54-NP2", 10.0, 1, "", "3V4"); }, "GOOD", ""},
        {"Minnesota with a 4\" -NP1 train", [](Options& o) { o.eng("optMN2"); o.candidate("Vesk-54-NP1", 10.0, 1, "4"); },
         "Bad (GasTrain)",
         "Model Vesk-54-NP1 was eliminated because you selected Minnesota Code and  your Gas Train Size is 4.00\". "
         "Minnesota Code is not available at this Gas Train Size."},
        {"moisture limiters at 9,500", [](Options& o) { o.airflow("optHoodPaintML"); o.entry("txtCFM", "9,500"); o.candidate("Vesk-24-NP1", 5.0); },
         "GOOD", ""},
        {"moisture limiters at 9,501", [](Options& o) { o.airflow("optHoodUnpaintML"); o.entry("txtCFM", "9,501"); o.candidate("Vesk-24-NP1", 5.0); },
         "Bad (HOOD)", "Model Vesk-24-NP1" + hood + " 9501. Maximum SCFM for this model/option combination is 9,500."},
        {"550 fpm, Vesk-73", [](Options& o) { o.housing2("optEvap550"); o.entry("txtCFM", "50000"); o.candidate("Vesk-73-NP1", 20.0); },
         "EVAP/CFM Combo",
         "Model Vesk-73-NP1 was eliminated because you selected Evaporative Cooling Section (max airflow 550 fpm), and "
         "your SCFM is  50000. Maximum SCFM for this model selection is 48,000."},
        {"550 fpm, Vesk-80", [](Options& o) { o.housing2("optEvap550"); o.entry("txtCFM", "60000"); o.candidate("Vesk-80-NP2", 20.0); },
         "EVAP/CFM Combo",
         "Model Vesk-80-NP2 was eliminated because you selected Evaporative Cooling Section (max airflow 550 fpm). Your "
         "SCFM is  60000. This option is not available on this model."},
        {"750 fpm, Vesk-80 at 65,300", [](Options& o) { o.housing2("optEvap750"); o.entry("txtCFM", "65300"); o.candidate("Vesk-80-NP1", 20.0); },
         "GOOD", ""},
        {"750 fpm, Vesk-80 at 65,301", [](Options& o) { o.housing2("optEvap750"); o.entry("txtCFM", "65301"); o.candidate("Vesk-80-NP1", 20.0); },
         "EVAP/CFM Combo",
         "Model Vesk-80-NP1 was eliminated because you selected Evaporative Cooling Section (max airflow 750 fpm), and "
         "your SCFM is  65301. Maximum SCFM for this model selection is 65,300."},
        {"750 fpm, Vesk-89", [](Options& o) { o.housing2("optEvap750"); o.entry("txtCFM", "80000"); o.candidate("Vesk-89", 20.0); },
         "EVAP/CFM Combo",
         "Model Vesk-89 was eliminated because you selected Evaporative Cooling Section (max airflow 750 fpm). Your SCFM "
         "is  80000. This option is not available on this model."},
        {"coil, Vesk-49 at 22,500", [](Options& o) { o.housing2("optCoilSection"); o.entry("txtCFM", "22500"); o.candidate("Vesk-49-NP1", 10.0); },
         "COIL/CFM Combo", "Model Vesk-49-NP1" + coil + " 22500. Minimum SCFM for this model selection is 25,000."},
        {"coil, Vesk-49 at 35,000", [](Options& o) { o.housing2("optCoilSection"); o.entry("txtCFM", "35000"); o.candidate("Vesk-49-NP1", 10.0); },
         "GOOD", ""},
        {"coil, Vesk-49 at 35,001", [](Options& o) { o.housing2("optCoilSection"); o.entry("txtCFM", "35001"); o.candidate("Vesk-49-NP1", 10.0); },
         "COIL/CFM Combo", "Model Vesk-49-NP1" + coil + " 35001. Maximum SCFM for this model selection is 35,000."},
        {"coil, Vesk-36", [](Options& o) { o.housing2("optCoilSection"); o.entry("txtCFM", "25000"); o.candidate("Vesk-36-NP1", 10.0); },
         "GOOD", ""},
        {"coil, Vesk-89", [](Options& o) { o.housing2("optCoilSection"); o.entry("txtCFM", "80000"); o.candidate("Vesk-89-NP1", 10.0); },
         "COIL/CFM Combo",
         "Model Vesk-89-NP1 was eliminated because you selected a Coil Section. This is not available on this model."},
        {"ESP 2", [](Options& o) { o.candidate("Vesk-54-NP1", 10.0, 2); }, "GOOD", ""},
        {"ESP 2.05", [](Options& o) { o.candidate("Vesk-54-NP1", Variant(), 2.05); }, "ESP",
         "Model Vesk-54-NP1 was eliminated because your External Static Pressure is 2.05\". Maximum External Static "
         "Pressure is 2\""},
        {"125 HP", [](Options& o) { o.candidate("Vesk-89-NP1", 125.0); }, "HP 125",
         "Model Vesk-89-NP1 was eliminated because the motor required is 125 hp. Please contact factory for custom "
         "pricing."},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Options o;
        r.entries(o);
        o.messages();
        // Taken after the row's entries and before the run, so the comparison below covers only
        // what the eliminations append, whatever text the list already had.
        const std::string before = o.eliminations();
        o.run();
        EXPECT_EQ(o.item(1, StatusItem), Variant(r.status));
        EXPECT_EQ(o.eliminations(), before + (r.line.empty() ? "" : r.line + "\r\n\r\n"));
        // Slot 2 was never filled, and the run must not give an empty slot a status.
        EXPECT_TRUE(o.item(2, StatusItem).isEmpty());
    }
}

// At 70,000 SCFM the Vesk-73 is over three limits: 63,000 with moisture limiters, 48,000 at 550
// fpm and 65,000 with a coil. The rules do not stop at the first one broken. Each appends its line
// and overwrites the status, so the list gives three reasons while the slot keeps only the coil's
// code.
TEST(ElimVeskModelsByOptions, ASlotBreakingSeveralRowsEndsWithTheLastCode) {
    Options o;
    o.airflow("optHoodPaintML");
    o.housing2("optEvap550");
    // Does not replace the evaporative choice made just before: the lines of both are expected
    // below.
    o.housing2("optCoilSection");
    o.entry("txtCFM", "70000");
    // Neither 30 HP nor the default ESP of 1 breaks a rule here, so the list gets no fourth line.
    o.candidate("Vesk-73-NP2", 30.0);
    const std::string before = o.eliminations();
    o.run();
    EXPECT_EQ(o.item(1, StatusItem), Variant("COIL/CFM Combo"));
    EXPECT_EQ(
        o.eliminations(),
        before +
            "Model Vesk-73-NP2 was eliminated because you selected a Hood with Moisture Limiters, and your SCFM is  "
            "70000. Maximum SCFM for this model/option combination is 63,000.\r\n\r\n"
            "Model Vesk-73-NP2 was eliminated because you selected Evaporative Cooling Section (max airflow 550 fpm), "
            "and your SCFM is  70000. Maximum SCFM for this model selection is 48,000.\r\n\r\n"
            "Model Vesk-73-NP2 was eliminated because you selected a Coil Section, and your SCFM is  70000. Maximum "
            "SCFM for this model selection is 65,000.\r\n\r\n");
}

} // namespace
} // namespace tolvern
