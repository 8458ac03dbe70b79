// What the tests of the Vesk pricing share: a whole program whose product database is a small price book
// of the test's own, the Vesk screens set by control name as a user sets them, and candidates put into
// ModelData as the selection leaves them.
#pragma once

#include "lines/vesk/modVeskPricing.h"
#include "lines/vesk/modVeskPricingItems.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tolvern::test {

// A price book with the rows the tests ask for, and no more: a key left out is a missed look-up. Most
// prices tell their field: the motor columns 1001 to 1006 in the order of the table, kits 201 to 402,
// wiring 501 to 503; a burner is its step + 1 (-NP1) or + 2 (-NP2); a gas-train size's fields are 100 x the
// field's place + the size's place; the damper band's price is its key / 10 + 1; a coil cabinet 1000.5 +
// its option.
inline const char* const VeskFixturePriceBook = R"SQL(
CREATE TABLE SVeskCFMChart (Model TEXT, CFM NUMERIC, SP NUMERIC, HP0 NUMERIC, BHP0 NUMERIC, HP25 NUMERIC, BHP25 NUMERIC,
    HP5 NUMERIC, BHP5 NUMERIC, HP75 NUMERIC, BHP75 NUMERIC, HP1 NUMERIC, BHP1 NUMERIC, HP125 NUMERIC,
    BHP125 NUMERIC, HP15 NUMERIC, BHP15 NUMERIC, HP175 NUMERIC, BHP175 NUMERIC, HP2 NUMERIC, BHP2 NUMERIC);
CREATE TEMP TABLE ChartSteps (Model TEXT, CFM NUMERIC);
INSERT INTO ChartSteps VALUES ('Vesk-24', 5000), ('Vesk-24', 6000), ('Vesk-24', 7000), ('Vesk-24', 8000),
    ('Vesk-24', 9000), ('Vesk-24', 10000), ('Vesk-40', 15000), ('Vesk-40', 17500), ('Vesk-40', 20000),
    ('Vesk-40', 22500), ('Vesk-40', 25000), ('Vesk-40', 30000);
-- The brake horsepower tells the step (thousands of CFM) and the bracket (hundredths); the motor, the bracket.
INSERT INTO SVeskCFMChart SELECT Model, CFM, .5, 5, CFM / 1000.0, 7.5, CFM / 1000.0 + .01, 10, CFM / 1000.0 + .02,
    15, CFM / 1000.0 + .03, 20, CFM / 1000.0 + .04, 25, CFM / 1000.0 + .05, 30, CFM / 1000.0 + .06, 40,
    CFM / 1000.0 + .07, 50, CFM / 1000.0 + .08 FROM ChartSteps;

CREATE TABLE SVeskBaseUnit (Model TEXT, TYPE TEXT, CONFIG TEXT, PRICE NUMERIC);
INSERT INTO SVeskBaseUnit VALUES ('Vesk-24', 'MUA', 'H', 2500.5), ('Vesk-40', 'MUA', 'H', 2501.5),
    ('Vesk-36', 'MUA', 'H', 10000), ('Vesk-36', 'MUA', 'V', 10400), ('Vesk-36', 'FR', 'H', 11000),
    ('Vesk-36', 'AM', 'H', 12000), ('Vesk-36', 'VAV', 'H', 13000), ('Vesk-36', 'VAV', 'V', 13400),
    ('Vesk-36', 'Burner Only', 'H', 4500), ('Vesk-36', 'Fan Only', 'H', 6200),
    ('Vesk-36', 'External Fan Motor with Belt Guard', 'H', 800), ('Vesk-54', 'MUA', 'H', 20000),
    ('Vesk-54', 'MUA', 'V', 20400), ('Vesk-54', 'VAV', 'V', 23400), ('Vesk-54', 'Fan Only', 'H', 9000),
    ('Vesk-54', 'Burner Only', 'H', 8000), ('Vesk-54', 'FR', 'H', 21000), ('Vesk-54', 'VAV', 'H', 23000);

