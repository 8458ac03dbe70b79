// The Vesk filter-section catalogue held to a table of its own: each button of the Airflow screen's
// filter-section group, set as the user or the file sets it, is the row of its kind with its price columns,
// its weight row and its worksheet, submittal and letter lines.
#include "lines/vesk/VeskFilterSections.h"

#include "lines/vesk/VeskWindows.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvern {
namespace {

using vesk::SectionKind;

// Holds the filter-section catalogue to a second, independent table, so that a changed price
// column, weight row or printed line shows up as a difference. The test sets each button on the
// Airflow screen, asks the program which catalogue row is chosen and compares that row field by
// field with the entry here. A final count of both tables catches a catalogue row that has no
// entry. A deliberate change to the catalogue therefore has to be made in both places.
struct Section {
    // Serves twice: as the name of the option to set, and as the value the chosen row must carry.
    const char* button;
    SectionKind kind;
    // SVeskAirflow's columns: horizontal, upright, one set of filters, the side return ("" for none).
    const char *horizontal, *upright, *filters, *sideReturn;
    // The side return does not show in the weight row: optMixBoxSidePoly shares MIXBOXPOLY with
    // optMixboxPoly, although its price takes the extra column FILTERSIDEADD.
    const char* weightRow;
    // The worksheet's two lines, the submittal's one or two ("" for no second), the letter's.
    const char *worksheet, *worksheetSecond, *submittal, *submittalSecond, *letter;
};

// Short names for the table's second column. The kind goes with the price columns: OA uses FILTERH
// and FILTERU, both mix boxes use MIXBOXH and MIXBOXU, and only Side adds FILTERSIDEADD.
constexpr auto OA = SectionKind::OAFilter, End = SectionKind::EndMixBox, Side = SectionKind::SideMixBox;

// clang-format off
const Section Sections[] = {
    {"optFilter", OA, "FILTERH", "FILTERU", "", "", "FILTER",
     " OA Filter Section", "  without Filters", " OA Filter Section without Filters", "",
     " OA Filter Section w/o Filters"},
    {"optFilterPoly", OA, "FILTERH", "FILTERU", "FILTERPOLY", "", "FILTERPOLY",
     " OA Filter Section", "  with Poly Filters", " OA Filter Section with Poly Filters", "",
     " OA Filter Section with Poly Filters"},
    {"optFilterPleat", OA, "FILTERH", "FILTERU", "FILTERPLEAT", "", "FILTERPLEAT",
     " OA Filter Section", "  with Pleated Filters", " OA Filter Section with Pleated Filters", "",
     " OA Filter Section with Pleated Filters"},
    {"optFilterAlum", OA, "FILTERH", "FILTERU", "FILTERALUM", "", "FILTERALUM",
     " OA Filter Section", "  with Aluminum Filters", " OA Filter Section with Aluminum Filters", "",
     " OA Filter Section with Aluminum Filters"},
    {"optMixBox", End, "MIXBOXH", "MIXBOXU", "", "", "MIXBOX",
     "Mix Box Section", "  without Filters", "Mix Box Section w/o Filters", "",
     "Mix Box Section w/o Filters"},
    {"optMixboxPoly", End, "MIXBOXH", "MIXBOXU", "FILTERPOLY", "", "MIXBOXPOLY",
     "Mix Box Section", "  with Poly Filters", "Mix Box Section with Poly Filters", "",
     "Mix Box Section with Poly Filters"},
    {"optMixboxPleat", End, "MIXBOXH", "MIXBOXU", "FILTERPLEAT", "", "MIXBOXPLEAT",
     "Mix Box Section", "  with Pleated Filters", "Mix Box Section with Pleated Filters", "",
     "Mix Box Section with Pleated Filters"},
    {"optMixboxAlum", End, "MIXBOXH", "MIXBOXU", "FILTERALUM", "", "MIXBOXALUM",
     "Mix Box Section", "  with Aluminum Filters", "Mix Box Filter Section with Aluminum Filters", "",
     "Mix Box Filter Section with Aluminum Filters"},
    {"optMixBoxSide", Side, "MIXBOXH", "MIXBOXU", "", "FILTERSIDEADD", "MIXBOX",
     "Mix Box Section w/Side Return", "  without Filters", "Mix Box Section w/Side Return", "  w/o Filters",
     "Mix Box Section w/Side Return w/o Filters"},
    {"optMixBoxSidePoly", Side, "MIXBOXH", "MIXBOXU", "FILTERPOLY", "FILTERSIDEADD", "MIXBOXPOLY",
     "Mix Box Section w/Side Return", "  with Ploy Filters", "Mix Box Section w/Side Return", "  with Poly Filters",
     "Mix Box Section w/Side Return with Poly Filters"},
    {"optMixBoxSidePleat", Side, "MIXBOXH", "MIXBOXU", "FILTERPLEAT", "FILTERSIDEADD", "MIXBOXPLEAT",
     "Mix Box Section w/Side Return", "  with Pleated Filters", "Mix Box Section w/Side Return",
     "  with Pleated Filters", "Mix Box Section w/Side Return with Pleated Filters"},
    {"optMixBoxSideAlum", Side, "MIXBOXH", "MIXBOXU", "FILTERALUM", "FILTERSIDEADD", "MIXBOXALUM",
     "Mix Box Section w/Side Return", "  with Aluminum Filters", "Mix Box Section w/Side Return",
     "  with Aluminum Filters", "Mix Box Section w/Side Return with Aluminum Filters"},
};
// clang-format on

std::string Text(const char* s) {
    // A null pointer counts as an empty text, so a catalogue field may mark "none" either way. It
    // also keeps a null from reaching the std::string constructor, which must not be given one.
    return s ? s : "";
}

TEST(VeskFilterSections, EachButtonIsTheRowOfItsKindPricesWeightAndLines) {
    test::TestProgram t;
    Program& p = t.p();
    // Chosen once, before the loop, so it is in force for every button tried.
    t.click(vesk::Engineering, "optAM");
    // One program and one form serve all the rows, so each button is set while the one before it
    // is still chosen, and the lookup has to follow the change.
    Form& airflow = p.form(vesk::Airflow);
    for (const Section& e : Sections) {
        SCOPED_TRACE(e.button);
        p.userAction([&] { airflow.option(e.button).setValue(true); });
        const vesk::VeskFilterSection* row = vesk::ChosenFilterSection(airflow);
        // Stops the whole test when no row is found, since the checks below read through the
        // pointer.
        ASSERT_NE(row, nullptr);
        // Identifies the row by its button before its contents are compared, so a lookup that
        // lands on a neighbour is reported as such.
        EXPECT_EQ(Text(row->button), e.button);
        EXPECT_EQ(row->kind, e.kind);
        EXPECT_EQ(Text(row->horizontalColumn), e.horizontal);
        EXPECT_EQ(Text(row->uprightColumn), e.upright);
        EXPECT_EQ(Text(row->filterColumn), e.filters);
        EXPECT_EQ(Text(row->sideReturnColumn), e.sideReturn);
        EXPECT_EQ(Text(row->weightRow), e.weightRow);
        // The printed texts are compared character by character, including the leading spaces that
        // some of them start with.
        EXPECT_EQ(Text(row->worksheet), e.worksheet);
        EXPECT_EQ(Text(row->worksheetSecond), e.worksheetSecond);
        EXPECT_EQ(Text(row->submittal), e.submittal);
        EXPECT_EQ(Text(row->submittalSecond), e.submittalSecond);
        EXPECT_EQ(Text(row->letter), e.letter);
    }
    // The loop only proves that each entry here has its catalogue row. As the twelve buttons here
    // are all different, equal sizes show that the catalogue has no further row, so a button added
    // there fails until it gets an entry here.
    EXPECT_EQ(std::size(Sections), std::size(vesk::VeskFilterSections));
}

} // namespace
} // namespace tolvern
