// The hand-written selection files of every line, altered as a damaged disk or a careless edit alters them,
// opened through the dialog over a job of another line: a copy with a line lost or a line twice is refused,
// naming a line, and leaves that job as it was; or, where the line lies inside a text of several lines, it
// opens with every other value in its own box. A column line takes 0 to 10 only; a choice, heating or
// spacer line holding what the writer never writes is refused, naming it; and a name that is no file (a
// pipe, a folder) is refused on OPEN and on SAVE without the program waiting on it.
#include "lines/at/modATSaveRetrieve.h"
#include "lines/df/modDFSaveRetrieve.h"
#include "lines/id/modIDSaveRetrieve.h"
#include "lines/vesk/modVeskSaveRetrieve.h"
#include "platform/Forms.h"
#include "program/Program.h"
#include "shell/frmMain.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace tolvern {
namespace {

using test::Bytes;
using test::Golden;
using test::Goldens;
using test::JobOfTheOtherLine;
using test::JobsFolder;
using test::Joined;
using test::LinesOf;
using test::Open;
using test::Saved;
using test::ShownWindow;
using test::WriteBytes;

// Every control of the line's file as the unaltered file opens it.
std::map<std::string, std::string> OpenedUnaltered(const Golden& g) {
    test::TestProgram t;
    t.show(0);
    Open(t, "GOLDEN.TLV", Bytes(g.file));
    EXPECT_EQ(t.p().UnitType, g.unitType) << g.file;
    return test::RowControlStates(t.p(), g.rows());
}

// "window.control" names a box that holds a text of several lines.
bool IsTextOfSeveralLines(Program& p, const std::string& control) {
    const auto dot = control.find('.');
    Form& f = p.form(control.substr(0, dot));
    const std::string name = control.substr(dot + 1);
    return f.control(name).kind() == ControlKind::TextBox && f.textBox(name).multiLine;
}

class AlteredCopy : public ::testing::TestWithParam<Golden> {};

TEST_P(AlteredCopy, WithALineLostOrTwiceIsRefusedOrKeepsEveryOtherValueInItsBox) {
    const Golden& g = GetParam();
    const auto unaltered = OpenedUnaltered(g);
    JobOfTheOtherLine job(g);
    const std::string before = job.state();
    ASSERT_FALSE(job.saved.empty());
    const std::vector<std::string> lines = LinesOf(g.file);
    std::vector<std::string> faults;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (const bool twice : {false, true}) {
            std::vector<std::string> altered = lines;
            if (twice)
                altered.insert(altered.begin() + static_cast<std::ptrdiff_t>(k), lines[k]);
            else
                altered.erase(altered.begin() + static_cast<std::ptrdiff_t>(k));
            const std::string what = "line " + std::to_string(k + 1) + (twice ? " twice" : " lost");
            const auto shown = Open(job.t, "COPY.TLV", Joined(altered));
            Program& p = job.t.p();
            if (p.UnitType != g.unitType) {
                if (shown.size() != 1 || shown[0].find("COPY.TLV") == std::string::npos ||
                    shown[0].find("line ") == std::string::npos)
                    faults.push_back(what + ": refused without one message naming the file and a line: " +
                                     ::testing::PrintToString(shown));
                if (job.state() != before || Saved(job.t) != job.saved)
                    faults.push_back(what + ": refused, and the job before is changed");
                continue;
            }
            for (const std::string& moved : test::Differences(test::RowControlStates(p, g.rows()), unaltered))
                if (!IsTextOfSeveralLines(p, moved.substr(0, moved.find(' '))))
                    faults.push_back(what + ": opened with a value in another box: " + moved);
            job.reopen();
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << g.file;
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, AlteredCopy, ::testing::ValuesIn(Goldens), [](const auto& info) {
    const std::string file = fs::path(info.param.file).stem().string();
    return std::string(info.param.unitType) + "_" + file;
});

// ---- the column line ----

// A line's file and its column lines (a quoted one and a bare one, or the bare one alone).
struct ColumnLines {
    Golden golden;
    std::vector<int> lines;
};

const ColumnLines Columns[] = {
    {Goldens[1], {68, 190}},
    {Goldens[2], {93, 225}},
    {Goldens[6], {64, 188}},
    {Goldens[7], {259}},
};

// The column as a line holds it: quoted where the file quotes it.
std::string AsWritten(const std::vector<std::string>& lines, int line, const std::string& column) {
    return lines[static_cast<std::size_t>(line - 1)].starts_with('"') ? "\"" + column + "\"" : column;
}

class ColumnLine : public ::testing::TestWithParam<ColumnLines> {};

TEST_P(ColumnLine, HoldsNoneOrAColumnOfTheGrid) {
    const ColumnLines& c = GetParam();
    const std::vector<std::string> lines = LinesOf(c.golden.file);
    {
        JobOfTheOtherLine job(c.golden);
        std::vector<std::string> none = lines;
        for (int line : c.lines)
            none[static_cast<std::size_t>(line - 1)] = AsWritten(lines, line, "0");
        Open(job.t, "NONE.TLV", Joined(none));
        EXPECT_EQ(job.t.p().UnitType, c.golden.unitType);
        EXPECT_EQ(job.t.p().SavedModelSlot, 0);
    }
    JobOfTheOtherLine job(c.golden);
    const std::string before = job.state();
    for (const char* column : {"11", "15", "1,5", "-1", "1.5", " 1", "01"}) {
        for (int line : c.lines) {
            std::vector<std::string> altered = lines;
            altered[static_cast<std::size_t>(line - 1)] = AsWritten(lines, line, column);
            const auto shown = Open(job.t, "COLUMN.TLV", Joined(altered));
            ASSERT_EQ(shown.size(), 1u) << column << " on line " << line;
            EXPECT_NE(shown[0].find("line " + std::to_string(line) + " "), std::string::npos) << shown[0];
            EXPECT_EQ(job.state(), before) << column;
        }
    }
    EXPECT_EQ(Saved(job.t), job.saved);
}

INSTANTIATE_TEST_SUITE_P(Lines, ColumnLine, ::testing::ValuesIn(Columns),
                         [](const auto& info) { return std::string(info.param.golden.unitType); });

// ---- a line the writer never writes ----

// A golden file and lines of it damaged one at a time (line from 1, its new text): a choice of no button of
// its group (the Vesk ones that have a neutral button, the older layouts' curb and panel lines), the heating
// output and the burner input beside it, and the empty text after the way of shipping. And, on each line that
// has them, a line the job it opens to would not write: a number its box would not keep (a quantity with a
// leading zero, empty or above 1000; a supplemental price or weight of 0 or above its bound; a relay or
// contact count longer than its box or above its bound; a price field of 0), an empty text where a choice
// belongs, a placeholder holding a neighbour's value, a heating output the airflow and rise do not give, a
// burner input that output does not take or past the heating range, and a curb detail the chosen curb has
// closed. The older layouts are held to the same, each to what its own writer wrote. A multiplier its box
// would make 0.5, a check box's state the writer never writes, the layout tag no writer of the line wrote, a
// checked column's item not of its kind (a neighbour's value), a text longer than its box, and the extra
// filter sets of a section without filters, which the screen empties, are refused too. An airflow or a rise
// that does not give the heating output, or the reset or blank caption in its place, is the line named, not
// the output.
struct Damage {
    int line;
    std::string text;
    int named = 0;         // the line the refusal names where it is not the one damaged
    int swapped = 0;       // the line whose text `line` takes, and takes its text, in place of `text`
    std::string says = {}; // what the refusal says of the line, after its number, where a row holds it
};

// The refusal of a supplemental price that no box keeps.
std::string ItemPrice(const std::string& held) {
    return "holds \"" + held + "\" where an amount other than 0 from -1,000,000 to 1,000,000 belongs.";
}

struct DamagedLines {
    Golden golden;
    std::vector<Damage> lines;
};

const DamagedLines Damaged[] = {
    {Goldens[0],
     {{.line = 14, .text = "\"psi\"", .says = "holds \"psi\", which is not one of the choices that belong there."},
      {11, "\"1,147,50O\""},
      {11, "\"1,147,500\0\""s},
      {176, "\"Freight Co.\""},
      {.line = 4, .text = "\"04\"", .says = "holds \"04\", which the Qty box does not keep: it would open as \"1\"."},
      {4, "\"\""},
      {4, "\"1001\""},
      {.line = 73, .text = "\"0\"", .says = ItemPrice("0")},
      {75, "\"0\""},
      {.line = 73, .text = "\"1,000,001\"", .says = ItemPrice("1,000,001")},
      {.line = 73, .text = "\"-1,000,001\"", .says = ItemPrice("-1,000,001")},
      {.line = 73, .text = "\"1,5,0\"", .says = ItemPrice("1,5,0")},
      {.line = 73, .text = "\"-\"", .says = ItemPrice("-")},
      {.line = 75,
       .text = "\"1,5.\"",
       .says = "holds \"1,5.\" where a weight other than 0 from -10,000 to 10,000 belongs."},
      {75, "\"-10,001\""},
      {.line = 75,
       .text = "\"10,001\"",
       .says = "holds \"10,001\" where a weight other than 0 from -10,000 to 10,000 belongs."},
      // A number box takes no character it would not show as the number counts it.
      {.line = 6,
       .text = "\"12\xA0"
               "500\"",
       .says = "holds \"12<U+00A0>500\", with the character U+00A0, which the CFM box does not take."},
      {.line = 8,
       .text = "\"1.\xAD"
               "25\"",
       .says = "holds \"1.<U+00AD>25\", with the character U+00AD, which the External Static Pressure box does not "
               "take."},
      {9, "\"5\xA0"
          "280\""},
      {.line = 81,
       .text = "\"2.5\"",
       .says = "holds \"2.5\" where an empty list price belongs: the item has no description."},
      {.line = 83, .text = "\"8\"", .says = "holds \"8\" where an empty weight belongs: the item has no description."},
      {.line = 19,
       .text = "\"19\x81"
               "00\"",
       .says = "holds \"19\\x8100\" where an amount of dollars up to 100,000 belongs."},
      {.line = 10,
       .text = "\"0\"",
       .says = "holds \"0\" between double quotes where a bare empty line belongs: the file names no model, so it "
               "holds none of its items."},
      {.line = 152, .text = "\"x\"", .says = "holds \"x\" where an empty text belongs."},
      {56, "\"999\""},
      {18, "\"0\""},
      {47, "\"\""},
      {.line = 11, .text = "\"1,147,501\"", .says = "holds \"1,147,501\" where \"1,147,500\" belongs."},
      {11, "\"01,147,500\""},
      {.line = 6,
       .text = "\"12,501\"",
       .says = "holds \"12,501\", which does not give the heating output \"1,147,500\" of line 11."},
      {7, "\"86\""},
      {6, "\"abc\""},
      {.line = 17, .text = "\"5\"", .says = "holds \"5\", which the Mult box does not keep: it would open as \"0.5\"."},
      {17, "\"0\""},
      {17, "\".\""},
      {17, "\"1\""},
      {17, "\"1.5\""},
      {.line = 7,
       .text = "\"-5\"",
       .says = "holds \"-5\", which does not give the heating output \"1,147,500\" of line 11."},
      {.line = 181,
       .text = "1000",
       .says = "holds \"1000\", which the Ship Ahead Curb same as Shipping Dest. check box does not keep: it would "
               "open as \"1\"."},
      {181, "-1"},
      {181, ".01"},
      {.line = 195, .text = "1", .says = "holds \"1\", which is not the column \"0\" of line 71."},
      {.line = 71, .text = "\"2\"", .named = 195, .says = "holds \"0\", which is not the column \"2\" of line 71."}}},
    {Goldens[1],
     {{.line = 42,
       .text = "\"NA\"",
       .says = "holds \"NA\" between double quotes where the end of the text that begins at line 40 belongs."},
      {.line = 190,
       .text = "\"2\"",
       .says = "holds \"2\" between double quotes where a column number from 0 to 10 belongs."}}},
    {Goldens[2],
     {{15, "\"wc\""},
      {11, "\"756,000;1\""},
      {12, "\" 945000x\""},
      {12, "\"945000\""},
      {208, "\"Millrace Brewing\""},
      {4, "\"\""},
      {95, "\"0\""},
      {21, "\"0\""},
      {46, "\"\""},
      {47, "\"\""},
      {52, "\"\""},
      {11, "\"756,001\""},
      {12, "\" 945001\""},
      {12, "\" 4294967296\""},
      {78, "\"Curb By Others Burner/Blower\""},
      {81, "\"Factory Supplied Curb Burner/Blower\""},
      {6, "\"10,001\""},
      {7, "\"71\""},
      {6, "\"abc\""},
      {20, "\"5\""},
      {20, "\"0\""},
      {20, "\".\""},
      {212, "1000"},
      {212, "-1"},
      {212, ".01"},
      {13, "", 0, 14},
      {20, "\"1\""},
      {20, "\"1.5\""},
      {.line = 23, .text = "\"0\"", .says = "holds \"0\", which the Startup box does not keep: it would open as \"\"."},
      {.line = 21,
       .text = "\"0.00\"",
       .says = "holds \"0.00\", which the Gross Comm box does not keep: it would open as \"\"."},
      {.line = 7,
       .text = "\"700\"",
       .says = "holds \"700\", which does not give the heating output \"756,000\" of line 11."},
      {7, "\"1000\""},
      {7, "\"10000\""},
      {7, "\"0.5\""},
      {.line = 225, .text = "3", .says = "holds \"3\", which is not the column \"0\" of line 93."},
      {.line = 226, .text = "\"abc\"", .says = "holds \"abc\" where an empty text belongs: the file checks no column"},
      {.line = 226, .text = "\"NA\""},
      {.line = 226, .text = "\"7.5\""},
      {.line = 226, .text = "\"" + std::string(300, 'X') + "\""}}},
    {Goldens[3], {{78, "\"Curb Full\""}, {80, "\"No Curb\""},    {11, "\"518,400x\""},
                  {12, "\" 648000 5\""}, {4, "\"1001\""},        {4, "\"0\""},
                  {4, "\"02\""},         {11, "\"518,401\""},    {12, "\" 648001\""},
                  {76, "\"\"", 77},      {6, "\"abc\""},         {6, "\"-1\""},
                  {6, "\"8000000000\""}, {7, "\"61\""},          {42, "\"030601234567\""},
                  {90, "\"1,000,001\""}, {90, "\"-1,000,001\""}, {92, "\"10,001\""},
                  {92, "\"-10,001\""},   {20, "\"5\""},          {13, "", 14, 14},
                  {10, "\"1.6\""},       {17, "3.20"},           {20, "\"1\""},
                  {20, "\"1.5\""},       {23, "\"00\""},         {21, "\"0\""},
                  {17, "\"3.2\""},       {13, "\" 01.25\""}}},
    {Goldens[4],
     {{53, "\" (8.5) Remote Panel\""},
      {9, "\"291,600\0\""s},
      {10, "364500;1"},
      {4, "\"1001\""},
      {4, "\"0\""},
      {4, "\"02\""},
      {9, "\"291,601\""},
      {10, "364501"},
      {5, "\"abc\""},
      {5, "\"-1\""},
      {5, "\"8000000000\""},
      {6, "\"46\""},
      {40, "\"043471234567\""},
      {64, "\"1,000,001\""},
      {64, "\"-1,000,001\""},
      {66, "\"10,001\""},
      {18, "\"5\""},
      {11, "", 12, 12},
      {18, "\"1\""},
      {18, "\"1.5\""}}},
    {Goldens[5],
     {{.line = 11,
       .text = "\"\"",
       .says = "holds an empty quoted text where a bare empty line belongs: the file names no model, so it holds "
               "none of its items."},
      {.line = 7, .text = "", .says = "holds a bare empty line where an empty quoted text belongs."}}},
    {Goldens[6],
     {{13, "\"wc\""},
      {55, "\"USED\""},
      {9, "\"432,000x\""},
      {10, "540000,1"},
      {171, "\"Quarry Hill Foods\""},
      {4, "\"1001\""},
      {66, "\"0\""},
      {68, "\"0\""},
      {19, "\"0\""},
      {44, "\"\""},
      {45, "\"\""},
      {49, "\"\""},
      {7, "\"40\""},
      {9, "\"432,001\""},
      {10, "540001"},
      {5, "\"10,001\""},
      {18, "\"5\""},
      {18, "\".\""},
      {175, "1000"},
      {175, "-1"},
      {11, "", 12, 12},
      {8, "\".75\""},
      {.line = 188, .text = "2", .says = "holds \"2\", which is not the column \"1\" of line 64."},
      {.line = 189,
       .text = "\"15\"",
       .says = "holds \"15\", which is not a larger motor column 1 offers: it offers \"5\"."},
      {.line = 189, .text = "\"abc\""},
      {18, "\"1\""},
      {18, "\"1.5\""},
      {.line = 6,
       .text = "\"4\"",
       .named = 5,
       .says = "holds \"10,000\", and line 6 holds \"4\": one of them does not give the heating output \"432,000\" of "
               "line 9."},
      {.line = 9,
       .text = "\"- - reset - -\"",
       .named = 5,
       .says = "holds \"10,000\", and line 6 holds \"40\": one of them does not give the heating output \"- - reset - "
               "-\" of line 9."},
      {.line = 9,
       .text = "\" \"",
       .named = 5,
       .says = "holds \"10,000\", and line 6 holds \"40\": one of them does not give the heating output \" \" of line "
               "9."}}},
    {Goldens[7],
     {{20, "\"wc\""},
      {28, "\"TEFC\""},
      {29, "\"Inside\""},
      {263, "\"Curb Info\""},
      {16, "\"1,036,800;2\""},
      {17, "\"1296000\""},
      {243, "\"Harbor Foods AP\""},
      {4, "\"02\""},
      {54, "\"99\""},
      {197, "\"0\""},
      {26, "\"\""},
      {27, "\"\""},
      {16, "\"1,036,801\""},
      {17, "\" 1296001\""},
      {2, "\"V2.0\""},
      {4, "\"100001\""},
      {11, "\"12,001\""},
      {196, "\"5\""},
      {196, "\"0\""},
      {196, "\"1\""},
      {196, "\"1.5\""},
      {.line = 12,
       .text = "\"800\"",
       .says = "holds \"800\", which does not give the heating output \"1,036,800\" of line 16."},
      {246, "1000"},
      {246, ".01"},
      {18, "", 0, 19},
      {.line = 37,
       .text = "\"Mix Box without Filters\"",
       .named = 38,
       .says = "holds \"2\", which the Qty - Extra Set(s) of Filters box does not keep: it would open as \"\"."},
      {.line = 260,
       .text = "\"7.5\"",
       .says = "holds \"7.5\" where an empty text belongs: the file checks no column"}}},
    {Goldens[8],
     {{.line = 10,
       .text = "\"0\"",
       .says = "holds \"0\" between double quotes where a bare number or a bare empty line belongs."},
      {.line = 13,
       .text = "\"5\"",
       .says = "holds \"5\" between double quotes where a text between double quotes, a number with a blank or a "
               "minus before it or no number belongs."}}},
};

class DamagedLine : public ::testing::TestWithParam<DamagedLines> {};

TEST_P(DamagedLine, IsRefusedNamingItAndLeavesTheJobBefore) {
    const DamagedLines& d = GetParam();
    JobOfTheOtherLine job(d.golden);
    const std::string before = job.state();
    for (const auto& [line, text, named, swapped, says] : d.lines) {
        std::vector<std::string> altered = LinesOf(d.golden.file);
        if (swapped != 0)
            std::swap(altered[static_cast<std::size_t>(line - 1)], altered[static_cast<std::size_t>(swapped - 1)]);
        else
            altered[static_cast<std::size_t>(line - 1)] = text;
        const auto shown = Open(job.t, "COPY.TLV", Joined(altered));
        ASSERT_EQ(shown.size(), 1u) << text << " on line " << line;
        const std::string named_ = "COPY.TLV\" cannot be read: line " + std::to_string(named != 0 ? named : line) + " ";
        EXPECT_NE(shown[0].find(named_ + says), std::string::npos) << shown[0];
        EXPECT_EQ(job.state(), before) << text;
        EXPECT_EQ(Saved(job.t), job.saved) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, DamagedLine, ::testing::ValuesIn(Damaged), [](const auto& info) {
    const std::string file = fs::path(info.param.golden.file).stem().string();
    return std::string(info.param.golden.unitType) + "_" + file;
});

// An airflow and a rise whose output is too wide to show leave the reset label in its place; the job saved
// so opens as it was saved, over another line's job, and saves the same bytes again.
struct WideOutput {
    Golden golden;
    const char* engineering; // the window of the line's airflow and rise
    int screen;
};

const WideOutput WideOutputs[] = {{Goldens[0], "frmDFEngineering", 2},
                                  {Goldens[2], "frmIDEngineering", 31},
                                  {Goldens[3], "frmIDEngineering", 31},
                                  {Goldens[5], "frmAT", 50},
                                  {Goldens[7], "frmVeskEngineering", 72}};

class OutputTooWide : public ::testing::TestWithParam<WideOutput> {};

// No airflow leaves the output blank, a job with no burner input: saved so, it opens as it was saved too.
TEST_P(OutputTooWide, OrBlankOpensAsSaved) {
    const WideOutput& c = GetParam();
    struct Entries {
        const char* airflow;
        const char* rise;
        const char* output;
    };
    // 999,999 CFM by a rise of 304 digits: an output past the range of numbers.
    const std::string hundreds = "1" + std::string(303, '0');
    for (const Entries& e :
         {Entries{"999999", hundreds.c_str(), "- - reset - -"}, Entries{"", hundreds.c_str(), " "}}) {
        test::TestProgram made;
        made.show(0);
        Open(made, "GOLDEN.TLV", Bytes(c.golden.file));
        made.show(c.screen);
        Form& eng = made.p().form(c.engineering);
        made.p().userAction([&] {
            SetControlText(eng, "txtTempRise", e.rise);
            SetControlText(eng, "txtCFM", e.airflow);
        });
        ASSERT_EQ(eng.label("lblBTUH").caption(), e.output);
        const std::string saved = Saved(made);

        JobOfTheOtherLine job(c.golden);
        EXPECT_EQ(Open(job.t, "SAVED.TLV", saved), std::vector<std::string>{}) << e.output;
        EXPECT_EQ(job.t.p().UnitType, c.golden.unitType);
        EXPECT_EQ(job.t.p().form(c.engineering).label("lblBTUH").caption(), e.output);
        EXPECT_EQ(job.t.p().form(c.engineering).textBox("txtCFM").text(), e.airflow);
        EXPECT_EQ(Saved(job.t), saved) << e.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, OutputTooWide, ::testing::ValuesIn(WideOutputs), [](const auto& info) {
    return std::string(info.param.golden.unitType) + "_" + fs::path(info.param.golden.file).stem().string();
});

// ---- the price fields ----

// A line's file and the line of its multiplier, which the gross commission, the freight and the start-up
// follow.
struct PriceLines {
    Golden golden;
    int multiplier;
};

const PriceLines Prices[] = {{Goldens[1], 17}, {Goldens[2], 20}, {Goldens[6], 18}, {Goldens[7], 196}};

class PriceFieldLines : public ::testing::TestWithParam<PriceLines> {};

// A price field's line opens only as its box keeps it: a multiplier of digits and one point, an amount of
// dollars up to 100,000. Anything else is refused naming its line, and the job shown stays as it was.
TEST_P(PriceFieldLines, HoldWhatTheirBoxesKeep) {
    const PriceLines& c = GetParam();
    const std::vector<std::string> lines = LinesOf(c.golden.file);
    const auto with = [&](int field, const std::string& value) {
        std::vector<std::string> altered = lines;
        altered[static_cast<std::size_t>(c.multiplier + field - 1)] = "\"" + value + "\"";
        return Joined(altered);
    };
    {
        JobOfTheOtherLine job(c.golden);
        Open(job.t, "BOUND.TLV", with(1, "100,000"));
        EXPECT_EQ(job.t.p().UnitType, c.golden.unitType);
        EXPECT_EQ(job.t.p().form("frmMain").textBox("txtGrossComm").text(), "100,000");
    }
    JobOfTheOtherLine job(c.golden);
    const std::string before = job.state();
    const std::pair<int, std::string> damages[] = {
        {0, "1,500"}, {0, "-.5"}, {1, "250,000"}, {2, "100,000.50"}, {3, "-250"}, {1, "1,5,0"}, {2, "-"}, {3, "."},
    };
    for (const auto& [field, value] : damages) {
        const int line = c.multiplier + field;
        const auto shown = Open(job.t, "PRICE.TLV", with(field, value));
        ASSERT_EQ(shown.size(), 1u) << value << " on line " << line;
        EXPECT_NE(shown[0].find("PRICE.TLV"), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("line " + std::to_string(line) + " holds \"" + value + "\" where "), std::string::npos)
            << shown[0];
        EXPECT_EQ(job.state(), before) << value;
    }
    EXPECT_EQ(Saved(job.t), job.saved);
}

// The price fields from the multiplier on, in the order of their lines.
const char* const PriceBoxes[] = {"txtMultiplier", "txtGrossComm", "txtFreight", "txtStartup"};

// An amount opens as its box holds it once it is left: whole dollars as they are, without a word; a fraction
// rounded half to even, and an amount whose commas do not group its thousands with them read out ("1,5" is
// 15), told in one message that names each such line, what it held and what it now holds. The job opened is
// the one its whole dollars make: it prices and saves as the file that holds them.
TEST_P(PriceFieldLines, AmountsOpenAsTheirBoxesHoldThemOnceLeft) {
    const PriceLines& c = GetParam();
    struct Amount {
        int field; // 1 gross commission, 2 freight, 3 start-up
        const char* read;
        const char* held;
    };
    struct Case {
        std::vector<Amount> amounts;
        std::string told; // the message after the file's name, "" for none
    };
    const auto line = [&](int field) { return std::to_string(c.multiplier + field); };
    const Case cases[] = {
        {{{1, "1,500.00", "1,500"}, {3, "250.0", "250"}}, ""},
        // A point with no cents after it is whole dollars too.
        {{{1, "1,500.", "1,500"}, {2, "12.", "12"}, {3, "1500.", "1,500"}}, ""},
        {{{3, "1.", "1"}}, ""},
        {{{2, "2.5", "2"}},
         " holds an amount with cents where its box keeps whole dollars, rounded half to even: line " + line(2) +
             ", the Freight box, holds \"2.5\" and opens as \"2\"."},
        {{{2, "0.49", ""}, {3, "1,250.5", "1,250"}, {1, "3.5", "4"}},
         " holds amounts with cents where their boxes keep whole dollars, rounded half to even: line " + line(1) +
             ", the Gross Comm box, holds \"3.5\" and opens as \"4\"; line " + line(2) +
             ", the Freight box, holds \"0.49\" and opens empty; line " + line(3) +
             ", the Startup box, holds \"1,250.5\" and opens as \"1,250\"."},
        {{{2, "1,5", "15"}},
         " holds an amount whose commas do not stand between groups of three digits, which its box reads without "
         "them: line " +
             line(2) + ", the Freight box, holds \"1,5\" and opens as \"15\"."},
        {{{1, "12,34", "1,234"}, {3, "1,000,00", "100,000"}},
         " holds amounts whose commas do not stand between groups of three digits, which their boxes read without "
         "them: line " +
             line(1) + ", the Gross Comm box, holds \"12,34\" and opens as \"1,234\"; line " + line(3) +
             ", the Startup box, holds \"1,000,00\" and opens as \"100,000\"."},
        {{{1, "1,", "1"}, {3, "2.5", "2"}},
         " holds an amount with cents where its box keeps whole dollars, rounded half to even, and an amount whose "
         "commas do not stand between groups of three digits, which its box reads without them: line " +
             line(1) + ", the Gross Comm box, holds \"1,\" and opens as \"1\"; line " + line(3) +
             ", the Startup box, holds \"2.5\" and opens as \"2\"."},
    };
    const std::vector<std::string> lines = LinesOf(c.golden.file);
    for (const Case& k : cases) {
        std::vector<std::string> read = lines, held = lines;
        for (const Amount& a : k.amounts) {
            read[static_cast<std::size_t>(c.multiplier + a.field - 1)] = "\"" + std::string(a.read) + "\"";
            held[static_cast<std::size_t>(c.multiplier + a.field - 1)] = "\"" + std::string(a.held) + "\"";
        }
        JobOfTheOtherLine whole(c.golden);
        EXPECT_EQ(Open(whole.t, "WHOLE.TLV", Joined(held)), std::vector<std::string>{});
        JobOfTheOtherLine job(c.golden);
        const std::vector<std::string> shown = Open(job.t, "CENTS.TLV", Joined(read));
        ASSERT_EQ(job.t.p().UnitType, c.golden.unitType) << ::testing::PrintToString(shown);
        if (k.told.empty()) {
            EXPECT_EQ(shown, std::vector<std::string>{});
        } else {
            ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
            EXPECT_TRUE(shown[0].starts_with("The selection file \"")) << shown[0];
            EXPECT_TRUE(shown[0].ends_with("CENTS.TLV\"" + k.told)) << shown[0];
        }
        const Form& main = job.t.p().form("frmMain");
        for (const Amount& a : k.amounts)
            EXPECT_EQ(main.textBox(PriceBoxes[a.field]).text(), a.held) << a.read;
        const std::optional<RepPrices> prices = ColumnRepPrices(job.t.p(), main, 1);
        const std::optional<RepPrices> wholePrices = ColumnRepPrices(whole.t.p(), whole.t.p().form("frmMain"), 1);
        ASSERT_TRUE(prices && wholePrices);
        EXPECT_EQ(prices->finalRepPrice, wholePrices->finalRepPrice);
        EXPECT_EQ(Saved(job.t), Saved(whole.t));
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PriceFieldLines, ::testing::ValuesIn(Prices),
                         [](const auto& info) { return std::string(info.param.golden.unitType); });

// ---- the supplemental items' amounts ----

// A supplemental price or weight opens as its box holds it once it is left, by the rule of every amount line:
// with a point and no decimals after it, or a weight with its decimals, without a word; a price's fraction
// rounded half to even, and an amount whose commas do not group its thousands with them read out, told in
// one message naming the line, the amount read and the amount held. The job is the one the file of those
// amounts makes, and saves as that file.
TEST(SupplementalAmountLines, OpenAsTheirBoxesHoldThemOnceLeft) {
    const Golden& g = Goldens[0]; // its first item's price on line 73, its weight on line 75
    const char* const Cents = "an amount with cents where its box keeps whole dollars, rounded half to even";
    const char* const ReadOut =
        "an amount whose commas do not stand between groups of three digits, which its box reads without them";
    struct Case {
        int line;
        const char* read;
        const char* held;
        const char* told; // what the message says the file holds; nullptr: it opens without a word
    };
    const Case cases[] = {
        {73, "1.", "1", nullptr},       {73, "1,500.", "1,500", nullptr}, {73, "-250.", "-250", nullptr},
        {75, "12.", "12", nullptr},     {75, "1,500.", "1,500", nullptr}, {75, "-2.", "-2", nullptr},
        {75, "12.5", "12.5", nullptr},  {75, "-0.25", "-0.25", nullptr},  {73, "12.5", "12", Cents},
        {73, "1,5", "15", ReadOut},     {73, "-1,", "-1", ReadOut},       {75, "1,5", "15", ReadOut},
        {75, "12,34", "1234", ReadOut},
    };
    const std::vector<std::string> lines = LinesOf(g.file);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.read) + " on line " + std::to_string(c.line));
        std::vector<std::string> read = lines, held = lines;
        read[static_cast<std::size_t>(c.line - 1)] = "\"" + std::string(c.read) + "\"";
        held[static_cast<std::size_t>(c.line - 1)] = "\"" + std::string(c.held) + "\"";
        JobOfTheOtherLine whole(g);
        EXPECT_EQ(Open(whole.t, "WHOLE.TLV", Joined(held)), std::vector<std::string>{});
        JobOfTheOtherLine job(g);
        const std::vector<std::string> shown = Open(job.t, "ITEM.TLV", Joined(read));
        if (c.told == nullptr) {
            EXPECT_EQ(shown, std::vector<std::string>{});
        } else {
            ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
            EXPECT_TRUE(shown[0].ends_with(
                "ITEM.TLV\" holds " + std::string(c.told) + ": line " + std::to_string(c.line) + ", the " +
                (c.line == 73 ? "list price" : "weight") + " of supplemental item 1, holds \"" + c.read +
                "\" and opens as \"" + c.held + "\"."))
                << shown[0];
        }
        EXPECT_EQ(job.t.p().form("frmSpecials").textBox(c.line == 73 ? "txtAddPr01" : "txtAddWt01").text(), c.held);
        EXPECT_EQ(Saved(job.t), Saved(whole.t));
    }
}

// ---- the number lines of the design boxes ----

// A number line an earlier save wrote with printable text beside its number, which its box no longer takes,
// opens as the number the box's reading counts, told in the one message of amounts that open otherwise: the
// job is the one the file of those numbers makes, priced and saved as that file. A number whose box reads it
// without its thousands commas keeps them.
TEST(NumberLines, OpenAsTheNumberTheirBoxesRead) {
    struct Number {
        int line;
        const char* read;
        const char* held;
        const char* box;
    };
    struct Case {
        const Golden& golden;
        std::vector<Number> numbers;
    };
    const Case cases[] = {
        {Goldens[0], {{8, "1.25 in", "1.25", "the External Static Pressure box"}}},
        {Goldens[0], {{8, "1 .25", "1.25", "the External Static Pressure box"}}},
        {Goldens[0], {{6, "12,500 cfm", "12,500", "the CFM box"}}},
        {Goldens[0], {{9, "5280 ft", "5280", "the Altitude box"}}},
        {Goldens[0], {{13, "5 PSI", "5", "the Inlet Gas Pressure box"}}},
        {Goldens[0], {{74, ".25 in", ".25", "the static pressure of supplemental item 1"}}},
        {Goldens[0], {{74, "abc", "", "the static pressure of supplemental item 1"}}},
        {Goldens[0], {{74, "1e-1", "0.1", "the static pressure of supplemental item 1"}}},
        {Goldens[6], {{12, "14 WC", "14", "the Inlet Gas Pressure box"}}},
        {Goldens[7],
         {{13, "0.75 in. W.C.", "0.75", "the External Static Pressure box"},
          {14, "1500 feet", "1500", "the Altitude box"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.golden.file) + ": \"" + c.numbers.front().read + "\"");
        const std::vector<std::string> lines = LinesOf(c.golden.file);
        std::vector<std::string> read = lines, held = lines;
        std::string told;
        for (const Number& n : c.numbers) {
            read[static_cast<std::size_t>(n.line - 1)] = "\"" + std::string(n.read) + "\"";
            held[static_cast<std::size_t>(n.line - 1)] = "\"" + std::string(n.held) + "\"";
            told += (told.empty() ? ": line " : "; line ") + std::to_string(n.line) + ", " + n.box + ", holds \"" +
                    n.read + "\" and opens " +
                    (*n.held == 0 ? std::string("empty") : "as \"" + std::string(n.held) + "\"");
        }
        const std::string kind = c.numbers.size() == 1
                                     ? "a number written with characters its box does not take, which "
                                       "opens as the number its box reads"
                                     : "numbers written with characters their boxes do not take, "
                                       "which open as the numbers their boxes read";
        JobOfTheOtherLine whole(c.golden);
        EXPECT_EQ(Open(whole.t, "WHOLE.TLV", Joined(held)), std::vector<std::string>{});
        JobOfTheOtherLine job(c.golden);
        const std::vector<std::string> shown = Open(job.t, "TEXT.TLV", Joined(read));
        ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
        EXPECT_TRUE(shown[0].ends_with("TEXT.TLV\" holds " + kind + told + ".")) << shown[0];
        EXPECT_EQ(job.t.p().UnitType, c.golden.unitType);
        EXPECT_EQ(Saved(job.t), Saved(whole.t));
    }
}

// ---- names that are no file ----

struct NoFile {
    const char* name;
    void (*make)(const fs::path&);
    const char* kind;
};

const NoFile NoFiles[] = {
    {"APipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a pipe"},
    {"AFolder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
};

// What the user sees after `act` on a job of the other line, run where a program that waited on the name
// would be ended rather than hold the test: the messages, then whether the job is as it was.
std::string AfterOnAJob(const std::function<void(JobOfTheOtherLine&)>& act) {
    return test::WhatAChildThrows([&] {
        ::alarm(20);
        JobOfTheOtherLine job(Goldens[7]);
        const std::string before = job.state();
        act(job);
        std::string seen;
        for (const std::string& m : job.t.takeMessages())
            seen += m + "\n";
        if (job.t.p().forms.isLoaded("DialogSave")) job.t.p().forms.unload("DialogSave");
        const bool same = job.state() == before && Saved(job.t) == job.saved;
        throw std::runtime_error(seen + (same ? "the job as it was" : "the job changed"));
    });
}

class NameOfNoFile : public ::testing::TestWithParam<NoFile> {};

TEST_P(NameOfNoFile, IsRefusedOnOpenAndOnSaveNamingWhatItIs) {
    const NoFile& n = GetParam();
    const std::string opened = AfterOnAJob([&](JobOfTheOtherLine& job) {
        n.make(JobsFolder(job.t) / "PIPE.TLV");
        test::OpenJob(job.t, ShownWindow(job.t.p()), "PIPE.TLV");
    });
    EXPECT_NE(opened.find("PIPE.TLV\" cannot be opened: it is " + std::string(n.kind) + "."), std::string::npos)
        << opened;
    EXPECT_TRUE(opened.ends_with("\nthe job as it was")) << opened;

    const std::string saved = AfterOnAJob([&](JobOfTheOtherLine& job) {
        n.make(JobsFolder(job.t) / "PIPE.TLV");
        test::SaveJob(job.t, ShownWindow(job.t.p()), "PIPE");
        if (!fs::exists(fs::symlink_status(JobsFolder(job.t) / "PIPE.TLV")) ||
            fs::is_regular_file(JobsFolder(job.t) / "PIPE.TLV"))
            throw std::runtime_error("the name is no longer " + std::string(n.kind));
    });
    EXPECT_NE(saved.find("PIPE.TLV\": " + std::string(n.kind) + " of that name is there."), std::string::npos) << saved;
    EXPECT_TRUE(saved.ends_with("\nthe job as it was")) << saved;
}

INSTANTIATE_TEST_SUITE_P(Names, NameOfNoFile, ::testing::ValuesIn(NoFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
