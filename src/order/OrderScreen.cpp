// The order screens serve all four lines, so their toolbar learns the line from the caption the
// navigator gave them, compared as an exact text.
#include "order/OrderScreen.h"

#include "platform/Form.h"
#include "shell/Palette.h"

namespace tolvern {

namespace {

constexpr Color Grey = palette::Grey;
constexpr int FirstJump = 3, LastJump = 10;
constexpr int ATColumn = 2;
constexpr int ArrangementButton = 3, AirflowButton = 5;

// The air-turnover line has no Arrangement and no Airflow screen.
bool HasJumpTarget(const std::string& caption, const LineCaptions& captions, int button) {
    for (int line = 0; line < static_cast<int>(captions.size()); ++line)
        if (caption == captions[line])
            return line != ATColumn || (button != ArrangementButton && button != AirflowButton);
    return false;
}

} // namespace

void AddOrderScreenFrame(Program& p, Form& f, const LineCaptions& captions, const ScreenFrameOptions& options) {
    AddScreenFrame(p, f, options);
    for (int i = 0; i <= 12; ++i) {
        CommandButton& b = f.button("cmdM", i);
        b.Click = [&f, captions, i, frameClick = b.Click] {
            f.control("fraMenu").move(0, 75);
            f.control("fraMisc").move(15, 0);
            if (i >= FirstJump && i <= LastJump && !HasJumpTarget(f.caption(), captions, i)) return;
            frameClick();
        };
    }
}

void SetLineButtons(Form& f, const LineCaptions& captions) {
    const bool enabled = f.caption() != captions[ATColumn];
    f.button("cmdM", ArrangementButton).setEnabled(enabled);
    f.button("cmdM", AirflowButton).setEnabled(enabled);
}

void LayOutTabPages(Form& f, const std::string& tabStrip, const std::vector<std::string>& pages) {
    TabStrip& strip = f.tabStrip(tabStrip);
    for (const std::string& name : pages) {
        Frame& page = f.frame(name);
        page.borderStyle = 0;
        page.move(strip.clientLeft(), strip.clientTop(), strip.clientWidth(), strip.clientHeight());
        page.setBackColor(Grey);
    }
    ShowTabPage(f, pages, 1);
    strip.selectTab(1);
}

void ShowTabPage(Form& f, const std::vector<std::string>& pages, int tab) {
    if (tab < 1 || tab > static_cast<int>(pages.size())) return;
    for (int k = 1; k <= static_cast<int>(pages.size()); ++k) {
        Control& page = f.control(pages[k - 1]);
        page.setVisible(k == tab);
        page.setEnabled(k == tab);
    }
}

} // namespace tolvern
