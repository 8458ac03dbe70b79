/*
 * Fills page 1 of a worksheet from the rep office's fields and the controls of frmShipping. Below
 * the band stand three boxed blocks, each with a column of labels, a column of their values and a
 * right-hand column whose lines mostly carry their own labels. Labels and values are separate
 * lists matched only by position, so a line added to one needs its counterpart in the other. The
 * option-group readers turn a set button into its printed text.
 */
#include "documents/WorksheetHeader.h"

#include "documents/DocumentText.h"
#include "documents/PdfFrame.h"
#include "program/Program.h"
#include "shell/Voltages.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {

// Tries the buttons in the order listed and stops at the first one set, so the order decides if
// several are.
std::string FirstSetText(const Form& f, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    for (const auto& [name, text] : buttons)
        if (f.option(name).value()) return text;
    return "";
}

// Works through the text, so a button listed with an empty text would also give Empty.
Variant FirstSetCode(const Form& f, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    const std::string code = FirstSetText(f, buttons);
    return code.empty() ? Variant() : Variant(code);
}

Variant ChosenVoltageText(const Form& engineering) {
    const Voltage* v = ChosenVoltage(engineering);
    return v ? Variant(v->text) : Variant();
}

void DrawWorksheetHeader(Document& d) {
    Program& p = d.p;
    DrawPageBand(d, "Page 1");
    const Form& s = p.form("frmShipping");
    auto box = [&](const char* name) { return s.textBox(name).text(); };
    auto rect = [&](float x, float y, float w, float h) { d.page->AddRectangle(x, y, w, h, 1); };

    rect(0, 70, 504, 75);
    // The empty labels stand beside the address and city lines, which keeps "Contact:" level with
    // the contact's name.
    DrawTextLines(d, {"Rep:", "", "", "Contact:", "Proj Status:"}, 15, 75, 80);
    const std::string status = FirstSetText(
        s, {{"optQuoteOnly", "Quote Only"}, {"optOnHold", "On Hold"}, {"optRelease", "Released for Production"}});
    DrawTextLines(d,
                  {p.RepName.toText(), p.RepAddress1.toText(),
                   CityLine(p.RepCity.toText(), p.RepState.toText(), p.RepZipCode.toText()), box("txtRepContact"),
                   status},
                  90, 75, 170);
    DrawTextLines(d,
                  {"Phone: " + p.RepPhone.toText(), "Fax:   " + p.RepFax.toText(), "E-mail: " + box("txtRepEmail"),
                   "Quotation Date: " + Today(), "Similar to: " + box("txtSimilarTo")},
                  280, 75, 200);

    DrawText(d, "Project Information:", 0, 155, 504, 70, PdfFont::HelveticaBold);
    rect(0, 170, 504, 90);
    DrawTextLines(d, {"Project: ", "County: ", "Bldg Use: ", "Ship to:"}, 15, 175, 90);
    // The values run two lines past "Ship to:" for the address and city. At 14 points a line, six
    // lines from y 175 end at 259, just inside the box's lower edge at 260.
    DrawTextLines(d,
                  {box("txtProject"), box("txtCounty"), box("txtBuildingUse"), s.combo("cboShipTo").text(),
                   box("txtShipToAddress1"),
                   CityLine(box("txtShipToCity"), box("txtShipToState"), box("txtShipToZipCode"))},
                  75, 175, 170);
    // With no button set the number is left out and the sentence still prints, as "Call  hrs ahead
    // - ".
    const std::string hours = FirstSetText(s, {{"opt24Hours", "24"}, {"opt36Hours", "36"}, {"opt48Hours", "48"}});
    const std::string via = FirstSetText(s, {{"OptPickup", "Pickup"},
                                             {"optCollect", "Collect"},
                                             {"optPPA", "Prepaid/Add"},
                                             {"Opt3RDParty", "3rd Party Bill to"}});
    DrawTextLines(d,
                  {"Ship Date: " + box("txtShipDate"), "",
                   "Shipping Instructions:", "Call " + hours + " hrs ahead - " + box("txtCallAheadPhone"),
                   "Contact: " + box("txtCallAheadContact"), "Ship Via: " + via},
                  280, 175, 220);

    DrawText(d, "Invoice Information:", 0, 270, 504, 70, PdfFont::HelveticaBold);
    // Five lines of the default size need 70 points from y 290: the box reaches 6 below, to hold them.
    rect(0, 285, 504, 76);
    DrawTextLines(d, {"Invoice to: ", "", "", "Contact: "}, 15, 290, 90);
    DrawTextLines(d,
                  {s.combo("cboCustName").text(), box("txtCustAddress1"),
                   CityLine(box("txtCustCity"), box("txtCustState"), box("txtCustZip")), box("txtCustContact")},
                  75, 290, 170);
    // Any state but a set opttax prints "Tax Exempt", also when nobody has chosen.
    DrawTextLines(d,
                  {"Phone: " + box("txtCustPhone"), "Fax:   " + box("txtCustFax"), "E-mail: " + box("txtCustEmail"),
                   "Purchase Order: " + box("txtPONumber"),
                   "Tax Status: " + std::string(s.option("opttax").value() ? "Taxable" : "Tax Exempt")},
                  280, 290, 200);
}

} // namespace tolvern
