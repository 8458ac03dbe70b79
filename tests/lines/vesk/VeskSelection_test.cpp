// The Vesk selection: the sizes each airflow admits and their gas-train variants, the inlet-pressure row
// that admits each variant, the gas-train size the capacity row gives, the two airflow ladders, the static
// pressures, the motor and brake HP by pressure bracket, and chart or capacity rows that are not there.
#include "lines/vesk/modVeskSelection.h"

#include "lines/vesk/VeskEntries.h"
#include "lines/vesk/modVeskPricingItems.h"
#include "platform/Database.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace tolvern {
namespace {

using namespace vesk;
using test::VeskEntries;
using Strings = std::vector<std::string>;

// Fills in the Vesk screens, runs the selection and reads back the candidate slots, the heating
// values and the elimination text. A test calls enter() first, adds or replaces single entries,
// and calls select() last, because the slots reflect the entries as they stand at that call; a
// later change needs another select(). Tests of absent or altered chart and capacity rows change
// Tolvern.db through sql() before selecting. Slots are found by a non-empty StatusItem, so a
// candidate that was eliminated still counts as listed.
struct Selection : VeskEntries {
    // The selection as the navigator runs it after the check, or as an opened file runs it without one.
    void select() {
        p.userAction([&] { MakeVeskSelection(p); });
    }
    // The output the Engineering screen shows, as the selection reads it.
    void output(const std::string& caption) { p.form("frmVeskEngineering").label("lblBTUH").setCaption(caption); }
    // Each candidate as its designation and the gas-train sizes it carries.
    Strings candidates() {
        // Both sizes are written with a bar between them, so the text shows which item holds the
        // size: "Vesk-24-NP1 1.25|" has it in the NP1 item and "Vesk-24-NP2 |1.25" in the NP2
        // item. A candidate with neither size ends in " |".
        Strings written;
        for (int slot = 1; slot <= VeskLastSlot; ++slot)
            if (!item(slot, StatusItem).isEmpty())
                written.push_back(item(slot, ModelItem).toText() + " " +
                                  item(slot, vesk::GasTrainSizeNP1Item).toText() + "|" +
                                  item(slot, vesk::GasTrainSizeNP2Item).toText());
        return written;
    }
    Strings models() {
        // Candidates marked "BAD" or "ESP" are listed along with the "GOOD" ones, so this tells
        // which models and variants were admitted, not which of them fit. Slots without a status
        // are skipped, so a list position equals a slot number only while the filled slots start
        // at 1 and have no gap.
        Strings written;
        for (int slot = 1; slot <= VeskLastSlot; ++slot)
            if (!item(slot, StatusItem).isEmpty()) written.push_back(item(slot, ModelItem).toText());
        return written;
    }
    void sql(const char* statement) {
        auto db = Database::Open(p.dataFolder() / "Tolvern.db", false);
        // ASSERT_EQ returns from this helper only: after a failed statement the calling test goes
        // on with the data unchanged. An UPDATE or DELETE that matches no row is still SQLITE_OK,
        // so a mistyped WHERE shows up only in the later expectations.
        ASSERT_EQ(sqlite3_exec(db->handle(), statement, nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    }
};

// Fan-only rows expect bare sizes, the others an -NP1 and -NP2 pair for each size. The upper edge
// of Vesk-89 depends on the cabinet: with make-up air 150,000 is admitted and 150,001 is not,
// while with fixed recirculation 130,000 is admitted and 140,000 already is not.
TEST(VeskSelection, SizesOfEachAirflow) {
    struct Row {
        const char* what;
        std::function<void(Selection&)> entries;
        Strings models;
    };
    // clang-format off
    const Row rows[] = {
        {"fan only at a shared band edge", [](Selection& s) { s.config("optFanOnly"); s.entry("txtCFM", "10000"); },
         {"Vesk-24", "Vesk-36"}},
        {"fan only at 30,000", [](Selection& s) { s.config("optFanOnly"); s.entry("txtCFM", "30,000"); },
         {"Vesk-40", "Vesk-44", "Vesk-49", "Vesk-54"}},
        {"below the smallest", [](Selection& s) { s.entry("txtCFM", "4999"); }, {}},
        {"thousands comma", [](Selection& s) { s.entry("txtCFM", "25,000"); },
         {"Vesk-36-NP1", "Vesk-36-NP2", "Vesk-40-NP1", "Vesk-40-NP2", "Vesk-44-NP1", "Vesk-44-NP2", "Vesk-49-NP1",
          "Vesk-49-NP2"}},
        {"140,000 with make-up air", [](Selection& s) { s.entry("txtCFM", "140000"); }, {"Vesk-89-NP1", "Vesk-89-NP2"}},
        {"140,000 with fixed recirculation", [](Selection& s) { s.eng("optFR"); s.entry("txtCFM", "140000"); }, {}},
        {"130,000 with fixed recirculation", [](Selection& s) { s.eng("optFR"); s.entry("txtCFM", "130000"); },
         {"Vesk-89-NP1", "Vesk-89-NP2"}},
        {"150,000 with make-up air", [](Selection& s) { s.entry("txtCFM", "150000"); }, {"Vesk-89-NP1", "Vesk-89-NP2"}},
        {"150,001", [](Selection& s) { s.entry("txtCFM", "150001"); }, {}},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Selection s;
        s.enter("");
        s.entry("txtTempRise", "10");
        // The row's own entries come after the shared ones, so a row can replace what enter() set,
        // and before select(), which reads them.
        r.entries(s);
        s.select();
        EXPECT_EQ(s.models(), r.models);
    }
}

TEST(VeskSelection, FanOnlyCandidatesAndHeatingValues) {
    Selection s;
    s.enter("30000");
    s.config("optFanOnly");
    // A leftover input is planted here so that the zero expected below proves a reset and not
    // merely a value that was never written.
    s.p.setHeating({.InputBTUH = 5});
    s.select();
    // Without a burner the designation has no variant suffix, the NP1 item reads "N/A" and the NP2
    // item stays empty.
    EXPECT_EQ(s.candidates(), (Strings{"Vesk-40 N/A|", "Vesk-44 N/A|", "Vesk-49 N/A|", "Vesk-54 N/A|"}));
    EXPECT_EQ(s.p.form("frmVeskEngineering").textBox("txtInletGas").text(), "");
    EXPECT_EQ(s.p.heating().OutputBTUH, 0);
    EXPECT_EQ(s.p.heating().GasCFH, 0);
    // A fan section alone has no heating values at all, whatever an earlier selection left.
    EXPECT_EQ(s.p.heating().InputBTUH, 0);
}

TEST(VeskSelection, BurnerVariantsWithTheirGasTrains) {
    Selection s;
    s.enter("30000");
    s.output("1,000,000");
    s.select();
    EXPECT_EQ(s.candidates(),
              (Strings{"Vesk-40-NP1 1.25|", "Vesk-40-NP2 |1.25", "Vesk-44-NP1 1.25|", "Vesk-44-NP2 |1.25",
                       "Vesk-49-NP1 1.25|", "Vesk-49-NP2 |1.25", "Vesk-54-NP1 1.25|", "Vesk-54-NP2 |1.25"}));
    EXPECT_EQ(s.p.heating().OutputBTUH, 1000000);
    EXPECT_EQ(s.p.heating().InputBTUH, 1000000);
    // The gas flow is the input divided by the heating value of the fuel: 1,000,000 / 1,000 =
    // 1,000 CFH here. After optFuelLP below, the divisor is 650, which gives about 1,538.5 CFH for
    // the same output.
    EXPECT_EQ(s.p.heating().GasCFH, 1000);
    s.eng("optFuelLP");
    s.output("1,000,000");
    s.select();
    EXPECT_DOUBLE_EQ(s.p.heating().GasCFH, 1000000.0 / 650);
}

// Vesk-24 alone at 8,000 CFM: which variants each inlet pressure admits at each firing rate.
TEST(VeskSelection, InletPressureRowsAdmitTheVariants) {
    struct Row {
        bool psi;
        const char* inlet;
        const char* output;
        Strings models;
    };
    // No list with -NP1 alone is needed, since in these rows -NP2 is admitted wherever -NP1 is.
    // The limits are inclusive and compared without rounding to whole CFH: at 11 in. W.C.
    // 7,750,000 BTUH is 7,750 CFH and keeps both variants, while 7,750,500 is 7,750.5 CFH and
    // drops -NP1. An inlet that is empty or only a point admits nothing, and neither does 2.5
    // P.S.I.
    const Strings both = {"Vesk-24-NP1", "Vesk-24-NP2"};
    const Strings np2 = {"Vesk-24-NP2"};
    // clang-format off
    const Row rows[] = {
        {false, "11", "7,750,000", both},
        {false, "11", "7,750,500", np2},
        {false, "11", "12,450,500", {}},
        {false, "7", "7,700,000", np2},
        {false, "7", "7,700,500", {}},
        // Looked up by its value: "07" is 7.
        {false, "07", "7,700,000", np2},
        {false, "13", "13,000,000", np2},
        {false, "16", "13,250,000", both},
        {false, "17", "13,900,000", both},
        {false, "56", "13,900,000", both},
        {false, "700", "13,900,000", both},
        {false, "", "1,000,000", {}},
        {false, ".", "1,000,000", {}},
        {true, "1", "13,900,000", both},
        {true, "0.5", "11,250,000", both},
        {true, "0.5", "11,250,500", np2},
        {true, "2.5", "1,000,000", {}},
        {true, "6", "13,900,000", both},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.psi ? "P.S.I. " : "W.C. ") + r.inlet + " at " + r.output);
        Selection s;
        s.enter("8000");
        // Rows without psi rely on enter() leaving the inlet pressure in W.C.
        if (r.psi) s.eng("optInletPSI");
        s.entry("txtInletGas", r.inlet);
        s.output(r.output);
        s.select();
        EXPECT_EQ(s.models(), r.models);
    }
}

// The high row "56-140" starts above 55 in. W.C. and at 5 P.S.I.: at 1,520 CFH the -NP1 "55" row still
// needs a 1-1/4" train (1" holds 1,510), the "56-140" row a 1" one (1" holds 1,530).
TEST(VeskSelection, TheHighInletRowStartsAbove55WCAndAt5PSI) {
    struct Row {
        bool psi;
        const char* inlet;
        Strings candidates;
    };
    // Only the -NP1 size tells the two rows apart at this load: -NP2 takes a 1" train at 55 in.
    // W.C. as well.
    const Strings high = {"Vesk-24-NP1 1|", "Vesk-24-NP2 |1"};
    const Row rows[] = {
        {false, "55", {"Vesk-24-NP1 1.25|", "Vesk-24-NP2 |1"}},
        {false, "56", high},
        {true, "5", high},
        {true, "4", high},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.psi ? "P.S.I. " : "W.C. ") + r.inlet);
        Selection s;
        s.enter("8000");
        if (r.psi) s.eng("optInletPSI");
        s.entry("txtInletGas", r.inlet);
        s.output("1,520,000");
        s.select();
        EXPECT_EQ(s.candidates(), r.candidates);
    }
}

