// The order screens serve all four lines, so their toolbar learns the line from the caption the
// navigator gave them, compared as an exact text.
#include "order/OrderScreen.h"

#include "platform/Form.h"
#include "program/Program.h"
#include "shell/Palette.h"

namespace tolvern {

namespace {

constexpr Color Grey = palette::Grey;
constexpr int FirstJump = 3, LastJump = 10;

// The line that gives this window exactly its caption; nullptr for any other caption.
const UnitLine* LineOfOrderScreen(const Program& p, const Form& f) {
    for (const UnitLine& line : p.lines())
        for (const LineScreen& s : line.screens)
            if (s.window == f.name() && s.caption == f.caption()) return &line;
    return nullptr;
}

bool HasJumpTarget(const Program& p, const Form& f, int button) {
    const UnitLine* line = LineOfOrderScreen(p, f);
    return line && line->jumps[button - FirstJump].screen != 0;
}

} // namespace

void AddOrderScreenFrame(Program& p, Form& f, const ScreenFrameOptions& options) {
    AddScreenFrame(p, f, options);
    for (int i = 0; i <= 12; ++i) {
        CommandButton& b = f.button("cmdM", i);
        b.Click.guard([&p, &f, i] {
            f.control("fraMenu").move(0, 75);
            f.control("fraMisc").move(15, 0);
            return i < FirstJump || i > LastJump || HasJumpTarget(p, f, i);
        });
    }
}

// Only the kinds that some line lacks change: the others keep whatever their screens set.
void SetLineButtons(Program& p, Form& f) {
    const UnitLine* shown = LineOfOrderScreen(p, f);
    for (int i = FirstJump; i <= LastJump; ++i) {
        bool someLineLacks = false;
        for (const UnitLine& line : p.lines())
            someLineLacks = someLineLacks || (!line.screens.empty() && line.jumps[i - FirstJump].screen == 0);
        if (someLineLacks) f.button("cmdM", i).setEnabled(!shown || shown->jumps[i - FirstJump].screen != 0);
    }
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
