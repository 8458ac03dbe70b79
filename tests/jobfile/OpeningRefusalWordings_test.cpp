// What a refusal of a damaged file says, whole: the hand-written file of a line with the lines changed,
// opened through the dialog over another line's job, is refused with the sentence each row gives (the job
// before stays whole and saves the same bytes). A bare value is shown bare, a control character visibly, a
// choice a rule would change as the screen would show it; a heating output the airflow and the rise
// disagree with blames the line that could have been changed; a larger motor the checked column's list does
// not offer is named with the list, while the motor the column's box shows, and any motor of a job its line's
// check refuses, opens.
#include "platform/Database.h"
#include "platform/Form.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/SelectionRoundTrip.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace tolvern {
namespace {

using test::Edits;
using test::Goldens;

std::string Letters(std::size_t n) {
    return std::string(n, 'x');
}
// `n` accented letters: in the file's Windows-1252, or as the box and a message hold them.
std::string Accented(std::size_t n, bool shown = false) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += shown ? "\xC3\xA9" : "\xE9";
    return text;
}
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}
// The refusal of supplemental item `item`'s description `held`.
std::string TooLong(const std::string& held, int item) {
    return "holds \"" + held + "\", which the description of supplemental item " + std::to_string(item) +
           " does not keep: it takes 35 characters at most.";
}

struct Wording {
    const char* what;
    int golden;
    Edits lines;
    int named;
    std::string says;
};

