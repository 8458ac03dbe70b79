#include "documents/WorksheetHeader.h"

#include "documents/PdfFrame.h"
#include "program/Program.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>

namespace tolvern {

namespace {

constexpr const char* CRLF = "\r\n";

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Today in the short date form of the office's desktop: month/day/year.
std::string Today() {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return std::to_string(static_cast<unsigned>(today.month())) + "/" +
           std::to_string(static_cast<unsigned>(today.day())) + "/" + std::to_string(static_cast<int>(today.year()));
}

// The text of the first set option of a group, "" when none is set.
std::string FirstSet(const Form& f, std::initializer_list<std::pair<const char*, const char*>> options) {
    for (const auto& [name, text] : options)
        if (f.option(name).value()) return text;
    return "";
}

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const auto& line : lines) {
        if (&line != lines.begin()) text += CRLF;
        text += line;
    }
    return text;
}

} // namespace

void DrawWorksheetHeader(Program& p) {
    DrawPageBand(p, "Page 1");
    const Form& s = p.form("frmShipping");
    auto box = [&](const char* name) { return s.textBox(name).text(); };
    auto rect = [&](float x, float y, float w, float h) { p.PdfPage->AddRectangle(x, y, w, h, 1); };

    rect(0, 70, 504, 75);
    DrawText(p, Lines({"Rep:", "", "", "Contact:", "Proj Status:"}), 15, 75, 80, 70);
    const std::string status = FirstSet(
        s, {{"optQuoteOnly", "Quote Only"}, {"optOnHold", "On Hold"}, {"optRelease", "Released for Production"}});
    DrawText(p,
             Lines({p.RepName.toText(), p.RepAddress1.toText(),
                    Trim(p.RepCity.toText()) + ", " + p.RepState.toText() + "  " + p.RepZipCode.toText(),
                    box("txtRepContact"), status}),
             90, 75, 170, 70);
    DrawText(p,
             Lines({"Phone: " + p.RepPhone.toText(), "Fax:   " + p.RepFax.toText(), "E-mail: " + box("txtRepEmail"),
                    "Quotation Date: " + Today(), "Similar to: " + box("txtSimilarTo")}),
             280, 75, 200, 80);

    DrawText(p, "Project Information:", 0, 155, 504, 70, PdfFont::HelveticaBold);
    rect(0, 170, 504, 90);
    DrawText(p, Lines({"Project: ", "County: ", "Bldg Use: ", "Ship to:"}), 15, 175, 90, 90);
    DrawText(p,
             Lines({box("txtProject"), box("txtCounty"), box("txtBuildingUse"), s.combo("cboShipTo").text(),
                    box("txtShipToAddress1"),
                    Trim(box("txtShipToCity")) + ", " + box("txtShipToState") + "  " + box("txtShipToZipCode")}) +
                 CRLF,
             75, 175, 170, 90);
    const std::string hours = FirstSet(s, {{"opt24Hours", "24"}, {"opt36Hours", "36"}, {"opt48Hours", "48"}});
    const std::string via = FirstSet(s, {{"OptPickup", "Pickup"},
                                         {"optCollect", "Collect"},
                                         {"optPPA", "Prepaid/Add"},
                                         {"Opt3RDParty", "3rd Party Bill to"}});
    DrawText(p,
             Lines({"Ship Date: " + box("txtShipDate"), "",
                    "Shipping Instructions:", "Call " + hours + " hrs ahead - " + box("txtCallAheadPhone"),
                    "Contact: " + box("txtCallAheadContact"), "Ship Via: " + via}),
             280, 175, 220, 90);

    DrawText(p, "Invoice Information:", 0, 270, 504, 70, PdfFont::HelveticaBold);
    // Five lines of the default size need 70 points from y 290: the box reaches 6 below, to hold them.
    rect(0, 285, 504, 76);
    DrawText(p, Lines({"Invoice to: ", "", "", "Contact: "}), 15, 290, 90, 60);
    DrawText(p,
             Lines({s.combo("cboCustName").text(), box("txtCustAddress1"),
                    Trim(box("txtCustCity")) + ", " + box("txtCustState") + "  " + box("txtCustZip"),
                    box("txtCustContact")}),
             75, 290, 170, 60);
    DrawText(p,
             Lines({"Phone: " + box("txtCustPhone"), "Fax:   " + box("txtCustFax"), "E-mail: " + box("txtCustEmail"),
                    "Purchase Order: " + box("txtPONumber"),
                    "Tax Status: " + std::string(s.option("opttax").value() ? "Taxable" : "Tax Exempt")}),
             280, 290, 200, 70);
}

} // namespace tolvern
