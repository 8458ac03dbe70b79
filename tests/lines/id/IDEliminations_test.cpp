// The indirect-fired eliminations by heating capacity, by the fan's envelope and by motor: the status
// each rule leaves, its reason text exactly, and a list that holds the current selection's reasons only.
#include "lines/id/ElimIDModels.h"

#include "lines/id/IDEntries.h"
#include "lines/id/modIDSelection.h"
#include "program/ModelItems.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

using namespace id;
using test::IDEntries;

// Each expected list begins with this blank line. It is there even when no model is struck out, so
// a run that keeps everything leaves exactly this text and not an empty string.
const std::string Start = " \r\n";

// Works one rule at a time. A test either lets the airflow fill the slots or writes one slot by
// hand, runs the rule as a user action, then reads back the slot's status and the reason list.
struct Eliminations : IDEntries {
    // The entered airflow decides which models land in the slots: the tests expect four at 4000
    // CFM, ending with Oskel-65, and three at 50000, starting with Oskel-350.
    void candidates(const std::string& cfm) {
        eng("txtCFM", cfm);
        p.userAction([&] { FillIDModels(p); });
    }
    // One slot as the selection leaves it before the rule runs.
    void slot(int n, const char* model, const char* status, int item, const Variant& value) {
        // Writes the slot directly, with no selection run, so a test can pair any model and status
        // with a value on the exact edge of a limit. Only one value item is set; a rule that needs
        // a second one has it written separately.
        p.ModelData[n][ModelItem] = model;
        p.ModelData[n][StatusItem] = status;
        p.ModelData[n][item] = value;
    }
    std::string status(int n) { return item(n, StatusItem).toText(); }
    // Takes the rule as a plain function so that the heating, static pressure and motor rules are
    // all run the same way, each inside one user action.
    void run(void (*rule)(Program&)) {
        p.userAction([&] { rule(p); });
    }
};

// Builds the list for a model that breaks several envelope rows at once, where the same sentence
// is written once per broken row. Each sentence ends with a blank line, and zero times gives empty
// text.
std::string Repeated(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line + "\r\n\r\n";
    return text;
}

// Output is held in Btuh but compared and reported in thousands. The lower limit is inclusive:
// 240,000 reads 240 and keeps a 240-350 model, while 239,999 reads 239.999 and strikes it out.
TEST(ElimIDModels, ByHeatingCapacity) {
    struct Row {
        const char* cfm;
        double output;
        // Expected status of slots 1, 2, 3 and on, in order. Slots beyond the end of this list are
        // not checked.
        std::vector<std::string> statuses;
        std::string list;
    };
    // The last two rows go one Btuh past an upper limit. At 4,000,001 the 3500 and 4000 models
    // fail and the 4500 one stays; at 4,500,001 all three fail. Reasons come in slot order, one
    // per struck model, with two spaces after the equals sign.
    const Row rows[] = {
        {"4000",
         240000,
         {"GOOD", "GOOD", "GOOD", "BAD BTUH"},
         "Model Oskel-65 was eliminated because mbh =  240. Limits for this model are 520-650.\r\n\r\n"},
        {"4000",
         239999,
         {"BAD BTUH", "BAD BTUH", "BAD BTUH", "BAD BTUH"},
         "Model Oskel-35 was eliminated because mbh =  239.999. Limits for this model are 240-350.\r\n\r\n"
         "Model Oskel-45 was eliminated because mbh =  239.999. Limits for this model are 240-450.\r\n\r\n"
         "Model Oskel-50 was eliminated because mbh =  239.999. Limits for this model are 240-500.\r\n\r\n"
         "Model Oskel-65 was eliminated because mbh =  239.999. Limits for this model are 520-650.\r\n\r\n"},
        {"3500",
         350001,
         {"BAD BTUH", "GOOD"},
         "Model Oskel-35 was eliminated because mbh =  350.001. Limits for this model are 240-350.\r\n\r\n"},
        {"50000",
         4000001,
         {"BAD BTUH", "BAD BTUH", "GOOD"},
         "Model Oskel-350 was eliminated because mbh =  4000.001. Limits for this model are 720-3500.\r\n\r\n"
         "Model Oskel-400 was eliminated because mbh =  4000.001. Limits for this model are 1400-4000.\r\n\r\n"},
        {"50000",
         4500001,
         {"BAD BTUH", "BAD BTUH", "BAD BTUH"},
         "Model Oskel-350 was eliminated because mbh =  4500.001. Limits for this model are 720-3500.\r\n\r\n"
         "Model Oskel-400 was eliminated because mbh =  4500.001. Limits for this model are 1400-4000.\r\n\r\n"
         "Model Oskel-450 was eliminated because mbh =  4500.001. Limits for this model are 1400-4500.\r\n\r\n"},
    };
    for (const Row& r : rows) {
        // A fresh program for each row, so no slot, status or reason carries over from the row
        // before.
        Eliminations e;
        e.candidates(r.cfm);
        // Sets the output directly, because an airflow and a temperature rise could not easily
        // land one Btuh either side of a limit.
        e.p.setHeating({.OutputBTUH = r.output});
        e.run(ElimIDModelsByMBH);
        // The expected statuses count from 0 but the model slots count from 1, hence the added
        // one.
        for (std::size_t i = 0; i < r.statuses.size(); ++i)
            EXPECT_EQ(e.status(static_cast<int>(i) + 1), r.statuses[i]) << r.cfm << " " << r.output << " " << i;
        EXPECT_EQ(e.eliminations(), Start + r.list) << r.cfm << " " << r.output;
    }
}

