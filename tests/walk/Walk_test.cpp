// Jobs made on the screens the way a user wanders reopen as made: a few hundred seeded walks per unit line,
// each saved, opened on a fresh start and over another line's job, with no message and the same bytes saved
// again. TOLVERN_WALKS sets the walks per line and TOLVERN_WALK_SEED the first seed (scripts/walk runs
// thousands); a failing walk prints its seed and the shortest script that fails as it does.
#include "walk/Walker.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace tolvern::test {
namespace {

constexpr unsigned SuiteWalks = 200;

unsigned Setting(const char* name, unsigned otherwise) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? static_cast<unsigned>(std::strtoul(v, nullptr, 10)) : otherwise;
}

// The airflow up to its six digits, without and with their comma, and one of seven digits, whose seventh the
// box refuses.
const std::vector<const char*> AirflowEdges = {"999999",  "99,999",  "100000",   "120,000",
                                               "999,999", "100,000", "1,000,000"};
// The rises at and past the largest the line's check takes, then those whose output at the widest airflow or
// at 20,000 CFM is the largest a selection file holds, those just past it, and one past any output.
std::vector<const char*> RiseEdges(std::vector<const char*> checked) {
    checked.insert(checked.end(), {"1590", "1591", "79536.4313", "79536.4314", "99999999", "1E300"});
    return checked;
}

// The walk table: a row per line, all the suite needs to walk it, from the row's first seed on.
const std::vector<WalkLine> WalkTable = {
    {
        "DF",
        1000,
        {{"txtCFM", 1000, 30000, 500, {}, AirflowEdges},
         {"txtTempRise", 10, 100, 5, {}, RiseEdges({"100", "101"})},
         {"txtESP", 0, 2.5, 0.05},
         {"txtAltitude", 0, 8000, 250},
         {"txtInletDFGas", 7, 14, 1, {}, {"6", "7", "14", "15", "140", "141", "275", "276", "1", "5", "10", "11"}},
         {"txtAuxiliaryRelay", 1, 4, 1}},
        {{"optUnitHHL", "OptUnitHBL", "OptUnitHTL", "optUnitVT", "optUnitVTL", "optUnitVTR"},
         {"optMUA", "optFR", "optAM", "optVAV", "optLocateIn", "optLocateOut", "optFuelNat", "optFuelPropane",
          "optVol2081", "optVol4603", "optVol5753"}},
        "lines/id/data/MILLRACE.TLV",
    },
    {
        "ID",
        2000,
        {{"txtCFM", 1000, 20000, 500, {}, AirflowEdges},
         {"txtTempRise", 10, 90, 5, {}, RiseEdges({"90", "91"})},
         {"txtESP", 0.1, 2, 0.05},
         {"txtAltitude", 0, 8000, 250},
         {"txtInletGas", 7, 14, 1, {}, {"10", "11", "28", "29", "1", "2"}},
         {"txtSOOText", 0, 0, 1, {"Start on a call", "Run on the timer\nstop at night"}}},
        {{"optUnitHHL", "optUnitVB", "optUnitVBL", "optUnitVBR", "optUnitVT", "optUnitVTL", "optUnitVTR"},
         {"optLocateIn", "optLocateOut", "optGasNat", "optGasLP", "optGasOil", "optGasNatOil", "optVol2081",
          "optVol4603", "optVol5753"}},
        "lines/at/data/PIKE.TLV",
    },
    {
        "AT",
        3000,
        {{"txtCFM", 2000, 40000, 1000, {}, AirflowEdges},
         {"txtTempRise", 10, 50, 5, {}, RiseEdges({"50", "51"})},
         {"txtInletGas", 7, 14, 1, {}, {"6", "7", "28", "29", "1", "2"}},
         {"txtVolOther", 0, 0, 1, {"380/3/50", "600/3/60"}},
         {"txtVolOtherPrice", 0, 2500, 50},
         {"txtFieldQty", 1, 4, 1}},
        {{},
         {"optGasNat", "optGasLP", "optGasOil", "optGasNatOil", "optVol2081", "optVol2301", "optVol4603", "optVol5753",
          "optVolOther"}},
        "lines/vesk/data/HARBOR.TLV",
    },
    {
        "Vesk",
        4000,
        {{"txtCFM", 1000, 20000, 500, {}, AirflowEdges},
         {"txtTempRise", 10, 100, 5, {}, RiseEdges({"100", "101", "110", "111"})},
         {"txtESP", 0, 2, 0.05},
         {"txtAltitude", 0, 5000, 250},
         {"txtInletGas", 7, 14, 1, {}, {"6", "7", "700", "701", "0.5", "2.5", "5", "6.5"}},
         {"txtExtraFilters", 1, 4, 1},
         {"txtContactClosure", 1, 4, 1},
         {"txtControlModule", 1, 4, 1},
         {"txtControlRelay", 1, 4, 1},
         {"txtInterlockMod", 1, 4, 1},
         {"txtInterlockRelay", 1, 4, 1},
         {"txtLight", 1, 4, 1},
         {"txtSmokeFact", 1, 4, 1},
         {"txtSmokeSL", 1, 4, 1},
         {"txtServiceManual", 1, 4, 1},
         {"txtServiceManualExp", 1, 4, 1},
         {"txtSOOText", 0, 0, 1, {"Start on a call", "Run on the timer\nstop at night"}},
         {"txtBasicLadder", 8, 30, 1},
         {"txtLadderwCage", 8, 30, 1}},
        {{"optFanOnly", "optBurnerOnly", "optFanBurner", "optHor", "optVert", "chkExtFanMotor", "chkTOA"},
         {"optMUA", "optFR", "optAM", "optVAV", "optVFD", "optFuelNat", "optFuelLP", "optLocateIn", "optLocateOut",
          "optVol2301", "optVol4603", "optVol5753"}},
        "lines/df/data/HARBOR.TLV",
        {"Please Consult Factory for pricing for 575/3/60 Voltage."},
    },
};