// The shipped -NP2 row for 14 in. W.C. holds 850 CFH on a 1" train, 1,410 on 1-1/4" and 13,860 on 4".
TEST(VeskSelection, GasTrainSizeLadder) {
    struct Row {
        const char* output;
        const char* np2;
    };
    // Each capacity is inclusive: 850,000 BTUH is 850 CFH and still takes 1", while one BTUH more
    // is 850.001 CFH and moves up to 1-1/4". Past the 13,860 CFH of the 4" train there is no
    // further rung, so the size is expected empty.
    const Row rows[] = {
        {"850,000", "1"}, {"850,001", "1.25"}, {"1,410,000", "1.25"}, {"13,860,000", "4"}, {"13,860,001", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.output);
        Selection s;
        // The inlet is not typed here; enter() leaves it at 14 in. W.C., the row these capacities
        // belong to.
        s.enter("8000");
        s.output(r.output);
        s.select();
        // Above 11,250 CFH the -NP1 variant is not admitted at 14 in. W.C.
        const int slot = s.models().size() == 2 ? 2 : 1;
        // The slot depends on how many variants were admitted, so the designation is confirmed
        // before its size is read. At 13,860 CFH only -NP2 is left and it moves up to slot 1.
        ASSERT_EQ(s.item(slot, ModelItem), Variant("Vesk-24-NP2"));
        EXPECT_EQ(s.item(slot, vesk::GasTrainSizeNP2Item).toText(), r.np2);
        // Running out of gas-train sizes does not eliminate a candidate: at 13,860.001 CFH the
        // size is empty and the status is still "GOOD".
        EXPECT_EQ(s.item(slot, StatusItem), Variant("GOOD"));
    }
}

