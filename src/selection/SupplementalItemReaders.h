// The twenty supplemental items as the Supplemental Items screen's boxes hold them, and the sums that the
// selection, the prices and the weights take of them. An item without a description is no item: it counts
// nowhere, as it shows on no grid row, document line or file line.
#pragma once

#include <string>

namespace tolvern {

class Program;

constexpr int SupplementalItemCount = 20;

// One item as its four boxes hold it: texts, as typed or as a selection file brought them.
struct SupplementalItem {
    std::string description, listPrice, staticPressure, weight;
    // Only a described item shows on the grids and documents, goes into a selection file and counts.
    bool described() const { return !description.empty(); }
};

// The box names of item n (1 to 20): txtAdd01, txtAddPr01, txtAddSP01, txtAddWt01.
std::string DescriptionBox(int n);
std::string ListPriceBox(int n);
std::string StaticPressureBox(int n);
std::string WeightBox(int n);

// An item's list price as the grids and the worksheets print it, "$###,###" ("-$9" a credit); nothing for
// an item without a price.
std::string SupplementalPriceText(const SupplementalItem& item);

// The readers take the boxes as they stand; using the items loads the screen when it is not loaded.
SupplementalItem ReadSupplementalItem(Program& p, int n);
// Sum of the described items' static pressures, by their leading numbers.
double SupplementalStaticPressure(Program& p);
// Sums of the described items' list prices and weights, without their thousands commas; the weights' the
// exact decimal sum of the weights typed. A price is what the user typed: -9 is a credit of $9, never the
// price book's consult-factory marker.
double SupplementalListPrice(Program& p);
double SupplementalWeight(Program& p);

} // namespace tolvern
