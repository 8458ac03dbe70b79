// The life of forms: created hidden on first reference with Load first, unloaded (or not) by their
// Unload, created afresh after, which one is the active window, and what the observer hears along the way.
#include "platform/Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {
namespace {

// Writes down what the view would hear.
struct RecordingObserver : FormObserver {
    // All four callbacks write to one list, so the order between form and control events can be
    // checked as well as their number.
    std::vector<std::string> heard;
    void formLoaded(Form& f) override { heard.push_back("loaded " + f.name()); }
    void formUnloaded(Form& f) override { heard.push_back("unloaded " + f.name()); }
    void formChanged(Form& f) override { heard.push_back("form " + f.name()); }
    void controlChanged(Control& c) override { heard.push_back("control " + c.name()); }
};

// A small screen: a text box with a design value, and an Unload that can refuse or end the program.
class frmSmall : public Form {
public:
    explicit frmSmall(std::vector<std::string>& log) : Form("frmSmall"), log_(log) {
        // The design value is set while the form is constructed, before Load and before the
        // observer is told of the form. Each new instance therefore starts at "1000" again.
        add<TextBox>("txtCFM").setText("1000");
    }
    bool refuse = false;
    bool endProgram = false;
    Forms* forms = nullptr;

protected:
    void Load() override {
        // Records visible() as a digit, so "Load, visible 0" shows that Load ran while the form
        // was still hidden.
        log_.push_back("Load, visible " + std::to_string(visible()));
        setCaption("Small");
    }
    // The entry is written before anything can refuse or throw, so an attempt to unload is logged
    // whatever comes of it. Leaving cancel false lets the form go.
    void Unload(bool& cancel) override {
        log_.push_back("Unload");
        if (endProgram) throw ProgramEnded();
        cancel = refuse;
    }

private:
    std::vector<std::string>& log_;
};

// Gives each test a Forms that knows frmSmall but has not created it. log is declared before forms
// because the forms keep a reference to it and must be destroyed first.
struct FormsTest : ::testing::Test {
    std::vector<std::string> log;
    Forms forms;
    RecordingObserver observer;
    FormsTest() {
        forms.registerForm("frmSmall", [this] { return std::make_unique<frmSmall>(log); });
        forms.setObserver(&observer);
    }
    // This is a reference in the sense of the tests' names: when frmSmall is not loaded, the call
    // creates it and runs Load. Called after an unload, it returns a new instance.
    frmSmall& small() { return forms.get<frmSmall>("frmSmall"); }
};

TEST_F(FormsTest, FirstReferenceCreatesTheFormHiddenAndRunsLoadOnce) {
    EXPECT_FALSE(forms.isLoaded("frmSmall"));
    Form& f = forms.get("frmSmall");
    // Names are matched without regard to case, and a second reference returns the same instance,
    // so the log below still holds a single Load.
    EXPECT_EQ(&forms.get("FRMSMALL"), &f);
    EXPECT_TRUE(forms.isLoaded("frmsmall"));
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.owner(), &forms);
    EXPECT_EQ(log, (std::vector<std::string>{"Load, visible 0"}));
    // What Load set is part of the form the observer is told of, not a change.
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"loaded frmSmall"}));
}

TEST_F(FormsTest, UnloadDropsTheStateAndTheNextReferenceStartsFromTheDesignValues) {
    small().textBox("txtCFM").setText("2500");
    small().show();
    EXPECT_TRUE(forms.unload("frmSmall"));
    EXPECT_FALSE(forms.isLoaded("frmSmall"));
    // small() creates a new form here, so the "2500" went with the old instance and the second
    // Load appears in the log.
    EXPECT_EQ(small().textBox("txtCFM").text(), "1000");
    EXPECT_FALSE(small().visible());
    EXPECT_EQ(log, (std::vector<std::string>{"Load, visible 0", "Unload", "Load, visible 0"}));
    // Shown, the form changes twice: it shows, and its first box takes the focus.
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"loaded frmSmall", "control txtCFM", "form frmSmall",
                                                        "form frmSmall", "unloaded frmSmall", "loaded frmSmall"}));
}

