// A whole program for the navigator's tests: every screen this build does not have yet stands in as a
// plain window carrying the screen frame and the controls the navigator touches, and a test line takes
// the place of the real unit lines, writing a candidate table and recording what the navigator called.
#pragma once

#include "shell/ScreenFrame.h"
#include "shell/frmElimination.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tolvern::test::nav {

struct StandIn;

// A screen that this build does not have yet: the frame, its front frames, and the boxes, option groups and
// labels the navigator touches, and its close rule.
class StandInScreen : public Form {
public:
    StandInScreen(Program& p, const StandIn& s, ScreenFrameOptions options);

protected:
    void Unload(bool&) override { ScreenClosed(p_, *this); }

private:
    Program& p_;
};

// The main window as far as the navigator and the frame use it.
class StandInMain : public Form {
public:
    explicit StandInMain(Program& p) : Form("frmMain"), p_(p) {
        ScreenFrameOptions o;
        o.line = FrameLine::MainWindow;
        o.quoteMessages = true;
        AddScreenFrame(p, *this, o);
        add<Frame>("fraMainBegin");
        Frame& select = add<Frame>("fraMainSelect");
        Frame& columns = add<Frame>("Frame1", -1, &select);
        for (int i = 0; i <= 10; ++i)
            add<OptionButton>("optSelect", i, &columns);
        add<ComboBox>("cboLargerHP", -1, &select);
        add<Label>("lblShipMisc", 5, &select);
        add<TextBox>("txtQty", -1, &select);
        add<TextBox>("txtMultiplier", -1, &select);
        add<Label>("lblpage").setVisible(false);
    }

protected:
    void Unload(bool&) override { ScreenClosed(p_, *this); }

private:
    Program& p_;
};

using Names = std::vector<std::string>;
struct StandIn {
    const char* name;
    FrameLine line;
    Names frames;
    Names boxes = {};
    std::vector<Names> groups = {}; // each group in a frame of its own
    std::vector<std::pair<std::string, int>> labels = {};
};
// clang-format off
inline const StandIn StandIns[] = {
    {"frmConfiguration", FrameLine::OfWindow, {"fraMainUnit"}},
    {"frmDFEngineering", FrameLine::OfWindow, {"fraMainMotor"}, {"txtCFM"}},
    {"frmAirflow", FrameLine::OfWindow, {}},
    {"frmControls", FrameLine::OfWindow, {}},
    {"frmHousing", FrameLine::OfWindow, {}},
    {"frmSpecials", FrameLine::FromCaption, {"fraMainSpecials"}},
    {"frmShipping", FrameLine::FromCaption, {}},
    {"frmIDConfiguration", FrameLine::OfWindow, {}},
    {"frmIDEngineering", FrameLine::OfWindow, {"fraIFMainMotor"}, {"txtCFM"}},
    {"frmIDAirflow", FrameLine::OfWindow, {}},
    {"frmIDControls", FrameLine::OfWindow, {}},
    {"frmIDHousing", FrameLine::OfWindow, {}},
    {"frmVeskConfiguration", FrameLine::OfWindow, {"fraMainUnit"}, {},
     {{"optFanBurner", "optBurnerOnly", "optFanOnly"}}},
    {"frmVeskEngineering", FrameLine::OfWindow, {"fraMainMotor"}, {"txtCFM", "txtInletGas", "txtTempRise", "txtESP"},
     {{"optFuelNat", "optFuelLP"}, {"optInletHighReg", "optInletHighRegOther", "optInletHighRegNo"},
      {"optInletWC", "optInletPSI"}, {"optGasTrainStd", "optGasTrainFM", "optGasTrainIRI"},
      {"optBurnerNo", "optCM248", "optMN1", "optMN2", "optCanadian"},
      {"optMtrODPHigh", "optMtrTEFCHigh", "optMtrODPStd", "optMtrTEFCStd"},
      {"optNoMotorKitAdds", "optCapacitor", "optSoftStart", "optVFD"}},
     {{"lblESP", 3}, {"lblTempRise", 0}}},
    {"frmVeskAirflow", FrameLine::OfWindow, {}},
    {"frmVeskControls", FrameLine::OfWindow, {}},
    {"frmVeskHousing", FrameLine::OfWindow, {}},
};
// clang-format on

