// The larger-motor box on the indirect-fired Choice of Units screen, typed into through its widget: the box
// takes only an entry of its list, so that it never shows a motor the column is not priced with.
#include "ViewFixture.h"

#include "lines/id/IDEntries.h"
#include "program/ModelItems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tolvern::test {
namespace {

struct LargerMotorBox : ::testing::Test {
    LargerMotorBox() {
        entries.enter("4,000", "60");
        entries.choiceOfUnits();
        entries.t.click("frmMain", "optSelect", 2);
        view = std::make_unique<View>(entries.p);
        box = dynamic_cast<QComboBox*>(view->widget(main().combo("cboLargerHP")));
        view->window(main())->activateWindow();
        QCoreApplication::processEvents();
    }
    ~LargerMotorBox() override { view.reset(); }
    Form& main() { return entries.p.form("frmMain"); }
    // The user types into the box's edit part, then leaves it for the quantity.
    void typeAndLeave(const QString& text) {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
        QTest::mouseClick(view->widget(main().textBox("txtQty")), Qt::LeftButton);
    }
    double pricedHP() { return entries.p.ModelData.at(2)[MotorHPItem].toDouble(); }

    IDEntries entries;
    std::unique_ptr<View> view;
    QComboBox* box = nullptr;
};

TEST_F(LargerMotorBox, ATypedTextThatIsNoEntryGoesBackToTheChosenMotor) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEditable());
    ASSERT_EQ(box->currentText(), QString("1"));
    typeAndLeave("4");
    EXPECT_EQ(main().combo("cboLargerHP").text(), "1") << "4 HP is no entry of 1, 1.5, 2, 3 and 5";
    EXPECT_EQ(box->currentText(), QString("1"));
    EXPECT_EQ(pricedHP(), 1);
}

TEST_F(LargerMotorBox, ATypedEntryIsThatMotorChosenAndPriced) {
    typeAndLeave("3");
    EXPECT_EQ(pricedHP(), 3);
    EXPECT_EQ(box->currentText(), QString("3"));
    typeAndLeave("30");
    EXPECT_EQ(box->currentText(), QString("3")) << "back to the motor now chosen";
    EXPECT_EQ(pricedHP(), 3);
}

} // namespace
} // namespace tolvern::test
