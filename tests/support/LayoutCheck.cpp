// The layout check: places in the window's client area, compared pairwise among the controls that share
// a container, and against the frames stacked in front of their containers.
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvern::test {

namespace {

struct Rect {
    int left, top, right, bottom;
};

// The control's place in the window's client area.
Rect InWindow(const Control& c) {
    Rect r{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
    for (const Control* k = c.container(); k; k = k->container()) {
        r.left += k->left();
        r.right += k->left();
        r.top += k->top();
        r.bottom += k->top();
    }
    return r;
}

bool Apart(const Rect& a, const Rect& b) {
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

bool Inside(const Control& c, const Control& panel) {
    for (const Control* k = c.container(); k; k = k->container())
        if (k == &panel) return true;
    return false;
}

int StackIndex(const Form& f, const Control& c) {
    const auto& all = f.controls();
    return static_cast<int>(std::find(all.begin(), all.end(), &c) - all.begin());
}

std::string Named(const Control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

} // namespace

void expectLaidOut(const Control& panel, int shownWidth, int shownHeight) {
    const Form& form = panel.form();
    std::vector<const Control*> placed;
    for (const auto& owned : form.controls()) {
        const Control& c = *owned;
        if (!Inside(c, panel) || !c.visible() || c.isContainer() || c.kind() == ControlKind::Line) continue;
        const Rect r = InWindow(c);
        // Frames cut what they hold at their edges; a group may run past its panel, its contents may not.
        for (const Control* k = c.container(); k; k = k->container()) {
            const Rect box = InWindow(*k);
            EXPECT_TRUE(r.left >= box.left && r.top >= box.top && r.right <= box.right && r.bottom <= box.bottom)
                << Named(c) << " runs out of " << Named(*k);
        }
        EXPECT_LE(r.right, shownWidth) << Named(c) << " runs out of the window";
        EXPECT_LE(r.bottom, shownHeight) << Named(c) << " runs out of the window";
        placed.push_back(&c);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->container() != placed[j]->container()) continue;
            EXPECT_TRUE(Apart(InWindow(*placed[i]), InWindow(*placed[j])))
                << Named(*placed[i]) << " overlaps " << Named(*placed[j]);
        }
    }
    // A frame laid in front of one of a control's containers must not cover it.
    for (const Control* c : placed) {
        for (const Control* k = c->container(); k && k != panel.container(); k = k->container()) {
            for (const Control* sibling : form.children(k->container())) {
                if (!sibling->isContainer() || !sibling->visible()) continue;
                if (StackIndex(form, *sibling) <= StackIndex(form, *k)) continue;
                EXPECT_TRUE(Apart(InWindow(*c), InWindow(*sibling))) << Named(*c) << " lies under " << Named(*sibling);
            }
        }
    }
}

} // namespace tolvern::test
