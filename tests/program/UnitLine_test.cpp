// Registration refuses a line that the shared screens or the driver would serve wrongly. A maintainer's copy
// of the direct-fired line, moved to a unit type, numbers, windows, a caption, rep rows and a menu place of
// its own, registers beside the four lines; each mismatch left in it is refused, naming what is wrong, and the
// lines registered before stay as they were.
#include "program/UnitLine.h"

#include "program/Program.h"
#include "support/RegistrationRefusal.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvern {
namespace {

// The first hundred past every number a registered line holds, and the foot of the lowest menu button: the
// copy's room, so a line the program gains never takes what the copy needs.
struct Room {
    int base = 100;
    int menuTop = 0;
};

Room FreeRoom(const Program& p) {
    Room r;
    for (const UnitLine& l : p.lines()) {
        int last = std::max(l.numbers.second, l.mainMenuScreen);
        for (const LineScreen& s : l.screens)
            last = std::max(last, s.number);
        for (const auto& [from, to] : l.clamps)
            last = std::max(last, from);
        r.base = std::max(r.base, (last / 100 + 1) * 100);
        if (!l.menuButton.button.empty()) r.menuTop = std::max(r.menuTop, l.menuButton.top + l.menuButton.height);
    }
    return r;
}

UnitLine DFCopy(const Program& p, const Room& r) {
    UnitLine l = *p.line("DF");
    l.unitType = "DF2";
    l.captionPrefix = " Copied";
    for (LineScreen& s : l.screens) {
        s.number += r.base;
        if (s.marker < FirstOrderScreenButton) s.window += "2";
    }
    l.numbers = {r.base, r.base + 27};
    l.clamps = {{r.base, 0}, {r.base + 9, r.base + 8}};
    l.repRows.series = "Copied";
    l.menuButton.button = "cmdDF2";
    l.menuButton.top = r.menuTop;
    return l;
}

struct Mismatch {
    std::string refusal;
    void (*change)(UnitLine&, int base);
};
std::vector<Mismatch> Mismatches(int base) {
    const auto back = [base](int to) {
        return "Back from its screen " + std::to_string(base + 1) + " goes to " + std::to_string(to) +
               ", which is no screen, clamp or main menu.";
    };
    return {
        // Without its clamp Back from the arrangement screen would leave it showing under the base.
        {back(base),
         [](UnitLine& l, int b) {
             l.clamps = {{b + 9, b + 8}};
         }},
        {back(base - 1),
         [](UnitLine& l, int b) {
             l.clamps = {{b, b - 1}, {b + 9, b + 8}};
         }},
        // The rep prices of one line's models would take the other line's rows.
        {"the unit line DF holds its rep-row series \"Lumo\".", [](UnitLine& l, int) { l.repRows.series = "Lumo"; }},
        {"the unit line DF holds its rep-row series \"Lumo\".", [](UnitLine& l, int) { l.repRows.series = "Lumo2"; }},
        {"the unit line Vesk holds its rep-row series \"Vesk\".", [](UnitLine& l, int) { l.repRows.series = "Ves"; }},
        // Only the first line that claims them would ever price a designation no series begins.
        {"the unit line ID holds its rep rows of any other designation.",
         [](UnitLine& l, int) { l.repRows.otherwise = true; }},
        // A copy that kept its original's unit type would put the original out of the main menu.
        {"the unit type DF is registered already.", [](UnitLine& l, int) { l.unitType = "DF"; }},
        // The driver would show a copy's value kept under the original's name from the original's state.
        {"the unit line ID holds its driver value AddedSections.",
         [](UnitLine& l, int) {
             l.driverValues = {{"AddedSections", [] { return Variant(0); }}};
         }},
        {"the unit line Vesk holds its driver value VeskMixBox.",
         [](UnitLine& l, int) {
             l.driverValues = {{"veskmixbox", [] { return Variant(false); }}};
         }},
        // The driver would show the program's own value under the name and never the line's.
        {"the program itself holds its driver value ScreenNo.",
         [](UnitLine& l, int) {
             l.driverValues = {{"ScreenNo", [] { return Variant(121); }}};
         }},
        {"the program itself holds its driver value selcfm.",
         [](UnitLine& l, int) {
             l.driverValues = {{"selcfm", [] { return Variant(0); }}};
         }},
        // The driver's show takes a name to its first blank, and a dot as a window's control.
        {"its driver value \"Wisk.Sections\" holds a dot or a blank, so the driver cannot show it.",
         [](UnitLine& l, int) {
             l.driverValues = {{"Wisk.Sections", [] { return Variant(2); }}};
         }},
        {"its driver value \"Wisk Sections\" holds a dot or a blank, so the driver cannot show it.",
         [](UnitLine& l, int) {
             l.driverValues = {{"Wisk Sections", [] { return Variant(2); }}};
         }},
    };
}

TEST(LineRegistration, ACopyWithAMismatchLeftInItIsRefused) {
    test::TestProgram t;
    Program& p = t.p();
    const std::size_t registered = p.lines().size();
    const Room room = FreeRoom(p);
    for (const Mismatch& m : Mismatches(room.base)) {
        UnitLine copy = DFCopy(p, room);
        m.change(copy, room.base);
        const std::string unitType = copy.unitType;
        try {
            p.registerLine(std::move(copy));
            ADD_FAILURE() << m.refusal << " was not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(test::WithoutRegistrationPlace(e.what(), "tests/program/UnitLine_test.cpp"),
                      "The unit line " + unitType + " cannot be registered: " + m.refusal);
        }
        EXPECT_EQ(p.lines().size(), registered) << m.refusal;
        EXPECT_EQ(p.line("DF")->menuButton.button, "cmdDF") << m.refusal;
    }
    UnitLine copy = DFCopy(p, room);
    copy.driverValues = {{"CopiedSections", [] { return Variant(3); }}};
    p.registerLine(std::move(copy));
    EXPECT_EQ(p.line("DF2")->numbers, (std::pair{room.base, room.base + 27}));
    EXPECT_EQ(p.line("DF")->numbers, (std::pair{0, 27}));
    // The driver finds the value whatever the case it is asked in ("show copiedsections").
    for (const char* asked : {"CopiedSections", "copiedsections"}) {
        Variant shown;
        ASSERT_TRUE(p.global(asked, shown)) << asked;
        EXPECT_EQ(shown, Variant(3)) << asked;
    }
}

