// The costing block of page 1 as every line's worksheet draws it: the amounts the grid's rep prices give,
// the items a line sells once per order counted once, and a unit without a price quoted "C/F".
#include "documents/WorksheetPage1.h"

#include "DocumentTest.h"
#include "program/ModelItems.h"

namespace tolvern {
namespace {

using Strings = std::vector<std::string>;

struct CostingCase {
    const char* name;
    const char* unitType;
    double listPrice;
    std::vector<std::pair<int, double>> perOrder; // the Vesk network hardware, software and remote station
    const char *qty, *multiplier, *grossComm, *freight, *startup;
    Strings values; // list price each, multiplier, rep cost, quantity, total rep cost, commission, freight,
                    // start-up, invoice price
};

class CostingDataTest : public test::DocumentTest, public ::testing::WithParamInterface<CostingCase> {};

TEST_P(CostingDataTest, TheNineLinesReadAsTheRepPricesCountThem) {
    const CostingCase& c = GetParam();
    p.UnitType = c.unitType;
    items({{ModelItem, "Unit-10"}, {ListPriceItem, c.listPrice}});
    for (const auto& [item, amount] : c.perOrder)
        p.ModelData[1][static_cast<std::size_t>(item)] = amount;
    type("frmMain", "txtQty", c.qty);
    type("frmMain", "txtMultiplier", c.multiplier);
    type("frmMain", "txtGrossComm", c.grossComm);
    type("frmMain", "txtFreight", c.freight);
    type("frmMain", "txtStartup", c.startup);

    DrawCostingData(newDocument(), WorksheetSlot{p, 1});
    const Strings lines = Page(save(), 1);
    const int first = LineStarting(lines, "List Price Each:");
    ASSERT_GE(first, 0);
    const char* labels[] = {
        "List Price Each:",  "Multiplier:",        "Rep Cost:", "Quantity of Units:", "Total Rep Cost:",
        "Gross Commission:", "Estimated Freight:", "Start Up:", "Invoice Price:"};
    Strings values;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const std::string& line = lines.at(static_cast<std::size_t>(first) + i);
        ASSERT_EQ(line.rfind(labels[i], 0), 0u) << line;
        values.push_back(line.size() > std::string(labels[i]).size() ? line.substr(std::string(labels[i]).size() + 1)
                                                                     : "");
    }
    EXPECT_EQ(values, c.values);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, CostingDataTest, ::testing::Values(
    CostingCase{"NoPerOrderItems", "DF", 10000, {}, "2", "0.5", "1,000", "500", "250",
                {"$10,000", "0.5", "$5,000", "2", "$10,000", "$1,000", "$500", "$250", "$11,750"}},
    // The network items count once, at the multiplier, never by the quantity, as on the grid and in the letter.
    CostingCase{"PerOrderItemsCountOnce", "Vesk", 10000, {{327, 1000}, {329, 500}, {388, 0}}, "2", "0.5", "", "", "",
                {"$11,500", "0.5", "$5,750", "2", "$10,750", "$", "$", "$", "$10,750"}},
    // A per-order item the factory prices counts in no amount.
    CostingCase{"AConsultFactoryPerOrderItemCountsNothing", "Vesk", 10000, {{327, -9}, {329, 500}}, "3", "0.5", "", "1,200", "",
                {"$10,500", "0.5", "$5,250", "3", "$15,250", "$", "$1,200", "$", "$16,450"}},
    CostingCase{"AUnitWithoutAPriceQuotesNoAmountBuiltOnIt", "Vesk", -9, {{327, 1000}}, "1", "0.5", "300", "", "",
                {"C/F", "0.5", "C/F", "1", "C/F", "$300", "$", "$", "C/F"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
} // namespace tolvern
