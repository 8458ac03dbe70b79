// The names of the items of a ModelData slot: the same index in every unit line, so the selections, the
// pricing, the grids, the documents and the selection files read one candidate the same way.
#pragma once

#include "platform/Variant.h"

namespace tolvern {

constexpr int EspOrBaseHPItem = 0; // DF: entered ESP; ID, AT: standard motor HP; Vesk: ESP with accessory drops
constexpr int ModelItem = 1;       // the model designation
constexpr int StatusItem = 2;      // "GOOD", or the code of the elimination that struck the candidate out
constexpr int ISPItem = 3;         // internal static pressure, in. W.C.
constexpr int TSPItem = 4;         // total static pressure, in. W.C.
constexpr int RPMItem = 5;         // fan speed
constexpr int BHPItem = 6;         // brake horsepower
constexpr int MotorHPItem = 7;     // motor horsepower
constexpr int BasePriceItem = 10;
constexpr int GasTrainSizeItem = 198;
constexpr int TotalWeightItem = 199;
constexpr int ListPriceItem = 200;

// The Choice of Units grid has ten columns, one for each of the candidate slots 1 to 10, with the column
// buttons optSelect(1) to optSelect(10) over them.
constexpr int GridColumns = 10;

// What a price item holds when the factory must be consulted: shown "C/F", counted in no total.
inline constexpr double ConsultFactory = -9;

// What StatusItem holds while a candidate stands.
inline constexpr const char* GoodStatus = "GOOD";
// Whether a slot's StatusItem says its candidate still stands.
inline bool IsGood(const Variant& status) {
    return status.isText() && status.toText() == GoodStatus;
}

} // namespace tolvern
