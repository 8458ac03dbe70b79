// The frame every unit line's submittal shares: the cover, the band of the unit's data pages, the boxed
// cells of the data sheet, the motor's electrical values, the standard construction text and the list of
// selected options and accessories, which goes on over following pages when it is long.
#pragma once

#include "documents/Document.h"
#include "platform/Variant.h"
#include "program/LineSlot.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

// What a line's submittal says of itself: the title in its data pages' band, its series label and standard
// construction text, where the construction heading stands, its data sheet and its options (the list then
// ends with the described supplemental items).
struct SubmittalLine {
    const char* sheetTitle;
    const char* series;
    float featuresHeadingX;
    const char* construction;
    void (*dataSheet)(Document&, const LineSlot&);
    std::vector<std::string> (*optionLines)(const LineSlot&);
    bool jobTitleOnSheet = true; // the air-turnover data sheet's band names no job
};

// The submittal of the column `slot` that the print action found checked: the cover, the data sheet with the
// construction text and the options list, the important notes; written as "TolvernSubmittal.pdf" and opened.
void PrintSubmittal(Program& p, int slot, const SubmittalLine& line);

// The rows of boxed cells on the data sheet, top to bottom.
enum class SheetRow { Unit1, Unit2, Performance, MotorSpecs, Heating };

// A cell: its heading box with the value box below it, both `width` wide, their texts centred.
struct SheetCell {
    SheetRow row;
    float x, width;
    std::string label, value;
    float valueSize = 10;
    float valueInset = 5; // how far below the top of its box the value stands
};

// The group captions ("Description:", "Performance:", "Motor Specs:", "Heating:") and the cells; a unit
// without a fan has no "Motor Specs:".
void DrawSheetCells(Document& d, const std::vector<SheetCell>& cells, bool motorSpecs = true);

// Name-plate amperage and minimum circuit ampacity of the blower motors, each of `hp`, on the supply
// `voltage` ("460/3/60"), as the data sheet prints them ("###.0"); both empty for a supply without a rule.
struct Electrical {
    std::string amperage, mca;
};
Electrical ElectricalValues(const std::string& voltage, double hp, int motors = 1);

// What the line gives the cells every line has: the elevation, the external static pressure, the brake
// horsepower and the fan speed as they print (a line without a value of its own gives "N/A"), the supply
// voltage, the motor enclosure and the number of blower motors.
struct SheetValues {
    std::string elevation, esp, bhp, rpm;
    std::string voltage, enclosure;
    int motors = 1;
};

// Those values as a line with an altitude box, an ESP box and a fan of its own reads them from its
// Engineering screen `eng` and the unit: an empty altitude box first becomes "0", the ESP is taken back
// to sea level by the altitude factor, the brake horsepower and speed are the unit's.
SheetValues EngineeringSheetValues(Program& p, Form& eng, const ModelSlot& unit, const std::string& voltage,
                                   const std::string& enclosure);

// The cells that stand in the same place on every line's data sheet: quantity and model, volume and total
// pressure, the motor row with the electrical values of its motors, and the temperature rise with the input
// and output the heating-output label of `eng` stands for.
std::vector<SheetCell> UnitSheetCells(Program& p, Form& eng, const ModelSlot& unit, const SheetValues& values);

// Those cells with the weight, elevation, external and internal pressure and voltage of a line with an
// altitude box: every line's cells but the air-turnover one's.
std::vector<SheetCell> CommonSheetCells(Program& p, Form& eng, const ModelSlot& unit, const SheetValues& values);

// The heating row of an indirect-fired burner beside the cells every line has: the kind of heating, the fuel
// and its pressure under `fuelLabel`, the burner's efficiency and the gas train's insurance.
std::vector<SheetCell> IndirectHeatingCells(const Form& eng, const std::string& fuelLabel);

// The motor enclosure chosen among the motor buttons of `eng` ("ODP-STD", "ODP-HIGH", "TEFC-STD",
// "TEFC-HIGH"); nothing for none.
std::string EnclosureCode(const Form& eng);

// An item formatted with `pattern`; an item nobody wrote prints as nothing, not as the pattern's bare point.
std::string FormattedItem(const Variant& item, const char* pattern);

} // namespace tolvern