CREATE TABLE SVeskMotors (HP TEXT, "2083ODP-HI" NUMERIC, "2083TEFC-HI" NUMERIC, "2303ODP-HI" NUMERIC,
    "2303TEFC-HI" NUMERIC, "4603ODP-HI" NUMERIC, "4603TEFC-HI" NUMERIC, CAP460 NUMERIC, CAP230 NUMERIC,
    SOFT460 NUMERIC, SOFT230 NUMERIC, VFD460 NUMERIC, VFD230 NUMERIC, WIRING460 NUMERIC, WIRING230 NUMERIC,
    WIRING208 NUMERIC);
INSERT INTO SVeskMotors VALUES ('7.5', 1001, 1002, 1003, 1004, 1005, 1006, 201, 202, 301, 302, 401, 402, 501, 502, 503),
    ('.75', 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75),
    ('10', 1001, 1002, 1003, 1004, NULL, 1006, NULL, 202, 301, 302, 401, 402, 501, 502, 503);

CREATE TABLE SVeskBurner (CFH TEXT, Price1 NUMERIC, Price2 NUMERIC);
WITH RECURSIVE Steps(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Steps WHERE n < 38)
INSERT INTO SVeskBurner SELECT CAST(375 * n AS TEXT), 375 * n + 1, 375 * n + 2 FROM Steps;
DELETE FROM SVeskBurner WHERE CFH = '5625';

CREATE TABLE SVeskGasManPrice (GTSIZE TEXT, CM248PRICE1 NUMERIC, CM248PRICE2 NUMERIC, MNCODEPRICE1 NUMERIC,
    MNCODEPRICE2 NUMERIC, CANADAPRICE NUMERIC, ANSI NUMERIC, FM NUMERIC, IRI NUMERIC);
INSERT INTO SVeskGasManPrice VALUES ('1', 101, 201, 301, 401, 501, 601, 701, 801),
    ('1.25', 102, 202, 302, 402, 502, 602, 702, 802), ('1.5', 103, 203, 303, 403, 503, 603, 703, 803),
    ('2', 104, 204, 304, 404, 504, 604, 704, 804), ('2.5', 105, 205, 305, 405, 505, 605, 705, 805),
    ('3', 106, 206, 306, 406, 506, 606, 706, 806), ('3V4', 107, 207, 307, 407, 507, 607, 707, 807),
    ('4', 108, 208, 308, 408, 508, 608, 708, 808);

CREATE TABLE SVeskAirflow (Model TEXT, FILTERH NUMERIC, FILTERU NUMERIC, FILTERPOLY NUMERIC, FILTERPLEAT NUMERIC,
    FILTERALUM NUMERIC, MIXBOXH NUMERIC, MIXBOXU NUMERIC, FILTERSIDEADD NUMERIC, HOODUNP NUMERIC, HOODP NUMERIC,
    HOODML NUMERIC, HOODF NUMERIC, HOODOAL NUMERIC, HOODPL NUMERIC, SLEEVEDA NUMERIC, SLEEVERA NUMERIC,
    SLEEVEOA NUMERIC, DISCHPLATE NUMERIC, HEAD1HOR NUMERIC, HEAD3HOR NUMERIC, HEAD4HOR NUMERIC, HEAD12POS NUMERIC,
    HEAD32POS NUMERIC, HEAD42POS NUMERIC, HEAD1MOD NUMERIC, HEAD3MOD NUMERIC, HEAD4MOD NUMERIC, HEAD1HV NUMERIC,
    HEAD3HV NUMERIC, HEAD4HV NUMERIC, INLETDAMP NUMERIC, INLETDAMPLLFR NUMERIC, INLETDAMPLLAMVAV NUMERIC,
    INLETDAMPLLMUA NUMERIC);
-- The evaporative module's row (Vesk-44) is the model's + 10000.
INSERT INTO SVeskAirflow VALUES ('Vesk-36', 1000, 1100, 110, 120, 130, 2000, 2100, 140, 3000, 3100, 150, 3200,
    3300, 3400, 401, 402, 403, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 600, 610, 620, 125),
    ('Vesk-44', 11000, 11100, 10110, 10120, 10130, 12000, 12100, 10140, 13000, 13100, 10150, 13200, 13300, 13400,
    10401, 10402, 10403, 10500, 10501, 10502, 10503, 10504, 10505, 10506, 10507, 10508, 10509, 10510, 10511, 10512,
    10600, 10610, 10620, 10125);