// A slot is tested against each envelope row for its model. Each broken row adds a sentence, so
// one model may be listed several times while its status is simply BAD.
TEST(ElimIDModels, ByTotalStaticPressure) {
    struct Row {
        const char* model;
        const char* cfm;
        double tsp;
        const char* status; // as the rule finds the slot
        const char* after;
        std::string list;
    };
    // At 10,000 CFM a pressure of 2.6 is over all five upper limits of this model, 1.25, 1.5, 2,
    // 2.25 and 2.5, so the sentence is expected five times.
    const std::string Oskel125 = "Model Oskel-125 was eliminated because TSP = 2.6 and SCFM = 10,000.";
    // Pressure counts to three decimals: 0.3504 fails as .35, the excluded floor, and 2.5004
    // passes as 2.5, the included ceiling. A band's limit stops at its top airflow, so Oskel-125
    // may not have 1.3 at 10,000 CFM but may at 10,001. An empty airflow acts like a very low one
    // and prints as nothing before the full stop. A slot already struck out is passed over, and a
    // model with no envelope rows is kept.
    const Row rows[] = {
        {"Oskel-125", "10000", 2.6, "GOOD", "BAD", Repeated(Oskel125, 5)},
        {"Oskel-125", "10000", 1.25, "GOOD", "GOOD", ""},
        {"Oskel-125", "10001", 1.3, "GOOD", "GOOD", ""},
        {"Oskel-125", "15000", 0.35, "GOOD", "GOOD", ""},
        {"Oskel-35", "5000", 0.35, "GOOD", "BAD",
         Repeated("Model Oskel-35 was eliminated because TSP = .35 and SCFM = 5,000.", 1)},
        {"Oskel-85", "9000", 0.3504, "GOOD", "BAD",
         Repeated("Model Oskel-85 was eliminated because TSP = .35 and SCFM = 9,000.", 2)},
        {"Oskel-35", "5000", 0.351, "GOOD", "GOOD", ""},
        {"Oskel-35", "5000", 2.5, "GOOD", "GOOD", ""},
        {"Oskel-35", "5000", 2.5004, "GOOD", "GOOD", ""},
        {"Oskel-35", "5000", 2.501, "GOOD", "BAD",
         Repeated("Model Oskel-35 was eliminated because TSP = 2.501 and SCFM = 5,000.", 1)},
        {"Oskel-35", "3500", 2, "GOOD", "BAD",
         Repeated("Model Oskel-35 was eliminated because TSP = 2. and SCFM = 3,500.", 1)},
        {"Oskel-50", "6400", 0.7, "GOOD", "GOOD", ""},
        {"Oskel-250", "42000", 1.2, "GOOD", "BAD",
         Repeated("Model Oskel-250 was eliminated because TSP = 1.2 and SCFM = 42,000.", 2)},
        {"Oskel-85", "12,000", 0.9, "GOOD", "GOOD", ""},
        {"Oskel-35", "", 1.8, "GOOD", "BAD",
         Repeated("Model Oskel-35 was eliminated because TSP = 1.8 and SCFM = .", 1)},
        {"Oskel-35", "5000", 3, "BAD BTUH", "BAD BTUH", ""},
        {"Oskel-999", "5000", 3, "GOOD", "GOOD", ""},
    };
    for (const Row& r : rows) {
        Eliminations e;
        // The rule takes the airflow from the Engineering screen, not from the slot, so it has to
        // be entered before the rule runs. It is printed with a thousands separator even when
        // typed without one.
        e.eng("txtCFM", r.cfm);
        e.slot(1, r.model, r.status, TSPItem, r.tsp);
        e.run(ElimIDModelsByTSP);
        EXPECT_EQ(e.status(1), r.after) << r.model << " " << r.cfm << " " << r.tsp;
        EXPECT_EQ(e.eliminations(), Start + r.list) << r.model << " " << r.cfm << " " << r.tsp;
    }
}

