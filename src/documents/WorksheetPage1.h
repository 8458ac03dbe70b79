// Page 1 of every worksheet below the header: the boxed key performance parameters, each a bold label over
// its value, and the representative costing data worked from the rep price boxes of the Choice of Units
// screen.
#pragma once

#include "documents/Document.h"
#include "program/LineSlot.h"

#include <string>
#include <vector>

namespace tolvern {

// One labelled value of the key performance box: the label in bold at (x, y), its value 13 points below. A
// value may use the room up to the next label of its row; one still too wide prints smaller rather than wrap
// away. A value may stand `valueShift` points right of its label.
struct KeyParameter {
    float x, y, width, valueWidth;
    const char* label;
    std::string value;
    float valueShift = 0;
};

// The airflow and pressures every line prints on its first row: CFM, Altitude, ESP, ISP and TSP, read from
// the line's engineering screen. An empty altitude box prints "0" and is set to "0" on the screen.
std::vector<KeyParameter> AirflowParameters(const LineSlot& s, const char* engineering);

// The heat-source row of a line with a fuel group, inlet gas pressure and gas train on its engineering screen:
// gas type, gas pressure, insurance and gas-train size.
std::vector<KeyParameter> HeatSourceParameters(const LineSlot& s, const char* engineering);

// The title, the box and the four row titles, then each parameter.
void DrawKeyPerformance(Document& d, const std::vector<KeyParameter>& parameters);

// The nine lines of list price, multiplier, rep cost, quantity, commission, freight, start-up and invoice
// price of the column, worked as the grid's rep prices are: the items the line sells once per order count
// once, at the multiplier, never by the quantity. A unit without a price quotes "C/F" for every amount
// built on it.
void DrawCostingData(Document& d, const LineSlot& s);

} // namespace tolvern
