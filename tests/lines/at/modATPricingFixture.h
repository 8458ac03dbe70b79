// What the tests of the air-turnover pricing, totals and grid share: a whole program whose product database
// is a small price book of the test's own, the air-turnover screen set by control name as a user sets it,
// and candidates put into ModelData as the selection leaves them.
#pragma once

#include "lines/at/ATItems.h"
#include "lines/at/modATFillGrid.h"
#include "lines/at/modATPricing.h"
#include "lines/at/modATTotals.h"
#include "lines/id/modIDPricingFixture.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern::test {

// The air-turnover tables, with the burners, manifolds and regulators of the indirect-fired fixture. Prices
// tell their row. Motors: the horsepower x 100, + the motor count x 10, + the column (1ODP-Std 1 ..
// 5753TEFC-Hi 5). Disconnects: the horsepower x 100, + the count x 10, + 1 mounted, 2 shipped loose, + 1000
// x the supply's place (2081 1 .. 5753 6). Control options: 1000 + their item (remote panels 801 to 808,
// setbacks 900, 910, 920). Filters: the sides x 100, + 1 pleated, 2 polyester. Tarvo-242 75-2.0 is in no
// table; Tarvo-236 45-2.0 has a consult-factory base; Tarvo-154 100-5.0 names no larger motor.
inline const char* const ATFixtureBook = R"SQL(
CREATE TABLE ATBaseUnit (Model TEXT, HeatType TEXT, PRICE NUMERIC, LargerHP NUMERIC);
INSERT INTO ATBaseUnit VALUES ('Tarvo-136', '45-1.0', 1000, 2), ('Tarvo-148', '75-3.0', 1002.5, 5),
    ('Tarvo-154', '100-5.0', 1003.5, 'abc'), ('Tarvo-236', '45-2.0', -9, 3), ('Tarvo-248', '100-5.0', 2480, 7.5),
    ('Tarvo-272', '250-10.0', 3000, 15), ('Tarvo-254', '150-5.0', 2540, NULL);
CREATE TEMP TABLE HPs (HP TEXT, Value NUMERIC);
INSERT INTO HPs VALUES ('1', 1), ('2', 2), ('3', 3), ('5', 5), ('7.5', 7.5), ('10', 10), ('15', 15);
CREATE TEMP TABLE Qtys (Qty NUMERIC);
INSERT INTO Qtys VALUES (1), (2);
CREATE TABLE ATMotors (HP TEXT, QtyMotors NUMERIC, "1ODP-Std" NUMERIC, "1TEFC-Std" NUMERIC, "3ODP-Hi" NUMERIC,
                       "3TEFC-Hi" NUMERIC, "5753TEFC-Hi" NUMERIC);
INSERT INTO ATMotors SELECT HP, Qty, Value * 100 + Qty * 10 + 1, Value * 100 + Qty * 10 + 2,
    Value * 100 + Qty * 10 + 3, Value * 100 + Qty * 10 + 4, Value * 100 + Qty * 10 + 5 FROM HPs, Qtys;
CREATE TEMP TABLE Volts (Code TEXT, Place NUMERIC);
INSERT INTO Volts VALUES ('2081', 1), ('2083', 2), ('2301', 3), ('2303', 4), ('4603', 5), ('5753', 6);
CREATE TABLE ATDisconnect (VoltageHP TEXT, "1MtrFusedPriceMounted" NUMERIC, "1MtrFusedPriceSL" NUMERIC,
                           "2MtrFusedPriceMounted" NUMERIC, "2MtrFusedPriceSL" NUMERIC);
INSERT INTO ATDisconnect SELECT Code || 'HP' || HP, Place * 1000 + Value * 100 + 11, Place * 1000 + Value * 100 + 12,
    Place * 1000 + Value * 100 + 21, Place * 1000 + Value * 100 + 22 FROM Volts, HPs;