TEST_F(FormsTest, UnloadCanBeCancelled) {
    // The refusal reaches the caller as false from unload. The instance stays in place, so small()
    // below returns it without another Load.
    small().refuse = true;
    EXPECT_FALSE(forms.unload("frmSmall"));
    EXPECT_TRUE(forms.isLoaded("frmSmall"));
    EXPECT_EQ(small().caption(), "Small");
}

TEST_F(FormsTest, UnloadThatEndsTheProgramLeavesTheFormLoaded) {
    small().endProgram = true;
    // ProgramEnded passes out through unload. The form must not be dropped on that path, since its
    // Unload never finished.
    EXPECT_THROW(forms.unload("frmSmall"), ProgramEnded);
    EXPECT_TRUE(forms.isLoaded("frmSmall"));
}

TEST_F(FormsTest, UnloadingAFormThatIsNotLoadedDoesNotLoadIt) {
    // True means that nothing stands in the way, not that something was unloaded. The empty log
    // shows that the form was not created just to be unloaded.
    EXPECT_TRUE(forms.unload("frmSmall"));
    EXPECT_TRUE(log.empty());
}

TEST_F(FormsTest, AFormCanUnloadItselfFromItsOwnHandler) {
    frmSmall& f = small();
    TextBox& box = f.textBox("txtCFM");
    // unload runs here from inside the form's own event, with setText still to return. The form
    // leaves the loaded list at once, but its instance has to last until collect.
    box.Change += [&] {
        forms.unload("frmSmall");
        // The instance is still whole while its handler finishes.
        box.setCaption("still here");
        f.textBox("txtCFM");
    };
    box.setText("3");
    EXPECT_FALSE(forms.isLoaded("frmSmall"));
    // Comes after setText has returned, so no handler of the old form is still running. f and box
    // must not be used from here on.
    forms.collect();
    EXPECT_EQ(small().textBox("txtCFM").text(), "1000");
}

TEST_F(FormsTest, AnUnloadHandlerThatUnloadsItsOwnFormUnloadsItOnce) {
    forms.registerForm("frmSelf", [this] {
        struct frmSelf : Form {
            Forms& forms;
            std::vector<std::string>& log;
            frmSelf(Forms& fs, std::vector<std::string>& l) : Form("frmSelf"), forms(fs), log(l) {}
            void Unload(bool&) override {
                log.push_back("Unload");
                // The inner call comes while the outer unload is still running this handler. It
                // must not run Unload again, or the two would call each other without end; the
                // single log entry shows that it does not.
                forms.unload("frmSelf");
            }
        };
        return std::make_unique<frmSelf>(forms, log);
    });
    forms.get("frmSelf");
    EXPECT_TRUE(forms.unload("frmSelf"));
    EXPECT_EQ(log, (std::vector<std::string>{"Unload"}));
    EXPECT_FALSE(forms.isLoaded("frmSelf"));
}

TEST_F(FormsTest, ALoadThatReferencesItsOwnFormGetsTheInstanceBeingLoaded) {
    Form* seen = nullptr;
    forms.registerForm("frmSelfRef", [&] {
        struct frmSelfRef : Form {
            Forms& forms;
            // A reference to the test's own pointer, so what Load stores is seen by the test.
            Form*& seen;
            frmSelfRef(Forms& fs, Form*& s) : Form("frmSelfRef"), forms(fs), seen(s) {}
            // The form has to be known to forms before its Load runs. Otherwise this get would
            // create another instance, whose Load would ask again, and so on.
            void Load() override { seen = &forms.get("frmSelfRef"); }
        };
        return std::make_unique<frmSelfRef>(forms, seen);
    });
    // seen is still null when this line starts, but EXPECT_EQ takes its arguments by reference, so
    // it is read after get has run Load.
    EXPECT_EQ(&forms.get("frmSelfRef"), seen);
}

