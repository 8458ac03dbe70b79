// The larger-motor lists as a user meets them: choosing a column on the indirect-fired or air-turnover
// Choice of Units screen fills the list from the candidate's standard motor.
#include "support/TestProgram.h"

#include "platform/Database.h"
#include "platform/Form.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace tolvern {
namespace {

using Entries = std::vector<std::string>;
constexpr int MotorHPItem = 7;

struct LargerMotor : ::testing::Test {
    test::TestProgram t;
    Program& p = t.p();

    // A candidate in column 1 with its model and standard motor, then the user checks that column.
    void chooseCandidate(int screenNo, const std::string& model, double baseHP, double motorHP) {
        Form& main = p.form("frmMain");
        p.ScreenNo = screenNo;
        p.GoodModelCount = 1;
        p.ModelData[1][0] = baseHP;
        p.ModelData[1][1] = model;
        p.ModelData[1][MotorHPItem] = motorHP;
        main.option("optSelect", 1).setVisible(true);
        p.userAction([&] { main.option("optSelect", 1).userClick(); });
    }
    Entries list() { return p.form("frmMain").combo("cboLargerHP").list(); }
    std::string text() { return p.form("frmMain").combo("cboLargerHP").text(); }

    void execProductSql(const std::string& sql) {
        auto db = Database::Open(p.dataFolder() / "Tolvern.db", false);
        ASSERT_EQ(sqlite3_exec(db->handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // The air-turnover screen's filter choice, on a stand-in of that screen.
    void useATScreen(bool noFilter) {
        p.forms.registerForm("frmAT", [] {
            auto f = std::make_unique<Form>("frmAT");
            f->add<OptionButton>("optFilterNo");
            f->add<OptionButton>("optFilterPleat2");
            // The supply decides which larger motors the list offers; none is set here.
            for (const char* v : {"optVol2083", "optVol2303", "optVol4603", "optVol2081", "optVol2301", "optVol5753"})
                f->add<OptionButton>(v);
            return f;
        });
        p.form("frmAT").option(noFilter ? "optFilterNo" : "optFilterPleat2").setValue(true);
    }
};

// The shipped table gives each model its maximum: Oskel-35 3, Oskel-65 7.5, Oskel-75 10, Oskel-100 15,
// Oskel-200 25, Oskel-225 30, Oskel-450 75.
TEST_F(LargerMotor, IndirectFiredListRunsFromTheStandardMotorToTheModelsMaximum) {
    struct Case {
        const char* model;
        double base;
        Entries entries;
    };
    const Case cases[] = {
        {"Oskel-35", 1, {"1", "1.5", "2", "3"}},
        {"Oskel-75", 1, {"1", "1.5", "2", "3", "5", "7.5", "10"}},
        {"Oskel-100", 1, {"1", "3", "5", "7.5", "10", "15"}},
        {"Oskel-100", 1.5, {"1.5", "2", "3", "5", "7.5", "10", "15"}},
        {"Oskel-450", 2, {"2", "3", "5", "7.5", "10", "15", "20", "25", "30", "40", "50", "60", "75"}},
        {"Oskel-225", 20, {"20", "25", "30"}},
        {"Oskel-65", 7.5, {"7.5"}},
        {"Oskel-450", 100, {"100"}},
        {"Oskel-65", 10, {"10"}},
        {"Oskel-200", 15, {"15", "20", "25"}},
        // A standard motor off the ladder offers nothing larger.
        {"Oskel-450", 4, {}},
        // A model the table does not know offers nothing larger.
        {"Oskel-999", 3, {}},
    };
    for (const Case& c : cases) {
        chooseCandidate(36, c.model, c.base, c.base);
        EXPECT_EQ(list(), c.entries) << c.model << " from " << c.base;
        EXPECT_EQ(text(), NumberText(c.base)) << c.model << " from " << c.base;
        EXPECT_EQ(p.SelectedSlot, 1);
    }
    EXPECT_TRUE(t.takeMessages().empty());
}

// A model whose largest motor is its standard one offers that motor alone, a small one included.
TEST_F(LargerMotor, AStandardMotorAtASmallMaximumIsOfferedAlone) {
    execProductSql("INSERT INTO MaxMotorSize (Model, MaxHP) VALUES ('Oskel-Small', 2);");
    chooseCandidate(36, "Oskel-Small", 2, 2);
    EXPECT_EQ(list(), Entries{"2"});
    EXPECT_EQ(text(), "2");
}

TEST_F(LargerMotor, AHalfHorsepowerReadsWithoutALeadingZero) {
    chooseCandidate(36, "Oskel-35", 0.5, 0.5);
    EXPECT_EQ(text(), ".5");
    EXPECT_TRUE(list().empty());
}

TEST_F(LargerMotor, AModelWithoutAMaximumOffersNothingLarger) {
    execProductSql("INSERT INTO MaxMotorSize (Model, MaxHP) VALUES ('Oskel-Test', NULL);");
    chooseCandidate(36, "Oskel-Test", 3, 3);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(text(), "3");
}

TEST_F(LargerMotor, AQuoteInAModelNameReachesNoQuery) {
    chooseCandidate(36, "Oskel-35' OR Model <> '", 1, 1);
    EXPECT_TRUE(list().empty());
    EXPECT_EQ(text(), "1");
    EXPECT_TRUE(t.takeMessages().empty());
}

TEST_F(LargerMotor, AirTurnoverListOffersTheNextSizeUp) {
    struct Case {
        bool noFilter;
        double base;
        double motorHP;
        Entries entries;
        const char* text;
    };
    const Case cases[] = {
        {true, 1, 1, {"1", "2"}, "1"},      {true, 7.5, 7.5, {"7.5", "10"}, "7.5"},
        {true, 10, 10, {"10", "15"}, "10"}, {true, 15, 15, {"15"}, "15"},
        {true, 4, 4, {"4"}, "4"},           {false, 3, 7.5, {"5"}, "7.5"},
        {false, 1, 2, {"2"}, "2"},          {false, 15, 20, {}, "20"},
    };
    for (const Case& c : cases) {
        useATScreen(c.noFilter);
        chooseCandidate(54, "Tarvo-2", c.base, c.motorHP);
        EXPECT_EQ(list(), c.entries) << c.base << (c.noFilter ? " without" : " with") << " a filter";
        EXPECT_EQ(text(), c.text) << c.base << (c.noFilter ? " without" : " with") << " a filter";
    }
}

// A remembered motor of 0 HP names no motor: a candidate whose standard motor the book does not give, so that
// its list offers 0, keeps its motor and is not priced again.
TEST_F(LargerMotor, ARememberedMotorOfNoHorsepowerIsNotApplied) {
    std::vector<std::string> calls;
    UnitLineEntries at;
    at.price = [&] { calls.push_back("price AT"); };
    p.registerLine("AT", at);
    useATScreen(true);
    p.SavedModelSlot = 1;
    p.SavedLargerHP = "0";
    chooseCandidate(54, "Tarvo-2", 0, 3);
    EXPECT_EQ(list(), Entries{"0"});
    EXPECT_EQ(p.ModelData[1][MotorHPItem].toDouble(), 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(p.SavedLargerHPApplied);
}

TEST_F(LargerMotor, ChoosingFromTheAirTurnoverListRepricesThatLine) {
    std::vector<std::string> calls;
    UnitLine at;
    at.price = [&] { calls.push_back("price AT"); };
    at.total = [&] { calls.push_back("total AT"); };
    at.fillGrid = [&] { calls.push_back("fill AT"); };
    p.registerLine("AT", at);
    useATScreen(true);
    chooseCandidate(54, "Tarvo-2", 5, 5);
    p.userAction([&] { p.form("frmMain").combo("cboLargerHP").userChoose("7.5"); });
    EXPECT_EQ(p.ModelData[1][MotorHPItem].toDouble(), 7.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"price AT", "total AT", "fill AT"}));
}

} // namespace
} // namespace tolvern
