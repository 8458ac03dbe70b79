// The twenty supplemental items: the record that the Supplemental Items screen keeps in its eighty text
// boxes, the value checks of their list prices and weights, and the readers every unit line uses.
#pragma once

#include <string>
#include <string_view>

namespace tolvern {

class Form;
class Frame;
class Program;

constexpr int SupplementalItemCount = 20;
constexpr double ListPriceBound = 1000000;
constexpr double WeightBound = 10000;

// One item as its four boxes hold it: texts, as typed or as a selection file brought them.
struct SupplementalItem {
    std::string description, listPrice, staticPressure, weight;
    // Only a described item shows on the grids and documents and goes into a selection file.
    bool described() const { return !description.empty(); }
};

// The box names of item n (1 to 20): txtAdd01, txtAddPr01, txtAddSP01, txtAddWt01.
std::string DescriptionBox(int n);
std::string ListPriceBox(int n);
std::string StaticPressureBox(int n);
std::string WeightBox(int n);

// The value check of a list price or a weight: a text stays when its leading number is not 0 and not
// above the bound (commas are not removed, so "1,500" stays as 1).
bool SupplementalValueKept(std::string_view text, double bound);

// Builds the column captions and the boxes of items 01 to 10 into `first` and of 11 to 20 into `second`,
// row by row, and gives every list-price and weight box its check.
void AddSupplementalItemBoxes(Form& f, Frame& first, Frame& second);

// The readers take the boxes as they stand; using the items loads the screen when it is not loaded.
SupplementalItem ReadSupplementalItem(Program& p, int n);
// Sets the four boxes in the order a selection file holds them: description, list price, static
// pressure, weight. The checks run as the boxes change.
void SetSupplementalItem(Program& p, int n, const SupplementalItem& item);
// Sum of the static pressures' leading numbers, items 01 to 20, described or not.
double SupplementalStaticPressure(Program& p);
// Sums of the list prices and of the weights without their thousands commas, described or not.
double SupplementalListPrice(Program& p);
double SupplementalWeight(Program& p);

} // namespace tolvern
