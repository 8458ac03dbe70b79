// The gas manifold: the capacity table of the largest models at its band edges, and the size and price
// of every model by gas-train standard.
#include "lines/df/modDFGasManifold.h"

#include "modDFPriceFixture.h"

namespace tolvern {
namespace {

using namespace df;

// Pins both sides of the table's steps. A load equal to a limit keeps the smaller size, and the
// least bit more takes the next: at 7 in. W.C., 1400 gives 1.5 and 1400.5 gives 2.
TEST(DFManifoldSize, EveryLimitBelongsToTheSmallerSize) {
    struct Case {
        double wc, mbh, size;
    };
    // Pressure edges are covered as well: 1950 MBH at 8.01 still gives 1.5, though at 8 that size
    // is already left behind above 1700. Below 7 the answer is 0, meaning no size.
    const Case cases[] = {
        {7, 1400, 1.5},   {7, 1400.5, 2},     {7, 3400, 2.5},  {7, 3401, 3},       {7.5, 1400, 1.5},  {7.5, 1701, 2},
        {7.5, 3900, 2.5}, {7.5, 3901, 3},     {8, 1700, 1.5},  {8, 2750, 2},       {8, 3900, 2.5},    {8.01, 1950, 1.5},
        {8.01, 3100, 2},  {8.01, 4400, 2.5},  {8.01, 4401, 3}, {13, 6300, 2.5},    {13, 6301, 3},     {14, 6500, 2.5},
        {13.5, 4750, 2},  {13.5, 4751, 2.5},  {27, 4500, 1.5}, {28, 4750, 1.5},    {28.5, 4750, 1.5}, {28.5, 4751, 2},
        {29, 4751, 2},    {29.01, 4850, 1.5}, {140, 5000, 2},  {140, 5300.5, 2.5}, {6.9, 1000, 0},    {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LargeManifoldSize(c.wc, c.mbh), c.size) << c.wc << " in. W.C., " << c.mbh << " MBH";
}

class DFGasManifold : public test::DFPricingTest {};

TEST_F(DFGasManifold, SizeAndPriceByModelAndStandard) {
    struct Case {
        const char* model;
        const char* airflow;
        const char* standard;
        double wc, mbh;
        double size, price;
    };
    // Lumo-40 takes its size from the table tested above, and a size of 0 is priced
    // ConsultFactory. The smaller models keep one size each at the same gas conditions, and their
    // price turns on the standard. Lumo-20 under FM shows that a known size can still be
    // ConsultFactory.
    const Case cases[] = {
        {"Lumo-40", "37,000", "optGasTrainStd", 7, 1400, 1.5, 1600},
        {"Lumo-40", "37,000", "optGasTrainStd", 7, 1400.5, 2, 1950},
        {"Lumo-40", "37,000", "optGasTrainFM", 14, 6500, 2.5, 3150},
        {"Lumo-40", "37,000", "optGasTrainStd", 6.9, 1000, 0, ConsultFactory},
        {"Lumo-05", "2999", "optGasTrainFM", 14, 2000, 0.75, 640},
        {"Lumo-05", "3,000", "optGasTrainIRI", 14, 2000, 0.75, 780},
        {"Lumo-05", "3,000", "optGasTrainStd", 14, 2000, 0.75, 0},
        {"Lumo-10", "6000", "optGasTrainIRI", 14, 2000, 1, 1300},
        {"Lumo-10", "6000", "optGasTrainFM", 14, 2000, 1, 950},
        {"Lumo-20", "12000", "optGasTrainStd", 14, 2000, 1.5, 0},
        {"Lumo-20", "12000", "optGasTrainFM", 14, 2000, 1.5, ConsultFactory},
    };
    for (const Case& c : cases) {
        // All cases share one fixture and reuse slot 1, so each pass must set every input again
        // before price() works out the results.
        click("frmDFEngineering", c.standard);
        type("frmDFEngineering", "txtCFM", c.airflow);
        // Designated initializers have to follow the order in which the members are declared.
        p.setHeating({.GasCFH = c.mbh, .InletGasWC = c.wc});
        candidate(1, c.model);
        price();
        EXPECT_EQ(value(1, GasTrainSizeItem), c.size) << c.model << " " << c.standard << " " << c.wc << " " << c.mbh;
        EXPECT_EQ(value(1, GasManifoldItem), c.price) << c.model << " " << c.standard << " " << c.wc << " " << c.mbh;
    }
}

} // namespace
} // namespace tolvern