-- No band of its own from 30000 to 35000 CFM.
CREATE TABLE SVeskInletDamperByCFM (MAXCFM NUMERIC, DAMPERPRICE NUMERIC);
INSERT INTO SVeskInletDamperByCFM VALUES (15000, 1501), (20000, 2001), (25000, 2501), (30000, 3001), (40000, 4001),
    (50000, 5001), (60000, 6001), (70000, 7001), (80000, 8001), (90000, 9001), (120000, 12001);

CREATE TABLE SVeskControls (Option TEXT, PRICE NUMERIC);
INSERT INTO SVeskControls VALUES ('GPR5', 51), ('GPR10', 101), ('GPR25', 251), ('MPM', 385), ('M120BO', 210),
    ('M120BR', 265), ('MPPT', 145), ('MADI', 190), ('MBAH', 165), ('MCCL', 240), ('COD', 1150), ('MCO2', 980),
    ('MHK', 310), ('MDCR', 120), ('MGF', 260), ('MFS', 330), ('M7800', 890), ('MCS', 420), ('MFRR', 175),
    ('MSC', 290), ('MS', 350), ('MCR', 150), ('MLT', 135), ('MBSM', 60), ('MESM', 140), ('MSDFI', 720),
    ('MSDSL', 540), ('NPC', 860), ('NMDC', 410), ('NOAS', 230), ('DDC1a', 4200), ('DDC1b', 5100), ('DDC2', 4800),
    ('DDC3', 5350), ('DDC4', 5900), ('DDC5', 1150), ('DDC6a', 2400), ('DDC7', 1650), ('DDC8a', 1900),
    ('DDC9a', 780), ('DDC9b', 860), ('DDC10', 690), ('DDC11', 1450), ('DDC14', 240), ('DDC15', 180),
    ('DDC16', 320), ('NDDC1a', 2900), ('NDDC1b', 2500), ('NBR', 450), ('NSDC', 1250), ('NSRC', 1380),
    ('NDRC', 1790), ('CC1', 1600), ('CC2', 2350), ('CC3', 3100), ('CCVP', 140), ('CCML', 210), ('CCRS', 260),
    ('HVDVesk-24', 924), ('HVDVesk-36', 936);

CREATE TABLE SVeskHousing (Model TEXT, CURB NUMERIC, CURBCOIL NUMERIC, CURBPLENUM NUMERIC, CURBMIXBOX NUMERIC,
    CURBFILTER NUMERIC, CURBEVAP NUMERIC, CURBMOTOR NUMERIC, SERVPLATU NUMERIC, SERVPLATH NUMERIC,
    SERVPLATFILTER NUMERIC, SERVPLATMIXBOX NUMERIC, SHEAVES NUMERIC, ALUMCONE NUMERIC, CLWHEEL NUMERIC,
    CONEGUARD NUMERIC, BCOOLER NUMERIC, BELTGUARD NUMERIC, PAINTMFA NUMERIC, PAINTMFAINT NUMERIC,
    PAINTOAFILTER NUMERIC, PAINTOAFILTERINT NUMERIC, PAINTMIXBOX NUMERIC, PAINTMIXBOXINT NUMERIC, PAINTHEAD NUMERIC,
    PAINTHEADINT NUMERIC, PAINTPLENUM NUMERIC, PAINTPLENUMINT NUMERIC, PAINTHOOD NUMERIC, PAINTHOODINT NUMERIC,
    Stand NUMERIC, Base NUMERIC, Leg36 NUMERIC, Leg48 NUMERIC, Leg60 NUMERIC, Leg72 NUMERIC, Leg84 NUMERIC,
    Leg96 NUMERIC);
