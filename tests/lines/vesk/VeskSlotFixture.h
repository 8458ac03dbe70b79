// What the Vesk weight, total and grid tests share: a whole program, the Vesk screens set by control name,
// and candidates put into ModelData as the selection and the pricing leave them.
#pragma once

#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace tolvern::test {

struct VeskSlots {
    VeskSlots() { p.UnitType = "Vesk"; }
    TestProgram t;
    Program& p = t.p();

    // A button set or a box checked on a Vesk screen, as the user's click sets it.
    void set(const char* form, const char* button) {
        p.userAction([&] { p.form(form).option(button).setValue(true); });
    }
    void check(const char* form, const char* box, int value = 1) {
        p.userAction([&] { p.form(form).check(box).setValue(value); });
    }
    void type(const char* form, const char* box, const std::string& text) {
        p.userAction([&] { p.form(form).textBox(box).setText(text); });
    }
    // A "GOOD" candidate of `model` in `slot`, with items as the pricing left them.
    void candidate(int slot, const char* model, std::initializer_list<std::pair<int, Variant>> items = {}) {
        ModelSlot& s = p.ModelData[static_cast<std::size_t>(slot)];
        s[ModelItem] = model;
        s[StatusItem] = GoodStatus;
        for (const auto& [item, value] : items)
            s[static_cast<std::size_t>(item)] = value;
    }
    const Variant& item(int slot, int i) const {
        return p.ModelData[static_cast<std::size_t>(slot)][static_cast<std::size_t>(i)];
    }
};

} // namespace tolvern::test
