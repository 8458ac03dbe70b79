// The indirect-fired design boxes in the view: a key the rise box refuses, as an output no selection file
// holds, leaves the box showing what the program holds, the message told.
#include "ViewFixture.h"

#include "lines/id/IDEntries.h"

#include <QLineEdit>
#include <QTest>

namespace tolvern::test {
namespace {

TEST(HeldDesignBoxes, TheRefusedKeyLeavesTheBoxAsTheProgramHoldsIt) {
    IDEntries entries;
    entries.t.show(31);
    entries.eng("txtCFM", "20,000");
    entries.messages();
    View view(entries.p);
    Form& f = entries.p.form("frmIDEngineering");
    view.window(f)->activateWindow();
    QCoreApplication::processEvents();
    auto* rise = dynamic_cast<QLineEdit*>(view.widget(f.textBox("txtTempRise")));
    ASSERT_NE(rise, nullptr);
    QTest::mouseClick(rise, Qt::LeftButton);
    QTest::keyClicks(rise, "100000");
    view.flush();
    EXPECT_EQ(f.textBox("txtTempRise").text(), "10000");
    EXPECT_EQ(rise->text(), QString("10000"));
    EXPECT_EQ(entries.messages().size(), 1u);
}

} // namespace
} // namespace tolvern::test
