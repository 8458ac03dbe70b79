// The item list of every worksheet: one item a line (description, weight, price) in two columns of 25
// lines on page 2, then on continuation pages of one column; the cursor lives in the document. A line's
// item rows are a table walked by one loop; an entry of several lines is drawn whole in one column.
#pragma once

#include "documents/Document.h"
#include "platform/Variant.h"
#include "program/LineSlot.h"

#include <string>
#include <vector>

namespace tolvern {

class Form;

// Page 2 of a worksheet: a new page, the project block, the item box and the headings, the cursor at the
// first line of the left column.
void StartItemsPage(Document& d);

// One entry of the list: its lines at the cursor (Helvetica 9), the weight on the first line, the price on
// the first or, `priceOnLast`, on the last; a description wider than its column goes on in the lines below,
// never lost, and a weight or price wider than its column prints smaller on its line. The description has
// `width` points, or with `runOn` and no weight the room up to the price column. The cursor moves past every
// line drawn; `uncounted` of them are left out of the column's count (the four-line remote panel counts
// three).
struct ItemEntry {
    std::vector<std::string> lines;
    std::string weight{}, price{};
    float width = 140;
    bool runOn = false;
    bool priceOnLast = false;
    int uncounted = 0;
};
// Draws the entry, then, with `check`, the break check once after its last line, so that an entry of two
// or three lines stays in one column.
void DrawItemEntry(Document& d, const ItemEntry& entry, bool check = true);

// An amount as the item list prints it ("$###,###"), but the consult-factory marker -9 as "C/F".
std::string Money(const Variant& amount);

// After 25 counted lines the list goes on in the right column, and from there on a new page.
void CheckItemListBreak(Document& d);

// A bold heading line of the list ("Controls:", "Other:"), then the break check.
void PrintItemListHeading(Document& d, const std::string& heading);

// An empty line, then the break check.
void PrintEmptyItemLine(Document& d);

// A continuation page: the band with its page number, the project block, the item box and the headings.
void StartNextItemsPage(Document& d);

// The "Other:" section: the described items of the Supplemental Items screen, with their weight as typed
// and their price as money.
void PrintSupplementalItems(Document& d);

// What the price column shows: the item as money ("C/F" for the consult-factory marker), its 0 read as no
// charge or as consult factory where the rule says so; a fixed text for a row without an item.
enum class PriceRule { Money, NoChargeAtZero, ConsultAtZero };
struct ItemPrice {
    int item = 0;
    const char* fixed = "";
    PriceRule rule = PriceRule::Money;
};
std::string PriceText(const LineSlot& s, const ItemPrice& price);
// The weight column: the item as text, nothing for item 0.
std::string WeightText(const LineSlot& s, int weightItem);

// Whether the break check follows a row: never, always (also when the row wrote nothing), or only after an
// entry.
enum class Break { None, Always, IfWritten };

// One alternative of a row: a control chosen as its kind is chosen, with the entry's line or two. It
// may hold only for some models (a list such as "Lumo-40 Lumo-50"), and leave out the row's break check.
struct ItemChoice {
    const char* control;
    const char* description;
    const char* second = nullptr;
    float width = 140;
    bool noBreak = false;
    const char* models = nullptr;
};

// A row of the list: the first of its choices that is chosen prints, with the row's weight and price.
struct ItemRow {
    const char* form;
    std::vector<ItemChoice> choices;
    int weightItem; // 0: no weight
    ItemPrice price;
    Break after;
};

// The rows in table order; `runOn` as the entry's (a line's own style of its item list).
void PrintItemRows(Document& d, const LineSlot& s, const std::vector<ItemRow>& rows, bool runOn);

// The burner type chosen on the engineering screen `e` as the item list names it ("Full Mod Burner (3:1)").
std::string BurnerItemText(const Form& e);

// The manifold of the gas train or of the oil side of a combination burner ("FM Gas Manifold"), named by
// the insurance chosen on the engineering screen `e`; nothing when none is chosen.
std::string ManifoldText(const Form& e, const std::string& fuel);

// The remote panel chosen on `form` in two lines, or in four for the room control outside the heated space,
// priced with `priceItem` on its last line; the column counts `fourLineCounted` of those four lines.
void PrintRemotePanel(Document& d, const LineSlot& s, const char* form, int priceItem, bool runOn, int fourLineCounted);

} // namespace tolvern
