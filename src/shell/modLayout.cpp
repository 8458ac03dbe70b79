#include "shell/modLayout.h"

#include "platform/Form.h"
#include "shell/Palette.h"

#include <initializer_list>
#include <string_view>

namespace tolvern {

namespace {

constexpr int ButtonPitch = 630;
constexpr int MainFrameTop = 840;
constexpr int ScreenWidth = 8295;

const ScreenLayout Main{StandardToolbar, {{"fraMainBegin", 7000}, {"fraMainSelect", 7500}}};

} // namespace

void ApplyLayout(Form& f, const ScreenLayout& s) {
    LayOutToolbar(f, s.toolbar);
    for (const MainFrame& m : s.mainFrames)
        f.control(m.name).move(0, MainFrameTop, ScreenWidth + 1, m.height);
    f.control("fraMenu").move(0, 75);
    f.control("fraMisc").move(15, 0);
}

void LayOutToolbar(Form& f, const ToolbarLayout& t) {
    f.move(0, 0, ScreenWidth, 6000);
    Control& bar = f.control("fraButtons");
    bar.move(0, 0, ScreenWidth + 1, 847);
    bar.setBackColor(t.color);
    // The buttons overlap by 9 and lie behind the separators and bands, which leave an opening in each.
    // They come last in the tab order, left to right: a screen starts at its own first control, where the
    // user's work does, and a stray Enter never presses Exit.
    for (int i = 0; i <= 12; ++i) {
        Control& b = f.control("cmdM", i);
        b.setBackColor(t.color);
        b.move(ButtonPitch * i, 0, 639, 847);
        b.zOrder(1);
        f.setTabIndex(b, f.tabOrder().size());
    }
    for (int j = 0; j <= 13; ++j) {
        Control& v = f.control("fraV", j);
        v.move(ButtonPitch * j - 75, -1, t.separatorWidth, 849);
        v.setBackColor(t.color);
    }
    Control& top = f.control("fraT", 0);
    top.move(-1, -1, 8300, t.topBandHeight);
    top.setBackColor(t.color);
    Control& bottom = f.control("fraT", 1);
    bottom.move(-1, 650, 8300, 190);
    bottom.setBackColor(t.color);
    f.control("shpWhere", 0).move(120, 105);
    f.control("shpWhere", 1).move(120, t.bottomMarkerTop);
}

void SetFramesMain(Form& frmMain) {
    frmMain.control("fraMainBegin").zOrder(0);
    ApplyLayout(frmMain, Main);
}

} // namespace tolvern
