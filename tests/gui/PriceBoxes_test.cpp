// The price fields of Choice of Units in the view's font: each shows the widest text it keeps whole.
#include "ShownWhole.h"
#include "ViewFixture.h"

#include "lines/df/DFEntries.h"

#include <QLineEdit>
#include <QTest>

namespace tolvern::test {
namespace {

// A box and the widest text it keeps once it is left, typed as the user types it.
struct Widest {
    const char* box;
    const char* typed;
    const char* kept;
};

void PrintTo(const Widest& w, std::ostream* os) {
    *os << w.box << " " << w.kept;
}

class PriceBoxes : public ::testing::TestWithParam<Widest> {
protected:
    PriceBoxes() {
        entries.enter("4,000", "60");
        entries.choiceOfUnits();
        view = std::make_unique<View>(entries.p);
        view->window(main())->activateWindow();
        QCoreApplication::processEvents();
    }
    ~PriceBoxes() override { view.reset(); }
    Form& main() { return entries.p.form("frmMain"); }
    QLineEdit* box(const char* name) { return dynamic_cast<QLineEdit*>(view->widget(main().textBox(name))); }

    DFEntries entries;
    std::unique_ptr<View> view;
};

// Home and End show the caret a whole text's width apart: the box shows both ends at once, nothing of the
// text scrolled out of it.
TEST_P(PriceBoxes, TheWidestTextTheBoxKeepsShowsWhole) {
    QLineEdit* w = box(GetParam().box);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
    w->selectAll();
    QTest::keyClicks(w, GetParam().typed);
    QTest::mouseClick(box(GetParam().box == std::string("txtQty") ? "txtStartup" : "txtQty"), Qt::LeftButton);
    view->flush();
    ASSERT_EQ(main().textBox(GetParam().box).text(), GetParam().kept);
    ASSERT_EQ(w->text(), QString(GetParam().kept));
    ExpectShowsWhole(w);
}

INSTANTIATE_TEST_SUITE_P(ChoiceOfUnits, PriceBoxes,
                         ::testing::Values(Widest{"txtQty", "1000", "1000"},
                                           Widest{"txtMultiplier", "0.9999", "0.9999"},
                                           Widest{"txtGrossComm", "100000", "100,000"},
                                           Widest{"txtFreight", "100000", "100,000"},
                                           Widest{"txtStartup", "100000", "100,000"}),
                         [](const auto& info) { return std::string(info.param.box); });

} // namespace
} // namespace tolvern::test
