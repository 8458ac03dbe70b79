// What the tests of the indirect-fired pricing share: a whole program whose product database is a small
// price book of the test's own, the option screens set by control name as a user sets them, and
// candidates put into ModelData as the selection leaves them.
#pragma once

#include "lines/id/IDItems.h"
#include "lines/id/modIDPricing.h"
#include "lines/id/modIDTotals.h"
#include "platform/Database.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tolvern::test {

// A price book with the rows the tests ask for, and no more: a key left out is a missed look-up. The
// burner and manifold prices tell their row: 1000 x the band's place in its table, + 100 for a 575/3/60
// burner or an FM gas train, + the burner type (1 On/Off, 2 High/Low, 3 to 5 the turndowns, 6 modulating).
inline const char* const IDFixturePriceBook = R"SQL(
CREATE TABLE IDBaseUnit (Model TEXT, HeatExchanger NUMERIC, Blower NUMERIC);
INSERT INTO IDBaseUnit VALUES ('Oskel-100', 12000, 1234.5), ('Oskel-125', 14000, 1235.5);
CREATE TABLE IDMotors (hp TEXT, "1ODP-Std" NUMERIC, "1TEFC-Std" NUMERIC, "3ODP-Hi" NUMERIC, "3TEFC-Hi" NUMERIC,
                       "5753TEFC-Hi" NUMERIC, "Adj Drives" NUMERIC);
INSERT INTO IDMotors VALUES ('7.5', 910, 920, 930, 940, 950, 160), ('15', 1510, 1520, 1530, 1540, 1550, 260),
    ('20', 2010, 2020, 2030, 2040, 2050, 360);
CREATE TABLE IDMotorWeight (hp TEXT, Weight NUMERIC);
INSERT INTO IDMotorWeight VALUES ('7.5', 115.5), ('15', 195), ('20', 250);
CREATE TABLE IDDisconnect (VoltageHP TEXT, FusedPriceMounted NUMERIC, FusedPriceSL NUMERIC);
INSERT INTO IDDisconnect VALUES ('4603HP7.5', 470, 400), ('4603HP15', 580, 500), ('4603HP20', 660, 590);
CREATE TABLE IDControls (Option TEXT, Price_Cntrl NUMERIC);
INSERT INTO IDControls VALUES ('8.1BO', 801), ('8.1OF', 802), ('8.1TS', 803), ('8.1MOD', 804), ('8.5OF', 805),
    ('8.5TS', 806), ('8.5M1', 807), ('8.5M2', 808), ('9.0', 900), ('9.1', 910), ('9.2', 920), ('1B', 10),
    ('3.0', 30), ('23.0', 230), ('30', 300), ('MSL', 40), ('CO2', 50), ('PPGMTD', 60);
CREATE TABLE IDHousing (Model TEXT, Curb16Price NUMERIC, Curb16extraprice NUMERIC, Curb24price NUMERIC,
                        Curb24extraprice NUMERIC, CurbShipAheadPrice NUMERIC, CurbAngleOnlyPrice NUMERIC,
                        CurbAngleOnlyExtraPrice NUMERIC, ServicePlatformPrice NUMERIC,
                        serviceplatformsectionprice NUMERIC, InsulPrice NUMERIC, InsulExtraPrice NUMERIC,
                        NeopreneHangerprice NUMERIC, NeopreneHangerExtraPrice NUMERIC, SpringHangerprice NUMERIC,
                        SpringHangerExtraPrice NUMERIC, NeoprenePadprice NUMERIC, NeoprenePadExtraPrice NUMERIC,
                        SpringPadprice NUMERIC, SpringPadExtraPrice NUMERIC, WafflePadHEBprice NUMERIC,
                        WafflePadFiltPrice NUMERIC, WafflePadMixBoxPrice NUMERIC, LubeLinesPrice NUMERIC,
                        PitchedRoofPrice NUMERIC, MountingStandPrice NUMERIC, WeatherizingHeatPrice NUMERIC);
INSERT INTO IDHousing VALUES ('Oskel-100', 1600, 500, 2000, 650, 250, 700, 210, 3000, 901, 1200, 333, 400, 120,
    600, 170, 320, 95, 500, 150, 260, 100, 120, 350, 1400, 1700, 1000);
CREATE TABLE IDAirFlow (Model TEXT, HoodwBirdscreenPrice NUMERIC, InletDampPrice NUMERIC,
                        InletDampLowLeakPrice NUMERIC, DischargeDampPrice NUMERIC, DischargeDampLowLeakPrice NUMERIC,
                        SSSecondaryPrice NUMERIC, DDLouverPrice NUMERIC, DischPlenum4WayPrice NUMERIC,
                        DischPlenum3WayPrice NUMERIC, MixingBoxPrice NUMERIC, MixingBoxLLPrice NUMERIC);
