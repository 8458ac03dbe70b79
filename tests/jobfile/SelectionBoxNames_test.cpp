// How a refusal and a letter's message name a box: by the captions the screen shows beside it and over it,
// each box of Complete Order by a name of its own.
#include "jobfile/SelectionRows.h"
#include "platform/Form.h"
#include "program/Program.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tolvern {
namespace {

// The boxes whose captions the screen shows more than once ("Contact:", "Phone:", "Email:"), and the
// address lines under a heading, which have no caption of their own.
TEST(SelectionBoxNames, EachBoxOfCompleteOrderHasANameOfItsOwn) {
    test::TestProgram t;
    Form& f = t.p().form("frmShipping");
    const std::pair<const char*, const char*> cases[] = {
        {"cboCustName", "the Customer/Invoice To box"},
        {"txtCustAddress1", "the Customer/Invoice To Address 1 box"},
        {"txtCustAddress2", "the Customer/Invoice To Address 2 box"},
        {"txtCustCity", "the Customer/Invoice To City box"},
        {"txtCustState", "the Customer/Invoice To State box"},
        {"txtCustZip", "the Customer/Invoice To Zip box"},
        {"txtCustContact", "the Customer/Invoice To Contact box"},
        {"txtCustPhone", "the Customer/Invoice To Phone box"},
        {"txtRepName", "the Rep Information box"},
        {"txtRepContact", "the Rep Information Contact box"},
        {"txtRepEmail", "the Rep Information Email box"},
        {"txtCallAheadContact", "the Call Ahead Contact box"},
        {"txtProjectContact", "the Project Contact Information box"},
        {"txtProjectAddress1", "the Project Contact Information Address 1 box"},
        {"txtProjectEmail", "the Project Contact Information Email box"},
        {"txtShipToZipCode", "the Shipping Destination Zip box"},
        {"txtShipAheadAddress2", "the Ship Ahead Curb Destination Address 2 box"},
        // A caption shown once names its box alone.
        {"txtProject", "the Project Name box"},
        {"txtPONumber", "the P.O. # box"},
        {"txtTag", "the Tag box"},
    };
    for (const auto& [box, name] : cases)
        EXPECT_EQ(BoxName(f, box), name) << box;
    // No two boxes of the screen share a name.
    std::map<std::string, std::string> named;
    for (const auto& c : f.controls()) {
        if (c->kind() != ControlKind::TextBox && c->kind() != ControlKind::ComboBox) continue;
        const auto [at, fresh] = named.emplace(BoxName(f, c->name().c_str()), c->name());
        EXPECT_TRUE(fresh) << c->name() << " and " << at->second << " are both " << at->first;
    }
}

} // namespace
} // namespace tolvern