const Wording Wordings[] = {
    {"a bare value", 0, {{4, "2"}}, 4, "holds 2, with no double quotes, where a text between double quotes belongs."},
    {"a bare empty line", 0, {{4, ""}}, 4, "holds a bare empty line where a text between double quotes belongs."},
    {"a NUL in a choice",
     0,
     {{5, "\"VTR\0\""s}},
     5,
     "holds \"VTR\\0\", which is not one of the choices that belong there."},
    {"a NUL after a way of shipping",
     0,
     {{175, "\"Ship Via PPA\0\""s}},
     175,
     "holds \"Ship Via PPA\\0\", which is not one of the choices that belong there."},
    {"a control character in a bare value",
     0,
     {{175, "Ship Via PPA\x1b"}},
     175,
     "holds Ship Via PPA\\x1b, with no double quotes, where a text between double quotes belongs."},
    // The rise opens as the 85 its box reads, which gives another output than the file's.
    {"a rise written with a letter, beside another output",
     0,
     {{7, "\"85x\""}, {11, "\"918,001\""}},
     11,
     "holds \"918,001\" where \"1,147,500\" belongs."},
    {"an output a rise at its largest gives",
     7,
     {{16, "\"1,425,600\""}},
     11,
     "holds \"12,000\", and line 12 holds \"80\": one of them does not give the heating output \"1,425,600\" of line "
     "16."},
    {"an output a rise in tenths gives",
     7,
     {{16, "\"1,043,280\""}},
     11,
     "holds \"12,000\", and line 12 holds \"80\": one of them does not give the heating output \"1,043,280\" of line "
     "16."},
    {"an airflow below 1",
     7,
     {{11, "\"0.5\""}, {12, "\"1\""}, {16, "\"54\""}},
     11,
     "holds \"0.5\", which does not give the heating output \"54\" of line 16."},
    // A caption in place of an output (the reset, the blank, the first caption) blames the airflow or the rise
    // that gives it with the other as it stands, or both where either does; the output's own line where neither.
    {"a reset output beside an airflow and a rise that give one",
     0,
     {{11, "\"- - reset - -\""}},
     6,
     "holds \"12,500\", and line 7 holds \"85\": one of them does not give the heating output \"- - reset - -\" of "
     "line 11."},
    {"a reset output beside no airflow",
     0,
     {{6, "\"\""}, {11, "\"- - reset - -\""}},
     6,
     "holds \"\", which does not give the heating output \"- - reset - -\" of line 11."},
    {"a reset output beside a rise of 0",
     2,
     {{7, "\"0\""}, {11, "\"- - reset - -\""}},
     7,
     "holds \"0\", which does not give the heating output \"- - reset - -\" of line 11."},
    {"a blank output beside an airflow and a rise that give one",
     7,
     {{16, "\" \""}},
     11,
     "holds \"12,000\", and line 12 holds \"80\": one of them does not give the heating output \" \" of line 16."},
    {"the first output beside an airflow and no rise",
     7,
     {{12, "\"\""}, {16, "\"00000\""}},
     11,
     "holds \"12,000\", which does not give the heating output \"00000\" of line 16."},
    {"the first output beside a rise and no airflow",
     2,
     {{6, "\"\""}, {11, "\"00000\""}},
     7,
     "holds \"70\", which does not give the heating output \"00000\" of line 11."},
    {"the first output beside an airflow and a rise",
     0,
     {{11, "\"00000\""}},
     11,
     "holds \"00000\" where \"1,147,500\" belongs."},
    {"a larger motor of 0", 6, {{189, "\"0\""}}, 189, "holds \"0\" where a motor's horsepower belongs."},
    {"a larger motor below the one offered",
     6,
     {{189, "\"3\""}},
     189,
     "holds \"3\", which is not a larger motor column 1 offers: it offers \"5\"."},
    {"a larger motor below those the second column offers",
     8,
     {{221, "\"3\""}},
     221,
     "holds \"3\", which is not a larger motor column 2 offers: it offers \"7.5\", \"10\", \"15\"."},
    {"a larger motor above those the second column offers",
     8,
     {{221, "\"20\""}},
     221,
     "holds \"20\", which is not a larger motor column 2 offers: it offers \"7.5\", \"10\", \"15\"."},
    {"a larger motor left empty beside the second column",
     8,
     {{221, "\"\""}},
     221,
     "holds \"\", which is not a larger motor column 2 offers: it offers \"7.5\", \"10\", \"15\"."},
    {"a larger motor written otherwise than its list writes it",
     8,
     {{221, "\"10.\""}},
     221,
     "holds \"10.\", which is not a larger motor column 2 offers: it offers \"7.5\", \"10\", \"15\"."},
    {"a description longer than its box", 0, {{72, Quoted(Letters(36))}}, 72, TooLong(Letters(36), 1)},
    {"a description of accented letters longer than its box",
     5,
     {{68, Quoted(Accented(36))}},
     68,
     TooLong(Accented(36, true), 2)},
    {"a tenth description longer than its box", 7, {{152, Quoted(Letters(36))}}, 152, TooLong(Letters(36), 10)},
    {"a description with a double quote longer than its box",
     2,
     {{94, Quoted("\"\"" + Letters(35))}},
     94,
     TooLong("\"\"" + Letters(35), 1)},
    {"other terms longer than their box",
     2,
     {{201, Quoted(Letters(41))}},
     201,
     "holds \"" + Letters(41) + "\", which the Other box does not keep: it takes 40 characters at most."},
    // A text of several lines too long is named by the line where it begins, whichever line makes it so.
    {"a freight bill-to address longer than its box",
     2,
     {{210, "Accounts Payable, Dock 4\""}},
     209,
     "holds \"Millrace Brewing\\r\\nAccounts Payable, Dock 4\", which the Freight Bill To Address box does not "
     "keep: it takes 40 characters at most."},
    {"a freight bill-to address of two lines longer than its box",
     1,
     {{175, "Accounts Payable, Dock 4\""}},
     174,
     "holds \"Lakeside Bakery\\r\\nAccounts Payable, Dock 4\", which the Freight Bill To Address box does not "
     "keep: it takes 40 characters at most."},
    {"a freight bill-to address of three lines whose last makes it longer than its box",
     0,
     {{179, "PO Box 9 at the Dock Road yard\""}},
     177,
     "holds \"Freight Co.\\r\\n\\r\\nPO Box 9 at the Dock Road yard\", which the Freight Bill To Address box "
     "does not keep: it takes 40 characters at most."},
    {"a freight bill-to address longer than any box",
     0,
     {{179, Letters(65530) + "\""}},
     177,
     "holds a value of 65545 characters, more than any box of this program holds."},
    {"a choice with a no-break space for its blank",
     2,
     {{180, "\"No CO2\xA0"
            "Detector\""}},
     180,
     "holds \"No CO2<U+00A0>Detector\", which is not one of the choices that belong there."},
    {"a heating output past the largest one a file holds, with the input it takes",
     2,
     {{11, "\"1,717,986,918\""}, {12, "\" 2147483648\""}},
     11,
     "holds \"1,717,986,918\" where a heating output belongs."},
    {"a burner input with a plus sign",
     2,
     {{12, "\"+945000\""}},
     12,
     "holds \"+945000\" where a burner input belongs."},
    {"a curb detail beside no curb",
     7,
     {{262, "\"No Curb\""}},
     264,
     "holds \"Curb By Others Full Perimeter\", which the screens do not keep beside the file's other choices: it "
     "would open as \"(Curb Info)\", with \"Full Perimeter\" not chosen."},
    {"a factory curb's form beside a curb by others",
     7,
     {{265, "\"Factory Supplied Curb Burner/Blower\""}},
     265,
     "holds \"Factory Supplied Curb Burner/Blower\", which the screens do not keep beside the file's other choices: "
     "it would open as \"(Curb Info)\", with \"Burner/Blower Only\" not chosen."},
    // A character no box takes, in a box of one line or inside a text of several lines.
    {"a NUL in a box of one line",
     0,
     {{22, "\"12 Dock\0 St.\""s}},
     22,
     "holds \"12 Dock\\0 St.\", with the control character \\0, which no box of this program takes."},
    {"a U+0001 in the customer name",
     0,
     {{21, "\"Harbor \x01"
           "Foods\""}},
     21,
     "holds \"Harbor \\x01Foods\", with the control character \\x01, which no box of this program takes."},
    {"a vertical tab in the customer name",
     0,
     {{21, "\"Harbor\x0b"
           "Foods\""}},
     21,
     "holds \"Harbor\\x0bFoods\", with the control character \\x0b, which no box of this program takes."},
    {"a DEL in a box of one line",
     0,
     {{37, "\"Superior\x7f\""}},
     37,
     "holds \"Superior\\x7f\", with the control character \\x7f, which no box of this program takes."},
    {"a tab in a box of one line",
     0,
     {{35, "\"1 Pier\tRd.\""}},
     35,
     "holds \"1 Pier\\tRd.\", with a tab, which only a box of several lines takes."},
    {"a carriage return alone inside the notes",
     0,
     {{41, "call\rfirst"}},
     41,
     "holds \"call\\rfirst\", with a carriage return alone, which no box of this program takes."},
    {"a line feed alone inside the freight bill-to address",
     0,
     {{178, "Dock\n4"}},
     178,
     "holds \"Dock\\n4\", with a line feed alone, which no box of this program takes."},
    // A number line holding a character its box would refuse as a key: a byte Windows-1252 leaves free, the
    // bytes of a character past U+FFFF as another program writes it in UTF-8, a control character.
    {"a byte left free inside the AT gas pressure",
     4,
     {{12, "\"1\x81"
           "4\""}},
     12,
     "holds \"1\\x814\", with the character U+0081, which the Inlet Gas Pressure box does not take."},
    {"a byte left free inside the Vesk external static pressure",
     7,
     {{13, "\".4\x81"
           "5\""}},
     13,
     "holds \".4\\x815\", with the character U+0081, which the External Static Pressure box does not take."},
    {"the UTF-8 of U+E0001 after a rise",
     0,
     {{7, "\"85\xF3\xA0\x80\x81\""}},
     7,
     "holds \"85\xC3\xB3<U+00A0>\xE2\x82\xAC\\x81\", with the character \"\xC3\xB3\", which the Temp. Rise box does "
     "not take."},
    {"a degree sign before a no-break space after a rise",
     0,
     {{7, "\"40\xB0\xA0"
          "F\""}},
     7,
     "holds \"40\xC2\xB0<U+00A0>F\", with the character \"\xC2\xB0\", which the Temp. Rise box does not take."},
    {"a U+001F in a gas pressure",
     0,
     {{13, "\"5\x1f\""}},
     13,
     "holds \"5\\x1f\", with the control character \\x1f, which no box of this program takes."},
    {"a fuel beside a fan-only unit",
     7,
     {{8, "\"Fan Section Only (Cabinet)\""},
      {12, "\"\""},
      {16, "\" \""},
      {17, "\" 0\""},
      {19, "\"\""},
      {20, "\"PSI\""}},
     25,
     "holds \"Gas Natural\", which the screens do not keep beside the file's other choices: it would open as \"NA\", "
     "with none of its choices chosen."},
};

