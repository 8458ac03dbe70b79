// The job set aside while a file opens: a refused file puts back every global of the job as it was, one by
// one, and a file opened after another starts from model slots that hold nothing of the job before.
#include "program/SetAsideJob.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

// One global of the job: set to the value of a job (`which` 1 for the job on screen, 2 for the file's), and
// read back.
struct JobGlobal {
    const char* name;
    void (*set)(Program&, int which);
    double (*read)(const Program&);
};

const JobGlobal Globals[] = {
    {"UnitType", [](Program& p, int w) { p.UnitType = w == 1 ? "AT" : "ID"; },
     [](const Program& p) { return p.UnitType == "AT" ? 1.0 : 2.0; }},
    {"ScreenNo", [](Program& p, int w) { p.ScreenNo = 50 + w; }, [](const Program& p) { return p.ScreenNo - 50.0; }},
    {"InputBTUH", [](Program& p, int w) { p.setHeating({.InputBTUH = 1000.0 * w}); },
     [](const Program& p) { return p.heating().InputBTUH / 1000; }},
    {"OutputBTUH", [](Program& p, int w) { p.setHeating({.OutputBTUH = 800.0 * w}); },
     [](const Program& p) { return p.heating().OutputBTUH / 800; }},
    {"GasCFH", [](Program& p, int w) { p.setHeating({.GasCFH = 1.0 * w}); },
     [](const Program& p) { return p.heating().GasCFH; }},
    {"SupplementalSP", [](Program& p, int w) { p.SupplementalSP = 0.25 * w; },
     [](const Program& p) { return p.SupplementalSP / 0.25; }},
    {"AltitudeFactor", [](Program& p, int w) { p.AltitudeFactor = 0.5 * w; },
     [](const Program& p) { return p.AltitudeFactor / 0.5; }},
    {"GoodModelCount", [](Program& p, int w) { p.GoodModelCount = 3 * w; },
     [](const Program& p) { return p.GoodModelCount / 3.0; }},
    {"SelectedSlot", [](Program& p, int w) { p.SelectedSlot = w; },
     [](const Program& p) { return static_cast<double>(p.SelectedSlot); }},
    {"SavedModelSlot", [](Program& p, int w) { p.SavedModelSlot = w; },
     [](const Program& p) { return static_cast<double>(p.SavedModelSlot); }},
    {"SavedLargerHP", [](Program& p, int w) { p.SavedLargerHP = std::to_string(w); },
     [](const Program& p) { return std::stod(p.SavedLargerHP); }},
    {"SavedLargerHPModel", [](Program& p, int w) { p.SavedLargerHPModel = std::to_string(w); },
     [](const Program& p) { return std::stod(p.SavedLargerHPModel); }},
    {"SavedLargerHPApplied", [](Program& p, int w) { p.SavedLargerHPApplied = w == 1; },
     [](const Program& p) { return p.SavedLargerHPApplied ? 1.0 : 2.0; }},
};

class JobSetAside : public ::testing::TestWithParam<JobGlobal> {};

TEST_P(JobSetAside, ARefusedFilePutsTheGlobalBack) {
    const JobGlobal& g = GetParam();
    test::TestProgram t;
    Program& p = t.p();
    g.set(p, 1);
    {
        SetAsideJob aside(p, {});
        g.set(p, 2);
        EXPECT_EQ(g.read(p), 2);
    }
    EXPECT_EQ(g.read(p), 1) << g.name;
}

INSTANTIATE_TEST_SUITE_P(Globals, JobSetAside, ::testing::ValuesIn(Globals),
                         [](const auto& info) { return std::string(info.param.name); });

// File A opens over the job on screen, file B over A's job: B's job starts with none of A's slots, though
// the slots set aside for A are the ones B's job is given.
TEST(JobSetAside, AFileOpenedOverAnotherStartsFromEmptySlots) {
    test::TestProgram t;
    Program& p = t.p();
    const auto fill = [&p](const char* model) {
        for (ModelSlot& slot : p.ModelData)
            slot[1] = Variant(model);
    };
    fill("ON SCREEN");
    SetAsideJob(p, {}).drop();
    fill("A");
    SetAsideJob(p, {}).drop();
    fill("B");
    SetAsideJob b(p, {});
    for (const ModelSlot& slot : p.ModelData)
        for (const Variant& item : slot)
            ASSERT_TRUE(item.isEmpty()) << item.toText();
}

} // namespace
} // namespace tolvern