// Every row of the fan envelope at its limit (kept) and just past it (one more line), band minima and the
// floor and ceiling included; a point past two rows gets a line for each.
TEST(ElimIDModels, EveryEnvelopeRowAtItsLimitAndJustPast) {
    // The last field is the number of reasons expected. Points step by 0.001, the smallest change
    // that survives rounding to three decimals. Most break a single row; Oskel-200 at 41,001 CFM
    // and 1.249 breaks two, since the minimum of 1.25 that begins at 39,001 still applies there.
    struct Point {
        const char* model;
        int cfm;
        double tsp;
        int lines;
    };
    // clang-format off
    const Point points[] = {
        {"Oskel-35", 5000, 0.35, 1}, {"Oskel-35", 5000, 0.351, 0}, {"Oskel-35", 4000, 2, 0}, {"Oskel-35", 4000, 2.001, 1},
        {"Oskel-35", 3500, 1.5, 0}, {"Oskel-35", 3500, 1.501, 1}, {"Oskel-35", 60000, 2.5, 0}, {"Oskel-35", 60000, 2.501, 1},
        {"Oskel-50", 4000, 0.75, 0}, {"Oskel-50", 4000, 0.751, 1}, {"Oskel-50", 4400, 1, 0}, {"Oskel-50", 4400, 1.001, 1},
        {"Oskel-50", 5200, 1.25, 0}, {"Oskel-50", 5200, 1.251, 1}, {"Oskel-50", 5600, 1.5, 0}, {"Oskel-50", 5600, 1.501, 1},
        {"Oskel-50", 6400, 2, 0}, {"Oskel-50", 6400, 2.001, 1}, {"Oskel-50", 6401, 0.75, 0}, {"Oskel-50", 6401, 0.749, 1},
        {"Oskel-50", 7201, 1, 0}, {"Oskel-50", 7201, 0.999, 1}, {"Oskel-50", 60000, 2.5, 0}, {"Oskel-50", 60000, 2.501, 1},
        {"Oskel-75", 8000, 0.35, 1}, {"Oskel-75", 8000, 0.351, 0}, {"Oskel-75", 6000, 0.75, 0}, {"Oskel-75", 6000, 0.751, 1},
        {"Oskel-75", 7000, 1, 0}, {"Oskel-75", 7000, 1.001, 1}, {"Oskel-75", 8000, 1.5, 0}, {"Oskel-75", 8000, 1.501, 1},
        {"Oskel-75", 9000, 2, 0}, {"Oskel-75", 9000, 2.001, 1}, {"Oskel-75", 8001, 0.75, 0}, {"Oskel-75", 8001, 0.749, 1},
        {"Oskel-75", 12001, 1, 0}, {"Oskel-75", 12001, 0.999, 1}, {"Oskel-75", 60000, 2.5, 0}, {"Oskel-75", 60000, 2.501, 1},
        {"Oskel-125", 10000, 1.25, 0}, {"Oskel-125", 10000, 1.251, 1}, {"Oskel-125", 11000, 1.5, 0}, {"Oskel-125", 11000, 1.501, 1},
        {"Oskel-125", 12000, 2, 0}, {"Oskel-125", 12000, 2.001, 1}, {"Oskel-125", 13000, 2.25, 0}, {"Oskel-125", 13000, 2.251, 1},
        {"Oskel-125", 60000, 2.5, 0}, {"Oskel-125", 60000, 2.501, 1},
        {"Oskel-150", 18000, 0.35, 1}, {"Oskel-150", 18000, 0.351, 0}, {"Oskel-150", 13000, 1.25, 0}, {"Oskel-150", 13000, 1.251, 1},
        {"Oskel-150", 14000, 1.5, 0}, {"Oskel-150", 14000, 1.501, 1}, {"Oskel-150", 16000, 1.75, 0}, {"Oskel-150", 16000, 1.751, 1},
        {"Oskel-150", 17000, 2, 0}, {"Oskel-150", 17000, 2.001, 1}, {"Oskel-150", 18001, 0.75, 0}, {"Oskel-150", 18001, 0.749, 1},
        {"Oskel-150", 22001, 1, 0}, {"Oskel-150", 22001, 0.999, 1}, {"Oskel-150", 60000, 2.5, 0}, {"Oskel-150", 60000, 2.501, 1},
        {"Oskel-200", 21000, 1, 0}, {"Oskel-200", 21000, 1.001, 1}, {"Oskel-200", 23000, 1.25, 0}, {"Oskel-200", 23000, 1.251, 1},
        {"Oskel-200", 25000, 1.5, 0}, {"Oskel-200", 25000, 1.501, 1}, {"Oskel-200", 27000, 2, 0}, {"Oskel-200", 27000, 2.001, 1},
        {"Oskel-200", 29000, 2.25, 0}, {"Oskel-200", 29000, 2.251, 1}, {"Oskel-200", 27001, 0.75, 0}, {"Oskel-200", 27001, 0.749, 1},
        {"Oskel-200", 33001, 1, 0}, {"Oskel-200", 33001, 0.999, 1}, {"Oskel-200", 39001, 1.25, 0}, {"Oskel-200", 39001, 1.249, 1},
        {"Oskel-200", 41001, 1.25, 0}, {"Oskel-200", 41001, 1.249, 2}, {"Oskel-200", 60000, 2.5, 0}, {"Oskel-200", 60000, 2.501, 1},
        {"Oskel-350", 42000, 0.35, 1}, {"Oskel-350", 42000, 0.351, 0}, {"Oskel-350", 37000, 1.5, 0}, {"Oskel-350", 37000, 1.501, 1},
        {"Oskel-350", 41000, 1.75, 0}, {"Oskel-350", 41000, 1.751, 1}, {"Oskel-350", 44000, 2.25, 0}, {"Oskel-350", 44000, 2.251, 1},
        {"Oskel-350", 42001, 0.75, 0}, {"Oskel-350", 42001, 0.749, 1}, {"Oskel-350", 48001, 1, 0}, {"Oskel-350", 48001, 0.999, 1},
        {"Oskel-350", 55001, 1.25, 0}, {"Oskel-350", 55001, 1.249, 1}, {"Oskel-350", 60000, 2.5, 0}, {"Oskel-350", 60000, 2.501, 1},
    };
    // clang-format on
    for (const Point& pt : points) {
        // One slot in a new program, so each reason counted below belongs to this point.
        Eliminations e;
        e.eng("txtCFM", std::to_string(pt.cfm));
        e.slot(1, pt.model, "GOOD", TSPItem, pt.tsp);
        e.run(ElimIDModelsByTSP);
        const std::string list = e.eliminations();
        int lines = 0;
        // Counts reasons by a phrase that occurs once in each. Searching on from one character
        // past the last match keeps the loop from finding the same one again.
        for (std::size_t at = list.find("was eliminated"); at != std::string::npos;
             at = list.find("was eliminated", at + 1))
            ++lines;
        EXPECT_EQ(lines, pt.lines) << pt.model << " " << pt.cfm << " " << pt.tsp;
        // The count also settles the status: one broken row or several leave the same BAD.
        EXPECT_EQ(e.status(1), pt.lines > 0 ? "BAD" : "GOOD") << pt.model << " " << pt.cfm << " " << pt.tsp;
    }
}