INSERT INTO SVeskHousing VALUES
    ('Vesk-36', 2400, 900, 820, 1050, 960, 1120, 480, 3300, 2900, 1400, 1550, 380, 520, 1450, 210, 340, 290,
     2101, 3901, 641, 1151, 721, 1301, 261, 471, 411, 761, 331, 591, 2750, 2150, 101, 125, 150, 175, 200, 225),
    ('Vesk-54', 4400, 1900, 1820, 2050, 1960, 2120, 1480, 5300, 4900, 2400, 2550, 580, 720, 2450, 410, 540, 490,
     3101, 4901, 841, 1351, 921, 1501, 461, 671, 611, 961, 531, 791, 3750, 3150, 100, 125, 150, 175, 200, 225);

CREATE TABLE SVeskHousing2 (Model TEXT, CAB1 NUMERIC, CAB2 NUMERIC, FANSECTION NUMERIC, BURNERSECTION NUMERIC,
    Filter NUMERIC, MixBox NUMERIC, EXHWHOOD NUMERIC, EXHNOHOOD NUMERIC, BLADDER NUMERIC, BLEXTRA NUMERIC,
    CLADDER NUMERIC, CLEXTRA NUMERIC, VIBISOSTD NUMERIC, VIBISOMB NUMERIC, VIBISOCURB NUMERIC, VIBISOCMB NUMERIC,
    VIBISOSUSPEND NUMERIC, VIBISOSUSPENDMB NUMERIC, VIBISOSUSPENDSP NUMERIC, VIBISOSUSPENDMBSP NUMERIC);
INSERT INTO SVeskHousing2 VALUES
    ('Vesk-36', 1901, 2301, 1101, 951, 621, 741, 3601, 2901, 600, 51, 1400, 101, 881, 1241, 1051, 1421, 1311,
     1691, 1581, 1961),
    ('Vesk-44', 11901, 12301, 11101, 10951, 10621, 10741, 13601, 12901, 10600, 10051, 11400, 10101, 10881, 11241,
     11051, 11421, 11311, 11691, 11581, 11961),
    ('Vesk-54', 2901, 3301, 2101, 1951, 1621, 1741, 4601, 3901, 700, 61, 1500, 111, 1881, 2241, 2051, 2421, 2311,
     2691, 2581, 2961);

CREATE TABLE SVeskCoils (OPTION NUMERIC, PRICE NUMERIC);
WITH RECURSIVE Options(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM Options WHERE n < 21)
INSERT INTO SVeskCoils SELECT n, 1000.5 + n FROM Options WHERE n <> 13;

-- The section's price tells its key: 100 x the letter's place + 10000 at 750 fpm + 1000 x the model's place.
CREATE TABLE SVeskEVAP (EVAP TEXT, OPTION TEXT, PRICE NUMERIC, ECMSize TEXT);
INSERT INTO SVeskEVAP VALUES ('550', 'Vesk-36A', 6000, 'Vesk-44'), ('550', 'Vesk-36B', 5999.5, 'Vesk-44'),
    ('550', 'Vesk-36F', 2600, 'Vesk-44'), ('750', 'Vesk-36A', 12100, 'Vesk-44'), ('750', 'Vesk-36E', 12500, 'Vesk-44'),
    ('550', 'Vesk-24A', 1100, 'Vesk-36'), ('750', 'Vesk-24A', 11100, 'Vesk-36'), ('750', 'Vesk-24B', 11200, 'Vesk-36'),
    ('550', 'Vesk-66A', 8100, 'Vesk-73'), ('750', 'Vesk-66C', 18300, 'Vesk-73'), ('750', 'Vesk-80A', 20100, 'Vesk-80/Vesk-89');
-- The weight step that ends the pricing run finds no weights: every part weighs 0.
CREATE TABLE SVeskWeights (OPTION TEXT, "WVesk-24" NUMERIC, "WVesk-36" NUMERIC, "WVesk-40" NUMERIC,
    "WVesk-44" NUMERIC, "WVesk-49" NUMERIC, "WVesk-54" NUMERIC, "WVesk-60" NUMERIC, "WVesk-66" NUMERIC,
    "WVesk-73" NUMERIC, "WVesk-80" NUMERIC, "WVesk-89" NUMERIC);
