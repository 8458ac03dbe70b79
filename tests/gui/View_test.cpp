// The view's windows: one per loaded form, placed and framed from the form, every control bound at its
// place, and the model's changes reaching the widgets.
#include "ViewFixture.h"

#include "gui/Look.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace tolvern::test {
namespace {

TEST_F(ViewTest, EveryControlHasAWidgetAtItsPlaceInPixels) {
    for (const auto& c : form().controls())
        EXPECT_NE(view->widget(*c), nullptr) << c->name();
    struct Row {
        const char* name;
        int index;
        QRect place; // in the container's pixels: twips / 15
    };
    const Row rows[] = {
        {"cmdGo", -1, QRect(10, 20, 80, 30)},       {"fraGroup", -1, QRect(100, 20, 160, 100)},
        {"optPick", 1, QRect(10, 50, 120, 20)},     {"txtName", -1, QRect(10, 100, 100, 21)},
        {"grdData", -1, QRect(240, 160, 200, 100)}, {"linRule", -1, QRect(10, 300, 191, 1)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(widget(row.name, row.index)->geometry(), row.place) << row.name;
    // Inside a frame the controls sit in the frame's widget.
    EXPECT_EQ(widget("optPick", 0)->parentWidget(), widget("fraGroup"));
}

TEST_F(ViewTest, ControlsInAPictureBoxArePlacedFromItsInnerCorner) {
    QWidget* inside = widget("lblInside");
    EXPECT_EQ(inside->mapTo(widget("picBox"), QPoint(0, 0)), QPoint(12, 12)); // 150 twips inside a 2-pixel border
}

TEST_F(ViewTest, TheWindowTakesTheFormsPlaceCaptionAndClientSize) {
    FormWindow* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString("Kinds"));
    EXPECT_EQ(w->pos(), QPoint(100, 100));
    // 9000 x 7500 twips outside; the sizable frame (4 pixels) and the title bar (19) are the desktop's.
    EXPECT_EQ(w->size(), QSize(600 - 8, 500 - 8 - 19));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::FramelessWindowHint));

    tp.p().userAction([&] { form().move(3000, 1500, 4500, 3000); });
    view->flush();
    EXPECT_EQ(w->pos(), QPoint(200, 100));
    EXPECT_EQ(w->size(), QSize(300 - 8, 200 - 8 - 19));
}

// The title bar offers only what acts: a close box where the form has one, never a maximise button, as
// every window keeps its form's size (sizable border or fixed).
TEST_F(ViewTest, TheTitleBarOffersOnlyWhatActs) {
    struct Case {
        const char* what;
        int borderStyle;
        bool controlBox;
    };
    for (const Case& c :
         {Case{"sizable", 2, true}, Case{"fixed", 1, true}, Case{"fixed without close box", 1, false}}) {
        tp.p().userAction([&] {
            form().borderStyle = c.borderStyle;
            form().controlBox = c.controlBox;
            form().maxButton = true;
            form().setCaption(std::string("Kinds ") + c.what);
        });
        view->flush();
        FormWindow* w = window();
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << c.what;
        EXPECT_EQ(w->windowFlags().testFlag(Qt::WindowCloseButtonHint), c.controlBox) << c.what;
        EXPECT_EQ(w->minimumSize(), w->maximumSize()) << c.what << ": of fixed size";
    }
}

TEST_F(ViewTest, AWindowWithoutTitleBarIsFramelessAndAStartWindowCentred) {
    Form& plain = showPlainForm();
    FormWindow* w = view->window(plain);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(w->size(), QSize(300, 200));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->frameGeometry().center(), screen.center()) << "centred on the screen";
    // The form knows where it went.
    EXPECT_EQ(Pixels(plain.left()), w->pos().x());
    EXPECT_EQ(Pixels(plain.top()), w->pos().y());
}