void PrintTo(const Wording& w, std::ostream* os) {
    *os << w.what;
}

class RefusalWording : public ::testing::TestWithParam<Wording> {};

TEST_P(RefusalWording, SaysWhatIsWrongPlainly) {
    const Wording& w = GetParam();
    const std::string shown = test::RefusalOfCopy(Goldens[w.golden], w.lines);
    EXPECT_TRUE(shown.ends_with(test::RefusedAt(w.named) + w.says)) << w.what << ": " << shown;
}

INSTANTIATE_TEST_SUITE_P(GoldenFiles, RefusalWording, ::testing::ValuesIn(Wordings));

// What boxes take opens and saves as written, over another line's job: a tab inside the notes, and the five
// bytes Windows-1252 leaves free, which read as control characters of the second set.
TEST(CharactersABoxTakes, OpenAndSaveAsWritten) {
    const test::Golden& g = Goldens[0];
    const std::string copy =
        test::Joined(test::Edited(g.file, {{21, "\"Harbor \x81\x8d\x8f\x90\x9d Foods\""}, {41, "call\tfirst"}}));
    test::JobOfTheOtherLine job(g);
    EXPECT_EQ(test::Open(job.t, "COPY.TLV", copy), std::vector<std::string>{});
    EXPECT_EQ(job.t.p().UnitType, "DF");
    EXPECT_EQ(test::Saved(job.t), copy);
}

