// What the tests of the direct-fired pricing share: a whole program whose product database is a small
// price book of the test's own, the option screens set by control name as a user sets them, and
// candidates put into ModelData as the selection leaves them.
#pragma once

#include "lines/df/DFItems.h"
#include "lines/df/modDFPricing.h"
#include "lines/df/modDFTotals.h"
#include "platform/Database.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tolvern::test {

// A price book with the rows the tests below ask for, and no more: a key left out is a missed look-up.
inline const char* const FixturePriceBook = R"SQL(
CREATE TABLE DFSelection (Model TEXT, CFM NUMERIC, TSP0 NUMERIC, TSP25 NUMERIC, TSP5 NUMERIC, TSP75 NUMERIC,
                          TSP1 NUMERIC);
INSERT INTO DFSelection VALUES
    ('Lumo-05', 1000, 0.5, 0.75, 0.75, 1, 1), ('Lumo-05', 2000, 1, 1.5, 2, 2, 3), ('Lumo-05', 3000, 1.5, 2, 2, 3, 3),
    ('Lumo-10', 6000, 3, 5, 7.5, 10, 15),
    ('Lumo-20', 12000, 5, 7.5, 7.5, 10, 15), ('Lumo-20', 14000, 7.5, 10, 10, 15, 20),
    ('Lumo-40', 37500, 15, 20, 25, 30, 40);
CREATE TABLE DFBaseUnit (Model TEXT, CFM NUMERIC, HP NUMERIC, VOLT TEXT, HPrice NUMERIC, VPrice NUMERIC);
INSERT INTO DFBaseUnit VALUES
    ('Lumo-05-MUA', 2000, 1.5, 'NA', 7000, 7400), ('Lumo-05-MUA', 3000, 2, 'NA', 7600, 8000),
    ('Lumo-10-MUA', 6000, 5, 'NA', 10000, 11000), ('Lumo-10-MUA', 6000, 3, 'NA', 1001, 1003),
    ('Lumo-10-FR', 6000, 5, 'NA', 10600, 11600), ('Lumo-10-SC', 6000, 5, 'NA', 10900, 11900),
    ('Lumo-10-VAV', 6000, 5, 'NA', 11800, 12300), ('Lumo-10-VAV', 6000, 5, '460', 12000, 12600),
    ('Lumo-10-VAV', 6000, 5, '208/230', 12400, 13000),
    ('Lumo-20-MUA', 12000, 7.5, 'NA', 16000, 17000), ('Lumo-20-MUA', 14000, 10, 'NA', 17000, 18000),
    ('Lumo-40-MUA', 37500, NULL, NULL, 38000, 40000), ('Lumo-40-VAV', 37500, NULL, NULL, 41000, 43000);
CREATE TABLE DFMotors40to410 (HP NUMERIC, CFM NUMERIC, MODEL TEXT, "3TEFC-Hi" NUMERIC, "5753ODP-HI" NUMERIC,
                              "5753TEFC-Hi" NUMERIC, "1ODP-Std" NUMERIC);
INSERT INTO DFMotors40to410 VALUES (5, 6000, 'Lumo-10', 250, 300, 420, 480), (1.5, 2000, 'Lumo-05', 110, 130, 220, 230);
CREATE TABLE DFMotors700 (HP NUMERIC, VOLT TEXT, "3ODP-Hi" NUMERIC, "3TEFC-Hi" NUMERIC);
INSERT INTO DFMotors700 VALUES (20, '460/3/60', 1800, 2500), (20, '230/3/60', 1900, 2600);
CREATE TABLE DFVFDUnit (HP NUMERIC, VOLT TEXT, PRICE NUMERIC);
INSERT INTO DFVFDUnit VALUES (5, '460/3/60', 1400), (20, '460/3/60', 2800);
CREATE TABLE DFVFDKitPBO (HP NUMERIC, VOLT TEXT, PRICE NUMERIC);
INSERT INTO DFVFDKitPBO VALUES (3, '460/3/60', 1000), (5, '460/3/60', 1200), (7.5, '460/3/60', 1400),
    (3, '575/3/60', 1100);
