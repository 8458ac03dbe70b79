// The supplemental items' readers. The boxes are the only store of the items: every reader takes the
// texts as they stand when it runs.
#include "selection/SupplementalItemReaders.h"

#include "platform/Form.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "selection/DecimalSum.h"

#include <cstdio>

namespace tolvern {

namespace {

std::string BoxName(const char* prefix, int n) {
    char number[4];
    std::snprintf(number, sizeof number, "%02d", n);
    return prefix + std::string(number);
}

std::string Text(Program& p, const std::string& box) {
    return p.form("frmSpecials").textBox(box).text();
}

// One loop for the three sums, so that they skip the same items. The sums run once a candidate: only a
// described item's box for the sum is read.
template <class Add> void ForDescribed(Program& p, std::string (*box)(int), Add add) {
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        SupplementalItem item;
        item.description = Text(p, DescriptionBox(n));
        if (item.described()) add(Text(p, box(n)));
    }
}

double Sum(Program& p, std::string (*box)(int), double (*value)(std::string_view)) {
    double sum = 0;
    ForDescribed(p, box, [&](const std::string& text) { sum += value(text); });
    return sum;
}

} // namespace

std::string DescriptionBox(int n) {
    return BoxName("txtAdd", n);
}
std::string ListPriceBox(int n) {
    return BoxName("txtAddPr", n);
}
std::string StaticPressureBox(int n) {
    return BoxName("txtAddSP", n);
}
std::string WeightBox(int n) {
    return BoxName("txtAddWt", n);
}

std::string SupplementalPriceText(const SupplementalItem& item) {
    return item.listPrice.empty() ? "" : Format(Variant(item.listPrice), "$###,###");
}

SupplementalItem ReadSupplementalItem(Program& p, int n) {
    return {Text(p, DescriptionBox(n)), Text(p, ListPriceBox(n)), Text(p, StaticPressureBox(n)), Text(p, WeightBox(n))};
}

double SupplementalStaticPressure(Program& p) {
    return Sum(p, StaticPressureBox, Val);
}

double SupplementalListPrice(Program& p) {
    return Sum(p, ListPriceBox, ValNoCommas);
}

double SupplementalWeight(Program& p) {
    DecimalSum sum;
    ForDescribed(p, WeightBox, [&](const std::string& text) { sum.add(text); });
    return sum.total();
}

} // namespace tolvern
