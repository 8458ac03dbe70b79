// The stretches of the indirect-fired worksheet's item list, and the row table they are written from: a
// row is a group of buttons of one screen of which the first chosen gives the line.
#pragma once

#include "program/LineSlot.h"

#include <string>
#include <vector>

namespace tolvern::id {

// Whether the list's break check follows a row: never, always (also when the row wrote nothing), or only
// after a line.
enum class Break { None, Always, IfWritten };

struct Choice {
    const char* control; // an option button, or a check box ("chk...")
    const char* description;
    float width = 140;
    bool noBreak = false; // the row's break check is left out after this choice
};

// The price column: the item as money ("C/F" for the consult-factory marker), or a fixed text when no item.
struct Price {
    int item = 0;
    const char* fixed = "";
};

struct ItemRow {
    const char* form;
    std::vector<Choice> choices;
    int weightItem; // 0: no weight
    Price price;
    Break after;
};

// The room of a description: a line without a weight may run on to the price column, so that the longer
// descriptions stay on their one line.
float DescriptionWidth(const Program& p, const std::string& weight, float width);
// One line at the cursor, the cursor moved past the lines it took.
void PrintLine(const LineSlot& s, const std::string& description, const std::string& weight = "",
               const std::string& price = "", float width = 140);
std::string PriceText(const LineSlot& s, const Price& price);
std::string WeightText(const LineSlot& s, int weightItem);
void PrintRows(const LineSlot& s, const std::vector<ItemRow>& rows);

// From the heat exchanger to weatherizing; then the housing rows, "Controls:" and the control rows.
void PrintIDUnitItems(const LineSlot& s);
void PrintIDHousingAndControlItems(const LineSlot& s);

} // namespace tolvern::id
