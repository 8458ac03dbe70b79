// The direct-fired selection: the candidates of an airflow, their static pressures, the altitude factor
// and the motor HP the chart gives at each pressure bracket and airflow step.
#include "lines/df/modDFSelection.h"

#include "lines/df/DFEntries.h"
#include "platform/Database.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace tolvern {
namespace {

using namespace df;
using test::DFEntries;
using Names = std::vector<std::string>;

struct Selection : DFEntries {
    // The selection as the navigator runs it after the check, on the screens as they stand.
    void select() {
        p.userAction([&] { MakeDFSelection(p); });
    }
    Names candidates() {
        Names names;
        for (int slot = 1; slot <= 10 && !item(slot, StatusItem).isEmpty(); ++slot)
            names.push_back(item(slot, ModelItem).toText());
        return names;
    }
};

TEST(MakeDFSelection, CandidatesOfTheAirflow) {
    struct Row {
        const char* cfm;
        Names models;
        int selCFM;
    };
    const Row rows[] = {
        {"999", {}, 999},
        {"1000", {"Lumo-05"}, 1000},
        {"4000", {"Lumo-05", "Lumo-10"}, 4000},
        {"4000.5", {"Lumo-10"}, 4000},
        {"4001.5", {"Lumo-10"}, 4002},
        {"8000", {"Lumo-10", "Lumo-10B"}, 8000},
        {"12,000", {"Lumo-10B", "Lumo-20"}, 12000},
        {"25000", {"Lumo-20", "Lumo-30"}, 25000},
        {"47500", {"Lumo-40", "Lumo-50"}, 47500},
        {"60000", {"Lumo-50"}, 60000},
        {"60001", {}, 60001},
        {"999999", {}, 999999},
    };
    for (const Row& r : rows) {
        Selection s;
        s.enter(r.cfm);
        s.p.setHeating({.OutputBTUH = 0});
        s.select();
        EXPECT_EQ(s.candidates(), r.models) << r.cfm;
        EXPECT_EQ(s.global("SelCFM"), Variant(r.selCFM)) << r.cfm;
        for (int slot = 1; slot <= static_cast<int>(r.models.size()); ++slot)
            EXPECT_EQ(s.item(slot, StatusItem), Variant("GOOD")) << r.cfm;
    }
}

// "12,000" is twelve thousand CFM for the drops and the chart too, not 12: the 12000 rows, the low drops.
TEST(MakeDFSelection, AnAirflowWithACommaSelectsForItsValue) {
    Selection s;
    s.enter("12,000", "50", ".5");
    s.click("frmAirflow", "optFiltDisposable");
    s.p.setHeating({.OutputBTUH = 0});
    s.select();
    ASSERT_EQ(s.candidates(), (Names{"Lumo-10B", "Lumo-20"}));
    EXPECT_EQ(s.item(1, MotorHPItem), Variant(10.0));     // Lumo-10B at 12000, up to .5
    EXPECT_EQ(s.item(2, MotorHPItem), Variant(10.0));     // Lumo-20 at 12000, up to .5
    EXPECT_DOUBLE_EQ(s.item(1, ISPItem).toDouble(), 1.5); // above Lumo-10B's 10,000: the high filter drop
    EXPECT_DOUBLE_EQ(s.item(2, ISPItem).toDouble(), 1.5); // Lumo-20 low: 1.25 + .25
}

TEST(MakeDFSelection, InternalStaticPressureByAccessories) {
    struct Row {
        const char* cfm;
        std::vector<std::pair<const char*, const char*>> clicks;
        double isp;
    };
    const Row rows[] = {
        {"2000", {}, 1},
        {"2000", {{"frmAirflow", "optFiltDisposable"}}, 1.25},
        {"2001", {{"frmAirflow", "optFiltPerm"}}, 1.5},
        {"30000", {{"frmAirflow", "optFiltDisposable"}, {"frmAirflow", "optHoodWashable"}}, 2.1},
        {"30001", {{"frmAirflow", "optFiltDisposable"}, {"frmAirflow", "optHoodWashable"}}, 2.25},
        {"30000",
         {{"frmAirflow", "optFiltDisposable"},
          {"frmAirflow", "optHoodWashable"},
          {"frmAirflow", "optInlet"},
          {"frmAirflow", "optDisDampMtr"}},
         2.3},
        {"30001",
         {{"frmAirflow", "optFiltDisposable"},
          {"frmAirflow", "optHoodWashable"},
          {"frmAirflow", "optInlet"},
          {"frmAirflow", "optDisDampMtr"}},
         2.45},
        {"30000", {{"frmAirflow", "optFiltDisposable"}, {"frmAirflow", "optHoodMoistureLimiter"}}, 1.79},
        {"30000", {{"frmAirflow", "optHoodWOF"}}, 1},
    };
    for (const Row& r : rows) {
        Selection s;
        s.enter(r.cfm);
        for (const auto& [window, control] : r.clicks)
            s.click(window, control);
        s.p.setHeating({.OutputBTUH = 0});
        s.select();
        EXPECT_NEAR(s.item(1, ISPItem).toDouble(), r.isp, 1e-12) << r.cfm << " " << r.clicks.size();
    }
}

// Lumo-20 at 14,000 CFM with a filter section, ESP .5, supplemental pressures of .2 and 5,000 ft.
TEST(MakeDFSelection, TotalStaticPressure) {
    Selection s;
    s.enter("14000", "50", ".5");
    s.eng("txtAltitude", "5000");
    s.click("frmAirflow", "optFiltDisposable");
    s.type("frmSpecials", "txtAdd01", "Extended cabinet");
    s.type("frmSpecials", "txtAddSP01", ".15");
    s.type("frmSpecials", "txtAdd02", "Sound baffle");
    s.type("frmSpecials", "txtAddSP02", ".05");
    s.type("frmSpecials", "txtAddSP03", "3"); // no description: no item, no pressure
    s.p.setHeating({.OutputBTUH = 0});
    s.select();
    ASSERT_EQ(s.candidates(), (Names{"Lumo-10B", "Lumo-20"}));
    EXPECT_DOUBLE_EQ(s.item(2, ISPItem).toDouble(), 1.5);
    EXPECT_EQ(s.item(2, EspOrBaseHPItem), Variant(.5));
    EXPECT_DOUBLE_EQ(s.p.SupplementalSP, .2);
    EXPECT_DOUBLE_EQ(s.p.AltitudeFactor, 0.8435);
    EXPECT_NEAR(s.item(2, TSPItem).toDouble(), 2.6082, 0.00005);
}

TEST(MakeDFSelection, AltitudeFactor) {
    const std::pair<const char*, double> rows[] = {{"", 1},           {"0", 1},          {"10000", 0.687},
                                                   {"2500", 0.92175}, {"-1000", 1.0313}, {"5,000", 0.8435}};
    for (const auto& [altitude, factor] : rows) {
        Selection s;
        s.enter("5000", "50", ".5");
        s.eng("txtAltitude", altitude);
        s.p.setHeating({.OutputBTUH = 0});
        s.select();
        EXPECT_NEAR(s.p.AltitudeFactor, factor, 1e-12) << altitude;
        EXPECT_NEAR(s.item(1, TSPItem).toDouble(), 1.5 / factor, 1e-12) << altitude;
    }
}

// Lumo-50's 50000 row has a different motor in each column.
TEST(MakeDFSelection, MotorHPByPressureBracket) {
    const std::pair<const char*, Variant> rows[] = {{"", 30.0},    {"0", 30.0},  {".25", 40.0},
                                                    {".26", 50.0}, {".5", 50.0}, {".75", 60.0},
                                                    {".76", 75.0}, {"1", 75.0},  {"-.1", Variant()}};
    for (const auto& [esp, hp] : rows) {
        Selection s;
        s.enter("50000", "50", esp);
        s.p.setHeating({.OutputBTUH = 0});
        s.select();
        ASSERT_EQ(s.candidates(), (Names{"Lumo-50"})) << esp;
        EXPECT_EQ(s.item(1, MotorHPItem), hp) << esp;
        EXPECT_EQ(s.item(1, StatusItem), Variant("GOOD")) << esp;
    }
}

// The row read is the first step at or above the airflow, the model's last step above it.
TEST(MakeDFSelection, MotorHPByAirflowStep) {
    struct Row {
        const char* cfm;
        const char* esp;
        int slot;
        double hp;
    };
    const Row rows[] = {
        {"4000", "", 2, 2},     // Lumo-10, 4000 row
        {"4001", "", 1, 3},     // Lumo-10, 5000 row
        {"13000", "", 2, 10},   // Lumo-20, 14000 row
        {"22001", "", 1, 20},   // Lumo-20, 25000 row
        {"37501", "", 1, 30},   // Lumo-30, 40000 row
        {"45001", ".5", 1, 50}, // Lumo-40, 47500 row
        {"45001", ".5", 2, 40}, // Lumo-50, 47500 row
    };
    for (const Row& r : rows) {
        Selection s;
        s.enter(r.cfm, "50", r.esp);
        s.p.setHeating({.OutputBTUH = 0});
        s.select();
        EXPECT_EQ(s.item(r.slot, MotorHPItem), Variant(r.hp)) << r.cfm << " slot " << r.slot;
    }
}

// A chart without the row a model needs: that model does not fit, and no other row stands in for it.
TEST(MakeDFSelection, AMissingChartRowEliminatesItsModel) {
    Selection s;
    {
        auto db = Database::Open(s.p.dataFolder() / "Tolvern.db", false);
        ASSERT_EQ(sqlite3_exec(db->handle(), "DELETE FROM DFSelection WHERE Model = 'Lumo-20' AND CFM = 14000", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    s.enter("13000", "50", ".5");
    s.p.setHeating({.OutputBTUH = 0});
    s.select();
    ASSERT_EQ(s.candidates(), (Names{"Lumo-10B", "Lumo-20"}));
    EXPECT_EQ(s.item(1, StatusItem), Variant("GOOD"));
    EXPECT_EQ(s.item(1, MotorHPItem), Variant(15.0));
    EXPECT_EQ(s.item(2, StatusItem), Variant("BAD"));
    EXPECT_TRUE(s.item(2, MotorHPItem).isEmpty());
    EXPECT_EQ(s.eliminations(), std::string() +
                                    "Model Lumo-20 was eliminated because no motor HP is listed for 14,000 CFM. Please "
                                    "Contact Factory for a customized selection.\r\n\r\n");
}

// The selection hides the column buttons; the grid shows those of its candidates again.
TEST(MakeDFSelection, HidesTheColumnButtons) {
    Selection s;
    Form& main = s.p.form("frmMain");
    for (int i = 0; i <= 10; ++i)
        main.option("optSelect", i).setVisible(true);
    s.enter("5000");
    s.select();
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(main.option("optSelect", i).visible()) << i;
    EXPECT_TRUE(main.option("optSelect", 0).visible());
}

} // namespace
} // namespace tolvern
