// The frame every unit line's submittal shares: the cover, the band of the unit's data pages, the boxed
// cells of the data sheet, the motor's electrical values, the standard construction text and the list of
// selected options and accessories, which goes on over following pages when it is long.
#pragma once

#include "platform/Variant.h"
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
    void (*dataSheet)(Program&);
    std::vector<std::string> (*optionLines)(Program&);
};

// The submittal of the checked column: the cover, the data sheet with the construction text and the
// options list, the important notes; written as "TolvernSubmittal.pdf" and opened.
void PrintSubmittal(Program& p, const SubmittalLine& line);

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

// The group captions ("Description:", "Performance:", "Motor Specs:", "Heating:") and the cells.
void DrawSheetCells(Program& p, const std::vector<SheetCell>& cells);

// The cells every line reads alike from its Engineering screen `eng` and the unit: quantity and model,
// weight and elevation (an empty altitude box first becomes "0"), the performance row, the motor row with
// the line's `enclosure` text and the electrical values on `voltage`, and the temperature rise with the
// input and output the heating-output label stands for.
std::vector<SheetCell> CommonSheetCells(Program& p, Form& eng, const ModelSlot& unit, const std::string& voltage,
                                        const std::string& enclosure);

// An item formatted with `pattern`; an item nobody wrote prints as nothing, not as the pattern's bare point.
std::string FormattedItem(const Variant& item, const char* pattern);

} // namespace tolvern
