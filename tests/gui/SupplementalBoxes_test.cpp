// The price and weight boxes of Supplemental Items in the view's font: each shows whole the widest amount it
// keeps once left, its sign with it, so a credit never looks like a charge.
#include "ScreenFixture.h"
#include "ShownWhole.h"

#include <QLineEdit>
#include <QTest>

namespace tolvern::test {
namespace {

// A box and the widest amount it keeps once it is left, typed as the user types it.
struct Widest {
    const char* box;
    const char* typed;
};

void PrintTo(const Widest& w, std::ostream* os) {
    *os << w.box << " " << w.typed;
}

class SupplementalBoxes : public ScreenKeys, public ::testing::WithParamInterface<Widest> {
protected:
    SupplementalBoxes() {
        click("frmMain", "cmdDF");
        t.show(6);
        view->flush();
        view->window(specials())->activateWindow();
        QCoreApplication::processEvents();
    }
    Form& specials() { return t.p().form("frmSpecials"); }
    QLineEdit* box(const char* name) { return dynamic_cast<QLineEdit*>(view->widget(specials().textBox(name))); }
};

// Left holding the amount, the box shows it whole, its sign with its last digit.
TEST_P(SupplementalBoxes, TheWidestAmountTheBoxKeepsShowsWholeWithItsSign) {
    QLineEdit* w = box(GetParam().box);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClicks(w, GetParam().typed);
    QTest::mouseClick(box("txtAdd01"), Qt::LeftButton);
    view->flush();
    ASSERT_EQ(specials().textBox(GetParam().box).text(), GetParam().typed);
    ASSERT_EQ(w->text(), QString(GetParam().typed));
    ExpectShowsWhole(w);
}

INSTANTIATE_TEST_SUITE_P(Item, SupplementalBoxes,
                         ::testing::Values(Widest{"txtAddPr01", "-1,000,000"}, Widest{"txtAddWt01", "-10,000.00"}),
                         [](const auto& info) { return std::string(info.param.box); });

} // namespace
} // namespace tolvern::test
