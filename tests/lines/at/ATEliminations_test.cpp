// The air-turnover eliminations: the motor, filter and heat-module rules at their edges, a slot that
// breaks two rules, and, through the navigator, a candidate left only in slot 15, none left at all, and a
// second selection whose list holds only its own reasons.
#include "lines/at/ElimATModels.h"

#include "lines/at/ATEntries.h"
#include "lines/at/ATItems.h"
#include "lines/at/modATSelection.h"
#include "program/ModelItems.h"
#include "shell/frmElimination.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace at;
using test::ATEntries;
using Strings = std::vector<std::string>;

// Tests the eliminations in two ways. The table writes candidates straight into the model slots,
// sets the heating output by hand, runs the rules and compares each slot's status and the whole
// text of reasons. The later tests enter a unit and go through the navigator, so selection,
// elimination and the choice of the next screen run together. Both read the same shared state: the
// slots, counted from 1, and the list of reasons, which has to be started before rules add to it.
// Reasons name a candidate by model and heat type joined with a dash, as in Tarvo-136-45-1.0.
struct Candidate {
    const char* model;
    // The part before the dash is the heat module and the rest repeats the motor's HP. The limits
    // depend on model and module together: 300 is good for 720-2500 MBH on Tarvo-254, yet takes
    // 2,800 on Tarvo-260.
    const char* heatType;
    // Read by the voltage rule: 10 HP is struck out at 208/1 and 230/1, while 7.5 HP at 230/1 and
    // 10 HP at 208/3 stay.
    double motorHP;
};

struct Row {
    const char* what;
    // The first candidate goes into slot 1, the next into slot 2.
    std::vector<Candidate> slots;
    // Given directly and not worked from the CFM, so that the heat and filter rules can be moved
    // to their edges separately. In the reasons it appears in thousands: 450100 reads 450.1, just
    // past a limit of 450 that itself passes.
    double outputBTUH;
    // Typed with or without a comma; the reasons show the comma either way, as "10276" comes back
    // as 10,276.
    const char* cfm;
    const char* voltage; // the voltage button clicked, none for the screen's own
    const char* filter;  // the filter button clicked, none for no filter section
    // One status for each slot, even where two rules fire. With 10 HP at 208/1 and 4,600 MBH
    // against a limit of 4,500, the slot ends as BAD BTUH, the later of the two.
    Strings statuses;
    // The reasons that follow the list's opening text, in the order written. A slot that breaks
    // two rules has two here, the motor's before the heat module's; empty means nothing was struck
    // out.
    std::string lines;
};

const std::string End = "\r\n\r\n";
// Both figures are passed as they are shown, commas included. The whole text is compared, so a
// change to the rule's wording has to be made here as well.
std::string Filter(const std::string& slot, const std::string& scfm, const std::string& most) {
    return "Model " + slot + " was eliminated because SCFM = " + scfm + ". Maximim SCFM is " + most +
           " for the filter selection you made." + End;
}

// Two candidates of one model, so a filter rule that fires must strike both and write two reasons.
// At 300 MBH both modules are in range, which leaves the filter as the only cause.
const std::vector<Candidate> Tarvo136 = {{"Tarvo-136", "45-3.0", 3}, {"Tarvo-136", "75-3.0", 3}};
// One module under two models: 2,800 MBH strikes the first and spares the second, which shows that
// the limits are not looked up by module alone.
const std::vector<Candidate> Module300 = {{"Tarvo-254", "300-5.0", 5}, {"Tarvo-260", "300-5.0", 5}};
const Strings Good2 = {"GOOD", "GOOD"};

