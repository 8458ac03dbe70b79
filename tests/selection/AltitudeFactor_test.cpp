// The air-density factor of every line with an altitude box: its selection reads the altitude without its
// thousands commas, so the pressures are corrected for the altitude the documents print.
#include "selection/AltitudeFactor.h"

#include "lines/df/DFEntries.h"
#include "lines/id/IDEntries.h"
#include "lines/vesk/VeskEntries.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

struct Selected {
    double factor;
    Variant tsp; // the first candidate's total static pressure
};

// A unit of the line that passes its check, at `altitude` ft typed into the Engineering screen's box and
// taken Forward to Choice of Units.
template <class Entries> Selected Forward(const char* engineering, const std::string& altitude) {
    Entries line;
    line.enter("6000");
    line.type(engineering, "txtAltitude", altitude);
    line.choiceOfUnits();
    EXPECT_EQ(line.messages(), std::vector<std::string>{}) << engineering;
    return {line.p.AltitudeFactor, line.item(1, TSPItem)};
}

TEST(SetAltitudeFactor, EveryLineReadsTheAltitudeWithoutItsThousandsCommas) {
    const struct {
        const char* line;
        Selected (*forward)(const std::string& altitude);
    } lines[] = {
        {"DF", [](const std::string& a) { return Forward<test::DFEntries>("frmDFEngineering", a); }},
        {"ID", [](const std::string& a) { return Forward<test::IDEntries>("frmIDEngineering", a); }},
        {"Vesk", [](const std::string& a) { return Forward<test::VeskEntries>("frmVeskEngineering", a); }},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        const Selected plain = l.forward("4000"), comma = l.forward("4,000");
        EXPECT_NEAR(plain.factor, 0.8748, 1e-12);
        EXPECT_EQ(comma.factor, plain.factor);
        EXPECT_FALSE(plain.tsp.isEmpty());
        EXPECT_EQ(comma.tsp, plain.tsp);
    }
}

} // namespace
} // namespace tolvern