CREATE TABLE SVeskMotorWeights (HP TEXT, W2083ODPSTD NUMERIC, W2083ODPPREM NUMERIC, W2083TEFCSTD NUMERIC,
    W2083TEFCPREM NUMERIC, W2303ODPSTD NUMERIC, W2303ODPPREM NUMERIC, W2303TEFCSTD NUMERIC,
    W2303TEFCPREM NUMERIC, W4603ODPSTD NUMERIC, W4603ODPPREM NUMERIC, W4603TEFCSTD NUMERIC,
    W4603TEFCPREM NUMERIC, W5753ODPSTD NUMERIC);
)SQL";

// The Vesk screens with tabs: the strip and the page of each tab.
struct VeskTabs {
    // Matched against the form name that OpenVeskTab is given. No two rows of VeskScreenTabs share
    // a form, so at most one row acts on a call.
    const char* form;
    // The strip is looked up by this name on the same form as the control, not on a form of its
    // own.
    const char* strip;
    // The frames must stand in the order of the strip's tabs, because a frame's position here is
    // its tab number less one: fraDDC at index 0 is tab 1, fraMA at index 3 is tab 4. A frame put
    // in the wrong place would open another page without any error from this table.
    std::vector<const char*> pages;
};
// A screen without a row here, such as frmVeskConfiguration or frmVeskEngineering, is treated as
// having no tabs, and OpenVeskTab leaves it as it is. A Vesk screen that gains a tab strip, or a
// strip that gains a page, needs its entry here before click() and type() can bring the right page
// up.
inline const VeskTabs VeskScreenTabs[] = {
    {"frmVeskControls", "tsControls", {"fraDDC", "fraNONDDC", "fraSOO", "fraMA"}},
    {"frmVeskAirflow", "tsAirflow", {"fraMainAir", "fraMainAir2"}},
    {"frmVeskHousing", "tsHousing", {"fraMainHousing", "fraMainHousing2"}},
};

// The user opens the tab of the screen that holds the control.
inline void OpenVeskTab(Program& p, const char* form, const char* control) {
    // The form is fetched whether or not it has tabs, since the walk below starts from one of its
    // controls and the strip belongs to it too.
    Form& f = p.form(form);
    // The loop does not stop at the matching row. That costs nothing, as the form names in the
    // table differ and the remaining rows are skipped.
    for (const VeskTabs& tabs : VeskScreenTabs) {
        // The string_view makes this a comparison of characters. Both sides are const char*, and
        // comparing them directly would compare addresses, which may differ for equal names.
        if (std::string_view(form) != tabs.form) continue;
        // The walk starts at the control itself and goes outwards through its containers, so a
        // control nested several frames deep still finds its page, and naming the page frame
        // itself works as well. It ends when there is no further container. A control that lies
        // outside the listed pages therefore selects no tab. For a control inside fraMainHousing2,
        // the match comes at i = 1 and tab 2 of tsHousing is selected.
        for (const Control* c = &f.control(control); c; c = c->container())
            for (std::size_t i = 0; i < tabs.pages.size(); ++i)
                if (c->name() == tabs.pages[i])
                    p.userAction([&] { f.tabStrip(tabs.strip).userSelectTab(static_cast<int>(i) + 1); });
    }
}

// A test sets the screens with click(), type(), airflow() or output(), fills one or more slots
// with candidate(), calls price(), and reads the result with item() or value(). GoogleTest builds
// a new fixture object for each test, so the program, the price book and changes such as CanMult
// start afresh. Within one test the screens and ModelData keep their state from one price() to the
// next, and a later step builds on the earlier ones.
class VeskPricingTest : public ::testing::Test {
protected:
    // The book is in place before the constructor body of a derived fixture runs.
    // VeskHousingPricing relies on this order: it already clicks, types an airflow and sets a
    // candidate in its own constructor.
    VeskPricingTest() { t.usePriceBook(VeskFixturePriceBook); }