// clang-format off
const Row Rows[] = {
    {"240 MBH", {{"Tarvo-136", "45-1.0", 1}}, 240000, "4000", "", "", {"GOOD"}, ""},
    {"450 MBH", {{"Tarvo-136", "45-1.0", 1}}, 450000, "4000", "", "", {"GOOD"}, ""},
    {"450.1 MBH", {{"Tarvo-136", "45-1.0", 1}}, 450100, "4000", "", "", {"BAD BTUH"},
     "Model Tarvo-136-45-1.0 was eliminated because mbh =  450.1. Limits for this model are 240-450." + End},
    {"239.999 MBH", {{"Tarvo-136", "45-1.0", 1}}, 239999, "4000", "", "", {"BAD BTUH"},
     "Model Tarvo-136-45-1.0 was eliminated because mbh =  239.999. Limits for this model are 240-450." + End},
    {"10,275 SCFM, 2-sided pleated", Tarvo136, 300000, "10,275", "", "optFilterPleat2", Good2, ""},
    {"10,276 SCFM, 2-sided pleated", Tarvo136, 300000, "10,276", "", "optFilterPleat2", {"BAD FILTER", "BAD FILTER"},
     Filter("Tarvo-136-45-3.0", "10,276", "10,275") + Filter("Tarvo-136-75-3.0", "10,276", "10,275")},
    {"10,276 SCFM, 2-sided poly", Tarvo136, 300000, "10276", "", "optFilterPoly2", {"BAD FILTER", "BAD FILTER"},
     Filter("Tarvo-136-45-3.0", "10,276", "10,275") + Filter("Tarvo-136-75-3.0", "10,276", "10,275")},
    {"10,276 SCFM, 3-sided", Tarvo136, 300000, "10276", "", "optFilterPleat3", Good2, ""},
    {"10,276 SCFM, 4-sided", Tarvo136, 300000, "10276", "", "optFilterPoly4", Good2, ""},
    {"12,001 SCFM, 4-sided", Tarvo136, 300000, "12001", "", "optFilterPoly4", {"BAD FILTER", "BAD FILTER"},
     Filter("Tarvo-136-45-3.0", "12,001", "12,000") + Filter("Tarvo-136-75-3.0", "12,001", "12,000")},
    {"12,001 SCFM, no filter section", Tarvo136, 300000, "12001", "", "", Good2, ""},
    {"16,001 SCFM, any filter", {{"Tarvo-148", "75-3.0", 3}}, 300000, "16001", "", "optFilterPoly2", {"BAD FILTER"},
     Filter("Tarvo-148-75-3.0", "16,001", "16,000")},
    {"16,001 SCFM, no filter section on a model of any filter", {{"Tarvo-148", "75-3.0", 3}}, 300000, "16001", "", "",
     {"GOOD"}, ""},
    {"27,501 SCFM, 2-sided", {{"Tarvo-154", "75-7.5", 7.5}}, 600000, "27501", "", "optFilterPleat2", {"BAD FILTER"},
     Filter("Tarvo-154-75-7.5", "27,501", "27,500")},
    {"26,401 SCFM, 3-sided", {{"Tarvo-242", "100-3.0", 3}}, 900000, "26401", "", "optFilterPleat3", {"BAD FILTER"},
     Filter("Tarvo-242-100-3.0", "26,401", "26,400")},
    {"26,401 SCFM, 4-sided", {{"Tarvo-242", "100-3.0", 3}}, 900000, "26401", "", "optFilterPleat4", {"GOOD"}, ""},
    {"96,001 SCFM, 2-sided", {{"Tarvo-272", "300-10.0", 10}}, 2000000, "96001", "", "optFilterPoly2", {"BAD FILTER"},
     Filter("Tarvo-272-300-10.0", "96,001", "96,000")},
    {"2,800 MBH on the 300 module", Module300, 2800000, "40000", "", "", {"BAD BTUH", "GOOD"},
     "Model Tarvo-254-300-5.0 was eliminated because mbh =  2800. Limits for this model are 720-2500." + End},
    {"208/1/60 with 10 HP", {{"Tarvo-272", "250-10.0", 10}}, 2000000, "70000", "optVol2081", "", {"BAD HP"},
     "Model Tarvo-272-250-10.0 was eliminated because you selected a 208/1 V or 230/1 V and your motor hp is 10." +
     End},
    {"208/1/60 with 10 HP over its MBH", {{"Tarvo-272", "450-10.0", 10}}, 4600000, "70000", "optVol2081", "",
     {"BAD BTUH"},
     "Model Tarvo-272-450-10.0 was eliminated because you selected a 208/1 V or 230/1 V and your motor hp is 10." +
     End + "Model Tarvo-272-450-10.0 was eliminated because mbh =  4600. Limits for this model are 1400-4500." + End},
    {"230/1/60 with 10 HP", {{"Tarvo-272", "400-10.0", 10}}, 2000000, "70000", "optVol2301", "", {"BAD HP"},
     "Model Tarvo-272-400-10.0 was eliminated because you selected a 208/1 V or 230/1 V and your motor hp is 10." +
     End},
    {"230/1/60 with 7.5 HP", {{"Tarvo-272", "450-7.5", 7.5}}, 2000000, "55000", "optVol2301", "", {"GOOD"}, ""},
    {"208/3/60 with 10 HP", {{"Tarvo-272", "450-10.0", 10}}, 2000000, "70000", "optVol2083", "", {"GOOD"}, ""},
    {"a heat type without a range", {{"Tarvo-272", "45-3.0", 3}}, 100000, "50000", "", "", {"GOOD"}, ""},
};
// clang-format on

TEST(ElimATModels, EachRuleAtItsEdges) {
    for (const Row& r : Rows) {
        ATEntries c;
        c.at("txtCFM", r.cfm);
        // Tests the first character, so "" means no click. The field must point to a string, as a
        // null pointer would be read through here.
        if (*r.voltage) c.click(r.voltage);
        if (*r.filter) c.click(r.filter);
        c.p.userAction([&] {
            // Has to come before the rules: it puts down the opening text that the expected lines
            // are appended to.
            StartEliminations(c.p);
            for (std::size_t i = 0; i < r.slots.size(); ++i) {
                // A reference, so the writes below land in the program's own slot; a copy would
                // leave the slots empty. The + 1 skips slot 0.
                auto& slot = c.p.ModelData[i + 1];
                slot[ModelItem] = r.slots[i].model;
                slot[at::HeatTypeItem] = r.slots[i].heatType;
                slot[MotorHPItem] = r.slots[i].motorHP;
                // A candidate enters the rules as GOOD, and a slot that breaks none must still say
                // so afterwards.
                slot[StatusItem] = "GOOD";
            }
            // Set after the CFM is typed and right before the rules run, so the row's own output
            // is the one they read.
            c.p.setHeating({.OutputBTUH = r.outputBTUH});
            ElimATModels(c.p);
        });
        Strings statuses;
        for (std::size_t slot = 1; slot <= r.slots.size(); ++slot)
            statuses.push_back(c.item(static_cast<int>(slot), StatusItem).toText());
        EXPECT_EQ(statuses, r.statuses) << r.what;
        EXPECT_EQ(c.eliminations(), EliminationsStart + r.lines) << r.what;
        // A slot without a candidate meets no rule.
        EXPECT_TRUE(c.item(static_cast<int>(r.slots.size()) + 1, StatusItem).isEmpty()) << r.what;
    }
}