INSERT INTO IDAirFlow VALUES ('Oskel-100', 720, 840, 1180, 800, 1120, 2600, 640, 1500, 1350, 2100, 2650);
CREATE TABLE IDFilters (Model TEXT, FilterModel TEXT, FilterPermanentPrice NUMERIC, Filter30PleatedPrice NUMERIC,
                        Filter30PolyPrice NUMERIC, OversizeFAHood NUMERIC, OversizeDamper NUMERIC,
                        FilterExtraPerm NUMERIC, FilterExtrapleat NUMERIC, FilterExtraPoly NUMERIC);
INSERT INTO IDFilters VALUES ('Oskel-100', 'KRT-04', 1250, 1050, 980, 1004, 2004, 260, 150, 130),
    ('Oskel-100', 'KRT-06', 1250, 1050, 980, 1006, 2006, 260, 150, 130),
    ('Oskel-100', 'KRT-12', 1250, 1050, 980, 1012, 2012, 260, 150, 130),
    ('Oskel-100', 'KRT-63', 1250, 1050, 980, 1063, 2063, 260, 150, 130);
CREATE TABLE HEFilterWeights (FilterModel TEXT, FilterWeight NUMERIC, OversizeFAHoodWeight NUMERIC,
                              OversizeDamperWeight NUMERIC);
INSERT INTO HEFilterWeights VALUES ('KRT-06', 306, 106, 56), ('KRT-07', 307, 107, 57), ('KRT-12', 312, 112, 62),
    ('KRT-63', 363, 163, 113);
CREATE TABLE IDWeights (Model TEXT, HeatExchWeight NUMERIC, BlowerWeight NUMERIC, CoilSectionWeight NUMERIC,
                        VBFilterWeight NUMERIC, HoodWeight NUMERIC, WeatherizeWeight NUMERIC,
                        InletDamperWeight NUMERIC, DischargeDamperWeight NUMERIC, CurbWeight NUMERIC,
                        CurbExtraWeight NUMERIC, ServicePlatformWeight NUMERIC, ServicePlatformAddWeight NUMERIC,
                        MixingBoxWeight NUMERIC, MountingStandWeight NUMERIC, DDDischargeLouverWeight NUMERIC,
                        DischargePlenumWeight NUMERIC, GasBurnerWeight NUMERIC, OilBurnerWeight NUMERIC,
                        CombBurnerWeight NUMERIC);
INSERT INTO IDWeights VALUES ('Oskel-100', 1130, 1260, 440, 230, 100, 75, 63, 61, 280, 90, 190, 60, 380, 250, 50,
    125, 146, 173, 217);

CREATE TEMP TABLE Bands (Kind TEXT, Band TEXT, Step INTEGER);
INSERT INTO Bands VALUES
    ('GAS', '300-700', 1), ('GAS', '701-1075', 2), ('GAS', '1076-1260', 3), ('GAS', '1261-2200', 4),
    ('GAS', '2201-2500', 5), ('GAS', '2501-3080', 6), ('GAS', '3081-4200', 7), ('GAS', '4201-4718', 8),
    ('GAS', '4719-5250', 9), ('GAS', '5251-5600', 10),
    ('OIL', '300-625', 1), ('OIL', '626-938', 2), ('OIL', '939-1250', 3), ('OIL', '1251-1875', 4),
    ('OIL', '1876-2500', 5), ('OIL', '2501-3125', 6), ('OIL', '3126-5000', 7),
    ('COMBO', '300-980', 1), ('COMBO', '981-1260', 2), ('COMBO', '1261-2200', 3), ('COMBO', '2201-2500', 4),
    ('COMBO', '2501-3080', 5), ('COMBO', '3081-4200', 6), ('COMBO', '4201-4718', 7), ('COMBO', '4719-5250', 8),
    ('COMBO', '5251-5600', 9),
    ('NAT', '300-400', 1), ('NAT', '401-938', 2), ('NAT', '939-1000', 3), ('NAT', '1001-1250', 4),
    ('NAT', '1251-1875', 5), ('NAT', '1876-2500', 6), ('NAT', '2501-3125', 7), ('NAT', '3126-5000', 8),
    ('NAT', '5001-5600', 9),
    ('LP', '195-260', 1), ('LP', '261-609', 2), ('LP', '610-650', 3), ('LP', '651-812', 4), ('LP', '813-1218', 5),
    ('LP', '1219-1625', 6), ('LP', '1626-2031', 7), ('LP', '2032-3250', 8), ('LP', '3251-3640', 9),
    ('GPH', '2.5-4.5', 1), ('GPH', '4.6-6.7', 2), ('GPH', '6.8-8.9', 3), ('GPH', '9.0-13.4', 4),
    ('GPH', '13.5-17.9', 5), ('GPH', '18.0-22.0', 6), ('GPH', '22.1-36.0', 7),
    ('COMBOGPH', '2.2-7.0', 1), ('COMBOGPH', '7.1-9.7', 2), ('COMBOGPH', '9.8-15.7', 3),
    ('COMBOGPH', '15.8-17.8', 4), ('COMBOGPH', '17.9-22.0', 5), ('COMBOGPH', '22.1-30.0', 6),
    ('COMBOGPH', '30.1-33.7', 7), ('COMBOGPH', '33.8-37.5', 8), ('COMBOGPH', '37.6-40.0', 9);
