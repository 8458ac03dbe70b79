// The bound data control on a window of its own: the boxes follow the current row, its move buttons stop
// at either end, the position codes where there is no current row, and its own failures reach its Error
// event.
#include "order/DataControl.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace tolvern {
namespace {

constexpr const char* Schema = "CREATE TABLE People (Name TEXT, City TEXT);"
                               "INSERT INTO People VALUES ('Ann', 'Erie'), ('Bo', NULL), ('Cy', 'Troy');";

struct Window : Form {
    Window() : Form("frmPeople"), data(*this, "datPeople", 0, 1000, 4000, 345) {
        data.bind(add<TextBox>("txtName"), "Name");
        data.bind(add<TextBox>("txtCity"), "City");
        data.MoveComplete = [this] { ++moves; };
        data.Error = [this](const std::string& d) { errors.push_back(d); };
    }
    DataControl data;
    int moves = 0;
    std::vector<std::string> errors;
};

struct DataControlTest : ::testing::Test {
    test::TempFolder folder;
    fs::path file = folder.path() / "people.db";
    Window w;
    void SetUp() override {
        test::MakeDatabase(file, Schema);
        connect(false);
    }
    void connect(bool readOnly) {
        w.data.setRecordSource([this, readOnly] { return Database::Open(file, readOnly); }, "People");
    }
    std::string name() { return w.textBox("txtName").text(); }
};

TEST_F(DataControlTest, TheBoxesShowTheCurrentRowAndTheMoveButtonsStopAtTheEnds) {
    w.data.Refresh();
    EXPECT_EQ(name(), "Ann");
    EXPECT_EQ(w.data.AbsolutePosition(), 1);
    w.button("datPeopleNext").userClick();
    EXPECT_EQ(name(), "Bo");
    EXPECT_EQ(w.textBox("txtCity").text(), ""); // Null shows as nothing
    w.button("datPeopleLast").userClick();
    w.button("datPeopleNext").userClick();
    EXPECT_EQ(name(), "Cy");
    EXPECT_EQ(w.data.AbsolutePosition(), 3);
    w.button("datPeopleFirst").userClick();
    w.button("datPeoplePrevious").userClick();
    EXPECT_EQ(name(), "Ann");
    EXPECT_EQ(w.moves, 6); // the first row when the rows were read, then each button
    EXPECT_TRUE(w.errors.empty());
}

TEST_F(DataControlTest, PositionCodesWithoutACurrentRow) {
    EXPECT_EQ(w.data.AbsolutePosition(), -1); // no record set yet
    w.data.Refresh();
    w.data.AddNew();
    EXPECT_EQ(w.data.AbsolutePosition(), 4);
    EXPECT_EQ(name(), "");
    w.data.MoveFirst(); // nothing typed: no row
    for (int i = 0; i < 3; ++i)
        w.data.Delete();
    EXPECT_EQ(w.data.AbsolutePosition(), -1);
    EXPECT_FALSE(w.textBox("txtName").enabled());
}

TEST_F(DataControlTest, TypingChangesTheFieldOfTheCurrentRow) {
    w.data.Refresh();
    w.textBox("txtCity").userType("Akron");
    w.button("datPeopleNext").userClick();
    w.data.Close();
    auto db = Database::Open(file, true);
    auto rows = db->OpenRecordset("People");
    EXPECT_EQ(rows->Field("City").toText(), "Akron");
}

TEST_F(DataControlTest, ItsOwnFailuresReachTheErrorEvent) {
    connect(true);
    w.data.Refresh();
    w.textBox("txtCity").userType("X");
    ASSERT_FALSE(w.errors.empty());
    EXPECT_NE(w.errors[0].find("is open for reading only"), std::string::npos) << w.errors[0];
}

TEST_F(DataControlTest, AFailedConnectionIsRememberedAndRetriedByRefresh) {
    fs::rename(file, folder.path() / "away.db");
    EXPECT_THROW(w.data.Refresh(), DatabaseError);
    EXPECT_TRUE(w.data.connectFailed());
    EXPECT_THROW(w.data.AddNew(), DatabaseError);
    fs::rename(folder.path() / "away.db", file);
    w.data.Refresh();
    EXPECT_FALSE(w.data.connectFailed());
    EXPECT_EQ(name(), "Ann");
}

} // namespace
} // namespace tolvern