// Through the navigator: a selection whose one "GOOD" candidate stands in slot 15 goes on to the Choice of
// Units screen with it in slot 1.
TEST(ElimATModels, TheOnlyGoodCandidateInSlot15) {
    ATEntries c;
    // A copy of the registered entries: one function is swapped below, and the rest stay as the
    // line set them.
    UnitLineEntries entries = *c.p.line("AT");
    // Keeps the real selection before it is replaced. Calling entries.select inside the lambda
    // would make it call itself.
    const auto select = entries.select;
    // Runs the real selection first and only then marks slots 1 to 14; in the other order the
    // selection could write over the marks. The lambda holds references to locals, which are alive
    // for as long as this test runs.
    entries.select = [&] {
        select();
        for (int slot = 1; slot <= 14; ++slot)
            c.p.ModelData[slot][StatusItem] = "BAD BTUH";
    };
    c.p.registerLine("AT", entries);
    // At the usual rise of 20 this is 432,000 BTU/h.
    c.enter("20000");
    c.choiceOfUnits();
    EXPECT_TRUE(c.messages().empty());
    EXPECT_EQ(c.p.ScreenNo, 54);
    EXPECT_TRUE(c.p.form("frmMain").visible());
    EXPECT_FALSE(c.p.form("frmAT").visible());
    // The candidate has moved from slot 15 to slot 1, and the heat type and status below show that
    // the rest of its items moved with it.
    EXPECT_EQ(c.item(1, ModelItem).toText(), "Tarvo-248");
    EXPECT_EQ(c.item(1, at::HeatTypeItem).toText(), "75-3.0");
    EXPECT_EQ(c.item(1, StatusItem).toText(), "GOOD");
}

const char* const NoCandidate = "No Tolvern Models have met your Criteria. Please contact Tolvern Engineering LLC at "
                                "(555) 555-0100 for a customized selection.";

// No "GOOD" candidate: the message, then the eliminated-models window; the screen the user came from stays.
TEST(ElimATModels, NoCandidateLeft) {
    ATEntries c;
    // Puts up the screen that must still be visible at the end, a different one from the
    // engineering screen used by the next test.
    c.t.show(53);
    // 77.76 MBH is below every heat module.
    c.enter("3600");
    c.choiceOfUnits();
    EXPECT_EQ(c.messages(), Strings{NoCandidate});
    // The number has gone on to 54 although the specials screen is still up, so it cannot be used
    // to tell which screen is showing.
    EXPECT_EQ(c.p.ScreenNo, 54);
    EXPECT_TRUE(c.p.form("frmElimination").visible());
    EXPECT_TRUE(c.p.form("frmSpecials").visible());
    EXPECT_FALSE(c.p.form("frmMain").visible());
    EXPECT_EQ(c.eliminations(), std::string(EliminationsStart) +
                                    "Model Tarvo-136-45-1.0 was eliminated because mbh =  77.76. Limits for this "
                                    "model are 240-450." +
                                    End);
}

// Each selection starts the list afresh: the second shows only its own reasons.
TEST(ElimATModels, ASecondSelectionShowsOnlyItsOwnLines) {
    ATEntries c;
    c.enter("3600");
    c.choiceOfUnits();
    // Clears the message of the first, failed selection, so that the empty list expected after the
    // second speaks for the second alone.
    c.messages();
    c.t.show(50);
    // 600 MBH: only the 45 modules are struck out.
    c.enter("12000", "46.2962963");
    c.choiceOfUnits();
    EXPECT_TRUE(c.messages().empty());
    const std::string text = c.eliminations();
    // This line was written by the first selection. Finding it would mean that the list had been
    // added to instead of started again.
    EXPECT_EQ(text.find("Tarvo-136-45-1.0"), std::string::npos);
    // 600 MBH is over the 450 limit of the 45 module on all three models. The full text is
    // compared, so a reason for any other candidate would fail as well.
    EXPECT_EQ(text,
              std::string(EliminationsStart) +
                  "Model Tarvo-136-45-3.0 was eliminated because mbh =  600. Limits for this model are 240-450." + End +
                  "Model Tarvo-154-45-3.0 was eliminated because mbh =  600. Limits for this model are 240-450." + End +
                  "Model Tarvo-236-45-2.0 was eliminated because mbh =  600. Limits for this model are 240-450." + End);
}

} // namespace
} // namespace tolvern
