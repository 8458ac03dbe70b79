// What the view's tests share: the Qt application on the offscreen platform, and a program whose one
// form holds a control of every kind, shown through a View, with its handlers writing to a log.
#pragma once

#include "gui/FormWindow.h"
#include "gui/View.h"
#include "platform/Form.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <string>
#include <vector>

namespace tolvern::test {

// The one Qt application of the test program: made before the first test and gone before the program's
// own exit (Qt's globals must outlive it).
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a runtime folder of the session Qt would make one in the machine's temporary folder.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime_ = std::make_unique<TempFolder>();
            std::filesystem::permissions(runtime_->path(), std::filesystem::perms::owner_all);
            qputenv("XDG_RUNTIME_DIR", runtime_->path().c_str());
        }
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override {
        app_.reset();
        if (runtime_) qunsetenv("XDG_RUNTIME_DIR");
        runtime_.reset();
    }

private:
    int argc_ = 1;
    char name_[18] = "tolvern_gui_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<TempFolder> runtime_;
    std::unique_ptr<QApplication> app_;
};
inline ::testing::Environment* const QtApplicationEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplication);

using Log = std::vector<std::string>;

// One control of every kind, each handler it has writing "name.Event" to the log.
class frmKinds : public Form {
public:
    explicit frmKinds(Log& log) : Form("frmKinds"), log_(log) {
        setCaption("Kinds");
        move(1500, 1500, 9000, 7500);
        auto note = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };

        auto& go = add<CommandButton>("cmdGo");
        go.move(150, 300, 1200, 450);
        go.setCaption("Go");
        go.Click += note("cmdGo.Click");

        auto& group = add<Frame>("fraGroup");
        group.move(1500, 300, 2400, 1500);
        group.setCaption("Group");
        for (int i = 0; i < 2; ++i) {
            auto& option = add<OptionButton>("optPick", i, &group);
            option.move(150, 300 + 450 * i, 1800, 300);
            option.setCaption(i == 0 ? "First" : "Second");
            option.Click += note("optPick(" + std::to_string(i) + ").Click");
        }
        auto& pressed = add<OptionButton>("optPressed");
        pressed.graphical = true;
        pressed.move(4050, 300, 900, 450);

        auto& check = add<CheckBox>("chkOne");
        check.move(150, 900, 1200, 300);
        check.setCaption("One");
        check.Click += note("chkOne.Click");

        // Digits are refused and letters typed in upper case, as the screens' key rules do.
        auto& name = add<TextBox>("txtName");
        name.move(150, 1500, 1500, 315);
        name.KeyPress += [&log](int& key) {
            log.push_back("txtName.KeyPress " + std::to_string(key));
            if (key >= '0' && key <= '9') key = 0;
            if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
        };
        name.Change += note("txtName.Change");
        name.GotFocus += note("txtName.GotFocus");
        name.LostFocus += note("txtName.LostFocus");

        auto& notes = add<TextBox>("txtNotes");
        notes.multiLine = true;
        notes.scrollBars = 2;
        notes.move(150, 1950, 2400, 900);

        auto& pick = add<ComboBox>("cboPick");
        pick.style = 2;
        pick.move(4050, 900, 1500, 315);
        pick.addItem("One");
        pick.addItem("Two");
        pick.Click += note("cboPick.Click");

        auto& kind = add<ComboBox>("cboKind");
        kind.move(4050, 1350, 1500, 315);
        kind.addItem("7.5");
        kind.Change += note("cboKind.Change");

        auto& items = add<ListBox>("lstItems");
        items.move(5700, 300, 1500, 900);
        items.addItem("Apple");
        items.addItem("Pear");
        items.Click += note("lstItems.Click");

        auto& info = add<Label>("lblInfo");
        info.move(5700, 1350, 1500, 300);
        info.setCaption("Info");
        info.Click += note("lblInfo.Click");
        info.MouseMove += [&log](int, int, int x, int y) {
            log.push_back("lblInfo.MouseMove " + std::to_string(x) + " " + std::to_string(y));
        };

        auto& box = add<PictureBox>("picBox");
        box.move(150, 3000, 1500, 1200);
        box.setPicture("pictures/tool-menu.png");
        auto& inside = add<Label>("lblInside", -1, &box);
        inside.move(150, 150, 600, 300);
        inside.setCaption("In");

        auto& image = add<Image>("imgLogo");
        image.move(1800, 3000, 900, 900);
        image.stretch = true;
        image.setPicture("pictures/tool-menu.png");

        add<Line>("linRule").setPoints(3000, 4500, 150, 4500); // drawn right to left
        auto& shape = add<Shape>("shpMark");
        shape.shape = 4;
        shape.move(2850, 3000, 600, 300);

        auto& grid = add<FlexGrid>("grdData");
        grid.move(3600, 2400, 3000, 1500);
        grid.setRows(3);
        grid.setCols(3);

        auto& tabs = add<TabStrip>("tsPages");
        tabs.move(150, 4800, 3000, 1200);
        tabs.setTabs({"First", "Second"});
        tabs.Click += note("tsPages.Click");

        add<DriveList>("drvList").move(3600, 4800, 1500, 315);
        add<DirList>("dirList").move(3600, 5250, 1500, 900);
        add<FileList>("filList").move(5250, 4800, 1500, 1350);
    }

protected:
    void Unload(bool&) override { log_.push_back("frmKinds.Unload"); }

private:
    Log& log_;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest() : tp(false) {
        tp.p().forms.registerForm("frmKinds", [this] { return std::make_unique<frmKinds>(log); });
        view = std::make_unique<View>(tp.p());
        tp.p().userAction([this] { form().show(); });
        view->flush();
    }
    ~ViewTest() override { view.reset(); }

    frmKinds& form() { return tp.p().form<frmKinds>("frmKinds"); }
    // A second window, shown: a start window's, without caption or close box, centred on the screen.
    Form& showPlainForm() {
        tp.p().forms.registerForm("frmPlain", [] {
            auto f = std::make_unique<Form>("frmPlain");
            f->borderStyle = 1;
            f->controlBox = false;
            f->centred = true;
            f->move(0, 0, 4500, 3000);
            return f;
        });
        tp.p().userAction([&] { tp.p().form("frmPlain").show(); });
        view->flush();
        return tp.p().form("frmPlain");
    }
    Control& control(const char* name, int index = -1) { return form().control(name, index); }
    FormWindow* window() { return view->window(form()); }
    template <class W = QWidget> W* widget(const char* name, int index = -1) {
        return dynamic_cast<W*>(view->widget(control(name, index)));
    }
    // A key as the user presses it on a widget.
    static void press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(w, &event);
    }

    Log log;
    TestProgram tp;
    std::unique_ptr<View> view;
};

} // namespace tolvern::test