TEST_F(FormsTest, LoadedFormsAreListedInTheOrderTheyWereCreated) {
    forms.registerForm("frmOther", [] { return std::make_unique<Form>("frmOther"); });
    // Created before frmSmall although registered after it, which tells the order of creation from
    // that of registration.
    forms.get("frmOther");
    small();
    std::vector<std::string> names;
    for (Form* f : forms.loaded())
        names.push_back(f->name());
    EXPECT_EQ(names, (std::vector<std::string>{"frmOther", "frmSmall"}));
}

TEST_F(FormsTest, AnUnknownFormIsAProgrammingError) {
    EXPECT_FALSE(forms.isRegistered("frmNothing"));
    EXPECT_THROW(forms.get("frmNothing"), std::logic_error);
}

TEST_F(FormsTest, TheObserverHearsEveryVisibleChangeOnce) {
    Form& f = small();
    observer.heard.clear();
    f.setCaption("Other");
    // The same caption again is no change and is not reported. The three form entries come from
    // the first caption, the move and the colour.
    f.setCaption("Other");
    f.move(10, 20);
    f.setBackColor(RGB(1, 2, 3));
    f.textBox("txtCFM").setVisible(false);
    f.textBox("txtCFM").setFont(Font{"Arial", 10});
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"form frmSmall", "form frmSmall", "form frmSmall",
                                                        "control txtCFM", "control txtCFM"}));
}

// A window that writes down its activation; `withBox` gives it a text box that can take the focus.
class frmWindow : public Form {
public:
    frmWindow(std::string name, std::vector<std::string>& log, bool withBox) : Form(std::move(name)), log_(log) {
        // A label takes no focus, so without the box this window has no control that can have it.
        add<Label>("lblNote");
        if (withBox) add<TextBox>("txtCFM");
    }
    // Optional; an empty one is skipped. It runs after the Deactivate entry is written, so
    // whatever it sets off is logged behind that entry.
    std::function<void()> onDeactivate;

protected:
    void Activate() override { log_.push_back(name() + " Activate"); }
    void Deactivate() override {
        log_.push_back(name() + " Deactivate");
        if (onDeactivate) onDeactivate();
    }
    void GotFocus() override { log_.push_back(name() + " GotFocus"); }

private:
    std::vector<std::string>& log_;
};

struct ActivationTest : ::testing::Test {
    using Log = std::vector<std::string>;
    Log log;
    Forms forms;
    RecordingObserver observer;
    ActivationTest() {
        // name is captured as a pointer to a string literal, which outlives the loop, so the
        // factory can still use it when it runs later.
        for (const char* name : {"frmA", "frmB", "frmC"})
            forms.registerForm(name, [this, name] { return std::make_unique<frmWindow>(name, log, true); });
        forms.registerForm("frmBare", [this] { return std::make_unique<frmWindow>("frmBare", log, false); });
    }
    // Loads the window on first use, without showing or activating it.
    frmWindow& w(const char* name) { return forms.get<frmWindow>(name); }
    // What was logged since the last look.
    Log taken() { return std::exchange(log, {}); }
};

TEST_F(ActivationTest, ShowingAFormDeactivatesTheActiveOneThenActivatesIt) {
    EXPECT_EQ(forms.active(), nullptr);
    w("frmA").show();
    EXPECT_EQ(taken(), Log{"frmA Activate"});
    w("frmB").show();
    EXPECT_EQ(taken(), (Log{"frmA Deactivate", "frmB Activate"}));
    EXPECT_EQ(forms.active(), &w("frmB"));
    // Show brings a form that is shown already to the front; setting Visible does not.
    w("frmA").show();
    EXPECT_EQ(taken(), (Log{"frmB Deactivate", "frmA Activate"}));
    // Neither of these two calls does anything to the activation: frmA is active already, and frmB
    // is already visible.
    w("frmA").show();
    w("frmB").setVisible(true);
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(forms.active(), &w("frmA"));
    // Loading a form does not activate it.
    w("frmC");
    EXPECT_TRUE(taken().empty());
}