// The job made on the screens with its second column checked and a larger motor opens over another line's job
// to that column with its motor, and so does each motor the column offers; each saves the same bytes.
TEST(SecondColumnsMotor, OpensToTheColumnWithTheMotor) {
    for (const char* motor : {"10", "7.5", "15"}) {
        // The column's motor horsepower (line 18) is the motor it is priced with.
        const std::string bytes =
            test::Joined(test::Edited(Goldens[8].file, {{18, motor}, {221, "\"" + std::string(motor) + "\""}}));
        test::JobOfTheOtherLine job(Goldens[8]);
        EXPECT_EQ(test::Open(job.t, "MOTOR.TLV", bytes), std::vector<std::string>{}) << motor;
        EXPECT_EQ(job.t.p().SavedModelSlot, 2) << motor;
        EXPECT_EQ(job.t.p().form("frmMain").text("cboLargerHP"), motor);
        EXPECT_EQ(test::Saved(job.t), bytes) << motor;
    }
}

// With a filter section the air-turnover pricing takes its motor from the price book, and the box shows that
// motor beside a list of the next size up: a file that holds the motor shown, one its list does not hold, opens
// to the column with it.
struct FilterSectionsMotor : ::testing::Test {
    FilterSectionsMotor() {
        {
            auto db = Database::Open(t.p().dataFolder() / "Tolvern.db", false);
            EXPECT_EQ(sqlite3_exec(db->handle(), "UPDATE ATBaseUnit SET LargerHP = 7.5", nullptr, nullptr, nullptr),
                      SQLITE_OK);
        }
        t.show(0);
    }
    test::TestProgram t;
    const std::string bytes = test::Joined(test::Edited(Goldens[6].file, {{189, "\"7.5\""}}));
};