CREATE TEMP TABLE Types (Oil INTEGER, BTYPE TEXT, Code INTEGER);
INSERT INTO Types VALUES (0, 'ONOFF', 1), (0, 'HILOWOFF', 2), (0, 'MOD31', 3), (0, 'MOD81', 4), (0, 'MOD101', 5),
    (1, 'ONOFF', 1), (1, 'HILOWOFF', 2), (1, 'MOD', 6);
CREATE TEMP TABLE Marks (Mark TEXT, Plus INTEGER);
INSERT INTO Marks VALUES ('', 0), ('575-', 100);
CREATE TEMP TABLE Trains (FMORXL TEXT, Plus INTEGER);
INSERT INTO Trains VALUES ('XL', 0), ('FM', 100);

CREATE TABLE BurnerGas (CAPACITY TEXT, BTYPE TEXT, PRICE NUMERIC);
INSERT INTO BurnerGas SELECT Band, Mark || BTYPE, 1000 * Step + Plus + Code FROM Bands, Types, Marks
    WHERE Kind = 'GAS' AND Oil = 0;
CREATE TABLE BurnerOil (CAPACITY TEXT, BTYPE TEXT, PRICE NUMERIC);
INSERT INTO BurnerOil SELECT Band, Mark || BTYPE, 1000 * Step + Plus + Code FROM Bands, Types, Marks
    WHERE Kind = 'OIL' AND Oil = 1;
CREATE TABLE BurnerCombo (Capacity TEXT, BTYPE TEXT, PRICE NUMERIC);
INSERT INTO BurnerCombo SELECT Band, Mark || BTYPE, 1000 * Step + Plus + Code FROM Bands, Types, Marks
    WHERE Kind = 'COMBO' AND Oil = 1;
CREATE TABLE ManifoldGas (GASCAPACITY TEXT, LPCAPACITY TEXT, FMORXL TEXT, BTYPE TEXT, PRICE NUMERIC, GTSIZE TEXT);
INSERT INTO ManifoldGas SELECT n.Band, l.Band, FMORXL, BTYPE, 1000 * n.Step + Plus + Code, 'GT' || n.Step
    FROM Bands n JOIN Bands l ON l.Step = n.Step AND l.Kind = 'LP', Types, Trains WHERE n.Kind = 'NAT' AND Oil = 0;
CREATE TABLE ManifoldComboGas (GASCAPACITY TEXT, LPCAPACITY TEXT, FMORXL TEXT, BTYPE TEXT, PRICE NUMERIC,
                               GTSIZE TEXT);
INSERT INTO ManifoldComboGas SELECT n.Band, l.Band, FMORXL, BTYPE, 1000 * n.Step + Plus + Code, 'GT' || n.Step
    FROM Bands n JOIN Bands l ON l.Step = n.Step AND l.Kind = 'LP', Types, Trains WHERE n.Kind = 'NAT' AND Oil = 1;
CREATE TABLE ManifoldOil (GPH TEXT, BTYPE TEXT, FMORXL TEXT, PRICE NUMERIC);
INSERT INTO ManifoldOil SELECT Band, BTYPE, FMORXL, 1000 * Step + Plus + Code FROM Bands, Types, Trains
    WHERE Kind = 'GPH' AND Oil = 1;
CREATE TABLE ManifoldComboOil (GPH TEXT, BTYPE TEXT, FMORXL TEXT, PRICE NUMERIC);
INSERT INTO ManifoldComboOil SELECT Band, BTYPE, FMORXL, 1000 * Step + Plus + Code FROM Bands, Types, Trains
    WHERE Kind = 'COMBOGPH' AND Oil = 1;