TEST_F(ActivationTest, TheUserSwitchesOnlyToShownEnabledWindows) {
    w("frmA").show();
    w("frmB").show();
    taken();
    w("frmA").userActivate();
    // The second call finds frmA already active, so only one switch is logged.
    w("frmA").userActivate();
    EXPECT_EQ(taken(), (Log{"frmB Deactivate", "frmA Activate"}));
    w("frmC").userActivate(); // loaded but hidden
    w("frmB").setEnabled(false);
    w("frmB").userActivate();
    EXPECT_TRUE(taken().empty());
    EXPECT_EQ(forms.active(), &w("frmA"));
}

TEST_F(ActivationTest, HidingTheActiveFormDeactivatesItAndUnloadingItDoesNot) {
    w("frmA").show();
    w("frmB").show();
    taken();
    // Hiding a window that is not active leaves frmB active and logs nothing.
    w("frmA").hide(); // not the active one
    EXPECT_TRUE(taken().empty());
    w("frmB").hide();
    EXPECT_EQ(taken(), Log{"frmB Deactivate"});
    EXPECT_EQ(forms.active(), nullptr);
    w("frmC").show();
    EXPECT_EQ(taken(), Log{"frmC Activate"});
    // No Deactivate is logged on this path: the entries taken after the next show hold only "frmA
    // Activate".
    forms.unload("frmC");
    EXPECT_EQ(forms.active(), nullptr);
    w("frmA").show();
    EXPECT_EQ(taken(), Log{"frmA Activate"});
}

TEST_F(ActivationTest, AFormWhoseControlsCannotTakeTheFocusGetsItItself) {
    w("frmBare").show();
    EXPECT_EQ(taken(), (Log{"frmBare Activate", "frmBare GotFocus"}));
    // A disabled box cannot take the focus, so frmA behaves like frmBare and gets GotFocus itself.
    w("frmA").textBox("txtCFM").setEnabled(false);
    w("frmA").show();
    EXPECT_EQ(taken(), (Log{"frmBare Deactivate", "frmA Activate", "frmA GotFocus"}));
    w("frmA").textBox("txtCFM").setEnabled(true);
    w("frmBare").show();
    // The box is enabled again and takes the focus, so this second activation of frmA logs no
    // GotFocus for the form.
    w("frmA").userActivate();
    EXPECT_EQ(taken(),
              (Log{"frmA Deactivate", "frmBare Activate", "frmBare GotFocus", "frmBare Deactivate", "frmA Activate"}));
}

TEST_F(ActivationTest, ADeactivateHandlerThatActivatesAnotherFormWins) {
    w("frmA").show();
    // Runs in the middle of the switch from frmA to frmB. frmC becomes active first, so the switch
    // has to notice that and give up: frmB logs no Activate and frmC no Deactivate.
    w("frmA").onDeactivate = [this] { w("frmC").show(); };
    taken();
    w("frmB").show();
    EXPECT_EQ(taken(), (Log{"frmA Deactivate", "frmC Activate"}));
    EXPECT_EQ(forms.active(), &w("frmC"));
}

TEST_F(ActivationTest, AnUnloadedFormThatAHandlerStillHoldsNeverBecomesTheActiveWindow) {
    // Keeps the old instance at hand, because w("frmA") after the unload would create a new one.
    frmWindow& a = w("frmA");
    a.show();
    forms.unload("frmA");
    taken();
    a.show(); // the handler that unloaded it goes on with the old instance
    a.userActivate();
    EXPECT_EQ(forms.active(), nullptr);
    EXPECT_TRUE(taken().empty());
    // a is not used after this. The log that follows shows that the old window left nothing behind
    // for frmB to deactivate.
    forms.collect();
    w("frmB").show();
    EXPECT_EQ(taken(), Log{"frmB Activate"});
    EXPECT_EQ(forms.active(), &w("frmB"));
}

TEST_F(ActivationTest, ShowingAShownFormThatIsNotActiveTellsTheObserverOnce) {
    w("frmA").show();
    w("frmB").show();
    // Set only now, so the loading and showing above are not heard. The first show then gives one
    // entry, and the second gives none because frmA is already active.
    forms.setObserver(&observer);
    w("frmA").show();
    w("frmA").show();
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"form frmA"}));
}

} // namespace
} // namespace tolvern
