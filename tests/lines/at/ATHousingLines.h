// What the air-turnover document tests expect of each housing choice: its worksheet, submittal and letter
// lines, nullptr for a standard choice, which lists none. Each case is set after the standard choices.
#pragma once

namespace tolvern::test {

struct HousingLines {
    const char* button;
    const char *worksheet, *submittal, *letter;
};

inline constexpr HousingLines ATHousingLines[] = {
    {"optFilterNo", nullptr, nullptr, nullptr},
    {"optFilterPleat2", "Filter Pleated 2 Sides", "Filter Pleated 2 Sides", "- Filter Section Pleated 2 Sides"},
    {"optFilterPleat3", "Filter Pleated 3 Sides", "Filter Pleated 3 Sides", "- Filter Section Pleated 3 Sides"},
    {"optFilterPleat4", "Filter Pleated 4 Sides", "Filter Pleated 4 Sides", "- Filter Section Pleated 4 Sides"},
    {"optFilterPoly2", "Filter Poly 2 Sides", "Filter Poly 2 Sides", "- Filter Section Poly 2 Sides"},
    {"optFilterPoly3", "Filter Poly 3 Sides", "Filter Poly 3 Sides", "- Filter Section Poly 3 Sides"},
    {"optFilterPoly4", "Filter Poly 4 Sides", "Filter Poly 4 Sides", "- Filter Section Poly 4 Sides"},
    {"optHeatCRS", nullptr, nullptr, nullptr},
    {"optHeatSS", "Stainless Steel Heat Exch", "Stainless Steel Heat Exch", "- SS Secondary Heat Exchanger"},
    {"optExtVibeIsolationNo", nullptr, nullptr, nullptr},
    {"optPadNeo", "Pad Mnt Neoprene Type", "Pad Mnt Neoprene Type", "- Pad Mnt Neoprene Type"},
    {"optPadSpring", "Pad Mnt Spring Type", "Pad Mnt Spring Type", "- Pad Mnt Spring Type"},
};

inline constexpr const char* StandardHousing[] = {"optFilterNo", "optHeatCRS", "optExtVibeIsolationNo"};

} // namespace tolvern::test
