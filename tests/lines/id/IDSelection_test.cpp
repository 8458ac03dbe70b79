// The indirect-fired selection: the candidates each airflow admits, the OEM numbering, the internal and
// total static pressures, fan speed, brake horsepower and motor of a standing candidate, and a model whose
// fan cannot reach the airflow.
#include "lines/id/modIDSelection.h"

#include "lines/id/CheckIDInputs.h"
#include "lines/id/IDEntries.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvern {
namespace {

using namespace id;
using test::IDEntries;

struct Selection : IDEntries {
    // The check on the screens as they stand, then the selection, as Forward from Supplemental Items runs them.
    void select() {
        p.userAction([&] {
            short flag = 0;
            CheckIDInputs(p, flag);
            ASSERT_EQ(flag, 0);
            MakeIDSelection(p);
        });
    }
    std::vector<std::string> candidates() {
        std::vector<std::string> models;
        for (int slot = 1; slot <= IDLastSlot; ++slot)
            if (!item(slot, StatusItem).isEmpty()) models.push_back(item(slot, ModelItem).toText());
        return models;
    }
    double at(int slot, int i) { return item(slot, i).toDouble(); }
};

TEST(IDSelection, CandidatesOfEachAirflow) {
    struct Row {
        const char* cfm;
        std::vector<std::string> models;
    };
    const Row rows[] = {
        {"3499", {}},
        {"3500", {"Oskel-35", "Oskel-45"}},
        {"6000", {"Oskel-35", "Oskel-45", "Oskel-50", "Oskel-65", "Oskel-75", "Oskel-85", "Oskel-100"}},
        {"12,000", {"Oskel-75", "Oskel-85", "Oskel-100", "Oskel-125"}},
        {"36000",
         {"Oskel-200", "Oskel-225", "Oskel-250", "Oskel-275", "Oskel-300", "Oskel-350", "Oskel-400", "Oskel-450"}},
        {"57000", {"Oskel-350", "Oskel-400", "Oskel-450"}},
        {"57001", {}},
    };
    for (const Row& r : rows) {
        Selection s;
        s.eng("txtCFM", r.cfm);
        s.p.userAction([&] { FillIDModels(s.p); });
        EXPECT_EQ(s.candidates(), r.models) << r.cfm;
        for (std::size_t slot = 1; slot <= r.models.size(); ++slot)
            EXPECT_EQ(s.item(static_cast<int>(slot), StatusItem).toText(), "GOOD");
    }
}

TEST(IDSelection, OEMNumbering) {
    EXPECT_EQ(OEMModelNumber("JWE-112"), 1);
    EXPECT_EQ(OEMModelNumber("JWTT-236"), 15);
    EXPECT_EQ(OEMModelNumber("JWMDF-240"), 33);
    EXPECT_EQ(OEMModelNumber("Oskel-35"), 34);
    EXPECT_EQ(OEMModelNumber("Oskel-450"), 51);
    EXPECT_EQ(OEMModelNumber("oskel-35"), 0);
    EXPECT_EQ(OEMModelNumber(""), 0);
    EXPECT_EQ(IsOEMDirectFired(1), Variant(true));
    EXPECT_EQ(IsOEMDirectFired(33), Variant(true));
    EXPECT_EQ(IsOEMDirectFired(34), Variant(false));
    for (short oem : {0, 52, -1})
        EXPECT_TRUE(IsOEMDirectFired(oem).isEmpty()) << oem;
}

// Oskel-75, -85 and -100 at 9,000 CFM, a rise of 60 (583.2 MBH, in all three ranges) and .5 in. ESP.
TEST(IDSelection, PressuresFanAndMotorOfEachCandidate) {
    struct Row {
        const char* altitude;
        const char* addedSP;
        double isp[3], tsp[3], rpm[3], bhp[3];
        std::vector<std::string> statuses;
    };
    const Row rows[] = {
        {"0",
         "",
         {1.054183, 0.909462, 0.909462},
         {1.554183, 1.409462, 1.409462},
         {837, 801, 801},
         {4.053106, 3.801952, 3.801952},
         {"GOOD", "GOOD", "GOOD"}},
        // Thinner air and an added .2 in.: Oskel-75 now breaks its envelope (over 2 in. up to 9,000 SCFM).
        {"5000",
         ".2",
         {1.054183, 0.909462, 0.909462},
         {2.079648, 1.908075, 1.908075},
         {959, 920, 920},
         {4.118483, 3.900843, 3.900843},
         {"BAD", "GOOD", "GOOD"}},
    };
    for (const Row& r : rows) {
        Selection s;
        s.enter("9000", "60", ".5");
        s.eng("txtAltitude", r.altitude);
        if (*r.addedSP) {
            s.type("frmSpecials", "txtAdd01", "Roof curb adapter");
            s.type("frmSpecials", "txtAddSP01", r.addedSP);
        }
        s.select();
        ASSERT_EQ(s.candidates(), (std::vector<std::string>{"Oskel-75", "Oskel-85", "Oskel-100"}));
        for (int slot = 1; slot <= 3; ++slot) {
            const int i = slot - 1;
            EXPECT_NEAR(s.at(slot, ISPItem), r.isp[i], 1e-6) << r.altitude << " " << slot;
            EXPECT_NEAR(s.at(slot, TSPItem), r.tsp[i], 1e-6) << r.altitude << " " << slot;
            EXPECT_EQ(s.at(slot, RPMItem), r.rpm[i]) << r.altitude << " " << slot;
            EXPECT_NEAR(s.at(slot, BHPItem), r.bhp[i], 1e-6) << r.altitude << " " << slot;
            EXPECT_EQ(s.item(slot, StatusItem).toText(), r.statuses[i]) << r.altitude << " " << slot;
            // A standing candidate gets its motor; one struck out by its envelope gets none.
            if (r.statuses[i] == "GOOD") {
                EXPECT_EQ(s.item(slot, MotorHPItem), Variant(5.0));
                EXPECT_EQ(s.item(slot, EspOrBaseHPItem), Variant(5.0));
            } else {
                EXPECT_TRUE(s.item(slot, MotorHPItem).isEmpty());
                EXPECT_TRUE(s.item(slot, EspOrBaseHPItem).isEmpty());
            }
        }
        EXPECT_DOUBLE_EQ(s.global("SelCFM").toDouble(), 9000);
    }
}

TEST(IDSelection, AirflowOptionsAddTheirDrops) {
    Selection s;
    s.enter("9000", "60", "0");
    for (const char* button :
         {"optDisDampMtr", "optDisLouvDouble", "optFilterCartridge", "optInlet", "optHoodBird", "optMixBoxYes"})
        s.click("frmIDAirflow", button);
    s.select();
    EXPECT_NEAR(s.at(2, ISPItem), 1.920804, 1e-6);
    EXPECT_EQ(s.at(2, RPMItem), 923);
    EXPECT_NEAR(s.at(2, BHPItem), 4.644124, 1e-6);

    // The filter section without a type adds nothing; with a permanent filter its own curve.
    Selection f;
    f.enter("9000", "60", ".5");
    f.click("frmIDAirflow", "optFiltPerm");
    f.select();
    EXPECT_NEAR(f.at(2, ISPItem), 1.097497, 1e-6);
    EXPECT_EQ(f.at(2, RPMItem), 847);

    // The mixing box with low-leak dampers drops the air as the plain mixing box does; without one, nothing.
    std::vector<double> isp;
    for (const char* box : {"optMixBoxNo", "optMixBoxYes", "optMixingBoxLowLeak"}) {
        Selection m;
        m.enter("9000", "60", "0");
        m.click("frmIDAirflow", box);
        m.select();
        isp.push_back(m.at(2, ISPItem));
    }
    EXPECT_GT(isp[1], isp[0]);
    EXPECT_DOUBLE_EQ(isp[2], isp[1]);
}

// The airflow is read without its thousands separators wherever the selection reads it: the drops and
// the fan figures are those of 9,000 CFM, not of 9.
TEST(IDSelection, AnAirflowTypedWithAThousandsSeparator) {
    Selection s;
    s.enter("9,000", "60", ".5");
    s.select();
    EXPECT_EQ(s.global("SelCFM"), Variant(9000));
    ASSERT_EQ(s.candidates().size(), 3u);
    EXPECT_NEAR(s.at(2, TSPItem), 1.409462, 1e-6);
    EXPECT_EQ(s.at(2, RPMItem), 801);
}

TEST(IDSelection, MotorSizes) {
    struct Row {
        double bhp;
        Variant motor;
    };
    const Row rows[] = {{-1, 1.0},  {0, 1.0},    {1, 1.0},       {1.5, 1.5},   {1.5001, 2.0},
                        {7.5, 7.5}, {7.6, 10.0}, {75.01, 100.0}, {100, 100.0}, {100.01, Variant()}};
    for (const Row& r : rows) {
        Selection s;
        s.p.ModelData[1][BHPItem] = r.bhp;
        SetIDMotorHP(s.p, 1);
        EXPECT_EQ(s.item(1, MotorHPItem), r.motor) << r.bhp;
        EXPECT_EQ(s.item(1, EspOrBaseHPItem), r.motor) << r.bhp;
    }
}

// Oskel-150 and -175 at 13,000 CFM against .375 in.: their fan's speed curve meets the system curve only at a
// negative flow. They are struck out with the reason rather than shown with a speed no fan runs at.
TEST(IDSelection, AFanWithoutAnOperatingPointStrikesItsModelOut) {
    Selection s;
    s.enter("13000", "50", "-.2");
    s.select();
    ASSERT_EQ(s.candidates(), (std::vector<std::string>{"Oskel-125", "Oskel-150", "Oskel-175"}));
    EXPECT_EQ(s.item(1, StatusItem).toText(), "GOOD");
    EXPECT_EQ(s.at(1, RPMItem), 507);
    for (int slot : {2, 3}) {
        EXPECT_EQ(s.item(slot, StatusItem).toText(), "BAD");
        EXPECT_TRUE(s.item(slot, RPMItem).isEmpty());
        EXPECT_TRUE(s.item(slot, MotorHPItem).isEmpty());
    }
    EXPECT_EQ(s.eliminations(), " \r\n"
                                "Model Oskel-150 was eliminated because its fan has no operating point at SCFM = "
                                "13,000. Please Contact Factory for a customized selection.\r\n\r\n"
                                "Model Oskel-175 was eliminated because its fan has no operating point at SCFM = "
                                "13,000. Please Contact Factory for a customized selection.\r\n\r\n");
}

TEST(IDSelection, DirectFiredOEMModelsTakeTheDirectFiredScreens) {
    Selection s;
    // The direct-fired screens as they start: natural gas, so the burner's drop, and no accessory.
    EXPECT_DOUBLE_EQ(GetInternalSP(s.p, 1, 2000), 0.0625 + 0.4);
    s.click("frmAirflow", "optInlet");
    EXPECT_DOUBLE_EQ(GetInternalSP(s.p, 1, 2000), 0.0625 + 0.4 + 0.0125);
}

} // namespace
} // namespace tolvern