// A refusal names the line by where it registers, so a copy that kept its original's unit type is told
// from the original.
TEST(LineRegistration, ARefusalNamesWhereTheLineRegisters) {
    test::TestProgram t;
    Program& p = t.p();
    UnitLine copy = DFCopy(p, FreeRoom(p));
    copy.unitType = "DF";
    const int line = __LINE__ + 2;
    try {
        p.registerLine(std::move(copy));
        ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The unit line DF (registered at tests/program/UnitLine_test.cpp:" + std::to_string(line) +
                      ") cannot be registered: the unit type DF is registered already.");
    }
}

// Procedures registered under a unit type no descriptor has make a line with no screen and no menu button:
// once the lines are registered it is refused, named by where its procedures registered, as a copied
// registration that lost its descriptor's call would be.
TEST(LineRegistration, ProceduresWithoutADescriptorAreRefused) {
    test::TestProgram t;
    Program& p = t.p();
    EXPECT_NO_THROW(p.refuseLinesWithoutDescriptor()) << "the program's own lines";
    p.registerLine("DF", UnitLineEntries{}); // a line with its descriptor: its procedures replaced
    EXPECT_NO_THROW(p.refuseLinesWithoutDescriptor());
    const int line = __LINE__ + 1;
    p.registerLine("LOST", UnitLineEntries{});
    try {
        p.refuseLinesWithoutDescriptor();
        ADD_FAILURE() << "not refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The unit line LOST (registered at tests/program/UnitLine_test.cpp:" + std::to_string(line) +
                      ") cannot be registered: its procedures are registered without its descriptor, so it has no "
                      "screen and no menu button.");
    }
}

// A line registered from a source file outside the tree is named by that file's path as the compiler gives it.
// A compiler cache names the sources relative to the folder the build compiles in (build/src under Makefiles,
// build/ under Ninja), so the relative path steps out of the tree where this file's own path places it.
TEST(LineRegistration, ARefusalFromOutsideTheTreeNamesTheFileAsGiven) {
    test::TestProgram t;
    Program& p = t.p();
    const std::filesystem::path tree = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    const std::string besideTree = (tree / ".." / "lines" / "RegisterXY.cpp").generic_string();
    for (const std::string& file : {std::string("/elsewhere/lines/RegisterXY.cpp"), besideTree}) {
        UnitLine copy = DFCopy(p, FreeRoom(p));
        copy.unitType = "DF";
        try {
            p.registerLine(std::move(copy), {file.c_str(), 12});
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "The unit line DF (registered at " + file +
                                                 ":12) cannot be registered: the unit type DF is registered already.");
        }
    }
}

// Back from the copy's first screen may land on a screen of a line registered before it: that is a screen.
TEST(LineRegistration, BackOntoAScreenOfALineRegisteredBeforeIsAccepted) {
    test::TestProgram t;
    Program& p = t.p();
    const Room room = FreeRoom(p);
    UnitLine copy = DFCopy(p, room);
    copy.clamps = {{room.base, 8}, {room.base + 9, room.base + 8}}; // to the direct-fired Complete Order
    EXPECT_NO_THROW(p.registerLine(std::move(copy)));
    EXPECT_NE(p.line("DF2"), nullptr);
}

} // namespace
} // namespace tolvern