-- No regulator of the largest gas train.
CREATE TABLE PressureRegulators (GTSIZE TEXT, PRICE NUMERIC);
INSERT INTO PressureRegulators VALUES ('GT1', 51), ('GT2', 52), ('GT3', 53), ('GT4', 54), ('GT5', 55), ('GT6', 56),
    ('GT7', 57), ('GT8', 58);
)SQL";

// Each test gets its own object of this class, so a fresh program and price book, and nothing
// carries over from one test to the next. Within one test everything stays: buttons, typed text,
// ModelData and the divisor hold until the test changes them, which is why a loop over cases can
// set one thing and price again. The usual order is candidate(), the screens, price(), then
// total() where a sum is wanted, and last value() or item() to read the slot.
class IDPricingTest : public ::testing::Test {
protected:
    IDPricingTest() {
        // The book has to be in place before a run looks anything up. Only Oskel-100 has rows for
        // housing, airflow, filters and weights; Oskel-125 has a base unit and nothing more.
        // Motors are 7.5, 15 and 20 HP, and every disconnect key starts with 4603, so a disconnect
        // at another supply is a missed look-up. A burner price can be read backwards: 2102 is the
        // second band, 2000, a 575/3/60 burner, 100, and High/Low, 2. The parts cannot run
        // together, as the type stays below 10 and the mark adds 0 or 100.
        t.usePriceBook(IDFixturePriceBook);
        // Burners and manifolds are kept by capacity band, so a run needs a heating load. In the
        // book 1000 lies inside the GAS band 701-1075 and is the upper end of the NAT band
        // 939-1000, while 7 lies inside the GPH band 6.8-8.9 and is the upper end of the COMBOGPH
        // band 2.2-7.0. Other figures here can move a look-up to another row and so change the
        // burner and manifold prices under every test of the fixture.
        p.setHeating({.GasCFH = 1000, .OilGPH = 7});
    }

    // Owns the program that p refers to. Members are initialised in the order they are declared,
    // so t must stay above p: the other way round, t.p() would be called on an object not yet
    // built.
    TestProgram t;
    Program& p = t.p();

    // A user's actions on the indirect-fired screens.
    void click(const char* form, const char* control) { t.click(form, control); }
    // A tab of the Controls screen: 1 remote panels, 2 miscellaneous options.
    void controlsTab(int tab) {
        // The function passed on holds tab by reference, so it has to run before this method
        // returns. The tab stays selected afterwards, and a test selects it once before clicking
        // several options on it.
        p.userAction([&] { p.form("frmIDControls").tabStrip("tsControls").userSelectTab(tab); });
    }
    // Hands the text over just as a user would type it, with no parsing here, so a test can pass
    // "10,000" with its comma and leave the reading of it to the program. The box keeps the text
    // for later runs until something else is typed.
    void type(const char* form, const char* box, const std::string& text) {
        p.userAction([&] { p.form(form).textBox(box).userType(text); });
    }

    // A candidate as the selection leaves it: its model and motor.
    void candidate(int slot, const char* model, const Variant& hp = 7.5) {
        // Taken by reference, since a copy would leave the table untouched. Only three items are
        // written and the rest of the slot keeps what it held. The status must be exactly "GOOD",
        // because the run passes over a slot with another status. The horsepower is a Variant so
        // that a test can give a number or a text such as "07.50" or "seven"; the default 7.5 has
        // a row in the motor, motor weight and disconnect tables. The slot must not be negative,
        // as the cast would turn it into a huge index.
        auto& s = p.ModelData[static_cast<std::size_t>(slot)];
        s[ModelItem] = model;
        s[StatusItem] = "GOOD";
        s[MotorHPItem] = hp;
    }
    // Prices every good slot in one run and leaves the results, weights included, in ModelData. It
    // may be called again after any change of screen, divisor or section count: the run clears the
    // option items first, so an option switched off goes back to 0 and does not keep its last
    // price.
    void price() {
        p.userAction([&] { id::PriceIDUnits(p); });
    }
    // Works from the items that price() left in the slots, so it has to come after it, and again
    // after each new run whose sums are wanted. ListPriceItem and TotalWeightItem are to be read
    // only after this call.
    void total() {
        p.userAction([&] { id::TotalIDPrices(p); });
    }
    // Gives the item itself and not a copy, so a reference kept across another price() shows the
    // new content. Use it where the kind of value matters, as for a status text or a cleared
    // Variant(0).
    const Variant& item(int slot, int i) const {
        return p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
    }
    // For prices and weights. The tests compare the result with EXPECT_EQ, which is exact for
    // doubles; that holds because prices are rounded to whole numbers and the weights in the book
    // are whole or end in .5, which a double stores exactly.
    double value(int slot, int i) const { return item(slot, i).toDouble(); }
};

} // namespace tolvern::test
