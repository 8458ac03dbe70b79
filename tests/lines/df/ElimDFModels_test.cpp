// The direct-fired eliminations by heating capacity and static pressure: the status each rule leaves,
// its reason text exactly, and a list that holds the current selection's reasons only.
#include "lines/df/ElimDFModels.h"

#include "lines/df/DFEntries.h"
#include "lines/df/modDFSelection.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace df;
using test::DFEntries;

// The direct-fired selection empties the list: no blank and line break of the new window stand before its lines.
const std::string Start;

struct Eliminations : DFEntries {
    // The selection on the screens as they stand, with the heating output the check would have left.
    void select(const std::string& cfm, const std::string& esp, double outputBTUH) {
        enter(cfm, "50", esp);
        p.setHeating({.OutputBTUH = outputBTUH});
        p.userAction([&] { MakeDFSelection(p); });
    }
    std::string status(int slot) { return item(slot, StatusItem).toText(); }
};

// Every candidate struck out by capacity is not judged by pressure as well: an ESP of 1.5 adds no line.
TEST(ElimDFModels, ByHeatingCapacity) {
    struct Row {
        const char* cfm;
        const char* esp;
        double output;
        std::vector<std::string> statuses;
        std::string list;
    };
    const Row rows[] = {
        {"4000", ".5", 400000, {"GOOD", "GOOD"}, ""},
        {"4000",
         ".5",
         400001,
         {"BAD BTUH", "GOOD"},
         "Model Lumo-05 was eliminated because mbh =  400.001. Maximum for this model is 400 MBH.\r\n\r\n"},
        {"4000",
         ".5",
         500000,
         {"BAD BTUH", "GOOD"},
         "Model Lumo-05 was eliminated because mbh =  500. Maximum for this model is 400 MBH.\r\n\r\n"},
        {"13000",
         "1.5",
         2700500,
         {"BAD BTUH", "BAD BTUH"},
         "Model Lumo-10B was eliminated because mbh =  2700.5. Maximum for this model is 1500 MBH.\r\n\r\n"
         "Model Lumo-20 was eliminated because mbh =  2700.5. Maximum for this model is 2700 MBH.\r\n\r\n"},
        {"60000",
         ".5",
         6480001,
         {"BAD BTUH"},
         "Model Lumo-50 was eliminated because mbh =  6480.001. Maximum for this model is 6480 MBH.\r\n\r\n"},
    };
    for (const Row& r : rows) {
        Eliminations e;
        e.select(r.cfm, r.esp, r.output);
        for (std::size_t i = 0; i < r.statuses.size(); ++i)
            EXPECT_EQ(e.status(static_cast<int>(i) + 1), r.statuses[i]) << r.cfm << " " << r.output;
        EXPECT_EQ(e.eliminations(), Start + r.list) << r.cfm << " " << r.output;
    }
}

TEST(ElimDFModels, ByStaticPressure) {
    struct Row {
        const char* cfm;
        const char* esp;
        std::vector<std::string> statuses;
        std::string list;
    };
    const Row rows[] = {
        {"8000", "1", {"GOOD", "GOOD"}, ""},
        {"8000", "1.0004", {"GOOD", "GOOD"}, ""},
        {"8000",
         "1.001",
         {"BAD", "BAD"},
         "Model Lumo-10 was eliminated because ESP = 1.001. Maximum ESP is 1.0. Please Contact Factory for a "
         "customized selection.\r\n\r\n"
         "Model Lumo-10B was eliminated because ESP = 1.001. Maximum ESP is 1.0. Please Contact Factory for a "
         "customized selection.\r\n\r\n"},
        {"1000",
         "2",
         {"BAD"},
         "Model Lumo-05 was eliminated because ESP = 2.. Maximum ESP is 1.0. Please Contact Factory for a customized "
         "selection.\r\n\r\n"},
        {"37500", ".6", {"GOOD", "GOOD"}, ""},
        {"37501", ".5", {"GOOD", "GOOD"}, ""},
        {"37501", ".6", {"BAD", "GOOD"}, "Model Lumo-30 was eliminated because ESP = .6 and SCFM = 37,501.\r\n\r\n"},
        {"38,000",
         "1.2",
         {"BAD", "BAD"},
         "Model Lumo-30 was eliminated because ESP = 1.2. Maximum ESP is 1.0. Please Contact Factory for a customized "
         "selection.\r\n\r\n"
         "Model Lumo-30 was eliminated because ESP = 1.2 and SCFM = 38,000.\r\n\r\n"
         "Model Lumo-40 was eliminated because ESP = 1.2. Maximum ESP is 1.0. Please Contact Factory for a customized "
         "selection.\r\n\r\n"},
    };
    for (const Row& r : rows) {
        Eliminations e;
        e.select(r.cfm, r.esp, 0);
        for (std::size_t i = 0; i < r.statuses.size(); ++i)
            EXPECT_EQ(e.status(static_cast<int>(i) + 1), r.statuses[i]) << r.cfm << " " << r.esp;
        EXPECT_EQ(e.eliminations(), Start + r.list) << r.cfm << " " << r.esp;
    }
}

// Capacity lines first, then pressure lines, each in slot order; the next selection starts a new list.
TEST(ElimDFModels, EachSelectionStartsItsOwnList) {
    Eliminations e;
    e.select("4000", "1.1", 500000);
    EXPECT_EQ(e.eliminations(), Start +
                                    "Model Lumo-05 was eliminated because mbh =  500. Maximum for this model is 400 "
                                    "MBH.\r\n\r\n"
                                    "Model Lumo-10 was eliminated because ESP = 1.1. Maximum ESP is 1.0. Please "
                                    "Contact Factory for a customized selection.\r\n\r\n");
    e.select("8000", ".5", 0);
    EXPECT_EQ(e.eliminations(), Start);
    e.select("8000", "1.01", 0);
    EXPECT_EQ(e.eliminations().find("Lumo-05"), std::string::npos);
    EXPECT_NE(e.eliminations().find("Model Lumo-10B was eliminated because ESP = 1.01."), std::string::npos);
}

} // namespace
} // namespace tolvern