CREATE TABLE DFVFDKitPBU (HP NUMERIC, VFDHP NUMERIC, VOLT TEXT, PRICE NUMERIC);
INSERT INTO DFVFDKitPBU VALUES (5, 3, '460/3', 1340), (5, 7.5, '460/3', 1700);
CREATE TABLE DFAuxMotorStarters (HP NUMERIC, VOLT TEXT, TYPE TEXT, PRICE NUMERIC);
INSERT INTO DFAuxMotorStarters VALUES (2, '460/3/60', 'SINGLE', 470), (2, '460/3/60', 'DUAL', 850);
CREATE TABLE DFOptions (Model TEXT, OPTION TEXT, PRICE NUMERIC);
INSERT INTO DFOptions VALUES
    ('Lumo-05', 'NOPAINT', 0), ('Lumo-05', 'MANFM12', 640), ('Lumo-05', 'MANFM34', 780),
    ('Lumo-10', 'OHC', 400), ('Lumo-10', 'PAINTWHITE', 900), ('Lumo-10', 'NOPAINT', 0), ('Lumo-10', 'MANFM', 950),
    ('Lumo-10', 'MANIRI', 1300), ('Lumo-10', 'ID', 700), ('Lumo-10', 'FP', 750), ('Lumo-10', 'FD', 550),
    ('Lumo-10', 'IH', 880), ('Lumo-10', 'IHNF', 640), ('Lumo-10', 'IFNFML', 1400), ('Lumo-10', 'DD', 600),
    ('Lumo-10', 'DH3', 1000), ('Lumo-10', 'DHSP', 500), ('Lumo-10', 'CURB', 1200), ('Lumo-10', 'HI', 900),
    ('Lumo-10', 'DW', 2000), ('Lumo-10', 'EGL', 300), ('Lumo-10', 'SFRAME', 1400), ('Lumo-10', 'VS', 1300),
    ('Lumo-10', 'VS53', 1500), ('Lumo-10', 'LEGS46', 780), ('Lumo-10', 'UD', 450), ('Lumo-10', 'TDHC', 380),
    ('Lumo-10', 'HGPR', 560),
    ('Lumo-30', 'HGPR3000', 720), ('Lumo-30', 'HGPR7000', 1180),
    ('Lumo-20', 'NOPAINT', 0), ('Lumo-20', 'IDMUA', 620), ('Lumo-20', 'IDFRAMVAV', 840), ('Lumo-20', 'HGPR', 600),
    ('Lumo-40', 'NOPAINT', 0), ('Lumo-40', 'VFD20-460', 4600), ('Lumo-40', 'VFD20-208/230', 5300),
    ('Lumo-40', 'IDMUAVAV', 760), ('Lumo-40', 'IDAMFR', 930), ('Lumo-40', 'MAN1.5STD', 1600),
    ('Lumo-40', 'MAN2STD', 1950), ('Lumo-40', 'MAN2.5STD', 2400), ('Lumo-40', 'MAN3STD', 2900),
    ('Lumo-40', 'MAN2.5FM', 3150), ('Lumo-40', 'DH1', 860), ('Lumo-40', 'LEGS60', 840),
    ('ALL', 'BR', 100), ('ALL', 'SDCR', 690), ('ALL', 'DRCR', 1240), ('ALL', 'BMS', 1580),
    ('ALL', 'BMSAMVAV', 2260), ('ALL', 'QORT', 2640), ('ALL', 'BLL', 95), ('ALL', 'AR', 10),
    ('ALL', 'CDI-AM-VAV', 520), ('ALL', 'CDI-FR-MUA', 460), ('ALL', 'CMI-AM-VAV', 530),
    ('ALL', 'CMI-FR-MUA', 470), ('ALL', 'MPCE', 290), ('ALL', 'MPJB', 240), ('ALL', 'GFI', 120),
    ('ALL', 'GFIWIRED', 190), ('ALL', 'SCOND', 330);
CREATE TABLE DFWeights (Model TEXT, BaseWeight NUMERIC, FilterWeight NUMERIC, HoodWeight NUMERIC,
                        InletDamperWeight NUMERIC, DischargeDamperWeight NUMERIC, OneWayHeadWeight NUMERIC,
                        ThreeWayHeadWeight NUMERIC, SplashPlateWeight NUMERIC, SuspensionWeight NUMERIC,
                        StandWeight NUMERIC, Legs46Weight NUMERIC, Legs24Weight NUMERIC, Legs36Weight NUMERIC,
                        Legs48Weight NUMERIC, Legs60Weight NUMERIC, Legs72Weight NUMERIC, Legs84Weight NUMERIC,
                        Legs96Weight NUMERIC);