TEST(VeskSelection, AMissingCapacityRowGivesNoSize) {
    Selection s;
    // Only the capacity row goes. The -NP1 variant is admitted all the same, because admission
    // does not depend on this row, and it keeps its "GOOD" status with an empty size.
    s.sql("DELETE FROM SVeskNP1 WHERE WC = '14'");
    s.enter("8000");
    s.output("1,000,000");
    s.select();
    EXPECT_EQ(s.candidates(), (Strings{"Vesk-24-NP1 |", "Vesk-24-NP2 |1.25"}));
    EXPECT_EQ(s.item(1, StatusItem), Variant("GOOD"));
}

// A rung whose capacity the row leaves empty is not taken, nor is the rung above it: at 1,000 CFH the -NP1
// "14" row without its 1" capacity has no size, though 1-1/4" holds 1,270.
TEST(VeskSelection, AnEmptyCapacityLeavesItsRungAndTheNextUntaken) {
    Selection s;
    s.sql("UPDATE SVeskNP1 SET MAX1 = NULL WHERE WC = '14'");
    s.enter("8000");
    s.output("1,000,000");
    s.select();
    EXPECT_EQ(s.candidates(), (Strings{"Vesk-24-NP1 |", "Vesk-24-NP2 |1.25"}));
    // At 1,300 CFH the load is above the 1,270 of the 1-1/4" train, so 1-1/2" is taken. The rung
    // below it has its capacity, and the empty 1" value no longer matters.
    s.output("1,300,000");
    s.select();
    EXPECT_EQ(s.candidates(), (Strings{"Vesk-24-NP1 1.5|", "Vesk-24-NP2 |1.25"}));
}