// The walks of a line from the seed given, each failure printed with its seed; each distinct failure once
// more as the shortest script that fails as it does.
void WalkTheLine(const WalkLine& line) {
    TempFolder folder;
    fs::copy(BuiltProgramFolder() / "data", folder.path() / "data", fs::copy_options::recursive);
    fs::remove(folder.path() / "data" / "TolvernCustomers.db");
    LineWalks walks(folder.path(), line);
    const unsigned count = Setting("TOLVERN_WALKS", SuiteWalks);
    const unsigned from = Setting("TOLVERN_WALK_SEED", line.firstSeed);
    std::map<std::string, std::pair<unsigned, int>> faults; // signature: first seed, walks failing so
    for (unsigned seed = from; seed < from + count; ++seed) {
        Walk w = walks.walk(seed);
        if (w.verdict.failure.empty()) continue;
        ADD_FAILURE() << line.unitType << " walk of seed " << seed << ": " << w.verdict.failure;
        auto [fault, first] = faults.try_emplace(w.verdict.signature, seed, 0);
        ++fault->second.second;
        if (!first) continue;
        w.script = walks.shrink(w.script, w.verdict.signature);
        w.verdict = walks.replayed(w.script);
        std::cout << "The " << line.unitType << " walk of seed " << seed << " fails: " << w.verdict.failure
                  << "\nIts shortest script:\n"
                  << walks.replay(w) << std::endl;
    }
    for (const auto& [signature, fault] : faults)
        std::cout << line.unitType << ": " << fault.second << " of " << count << " walks (the first of seed "
                  << fault.first << "): " << signature << "\n";
}

class Walks : public ::testing::TestWithParam<WalkLine> {};

TEST_P(Walks, ReopenAsMade) {
    WalkTheLine(GetParam());
}

INSTANTIATE_TEST_SUITE_P(, Walks, ::testing::ValuesIn(WalkTable), [](const ::testing::TestParamInfo<WalkLine>& info) {
    return std::string(info.param.unitType);
});

} // namespace
} // namespace tolvern::test