INSERT INTO DFWeights VALUES
    ('Lumo-10', 980, 118, 98, 49, 39, 59, 88, 29, 137, 108, 69, 49, 59, 69, 78, 88, 98, 108),
    ('Lumo-20', 1680, 202, 168, 84, 67, 101, 151, 50, 235, 185, 118, 84, 101, 118, 134, 151, 168, 185);
)SQL";

// Gives each test a whole program over the small price book and drives it from outside. click(),
// type(), choose() and controlsTab() set the screens, candidate() fills a slot of ModelData,
// price() and total() run the pricing on what both hold at that moment, and item() and value()
// read the results back from the same slot. Screens and candidates therefore have to be in place
// before price(), and a change made afterwards shows only once price() is called again. GoogleTest
// builds a new fixture for every test, so nothing carries over between tests.
class DFPricingTest : public ::testing::Test {
protected:
    DFPricingTest() {
        // The base constructor runs before that of a derived fixture, so the book is already in
        // place when a derived constructor types an airflow or adds a candidate.
        t.usePriceBook(FixturePriceBook);
        // The heating values are put in directly, without going through the screens: a test that
        // needs another firing rate or inlet gas pressure has to set it again after this. Fields
        // not named here take their defaults.
        p.setHeating({.GasCFH = 2000, .InletGasWC = 14});
    }

    // Has to stay declared above p: members are initialized in the order of declaration, and p is
    // bound by calling t.p().
    TestProgram t;
    Program& p = t.p();

    // A user's actions on the direct-fired screens.
    void click(const char* form, const char* control) { t.click(form, control); }
    // The text goes in as typing, so the box decides what it keeps: "2.5" typed into
    // txtAuxiliaryRelay shows as "25" and is priced as 25 relays. Do not assume that the box holds
    // the text passed in.
    void type(const char* form, const char* box, const std::string& text) {
        p.userAction([&] {
            TextBox& b = p.form(form).textBox(box);
            b.userType(text);
            if (text.empty()) b.userDelete(); // select all, then Delete
        });
    }
    // A tab of the Controls screen: 1 remotes, 2 DRAVEX controls, 3 miscellaneous options.
    void controlsTab(int tab) {
        // The tests select a tab before they click its boxes, as with controlsTab(3) before
        // chkGFIWired.
        p.userAction([&] { p.form("frmControls").tabStrip("tsControls").userSelectTab(tab); });
    }
    // Types into the combo instead of picking from its list, so entries outside the list can be
    // tried too: "05" finds the 5 HP row, while "7.5 hp" ends as ConsultFactory.
    void choose(const char* form, const char* combo, const std::string& text) {
        p.userAction([&] { p.form(form).combo(combo).userType(text); });
    }

    // A candidate as the selection leaves it: its external static pressure, model and motor.
    void candidate(int slot, const char* model, double esp = 0.25, const Variant& hp = Variant()) {
        // Only four items of the slot are written. When a test puts another model into a used
        // slot, the prices of the earlier one stay there until price() runs. The slot number is
        // the index as it stands, and the tests count from 1.
        auto& s = p.ModelData[static_cast<std::size_t>(slot)];
        s[EspOrBaseHPItem] = esp;
        s[ModelItem] = model;
        s[StatusItem] = "GOOD";
        // Left empty by default, so the motor comes from the selection chart: Lumo-10 at 6,000 CFM
        // and 0.25 in. W.C. reads 5 under TSP25, and the unit's drive at 460 V is then the 5 HP
        // one at 1400.
        s[MotorHPItem] = hp;
    }
    // Can be called repeatedly in one test. An option no longer chosen goes back to 0, as the
    // single starter does from 470 once the dual one is checked.
    void price() {
        p.userAction([&] { df::PriceDFUnits(p); });
    }
    // A step of its own, since price() calls just PriceDFUnits; a test that checks totals asks for
    // them here.
    void total() {
        p.userAction([&] { df::TotalDFPrices(p); });
    }
    // Returns a reference into ModelData, not a copy, so one held across a later price() shows the
    // new content. It keeps the Variant, which lets a test compare the cell itself with
    // Variant(0).
    const Variant& item(int slot, int i) const {
        return p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
    }
    // Reads the cell as a number, the form in which the tests compare prices, weights and the
    // ConsultFactory marker.
    double value(int slot, int i) const { return item(slot, i).toDouble(); }
};

} // namespace tolvern::test
