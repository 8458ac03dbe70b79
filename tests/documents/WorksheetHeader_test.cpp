// The page-1 header of every worksheet, read back from the written PDF.
#include "documents/WorksheetHeader.h"

#include "DocumentTest.h"

#include <regex>

namespace tolvern {
namespace {

using Lines = std::vector<std::string>;

// Each test fills the order fields or leaves them empty, has the header drawn into a new document,
// and compares what the saved PDF reads back as. The comparison is therefore with text lines and
// word positions on the page, not with the drawing calls.
class WorksheetHeaderTest : public test::DocumentTest {
protected:
    // Draws the header alone, so page 1 holds nothing but its lines. Fields must be typed before
    // this call, because the drawing takes their values as they stand then.
    Lines header() {
        DrawWorksheetHeader(newDocument());
        return Page(save(), 1);
    }
};

TEST_F(WorksheetHeaderTest, EmptyOrderFieldsStillPrintEveryLabel) {
    // The whole page is compared, in order, so a label that is lost, added or moved fails the
    // test. With city and state empty their comma still prints, which is why two lines begin with
    // ", ".
    Lines lines = header();
    // Today's date varies: its form is checked, then it stands as "<date>".
    const std::regex date(R"(Quotation Date: \d{1,2}/\d{1,2}/\d{4}$)");
    // A line without a date in this form passes through unchanged. "Contact: Quotation Date:
    // 3/1/2027" would become "Contact: Quotation Date: <date>", while a date in another form would
    // stay and fail the comparison below.
    for (auto& line : lines)
        line = std::regex_replace(line, date, "Quotation Date: <date>");
    const Lines expected = {
        "Version 14A Page 1",
        "100 Main Street, Springfield, ST 00000 Phone: 555-555-0100 Fax: 555-555-0199 http://www.tolvern.com",
        "Rep: Northwind Air Phone: 902-555-0100",
        "12 Dock Road Fax: 902-555-0101",
        "Halifax, NS B3H 1A1 E-mail:",
        "Contact: Quotation Date: <date>",
        "Proj Status: Similar to:",
        "Project Information:",
        "Project: Ship Date:",
        "County:",
        "Bldg Use: Shipping Instructions:",
        "Ship to: Call hrs ahead -",
        "Contact:",
        ", Ship Via:",
        "Invoice Information:",
        "Invoice to: Phone:",
        "Fax:",
        ", E-mail:",
        "Contact: Purchase Order:",
        "Tax Status: Taxable",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(WorksheetHeaderTest, OrderFieldsFillTheirBlocks) {
    const struct {
        const char* box;
        const char* text;
    } boxes[] = {
        {"txtRepContact", "Dana Reyes"},
        {"txtRepEmail", "dana@nw.example"},
        {"txtSimilarTo", "Job 4411"},
        {"txtProject", "Harbour Depot"},
        {"txtCounty", "Kings"},
        {"txtBuildingUse", "Warehouse"},
        {"txtShipToAddress1", "9 Pier St"},
        {"txtShipToCity", " Dartmouth  "},
        {"txtShipToState", " NS"},
        {"txtShipToZipCode", "B2Y 4A1"},
        {"txtShipDate", "3/1/2027"},
        {"txtCallAheadPhone", "555-0142"},
        {"txtCallAheadContact", "Sam"},
        {"txtCustAddress1", "1 Main"},
        {"txtCustCity", "Truro"},
        {"txtCustState", "NS"},
        {"txtCustZip", "B2N 1A1"},
        {"txtCustContact", "Lee"},
        {"txtCustPhone", "555-0150"},
        {"txtCustFax", "555-0151"},
        {"txtCustEmail", "lee@c.example"},
        {"txtPONumber", "PO-77"},
    };
    // The city and state carry stray blanks on purpose: " Dartmouth  " and " NS" have to come out
    // as "Dartmouth, NS B2Y 4A1", with no gap before the comma.
    for (const auto& b : boxes)
        type("frmShipping", b.box, b.text);
    form("frmShipping").combo("cboShipTo").setText("Depot Yard");
    form("frmShipping").combo("cboCustName").setText("Coastal Foods");
    // Each option shows in a different line below: the project status, the 36 hours of the call
    // ahead, "Prepaid/Add" and "Tax Exempt".
    for (const char* option : {"optRelease", "opt36Hours", "optPPA", "optNoTax"})
        form("frmShipping").option(option).setValue(true);

    const Lines lines = header();
    for (const char* line :
         {"Rep: Northwind Air Phone: 902-555-0100", "Halifax, NS B3H 1A1 E-mail: dana@nw.example",
          "Proj Status: Released for Production Similar to: Job 4411", "Project: Harbour Depot Ship Date: 3/1/2027",
          "County: Kings",
          "Bldg Use: Warehouse Shipping Instructions:", "Ship to: Depot Yard Call 36 hrs ahead - 555-0142",
          "9 Pier St Contact: Sam", "Dartmouth, NS B2Y 4A1 Ship Via: Prepaid/Add",
          "Invoice to: Coastal Foods Phone: 555-0150", "1 Main Fax: 555-0151",
          "Truro, NS B2N 1A1 E-mail: lee@c.example", "Contact: Lee Purchase Order: PO-77", "Tax Status: Tax Exempt"})
        EXPECT_TRUE(Has(lines, line)) << line;
    // Today's date ends this line, so only its beginning can be matched.
    EXPECT_GE(LineStarting(lines, "Contact: Dana Reyes Quotation Date: "), 0);
}

TEST_F(WorksheetHeaderTest, AValueTooWideForItsLineStaysWholeAndKeepsTheLinesBelowInPlace) {
    type("frmShipping", "txtProject", "Harbour Depot Expansion Phase Two North Warehouse");
    type("frmShipping", "txtCounty", "Kings");
    DrawWorksheetHeader(newDocument());
    const auto words = save();
    std::string project;
    // Picks the words by where they start: x from 128 to 299 and y from 228 to 242, the 54-point
    // margin included. A word moved to a lower line falls outside and goes missing from the text,
    // and each word adds a blank, hence the one at the end of the expected string.
    for (const auto& w : words)
        if (w.xMin > 54 + 74 && w.xMin < 54 + 245 && w.yMin > 54 + 174 && w.yMin < 54 + 188) project += w.text + " ";
    EXPECT_EQ(project, "Harbour Depot Expansion Phase Two North Warehouse ");
    // The window above limits only where a word starts; this holds the end of the last one to the
    // same right edge, with half a point of tolerance.
    EXPECT_LE(test::Find(words, "Warehouse").xMax, 54 + 245 + 0.5);
    EXPECT_TRUE(Has(Page(words, 1), "County: Kings"));
}

} // namespace
} // namespace tolvern