// Four separate grounds strike a model out here: a 100 HP motor on 208/3 or 230/3, a standard ODP
// motor over 7.5 HP on single phase, a high efficiency filter above 51,000 CFM, and brake
// horsepower over 100. Each has its own wording, and the first and last share a status.
TEST(ElimIDModels, ByMotor) {
    struct Row {
        std::vector<const char*> engineering, airflow;
        const char* model;
        const char* cfm;
        double bhp;
        // The motor size is given apart from the brake horsepower: 7.6 BHP goes with a 10 HP
        // motor, and it is the motor that the voltage rules judge. An empty value stands for a
        // slot with no motor size.
        Variant motor;
        const char* after;
        std::string list;
    };
    // Brake horsepower is compared unrounded but printed to two decimals, so 100.004 is struck out
    // with a reason that reads "100.". The filter limit is inclusive: 51000 stays and 51001 goes.
    // That reason repeats the airflow as typed, "51001" or "52,000", unlike the static pressure
    // reason.
    const Row rows[] = {
        {{"optVol2083"},
         {},
         "Oskel-300",
         "40000",
         80,
         100.0,
         "Bad (HP)",
         "Oskel-300 was eliminated because 208/3 or 230/3 Volt was selected, and Motor HP is 100."},
        {{"optVol2303"},
         {},
         "Oskel-300",
         "40000",
         80,
         100.0,
         "Bad (HP)",
         "Oskel-300 was eliminated because 208/3 or 230/3 Volt was selected, and Motor HP is 100."},
        {{}, {}, "Oskel-300", "40000", 80, 100.0, "GOOD", ""},
        {{"optVol2081", "optMtrODPStd"}, {}, "Oskel-85", "9000", 7.5, 7.5, "GOOD", ""},
        {{"optVol2081", "optMtrODPStd"},
         {},
         "Oskel-85",
         "9000",
         7.6,
         10.0,
         "Bad (Volt HP)",
         "Oskel-85 was eliminated because 208/1 Volt was selected, and Motor HP is 10."},
        {{"optVol2301", "optMtrODPStd"},
         {},
         "Oskel-85",
         "9000",
         7.6,
         10.0,
         "Bad (Volt HP)",
         "Oskel-85 was eliminated because 230/1 Volt was selected, and Motor HP is 10."},
        {{"optVol2081", "optMtrTEFCStd"}, {}, "Oskel-85", "9000", 7.6, 10.0, "GOOD", ""},
        {{}, {"optFilterBag90"}, "Oskel-400", "51000", 30, 30.0, "GOOD", ""},
        {{},
         {"optFilterBag60"},
         "Oskel-400",
         "51001",
         30,
         30.0,
         "Bad (HE Filt)",
         "Oskel-400 was eliminated because you selected a High Efficiency Filter, and your CFM is 51001. Max CFM for "
         "this combination is 51,000."},
        {{},
         {"optFilterCartridge"},
         "Oskel-400",
         "52,000",
         30,
         30.0,
         "Bad (HE Filt)",
         "Oskel-400 was eliminated because you selected a High Efficiency Filter, and your CFM is 52,000. Max CFM for "
         "this combination is 51,000."},
        {{}, {"optFilterCartridge"}, "Oskel-300", "45000", 30, 30.0, "GOOD", ""},
        {{}, {"optFiltPleat"}, "Oskel-400", "52000", 30, 30.0, "GOOD", ""},
        {{}, {}, "Oskel-400", "52000", 100, 100.0, "GOOD", ""},
        {{},
         {},
         "Oskel-400",
         "52000",
         100.004,
         Variant(),
         "Bad (HP)",
         "Oskel-400 was eliminated because your Brake HP is 100.. Max Brake HP is 100."},
        {{},
         {},
         "Oskel-400",
         "52000",
         123.456,
         Variant(),
         "Bad (HP)",
         "Oskel-400 was eliminated because your Brake HP is 123.46. Max Brake HP is 100."},
    };
    for (const Row& r : rows) {
        Eliminations e;
        for (const char* button : r.engineering)
            e.click("frmIDEngineering", button);
        for (const char* button : r.airflow)
            e.click("frmIDAirflow", button);
        // Confirms that the voltage and motor type are both still chosen after all the clicks.
        // Without this, a row that expects GOOD could pass merely because its option was never
        // set.
        for (const char* button : r.engineering)
            ASSERT_TRUE(e.p.form("frmIDEngineering").option(button).value()) << button;
        e.eng("txtCFM", r.cfm);
        e.slot(1, r.model, "GOOD", BHPItem, r.bhp);
        // The slot helper writes one value only, so the motor size is added here, before the rule
        // reads it.
        e.p.ModelData[1][MotorHPItem] = r.motor;
        e.run(ElimIDModelsByMotor);
        EXPECT_EQ(e.status(1), r.after) << r.model << " " << r.bhp;
        // The rows hold the bare sentence. The blank line after it is added only when a reason is
        // expected, so a kept model leaves the opening line alone.
        EXPECT_EQ(e.eliminations(), Start + (*r.list.c_str() ? r.list + "\r\n\r\n" : "")) << r.model << " " << r.bhp;
    }
}

