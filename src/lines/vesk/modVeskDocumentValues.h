// What the three Vesk documents read alike from the Vesk screens and the checked unit: the voltage, the
// base model, the prefix the added sections are named with, the section choices of the Airflow screen and
// the legs the housing pricing counted.
#pragma once

#include "platform/Variant.h"
#include "program/LineSlot.h"

#include <string>
#include <vector>

namespace tolvern {

class Program;

} // namespace tolvern

namespace tolvern::vesk {

struct VeskFilterSection;

// The supply voltage chosen on frmVeskEngineering ("208/1/60" .. "575/3/60"), Empty for none.
Variant GetVeskVoltageText(Program& p);

// The model designation without its gas-train suffix: "Vesk-24" of "Vesk-24-NP1"; a designation without
// one whole.
std::string VeskBaseModel(const std::string& model);
// The gas-train variant behind the base model: "NP1" of "Vesk-24-NP1", "" for none.
std::string VeskBurnerVariant(const std::string& model);

// What the OA filter section, the hood, the plenum and the section insulation are named with: the base
// model, or with an evaporative cooling section the size designation of its module.
std::string VeskSectionPrefix(const LineSlot& s);

// The section chosen on the Airflow screen: a mix box (end or side return), an OA filter section. The
// documents read the screen itself, as the pricing does, never a flag another screen may have left.
bool VeskMixBoxChosen(const LineSlot& u);
bool VeskFilterSectionChosen(const LineSlot& u);
// A document's words for the section: an OA filter section's follow the section prefix.
std::string VeskSectionLine(const LineSlot& s, const VeskFilterSection& section, const char* words);

// The legs as the housing pricing counted them: the legs of the unit, then the additional, taller legs
// (their count is fixed at 2 for legs of 72 inches and more), then the legs under the added sections. Each
// has its words ("Legs 48\" High (Qty 8)", "Addl Legs ..."), its weight and price items, and for the fixed
// count no items at all. `additional` names the taller legs ("Addl" on the worksheet, "Additional" on the
// submittal and in the letter).
struct VeskLegs {
    std::string text;
    int weightItem = 0, priceItem = 0;
};
std::vector<VeskLegs> VeskLegLines(const LineSlot& s, const char* additional);

} // namespace tolvern::vesk
