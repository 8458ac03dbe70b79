/*
 * Turns the choices on the Vesk screens and the items of a priced unit into the words the
 * documents print. VeskBaseModel makes the one split of the model name, and both the burner
 * variant and the section prefix build on it. Leg lines pair their text with item numbers rather
 * than figures, so the leg counts must be priced before VeskLegLines reads them.
 */
#include "modVeskDocumentValues.h"

#include "VeskFilterSections.h"
#include "VeskWindows.h"
#include "documents/WorksheetHeader.h"
#include "modVeskPricingItems.h"
#include "modVeskWeights.h"
#include "program/ModelItems.h"
#include "program/Program.h"

namespace tolvern::vesk {

namespace {

// The gas-train suffixes the selection gives a model.
constexpr const char* Suffixes[] = {"-NP1", "-NP2"};

} // namespace

Variant GetVeskVoltageText(Program& p) {
    return ChosenVoltageText(p.form(Engineering));
}

std::string VeskBaseModel(const std::string& model) {
    // Both suffixes are four characters long, which the fixed cut of 4 relies on: "Vesk-24-NP2"
    // has 11 characters and keeps 7.
    for (const char* suffix : Suffixes)
        if (model.ends_with(suffix)) return model.substr(0, model.size() - 4);
    return model;
}

std::string VeskBurnerVariant(const std::string& model) {
    const std::string base = VeskBaseModel(model);
    // Equal lengths mean no suffix was cut. Otherwise the extra 1 steps over the hyphen: a base of
    // 7 characters reads "NP1" from position 8.
    return base.size() == model.size() ? "" : model.substr(base.size() + 1);
}

std::string VeskSectionPrefix(const LineSlot& s) {
    if (s.option(Housing, "optEvapNo")) return VeskBaseModel(s.model());
    return s.item(VeskECMSizeItem).toText();
}

bool VeskMixBoxChosen(const LineSlot& u) {
    const VeskFilterSection* section = ChosenFilterSection(u.p.form(Airflow));
    return section && IsMixBox(*section);
}

// Not the opposite of VeskMixBoxChosen: with no section chosen the pointer is null and both answer
// false.
bool VeskFilterSectionChosen(const LineSlot& u) {
    const VeskFilterSection* section = ChosenFilterSection(u.p.form(Airflow));
    return section && !IsMixBox(*section);
}

std::string VeskSectionLine(const LineSlot& s, const VeskFilterSection& section, const char* words) {
    return (IsMixBox(section) ? "" : VeskSectionPrefix(s)) + words;
}

std::vector<VeskLegs> VeskLegLines(const LineSlot& s, const char* additional) {
    std::vector<VeskLegs> lines;
    const struct {
        const char* button;
        int height, additionalHeight;
        bool counted; // the pricing counts the additional legs; the taller ones the factory prices
    } heights[] = {{"opt36Leg", 36, 72, true},   {"opt48Leg", 48, 84, true},   {"opt60Leg", 60, 96, true},
                   {"opt72Leg", 72, 102, false}, {"opt84Leg", 84, 114, false}, {"opt96Leg", 96, 126, false}};
    const auto count = [&](int item) { return s.item(item).toText(); };
    for (const auto& h : heights) {
        if (!s.option(Housing, h.button)) continue;
        lines.push_back({"Legs " + std::to_string(h.height) + "\" High (Qty " + count(VeskLegsQtyItem) + ")",
                         LegsWeightItem, VeskLegsPriceItem});
        // Legs of 48 inches with a nonzero additional count add an 84-inch line with that count;
        // legs of 72 inches add a 102-inch line reading 2, whose item numbers stay 0.
        if (s.item(VeskAddlLegsQtyItem).toDouble() != 0) {
            const std::string words = std::string(additional) + " Legs " + std::to_string(h.additionalHeight) +
                                      "\" High (Qty " + (h.counted ? count(VeskAddlLegsQtyItem) : "2") + ")";
            lines.push_back(h.counted ? VeskLegs{words, AddlLegsWeightItem, VeskAddlLegsPriceItem} : VeskLegs{words});
        }
        break;
    }
    // These lines depend on their counts alone, not on a leg height found above, and keep this
    // order.
    const struct {
        const char* section;
        int count, weight, price;
    } sections[] = {{"Mix Box", VeskMixBoxLegsQtyItem, MixBoxLegsWeightItem, VeskMixBoxLegsPriceItem},
                    {"Evap", VeskEvapLegsQtyItem, EvapLegsWeightItem, VeskEvapLegsPriceItem},
                    {"Coil", VeskCoilLegsQtyItem, CoilLegsWeightItem, VeskCoilLegsPriceItem},
                    {"Plenum", VeskPlenumLegsQtyItem, PlenumLegsWeightItem, VeskPlenumLegsPriceItem}};
    for (const auto& section : sections)
        if (s.item(section.count).toDouble() != 0)
            lines.push_back({std::string("Legs for ") + section.section + " Section (Qty " + count(section.count) + ")",
                             section.weight, section.price});
    return lines;
}

} // namespace tolvern::vesk