// A slot already struck out by its heating range is still held to the filter rule: the later code stands,
// and both lines are listed.
TEST(ElimIDModels, AHighEfficiencyFilterAlsoMeetsModelsOutOfRange) {
    Eliminations e;
    e.enter("52000", "50");
    e.click("frmIDAirflow", "optFilterCartridge");
    // 4,661,280 Btuh is 4661.28 MBH, above 4500, the highest limit of the three candidates, so the
    // heating rule strikes out every one of them before the filter is considered.
    e.p.setHeating({.OutputBTUH = 4661280});
    // Runs the whole selection instead of a single rule, since the point is how one rule treats
    // slots that another has already marked.
    e.p.userAction([&] { MakeIDSelection(e.p); });
    const char* const models[] = {"Oskel-350", "Oskel-400", "Oskel-450"};
    const char* const limits[] = {"720-3500", "1400-4000", "1400-4500"};
    std::string list = Start;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.status(i + 1), "Bad (HE Filt)") << models[i];
        list += "Model " + std::string(models[i]) +
                " was eliminated because mbh =  4661.28. Limits for this model are " + limits[i] + ".\r\n\r\n";
    }
    // A second loop, because the list is grouped by rule: all heating reasons come first, then all
    // filter reasons. The filter sentences start with the model name, without the word "Model".
    for (const char* model : models)
        list +=
            std::string(model) +
            " was eliminated because you selected a High Efficiency Filter, and your CFM is 52000. Max CFM for this "
            "combination is 51,000.\r\n\r\n";
    EXPECT_EQ(e.eliminations(), list);
}

// Each selection starts its list afresh: entering Choice of Units twice lists each reason once.
TEST(ElimIDModels, TheListHoldsTheCurrentSelectionOnly) {
    Eliminations e;
    e.enter("4000", "60"); // 259.2 MBH: Oskel-65 is out of range
    e.choiceOfUnits();
    // The other three candidates have a lower limit of 240, so 259.2 keeps them and Oskel-65 is
    // the only model listed.
    const std::string once =
        Start + "Model Oskel-65 was eliminated because mbh =  259.2. Limits for this model are 520-650.\r\n\r\n";
    EXPECT_EQ(e.eliminations(), once);
    // Steps back a screen so that the next call enters Choice of Units again and repeats the
    // selection. If the list were not restarted, the Oskel-65 sentence would then appear twice.
    e.t.show(35);
    e.choiceOfUnits();
    EXPECT_EQ(e.eliminations(), once);
}

} // namespace
} // namespace tolvern