CREATE TABLE ATControls (Option TEXT, Price_Cntrl NUMERIC);
INSERT INTO ATControls VALUES ('8.1BO', 801), ('8.1OF', 802), ('8.1TS', 803), ('8.1MOD', 804), ('8.5OF', 805),
    ('8.5TS', 806), ('8.5M1', 807), ('8.5M2', 808), ('9.0', 900), ('9.1', 910), ('9.2', 920), ('1B', 1024),
    ('12.0', 1026), ('14.0', 1027), ('20.0', 1029), ('21.0', 1030), ('23.0', 1032), ('27.0', 1034), ('RBO', 1064),
    ('RWU', 1065), ('SDT', 1066), ('COD', 1067), ('CO2', 1068);
CREATE TABLE ATOptions (Model TEXT, HeatType TEXT, NeoPadPrice NUMERIC, SpringPadprice NUMERIC, "48ExtPrice" NUMERIC,
                        SSSecondaryPrice NUMERIC);
INSERT INTO ATOptions VALUES ('Tarvo-136', '45-1.0', 480, 490, 250.5, 760), ('Tarvo-148', '75-3.0', 480, 490, -9, 760),
    ('Tarvo-154', '100-5.0', 480, 490, 0, 760), ('Tarvo-248', '100-5.0', 1480, 1490, 1000, 1760);
CREATE TABLE ATFilters (MODEL TEXT, QTYSIDES TEXT, FILTERTYPE TEXT, PRICE NUMERIC);
INSERT INTO ATFilters VALUES ('Tarvo-136', '2', 'PLTD', 201), ('Tarvo-136', '3', 'PLTD', 301),
    ('Tarvo-136', '4', 'PLTD', 401), ('Tarvo-136', '2', 'POLY', 202), ('Tarvo-136', '3', 'POLY', 302),
    ('Tarvo-136', '4', 'POLY', 402), ('Tarvo-248', '3', 'POLY', 2302);
CREATE TABLE ATWeights (Model TEXT, HeatType TEXT, BaseWeight NUMERIC);
INSERT INTO ATWeights VALUES ('Tarvo-136', '45-1.0', 1150.5), ('Tarvo-248', '100-5.0', 2720);
)SQL";

class ATPricingTest : public ::testing::Test {
protected:
    ATPricingTest() {
        t.usePriceBook((std::string(IDFixturePriceBook) + ATFixtureBook).c_str());
        p.setHeating({.GasCFH = 1000, .OilGPH = 7});
    }

    TestProgram t;
    Program& p = t.p();

    // A user's actions on the air-turnover screen.
    void click(const char* control) { t.click("frmAT", control); }
    void type(const char* box, const std::string& text) {
        p.userAction([&] { p.form("frmAT").textBox(box).userType(text); });
    }
    void typeInto(const char* form, const char* box, const std::string& text) {
        p.userAction([&] { p.form(form).textBox(box).userType(text); });
    }

    // A candidate as the selection leaves it: its model, heat module and standard motor, nothing else.
    void candidate(int slot, const char* model, const char* heatType = "45-1.0", const Variant& hp = 1.0) {
        auto& s = p.ModelData[static_cast<std::size_t>(slot)];
        s.fill(Variant());
        s[ModelItem] = model;
        s[at::HeatTypeItem] = heatType;
        s[StatusItem] = "GOOD";
        s[MotorHPItem] = hp;
        s[EspOrBaseHPItem] = hp;
    }
    void price() {
        p.userAction([&] { at::PriceATUnits(p); });
    }
    void total() {
        p.userAction([&] { at::TotalATPrices(p); });
    }
    void fill() {
        p.userAction([&] {
            at::PriceATUnits(p);
            at::TotalATPrices(p);
            at::FillATGrid(p);
        });
    }
    const Variant& item(int slot, int i) const {
        return p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
    }
    double value(int slot, int i) const { return item(slot, i).toDouble(); }
};

} // namespace tolvern::test