TEST_F(ViewTest, ModelChangesReachTheWidgets) {
    tp.p().userAction([&] {
        control("cmdGo").setCaption("Went");
        form().check("chkOne").setValue(2);
        form().textBox("txtName").setText("ABC");
        dynamic_cast<ListBox&>(form().control("lstItems")).addItem("Plum");
        form().combo("cboPick").setListIndex(1);
        form().label("lblInfo").setForeColor(RGB(32, 83, 148));
        form().grid("grdData").setTextMatrix(1, 2, "Lumo");
        form().tabStrip("tsPages").selectTab(2);
    });
    view->flush();
    EXPECT_EQ(widget<QAbstractButton>("cmdGo")->text(), QString("Went"));
    EXPECT_EQ(widget<QCheckBox>("chkOne")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(widget<QLineEdit>("txtName")->text(), QString("ABC"));
    EXPECT_EQ(widget<QListWidget>("lstItems")->count(), 3);
    EXPECT_EQ(widget<QComboBox>("cboPick")->currentText(), QString("Two"));
    EXPECT_EQ(widget("lblInfo")->palette().color(QPalette::WindowText), QColor(32, 83, 148));
    EXPECT_EQ(widget<QTableWidget>("grdData")->item(1, 2)->text(), QString("Lumo"));
}

TEST_F(ViewTest, ChangesWaitForTheEventLoopOrAFlush) {
    tp.p().userAction([&] { control("cmdGo").setCaption("Later"); });
    EXPECT_EQ(widget<QAbstractButton>("cmdGo")->text(), QString("Go"));
    QApplication::processEvents();
    EXPECT_EQ(widget<QAbstractButton>("cmdGo")->text(), QString("Later"));
}

TEST_F(ViewTest, HiddenAndDisabledControlsAreHiddenAndDisabled) {
    tp.p().userAction([&] {
        control("cmdGo").setVisible(false);
        control("txtName").setEnabled(false);
        control("fraGroup").setVisible(false);
    });
    view->flush();
    EXPECT_TRUE(widget("cmdGo")->isHidden());
    EXPECT_FALSE(widget("txtName")->isEnabled());
    EXPECT_FALSE(widget("optPick", 0)->isVisible()) << "a hidden frame hides what it holds";

    tp.p().userAction([&] {
        control("cmdGo").setVisible(true);
        control("txtName").setEnabled(true);
    });
    view->flush();
    EXPECT_FALSE(widget("cmdGo")->isHidden());
    EXPECT_TRUE(widget("txtName")->isEnabled());
}

TEST_F(ViewTest, StackingFollowsTheModel) {
    QWidget* go = widget("cmdGo");
    QWidget* group = widget("fraGroup");
    auto index = [](QWidget* w) { return w->parentWidget()->children().indexOf(w); };
    EXPECT_LT(index(go), index(group));
    tp.p().userAction([&] { control("cmdGo").zOrder(0); });
    view->flush();
    EXPECT_GT(index(go), index(group)) << "brought to the front";
}

TEST_F(ViewTest, HidingTheFormHidesItsWindowAndUnloadingDropsIt) {
    tp.p().userAction([&] { form().hide(); });
    view->flush();
    EXPECT_TRUE(window()->isHidden());

    tp.p().userAction([&] { tp.p().forms.unload("frmKinds"); });
    view->flush();
    EXPECT_TRUE(view->windows().empty());
    EXPECT_EQ(log.back(), "frmKinds.Unload");
    // Loaded again, the form gets a window of its own.
    tp.p().userAction([&] { form().show(); });
    view->flush();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(ViewTest, TheCloseBoxAsksTheFormWhichDecides) {
    window()->close();
    EXPECT_EQ(log.back(), "frmKinds.Unload");
    EXPECT_FALSE(tp.p().forms.isLoaded("frmKinds"));
    EXPECT_TRUE(view->windows().empty());
}

// A second window that notes when it becomes the program's active window and when it stops being that.
class frmOther : public Form {
public:
    explicit frmOther(Log& log) : Form("frmOther"), log_(log) {
        move(10500, 1500, 3000, 2000);
        add<CommandButton>("cmdOK").move(150, 150, 1200, 450);
    }

protected:
    void Activate() override { log_.push_back("frmOther.Activate"); }
    void Deactivate() override { log_.push_back("frmOther.Deactivate"); }

private:
    Log& log_;
};

TEST_F(ViewTest, TheWindowTheUserActivatesIsTheActiveForm) {
    Program& p = tp.p();
    p.forms.registerForm("frmOther", [this] { return std::make_unique<frmOther>(log); });
    QCoreApplication::processEvents(); // the desktop's activation of the window shown first
    p.userAction([&] { p.form("frmOther").show(); });
    view->flush();
    QCoreApplication::processEvents();
    Form& other = p.form("frmOther");
    EXPECT_EQ(p.forms.active(), &other);
    EXPECT_EQ(log, Log{"frmOther.Activate"});

    window()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window()->isActiveWindow());
    EXPECT_EQ(p.forms.active(), &form());
    EXPECT_EQ(log, (Log{"frmOther.Activate", "frmOther.Deactivate"}));

    view->window(other)->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.forms.active(), &other);
    EXPECT_EQ(log, (Log{"frmOther.Activate", "frmOther.Deactivate", "frmOther.Activate"}));
}

TEST_F(ViewTest, AFormLoadedBeforeTheViewGetsItsWindow) {
    view.reset();
    view = std::make_unique<View>(tp.p());
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(widget<QAbstractButton>("cmdGo")->text(), QString("Go"));
}

// The program ending inside an action of the running event loop (a start that cannot go on once the
// conditions are accepted) ends the loop with the program's exit code.
TEST_F(ViewTest, AnEndInTheEventLoopEndsItWithTheProgramsCode) {
    QTimer::singleShot(0, [this] { view->act([this] { tp.p().End(1); }); });
    EXPECT_EQ(QCoreApplication::exec(), 1);
}

} // namespace
} // namespace tolvern::test