TEST(VeskSelection, DesignationsAndLadders) {
    EXPECT_EQ(ReadVeskDesignation("Vesk-49-NP2").base, "Vesk-49");
    EXPECT_EQ(ReadVeskDesignation("Vesk-49-NP2").variant, "NP2");
    EXPECT_EQ(ReadVeskDesignation("Vesk-49").base, "Vesk-49");
    EXPECT_EQ(ReadVeskDesignation("Vesk-49").variant, "");
    struct Row {
        const char* base;
        double cfm;
        int selection, pressure;
    };
    // Both ladders round an airflow up to the next rung, and a rung hit exactly is kept: Vesk-24
    // gives 5,000 for 5,000 but 6,000 for 5,000.5. Below the first rung the first one is used
    // (Vesk-36 at 9,000 gives 10,000), and past the last one the last stays, so Vesk-24 at 12,000
    // gives 10,000, less than was asked. The ladders part at some airflows: Vesk-40 at 26,000
    // selects at 27,500 but reads its pressure at 30,000. An unknown model gives 0 on both.
    const Row rows[] = {
        {"Vesk-24", 5000, 5000, 5000},
        {"Vesk-24", 5000.5, 6000, 6000},
        {"Vesk-24", 12000, 10000, 10000},
        {"Vesk-36", 9000, 10000, 10000},
        {"Vesk-36", 20000, 20000, 20000},
        {"Vesk-36", 21000, 22500, 22500},
        {"Vesk-36", 22501, 25000, 25000},
        {"Vesk-40", 26000, 27500, 30000},
        {"Vesk-54", 31000, 32500, 35000},
        {"Vesk-80", 100001, 110000, 110000},
        {"Vesk-89", 130001, 150000, 150000},
        {"Vesk-89", 140000, 150000, 150000},
        {"Vesk-99", 10000, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(VeskSelectionStep(r.base, r.cfm), r.selection) << r.base << " " << r.cfm;
        EXPECT_EQ(VeskPressureStep(r.base, r.cfm), r.pressure) << r.base << " " << r.cfm;
    }
}

TEST(VeskSelection, StaticPressures) {
    Selection s;
    // The chart value is pinned so that the sums below do not depend on the shipped data. 6,000 is
    // a rung of both Vesk-24 ladders, so this is the row that is read.
    s.sql("UPDATE SVeskCFMChart SET SP = 0.5 WHERE Model = 'Vesk-24' AND CFM = 6000");
    s.enter("6000");
    s.entry("txtESP", "0.5");
    s.airflow("optHoodUnpainted");
    s.airflow("optFilterPoly");
    s.housing2("chkBeltGuards");
    s.config("optDischBottom");
    s.config("optDischEnd");
    s.tab("frmVeskAirflow", "tsAirflow", 2);
    s.airflow("opt4HeadMod");
    s.select();
    ASSERT_EQ(s.models(), (Strings{"Vesk-24-NP1", "Vesk-24-NP2"}));
    // The external pressure is the 0.5 typed plus 0.8 for the options chosen above, together 1.3.
    // With the internal 0.5 from the chart the total is 1.8.
    EXPECT_NEAR(s.item(1, EspOrBaseHPItem).toDouble(), 1.3, 1e-12);
    EXPECT_EQ(s.item(1, ISPItem), Variant(0.5));
    EXPECT_NEAR(s.item(1, TSPItem).toDouble(), 1.8, 1e-12);

    s.entry("txtAltitude", "5000");
    s.select();
    // Altitude changes the total only by a divisor, 0.8435 at 5,000, so 1.8 becomes about 2.134.
    EXPECT_NEAR(s.item(1, TSPItem).toDouble(), 1.8 / 0.8435, 1e-12);

    s.config("optFanOnly");
    s.select();
    // A fan section alone has 0.8 less internal pressure than the chart lists: 0.5 - 0.8 = -0.3. A
    // negative value is expected and must not be cut off at zero.
    EXPECT_NEAR(s.item(1, ISPItem).toDouble(), -0.3, 1e-12);

    // The supplemental items' static pressure is part of the external one.
    s.type("frmSpecials", "txtAdd01", "Roof curb adapter");
    s.type("frmSpecials", "txtAddSP01", "0.25");
    // With the altitude back at 0 the total is again the plain sum: 1.3 + 0.25 = 1.55 external,
    // and 1.55 - 0.3 = 1.25 in total.
    s.entry("txtAltitude", "0");
    s.select();
    EXPECT_NEAR(s.item(1, EspOrBaseHPItem).toDouble(), 1.55, 1e-12);
    EXPECT_NEAR(s.item(1, TSPItem).toDouble(), 1.25, 1e-12);
}

TEST(VeskSelection, AnAltitudeWhereTheAirThinsToNothingGivesNoTotal) {
    Selection s;
    s.enter("6000");
    s.entry("txtAltitude", "40000");
    s.select();
    EXPECT_EQ(s.item(1, StatusItem), Variant("GOOD"));
    // The internal pressure is still written; only the total, which has to be divided by the
    // altitude factor, is left empty, and the candidate stays "GOOD".
    EXPECT_FALSE(s.item(1, ISPItem).isEmpty());
    EXPECT_TRUE(s.item(1, TSPItem).isEmpty());
}

// The motor and brake HP columns by the external static pressure, each column holding its own number.
TEST(VeskSelection, PressureBrackets) {
    struct Row {
        const char* esp;
        double hp;
    };
    // The column taken is the first whose pressure is at or above the external one: 0.25 stays in
    // HP25, 0.26 moves on to HP5, and both 1.99 and 2 end in HP2.
    const Row rows[] = {{"0", 0}, {"0.25", 25}, {"0.26", 50}, {"1.99", 200}, {"2", 200}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.esp);
        Selection s;
        // Each HP column holds a hundred times its pressure and each BHP column one more than its
        // HP neighbour, so a value read from a wrong column or from the wrong set cannot match.
        s.sql("UPDATE SVeskCFMChart SET HP0 = 0, HP25 = 25, HP5 = 50, HP75 = 75, HP1 = 100, HP125 = 125, HP15 = 150, "
              "HP175 = 175, HP2 = 200, BHP0 = 1, BHP25 = 26, BHP5 = 51, BHP75 = 76, BHP1 = 101, BHP125 = 126, "
              "BHP15 = 151, BHP175 = 176, BHP2 = 201 WHERE Model = 'Vesk-44' AND CFM = 27500");
        s.enter("27500");
        s.entry("txtESP", r.esp);
        s.select();
        // Slot 3 is the first Vesk-44 candidate at this airflow. The assertion stops the test if
        // the order of candidates shifts, before another model's HP is compared.
        ASSERT_EQ(s.item(3, ModelItem), Variant("Vesk-44-NP1"));
        EXPECT_EQ(s.item(3, MotorHPItem), Variant(r.hp));
        EXPECT_EQ(s.item(3, BHPItem), Variant(r.hp + 1));
    }
    Selection s;
    s.enter("27500");
    // Just past the last column, 2, there is no bracket to read. Both HP items stay empty and the
    // status is "ESP", not the "BAD" that a gap in the chart gives.
    s.entry("txtESP", "2.01");
    s.select();
    EXPECT_TRUE(s.item(3, MotorHPItem).isEmpty());
    EXPECT_TRUE(s.item(3, BHPItem).isEmpty());
    EXPECT_EQ(s.item(3, StatusItem), Variant("ESP"));
}