inline StandInScreen::StandInScreen(Program& p, const StandIn& s, ScreenFrameOptions options) : Form(s.name), p_(p) {
    AddScreenFrame(p, *this, options);
    for (const std::string& f : s.frames)
        add<Frame>(f);
    for (const std::string& b : s.boxes)
        add<TextBox>(b);
    // Each group starts with its first button set, as a screen's design sets one.
    for (size_t g = 0; g < s.groups.size(); ++g) {
        Frame& group = add<Frame>("fraGroup", static_cast<int>(g));
        for (const std::string& o : s.groups[g])
            add<OptionButton>(o, -1, &group);
        option(s.groups[g].front()).setValue(true);
    }
    for (const auto& [name, index] : s.labels)
        add<Label>(name, index);
    add<Label>("lblpage").setVisible(false);
}

// A unit line that writes candidates 1 to `candidates` (the ones in `good` "GOOD", the others eliminated
// with a reason) and records the navigator's calls and what pricing found in slot 1.
struct TestLine {
    std::vector<std::string> calls;
    // The column each document was given.
    std::vector<int> columns;
    bool checkPasses = true;
    int candidates = 10;
    std::set<int> good = {3, 5, 9};
    std::string slot1AtPricing;

    UnitLine make(Program& p) {
        UnitLine l;
        l.check = [this] {
            calls.push_back("check");
            return checkPasses;
        };
        l.select = [this, &p] {
            calls.push_back("select");
            for (ModelSlot& slot : p.ModelData)
                slot.fill(Variant());
            for (int s = 1; s <= candidates; ++s) {
                p.ModelData[s][1] = "M" + std::to_string(s);
                p.ModelData[s][2] = good.count(s) ? "GOOD" : "E1";
                if (!good.count(s)) AddElimination(p, "Model M" + std::to_string(s) + " eliminated.\r\n\r\n");
            }
        };
        l.price = [this, &p] {
            calls.push_back("price");
            slot1AtPricing = p.ModelData[1][1].toText();
        };
        l.total = [this] { calls.push_back("total"); };
        l.fillGrid = [this, &p] {
            calls.push_back("fillGrid");
            p.GoodModelCount = 0;
            for (int s = 1; s <= 10; ++s)
                if (p.ModelData[s][2] == Variant("GOOD")) ++p.GoodModelCount;
        };
        const auto document = [this](const char* name) {
            return [this, name](int slot) {
                calls.emplace_back(name);
                columns.push_back(slot);
            };
        };
        l.printWorksheet = document("printWorksheet");
        l.printSubmittal = document("printSubmittal");
        l.writeQuote = document("writeQuote");
        return l;
    }
};

// The whole program with the stand-ins and a test line for each unit type.
struct Navigation {
    TestProgram t;
    Program& p = t.p();
    TestLine df, id, at, vesk;

    Navigation() {
        if (!p.forms.isRegistered("frmMain"))
            p.forms.registerForm("frmMain", [this] { return std::make_unique<StandInMain>(p); });
        for (const StandIn& s : StandIns) {
            if (p.forms.isRegistered(s.name)) continue;
            p.forms.registerForm(s.name, [this, &s] {
                ScreenFrameOptions o;
                o.line = s.line;
                return std::make_unique<StandInScreen>(p, s, o);
            });
        }
        p.registerLine("DF", df.make(p));
        p.registerLine("ID", id.make(p));
        p.registerLine("AT", at.make(p));
        p.registerLine("Vesk", vesk.make(p));
    }

    Form& form(const std::string& name) { return p.form(name); }
    void show(int n) { t.show(n); }
    void click(const std::string& window, const std::string& control, int index = -1) {
        t.click(window, control, index);
    }
    void press(const std::string& window, int button) { t.press(window, button); }
    void item(const std::string& window, const std::string& label) { t.item(window, label); }
    std::vector<std::string> visibleScreens() {
        std::vector<std::string> names;
        for (Form* f : p.forms.loaded())
            if (f->visible()) names.push_back(f->name());
        return names;
    }
    std::string caption(const std::string& window) { return form(window).caption(); }
};

} // namespace tolvern::test::nav