TEST_F(FilterSectionsMotor, OpensAsTheBoxShowsIt) {
    EXPECT_EQ(test::Open(t, "SHOWN.TLV", bytes), std::vector<std::string>{});
    EXPECT_EQ(t.p().UnitType, Goldens[6].unitType);
    EXPECT_EQ(t.p().SavedModelSlot, 1);
    EXPECT_EQ(t.p().SavedLargerHP, "7.5");
    const ComboBox& motors = t.p().form("frmMain").combo("cboLargerHP");
    EXPECT_EQ(motors.text(), "7.5");
    EXPECT_EQ(motors.list(), std::vector<std::string>{"5"});
}

// A text typed over the box and left goes back to the motor the column is priced with, as the list's filling
// showed it, though the list holds no entry of it: the job saves that motor, never an empty one, and opens again.
TEST_F(FilterSectionsMotor, TypedOverAndLeftShowsThePricedMotorAndOpensAgain) {
    ASSERT_EQ(test::Open(t, "SHOWN.TLV", bytes), std::vector<std::string>{});
    Form& main = t.p().form("frmMain");
    ComboBox& motors = main.combo("cboLargerHP");
    t.p().userAction([&] {
        motors.setFocus();
        motors.userType("x");
        main.control("txtQty").setFocus();
    });
    EXPECT_EQ(motors.text(), "7.5");
    const std::string saved = test::Saved(t);
    EXPECT_EQ(test::LinesOf(test::JobsFolder(t) / "SAVED.TLV").at(188), "\"7.5\"");
    EXPECT_EQ(test::Open(t, "AGAIN.TLV", saved), std::vector<std::string>{});
    EXPECT_EQ(motors.text(), "7.5");
}

// A job its line's check refuses shows its entries, not its column: its larger motor, even one the column's
// list does not offer, waits with the job for the entries made good, and the file opens with the check's message.
TEST(SecondColumnsMotor, OfAJobTheCheckRefusesWaitsForItsEntries) {
    const std::string bytes = test::Joined(test::Edited(Goldens[8].file, {{14, "\"10\""}, {221, "\"20\""}}));
    test::JobOfTheOtherLine job(Goldens[8]);
    EXPECT_EQ(test::Open(job.t, "CHECKED.TLV", bytes),
              std::vector<std::string>{"Your Gas Pressure is too low. Minimum Gas Pressue is 11\" WC. Please re-enter "
                                       "your Gas Pressure before making a selection."});
    Program& p = job.t.p();
    EXPECT_EQ(p.UnitType, Goldens[8].unitType);
    EXPECT_EQ(p.SavedModelSlot, 2);
    EXPECT_EQ(p.SavedLargerHP, "20");
}

// A motor the check's refusal leaves unjudged goes to its column, once the entries are made good, as the
// column's list writes it: the file's "10." comes back as "10", and the job saves the file it was made from.
TEST(SecondColumnsMotor, OfAJobTheCheckRefusedComesBackAsItsListWritesIt) {
    const std::string bytes = test::Joined(test::Edited(Goldens[8].file, {{14, "\"10\""}, {221, "\"10.\""}}));
    test::JobOfTheOtherLine job(Goldens[8]);
    EXPECT_EQ(test::Open(job.t, "CHECKED.TLV", bytes).size(), 1u);
    Program& p = job.t.p();
    ASSERT_EQ(p.SavedLargerHP, "10.");
    p.userAction([&] { p.form("frmIDEngineering").textBox("txtInletGas").userType("14"); });
    job.t.show(36);
    EXPECT_EQ(p.form("frmMain").text("cboLargerHP"), "10");
    EXPECT_EQ(p.ModelData[2][MotorHPItem].toDouble(), 10);
    EXPECT_EQ(test::Saved(job.t), test::Bytes(Goldens[8].file));
}

} // namespace
} // namespace tolvern