TEST(VeskSelection, AMissingChartRowOrValueMakesTheModelNotFit) {
    Selection s;
    // 10,000 CFM is in the bands of both sizes, so one run covers two kinds of gap. Vesk-36 keeps
    // its row but lacks HP5, the column for the 0.5 typed below; Vesk-24 loses the whole row.
    s.sql("UPDATE SVeskCFMChart SET HP5 = NULL WHERE Model = 'Vesk-36' AND CFM = 10000");
    s.sql("DELETE FROM SVeskCFMChart WHERE Model = 'Vesk-24' AND CFM = 10000");
    s.enter("10000");
    s.entry("txtESP", "0.5");
    s.select();
    ASSERT_EQ(s.models(), (Strings{"Vesk-24-NP1", "Vesk-24-NP2", "Vesk-36-NP1", "Vesk-36-NP2"}));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(s.item(slot, StatusItem), Variant("BAD")) << slot;
    EXPECT_TRUE(s.item(1, TSPItem).isEmpty());
    EXPECT_TRUE(s.item(3, MotorHPItem).isEmpty());
    const std::string pressure =
        " was eliminated because no static pressure is listed for 10,000 CFM. Please Contact Factory for a customized "
        "selection.\r\n\r\n";
    const std::string motor = " was eliminated because no motor HP is listed for 10,000 CFM. Please Contact Factory "
                              "for a customized selection.\r\n\r\n";
    // Each variant gets its own message, in slot order, naming the first value it lacked: without
    // a row that is already the static pressure, with the row present it is the motor HP. The
    // airflow is written with a thousands comma although it was typed without one.
    EXPECT_EQ(s.eliminations(), "Model Vesk-24-NP1" + pressure + "Model Vesk-24-NP2" + pressure + "Model Vesk-36-NP1" +
                                    motor + "Model Vesk-36-NP2" + motor);
}

} // namespace
} // namespace tolvern
