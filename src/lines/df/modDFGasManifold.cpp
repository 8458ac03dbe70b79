// The gas manifold step of the pricing run: the two largest models size the manifold by the inlet gas
// pressure and the firing rate through a capacity table; the smaller models have one size each.
#include "modDFGasManifold.h"

#include "DFItems.h"
#include "DFWindows.h"
#include "modDFSlot.h"
#include "program/Program.h"

#include <limits>
#include <string>

namespace tolvern::df {

namespace {

constexpr double None = 0;
constexpr double Above = std::numeric_limits<double>::infinity();

// Capacity rows by inlet pressure: a row serves pressures above the row before it and up to its own
// edge (the first row exactly 7 inches); each limit is the largest firing rate of its size. A row
// without a 2.5 limit gives 2.5 above its 2 limit and never 3. The pressures above 28 and up to 29
// inches take the row below them, so a manifold there is never smaller than just under 28 inches.
struct CapacityRow {
    double upToWC;
    double size15, size2, size25;
};
constexpr CapacityRow Capacity[] = {
    {7, 1400, 2300, 3400},  {8, 1700, 2750, 3900},  {9, 1950, 3100, 4400},     {10, 2250, 3500, 5250},
    {11, 2350, 3650, 5500}, {12, 2500, 4000, 5800}, {13, 2650, 4300, 6300},    {14, 2900, 4750, None},
    {15, 3000, 4900, None}, {16, 3250, 5300, None}, {17, 3350, 5300, None},    {18, 3450, 5300, None},
    {19, 3550, 5300, None}, {20, 3750, 5300, None}, {21, 3850, 5300, None},    {22, 3950, 5300, None},
    {23, 4000, 5300, None}, {24, 4150, 5300, None}, {25, 4250, 5300, None},    {26, 4350, 5300, None},
    {27, 4500, 5300, None}, {29, 4750, 5300, None}, {Above, 4850, 5300, None},
};

// The fixed size of each smaller model.
struct FixedSize {
    const char* model;
    double size;
};
constexpr FixedSize FixedSizes[] = {{"Lumo-10", 1}, {"Lumo-10B", 1.25}, {"Lumo-20", 1.5}, {"Lumo-30", 2}};

// The gas-train standard set on the Engineering screen, as the manifold codes name it ("" for none).
std::string Standard(const DFSlot& s) {
    if (s.option(Engineering, "optGasTrainStd")) return "STD";
    if (s.option(Engineering, "optGasTrainFM")) return "FM";
    if (s.option(Engineering, "optGasTrainIRI")) return "IRI";
    return "";
}

} // namespace

double LargeManifoldSize(double inletWC, double mbh) {
    if (!(inletWC >= 7)) return 0;
    for (const CapacityRow& row : Capacity) {
        if (inletWC > row.upToWC) continue;
        if (mbh <= row.size15) return 1.5;
        if (mbh <= row.size2) return 2;
        if (row.size25 == None || mbh <= row.size25) return 2.5;
        return 3;
    }
    return 0;
}

void PriceDFGasManifold(DFSlot& s) {
    const std::string standard = Standard(s);
    if (s.large()) {
        const double size = LargeManifoldSize(s.p.heating().InletGasWC, s.p.heating().GasCFH);
        // The unit still needs a manifold that the table cannot size at this pressure: never a free one.
        if (size == 0) {
            s.set(GasManifoldItem, ConsultFactory);
            return;
        }
        s.set(GasTrainSizeItem, size);
        if (!standard.empty()) s.set(GasManifoldItem, s.optionPrice("MAN" + NumberText(size) + standard));
        return;
    }
    if (s.model() == "Lumo-05") {
        s.set(GasTrainSizeItem, 0.75);
        s.set(GasManifoldItem, standard == "STD" ? 0 : s.optionPrice(s.airflow < 3000 ? "MANFM12" : "MANFM34"));
        return;
    }
    for (const FixedSize& fixed : FixedSizes) {
        if (s.model() != fixed.model) continue;
        s.set(GasTrainSizeItem, fixed.size);
        if (standard == "STD") s.set(GasManifoldItem, 0);
        if (standard == "FM") s.set(GasManifoldItem, s.optionPrice("MANFM"));
        if (standard == "IRI") s.set(GasManifoldItem, s.optionPrice("MANIRI"));
    }
}

} // namespace tolvern::df
