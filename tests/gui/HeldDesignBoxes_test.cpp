// The design boxes in the view: a key the indirect-fired rise box refuses, as an output no selection file
// holds, leaves the box showing what the program holds, the message told; and every line's airflow box
// shows the six digits and their comma that the program holds, the line edit cutting nothing itself.
#include "ViewFixture.h"

#include "lines/id/IDEntries.h"

#include <QApplication>
#include <QClipboard>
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

// Typed, a seventh digit goes nowhere; Ctrl+V of seven is refused whole; what Qt puts in by itself (a
// middle click's paste) reaches the program as a paste, and the box shows what the program holds.
TEST(HeldDesignBoxes, EveryAirflowBoxShowsTheSixDigitsAndTheCommaTheProgramHolds) {
    struct Line {
        const char* button;
        int screen;
        const char* window;
    };
    for (const Line& line : {Line{"cmdDF", 2, "frmDFEngineering"}, Line{"cmdIF", 31, "frmIDEngineering"},
                             Line{"cmdAT", 50, "frmAT"}, Line{"cmdVesk", 72, "frmVeskEngineering"}}) {
        SCOPED_TRACE(line.window);
        LineEntries entries(line.button);
        entries.t.show(line.screen);
        View view(entries.p);
        Form& f = entries.p.form(line.window);
        const TextBox& model = f.textBox("txtCFM");
        view.window(f)->activateWindow();
        QCoreApplication::processEvents();
        auto* cfm = qobject_cast<QLineEdit*>(view.widget(model));
        ASSERT_NE(cfm, nullptr);
        QTest::mouseClick(cfm, Qt::LeftButton);
        QTest::keyClicks(cfm, "1,000,000");
        view.flush();
        EXPECT_EQ(model.text(), "1,000,00");
        EXPECT_EQ(cfm->text(), QString("1,000,00"));

        cfm->selectAll();
        cfm->insert(QStringLiteral("120,000"));
        view.flush();
        EXPECT_EQ(model.text(), "120,000");
        EXPECT_EQ(cfm->text(), QString("120,000"));

        QGuiApplication::clipboard()->setText(QStringLiteral("1,000,000"));
        cfm->selectAll();
        QTest::keyClick(cfm, Qt::Key_V, Qt::ControlModifier);
        view.flush();
        EXPECT_EQ(model.text(), "120,000");
        EXPECT_EQ(cfm->text(), QString("120,000"));
        EXPECT_EQ(entries.messages(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace tolvern::test
