// The direct-fired pricing run: the price rule, the chart step and motor of a candidate, the base unit
// by arrangement, configuration and voltage, the motor, drive and finish, and what a missing row or a
// horsepower that is no number gives.
#include "modDFPriceFixture.h"

namespace tolvern {
namespace {

using namespace df;

class DFPricing : public test::DFPricingTest {};

// The office's divisor, rounded half to even: 10000 / 1.25, 1001 / 2 = 500.5 and 1003 / 2 = 501.5.
TEST_F(DFPricing, BookPricesAreDividedByTheOfficesDivisorAndRoundedHalfToEven) {
    struct Case {
        double canMult, esp;
        const char* arrangement;
        double expected;
    };
    for (const Case& c :
         {Case{1.25, 0.25, "optUnitHHL", 8000}, Case{2, 0, "optUnitHHL", 500}, Case{2, 0, "optUnitVT", 502}}) {
        p.CanMult = c.canMult;
        click("frmConfiguration", c.arrangement);
        type("frmDFEngineering", "txtCFM", "6,000");
        candidate(1, "Lumo-10", c.esp);
        price();
        EXPECT_EQ(value(1, BasePriceItem), c.expected) << c.canMult << " " << c.arrangement;
    }
    // No charge stays no charge whatever the divisor.
    EXPECT_EQ(item(1, FinishItem), Variant(0.0));
}

// The airflow takes the model's next chart step (commas removed), the pressure the chart column.
TEST_F(DFPricing, ChartStepAndColumnGiveTheMotorAndTheBasePrice) {
    struct Case {
        const char* model;
        const char* airflow;
        double esp;
        double hp, base;
    };
    const Case cases[] = {
        {"Lumo-20", "12,000", 0.25, 7.5, 16000},
        {"Lumo-20", "12,001", 0.25, 10, 17000},
        {"Lumo-05", "2000", 0.25, 1.5, 7000},
        {"Lumo-05", "2000.5", 0.25, 2, 7600},
        {"Lumo-05", "", 0.75, 1, -9},
        {"Lumo-10", "6000", 0, 3, 1001},
        {"Lumo-10", "6000", 0.25, 5, 10000},
        {"Lumo-10", "6000", 0.26, 7.5, -9},
        {"Lumo-10", "6000", 0.75, 10, -9},
        {"Lumo-10", "6000", 0.8, 15, -9},
    };
    for (const Case& c : cases) {
        type("frmDFEngineering", "txtCFM", c.airflow);
        candidate(1, c.model, c.esp);
        price();
        EXPECT_EQ(item(1, MotorHPItem), Variant(c.hp)) << c.model << " " << c.airflow << " " << c.esp;
        EXPECT_EQ(value(1, BasePriceItem), c.base) << c.model << " " << c.airflow << " " << c.esp;
    }
    // Below 0 no column is read: the selection's motor stays.
    candidate(1, "Lumo-10", -0.1, 5);
    price();
    EXPECT_EQ(item(1, MotorHPItem), Variant(5));
    EXPECT_EQ(value(1, BasePriceItem), 10000);
}

// The base unit's key: configuration, and for a VAV unit of the smaller models its supply.
TEST_F(DFPricing, BaseUnitIsListedByConfigurationAndVAVSupply) {
    struct Case {
        const char* model;
        const char* configuration;
        const char* voltage;
        const char* arrangement;
        double base;
    };
    const Case cases[] = {
        {"Lumo-10", "optMUA", "optVol4603", "OptUnitHTL", 10000},
        {"Lumo-10", "optVAV", "optVol4603", "optUnitHHL", 12000},
        {"Lumo-10", "optVAV", "optVol2303", "optUnitHHL", 12400},
        {"Lumo-10", "optVAV", "optVol2083", "optUnitVTR", 13000},
        {"Lumo-10", "optVAV", "optVol5753", "optUnitHHL", 11800},
        {"Lumo-10", "optSprayBooth", "optVol4603", "OptUnitHBL", 10900},
        {"Lumo-10", "optAM", "optVol4603", "optUnitHHL", -9},
        {"Lumo-40", "optVAV", "optVol4603", "optUnitVTL", 43000},
        {"Lumo-40", "optMUA", "optVol2303", "optUnitHHL", 38000},
    };
    type("frmDFEngineering", "txtCFM", "5,500");
    for (const Case& c : cases) {
        click("frmDFEngineering", c.configuration);
        click("frmDFEngineering", c.voltage);
        click("frmConfiguration", c.arrangement);
        type("frmDFEngineering", "txtCFM", c.model == std::string("Lumo-40") ? "37,000" : "5,500");
        candidate(1, c.model);
        price();
        EXPECT_EQ(value(1, BasePriceItem), c.base) << c.model << " " << c.configuration << " " << c.voltage;
    }
}

// A row the book lacks never borrows another row: a price is consult factory, a weight nothing, and a
// chart without the step leaves no motor, so every price that hangs on the motor is consult factory.
TEST_F(DFPricing, MissedLookupsAreConsultFactoryNeverAnotherRow) {
    type("frmDFEngineering", "txtCFM", "7000");
    click("frmDFEngineering", "optMtrTEFCHigh");
    click("frmAirflow", "chkVFDUnit");
    candidate(1, "Lumo-10", 0.25, 5);
    candidate(2, "Lumo-30");
    price();
    EXPECT_TRUE(item(1, MotorHPItem).isEmpty());
    for (int i : {BasePriceItem, MotorAddItem, UnitVFDItem})
        EXPECT_EQ(value(1, i), ConsultFactory) << i;
    EXPECT_EQ(value(2, FinishItem), ConsultFactory);
    EXPECT_EQ(value(2, BaseWeightItem), 0);
    EXPECT_TRUE(t.takeMessages().empty());
}

// A motor that does not read as a number never reaches a look-up: its prices are consult factory.
TEST_F(DFPricing, MotorThatIsNoNumberPricesAsConsultFactory) {
    type("frmDFEngineering", "txtCFM", "6000");
    click("frmDFEngineering", "optMtrTEFCHigh");
    candidate(1, "Lumo-10", -1, "five");
    candidate(2, "Lumo-10", -1, " 05 ");
    price();
    EXPECT_EQ(value(1, BasePriceItem), ConsultFactory);
    EXPECT_EQ(value(1, MotorAddItem), ConsultFactory);
    EXPECT_EQ(value(2, BasePriceItem), 10000);
    EXPECT_EQ(value(2, MotorAddItem), 250);
}

// Slots that are not candidates are cleared from item 8 on and priced no further; slots past 10 and
// slot 0 are never touched.
TEST_F(DFPricing, OnlyGoodSlotsArePricedAndTheRestCleared) {
    type("frmDFEngineering", "txtCFM", "6000");
    candidate(1, "Lumo-10");
    candidate(4, "Lumo-10");
    p.ModelData[4][StatusItem] = "BAD";
    p.ModelData[4][BasePriceItem] = 123;
    p.ModelData[0][BasePriceItem] = 5;
    p.ModelData[11][BasePriceItem] = 6;
    price();
    EXPECT_EQ(value(1, BasePriceItem), 10000);
    EXPECT_EQ(item(4, StatusItem), Variant("BAD"));
    EXPECT_EQ(item(4, ModelItem), Variant("Lumo-10"));
    for (int i = 8; i < ModelItems; ++i)
        ASSERT_EQ(item(4, i), Variant(0)) << i;
    EXPECT_EQ(item(0, BasePriceItem), Variant(5));
    EXPECT_EQ(item(11, BasePriceItem), Variant(6));
}

// The motor add follows the supply and the motor type; the largest models add their motor outright and
// include the drive of a VAV unit.
TEST_F(DFPricing, MotorAddDriveAndFinishFollowTheScreens) {
    struct Case {
        const char* model;
        std::vector<const char*> clicks; // on the Engineering screen
        double motor, drive;
    };
    const Case cases[] = {
        {"Lumo-10", {"optVol4603", "optMtrODPHigh"}, 0, 0},
        {"Lumo-10", {"optVol4603", "optMtrTEFCHigh"}, 250, 0},
        {"Lumo-10", {"optVol5753", "optMtrODPHigh"}, 300, 0},
        {"Lumo-10", {"optVol5753", "optMtrTEFCHigh"}, 420, 0},
        {"Lumo-10", {"optVol2301", "optMtrTEFCStd"}, ConsultFactory, 0},
        {"Lumo-10", {"optVol2301", "optMtrODPStd"}, 480, 0},
        {"Lumo-40", {"optVol4603", "optMtrODPHigh", "optVAV"}, 1800, 4600},
        {"Lumo-40", {"optVol2303", "optMtrTEFCHigh", "optVAV"}, 2600, 5300},
        {"Lumo-40", {"optVol5753", "optMtrODPHigh", "optVAV"}, ConsultFactory, ConsultFactory},
        {"Lumo-40", {"optVol4603", "optMtrODPHigh", "optMUA"}, 1800, 0},
    };
    for (const Case& c : cases) {
        for (const char* control : c.clicks)
            click("frmDFEngineering", control);
        type("frmDFEngineering", "txtCFM", c.model == std::string("Lumo-40") ? "37,000" : "6,000");
        candidate(1, c.model);
        price();
        EXPECT_EQ(value(1, MotorAddItem), c.motor) << c.model << " " << c.clicks[0] << " " << c.clicks[1];
        EXPECT_EQ(value(1, VAVDriveItem), c.drive) << c.model << " " << c.clicks[0] << " " << c.clicks[1];
        click("frmDFEngineering", "optMUA");
    }

    type("frmDFEngineering", "txtCFM", "6,000");
    candidate(1, "Lumo-10");
    price();
    EXPECT_EQ(item(1, FinishItem), Variant(0.0));
    EXPECT_EQ(item(1, OppositeHandItem), Variant(0));
    click("frmDFEngineering", "optWhitePaint");
    click("frmConfiguration", "chkOppHand");
    price();
    EXPECT_EQ(value(1, FinishItem), 900);
    EXPECT_EQ(value(1, OppositeHandItem), 400);
}

} // namespace
} // namespace tolvern
