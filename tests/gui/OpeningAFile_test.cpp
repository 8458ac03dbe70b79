// A selection file opened through the dialog while the view shows the program: a refused file leaves the
// windows of the job on screen as they were, and an opened one leaves no window of the job before, each
// form of the opened job with one window of its own.
#include "ScreenFixture.h"

#include "support/SelectionRoundTrip.h"

#include <QApplication>

#include <set>
#include <string>
#include <vector>

namespace tolvern::test {
namespace {

class OpeningAFile : public ScreenKeys {
protected:
    void open(const std::string& name, const std::string& bytes) {
        WriteBytes(JobsFolder(t) / name, bytes);
        OpenJob(t, "frmMain", name);
        if (t.p().forms.isLoaded("DialogSave")) t.p().forms.unload("DialogSave");
        view->flush();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The top-level windows the user sees.
    static std::set<const QWidget*> Shown() {
        std::set<const QWidget*> shown;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) shown.insert(w);
        return shown;
    }
    // Every window the user sees is the one window of a loaded form of the job on screen.
    void expectOneWindowEach() {
        std::set<const QWidget*> ofForms;
        for (const FormWindow* w : view->windows())
            ofForms.insert(w);
        for (const QWidget* w : Shown())
            EXPECT_EQ(ofForms.count(w), 1u) << "a window of no loaded form shows";
        for (Form* f : t.p().forms.loaded())
            EXPECT_NE(view->window(*f), nullptr) << f->name();
    }
};

TEST_F(OpeningAFile, RefusedLeavesTheWindowsAsTheyWereAndOpenedLeavesNoneOfTheJobBefore) {
    open("DF.TLV", Bytes("lines/df/data/HARBOR.TLV"));
    ASSERT_EQ(t.p().UnitType, "DF");
    t.takeMessages();
    const std::set<const QWidget*> before = Shown();
    ASSERT_FALSE(before.empty());
    expectOneWindowEach();

    std::vector<std::string> damaged = LinesOf("lines/id/data/MILLRACE.TLV");
    damaged[3] = "\"04\"";
    open("DAMAGED.TLV", Joined(damaged));
    EXPECT_EQ(t.takeMessages().size(), 1u);
    EXPECT_EQ(t.p().UnitType, "DF");
    EXPECT_EQ(Shown(), before);
    expectOneWindowEach();

    open("ID.TLV", Bytes("lines/id/data/MILLRACE.TLV"));
    t.takeMessages();
    EXPECT_EQ(t.p().UnitType, "ID");
    // A window of the job before would be one of no loaded form.
    expectOneWindowEach();
}

} // namespace
} // namespace tolvern::test