    // Must stay declared before p. Members are initialised in the order of declaration, and p is
    // taken from t.
    TestProgram t;
    // A reference, so that what a test writes to p.CanMult or p.ModelData reaches the same program
    // that t.click() drives.
    Program& p = t.p();

    // A user's actions on the Vesk screens, each on the tab that holds its control: a click, a text put
    // into a box in place of what it held.
    void open(const char* form, const char* control) { OpenVeskTab(p, form, control); }
    // A click on a check box flips it, so clicking the same box twice in a test takes the option
    // off again. The isolation test reads chkPlatBasic before it clicks for this reason.
    void click(const char* form, const char* control) {
        // Comes first so that the control's page is the selected one when the click arrives, as it
        // would be for a user.
        open(form, control);
        t.click(form, control);
    }
    // The text goes in as given, so a test can enter "22,500" or "8.5" and leave the reading of it
    // to the program.
    void type(const char* form, const char* box, const std::string& text) {
        open(form, box);
        // The old text is replaced, not added to: typing "6" and later "7" into the same ladder
        // box prices 7 feet, not 67.
        PutIntoBox(p, p.form(form).textBox(box), text, true);
    }
    // The entered airflow, and the heating output that the engineering screen shows for the burner.
    void airflow(const std::string& cfm) { type("frmVeskEngineering", "txtCFM", cfm); }
    // The output is a label, which a user cannot type into, so its caption is set directly. No tab
    // needs opening, as frmVeskEngineering has no row in VeskScreenTabs.
    void output(const std::string& btuh) {
        p.userAction([&] { p.form("frmVeskEngineering").label("lblBTUH").setCaption(btuh); });
    }

    // A candidate as the selection leaves it: its model, status, motor and gas-train sizes.
    void candidate(int slot, const char* model, const Variant& hp = 7.5, const char* np1Size = "1.5",
                   const char* np2Size = "2") {
        // Taken by reference, so the writes land in ModelData. Only the five items below are set:
        // prices from an earlier run stay in a slot that is filled again. A test that expects an
        // item to be empty should take an unused slot or clear the item first, as the housing
        // tests do with slots 2 and 3 and with VeskECMSizeItem.
        auto& s = p.ModelData[static_cast<std::size_t>(slot)];
        // The model carries its burner suffix, while the price book's rows do not: "Vesk-36-NP1"
        // is priced from the row 'Vesk-36', which gives a curb of 2400.
        s[ModelItem] = model;
        s[StatusItem] = "GOOD";
        // The default 7.5 has a motor row with every column filled. The row for 10 holds NULL for
        // 4603ODP-HI and CAP460, so a test can pass 10 to reach a missing price. The Variant lets
        // a test pass a number, a text or nothing at all.
        s[MotorHPItem] = hp;
        // Sizes are text because the book's GTSIZE is text and has an entry, '3V4', that is no
        // number.
        s[vesk::GasTrainSizeNP1Item] = np1Size;
        // Both sizes are set whatever the model's suffix. The defaults differ so that a price
        // shows which one was used: CM248PRICE1 is 103 for "1.5" and 104 for "2".
        s[vesk::GasTrainSizeNP2Item] = np2Size;
    }
    // One call prices the candidates of several slots together, and a test may call it again after
    // changing a screen or a slot.
    void price() {
        p.userAction([&] { vesk::PriceVeskUnits(p); });
    }
    // Returns the Variant itself, which tells an empty item from a price of 0. The tests need that
    // difference: a section platform that comes with the coil cabinet is Variant(0), while an
    // option not chosen in a fresh slot is empty.
    const Variant& item(int slot, int i) const {
        // Callers pass int because they loop over lists of item constants. A negative index would
        // turn into a very large one in the casts.
        return p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
    }
    // For items expected to hold a number, including the -9 of a consult-factory price; use item()
    // where empty matters. Exact comparison with EXPECT_EQ works for the book's fractions, since
    // halves such as 5999.5 have an exact double.
    double value(int slot, int i) const { return item(slot, i).toDouble(); }
};

} // namespace tolvern::test
