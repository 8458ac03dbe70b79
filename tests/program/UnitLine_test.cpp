// Registration refuses a line that the shared screens would serve wrongly. A maintainer's copy of the
// direct-fired line, moved to numbers, windows, a caption, rep rows and a menu place of its own, registers
// beside the four lines; each mismatch left in it is refused, naming what is wrong, and the lines registered
// before stay as they were.
#include "program/UnitLine.h"

#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tolvern {
namespace {

UnitLine DFCopy(const Program& p) {
    UnitLine l = *p.line("DF");
    l.unitType = "DF2";
    l.captionPrefix = " Copied";
    for (LineScreen& s : l.screens) {
        s.number += 100;
        if (s.marker < FirstOrderScreenButton) s.window += "2";
    }
    l.numbers = {100, 127};
    l.clamps = {{100, 0}, {109, 108}};
    l.repRows.series = "Copied";
    l.menuButton.button = "cmdDF2";
    l.menuButton.top = 4500;
    return l;
}

struct Mismatch {
    const char* refusal;
    void (*change)(UnitLine&);
};
const Mismatch Mismatches[] = {
    // Without its clamp Back from the arrangement screen would leave it showing under 100.
    {"Back from its screen 101 goes to 100, which is no screen, clamp or main menu.",
     [](UnitLine& l) {
         l.clamps = {{109, 108}};
     }},
    {"Back from its screen 101 goes to 99, which is no screen, clamp or main menu.",
     [](UnitLine& l) {
         l.clamps = {{100, 99}, {109, 108}};
     }},
    // The rep prices of one line's models would take the other line's rows.
    {"the unit line DF holds its rep-row series \"Lumo\".", [](UnitLine& l) { l.repRows.series = "Lumo"; }},
    {"the unit line DF holds its rep-row series \"Lumo\".", [](UnitLine& l) { l.repRows.series = "Lumo2"; }},
    {"the unit line Vesk holds its rep-row series \"Vesk\".", [](UnitLine& l) { l.repRows.series = "Ves"; }},
};

TEST(LineRegistration, ACopyWithAMismatchLeftInItIsRefused) {
    test::TestProgram t;
    Program& p = t.p();
    const std::size_t registered = p.lines().size();
    for (const Mismatch& m : Mismatches) {
        UnitLine copy = DFCopy(p);
        m.change(copy);
        try {
            p.registerLine(std::move(copy));
            ADD_FAILURE() << m.refusal << " was not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), "The unit line DF2 cannot be registered: " + std::string(m.refusal));
        }
        EXPECT_EQ(p.lines().size(), registered) << m.refusal;
    }
    p.registerLine(DFCopy(p));
    EXPECT_EQ(p.line("DF2")->numbers, (std::pair{100, 127}));
    EXPECT_EQ(p.line("DF")->numbers, (std::pair{0, 27}));
}

} // namespace
} // namespace tolvern
