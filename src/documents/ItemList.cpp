/*
 * Lays out a worksheet's items pages through one cursor in the Document, which holds the x
 * positions of the three columns, the y of the next line, the lines counted and the column number.
 * StartItemsPage sets that cursor and so must come before any printing. The row tables, the remote
 * panel and the supplemental items all become ItemEntry values; DrawItemEntry draws them and moves
 * the cursor, and CheckItemListBreak goes on to the next column or page. The break is checked
 * between entries, not inside one, so a column may run past its 25 lines.
 */
#include "documents/ItemList.h"

#include "documents/PdfFrame.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/ControlCondition.h"

#include <algorithm>
#include <tuple>

namespace tolvern {

namespace {

// The first line stands at 145 + 19 = 164, and 25 lines of 13 points end at 489. The item box ends
// at 130 + 390 = 520, which leaves room for two lines more when an entry runs past the count.
constexpr int LinesPerColumn = 25;
constexpr int LinePitch = 13;
constexpr int HeadingsY = 145;
constexpr int HeadingsDepth = 19;
// Takes the columns from 10, 160 and 205 to 265, 415 and 460; a price 43 points wide then ends at
// 503, inside the border.
constexpr int ColumnShift = 255;
constexpr float ItemFontSize = 9;
// The weight column as wide as its heading, to five points before the price: a weight of the supplemental
// items, such as "-9,999.99", fits it whole.
constexpr float WeightWidth = 40;
// The price column: the room in the right column up to half a point before the item box's border, whose
// inner edge stands at 503.5 ("By Others" fits it).
constexpr float PriceWidth = 43;

// The three column headings at the current column, then the cursor moves to its first line.
void DrawItemListHeadings(Document& d) {
    const ItemCursor& c = d.items;
    const float y = static_cast<float>(c.lineY);
    DrawText(d, "Description ", static_cast<float>(c.descX), y, 140, 15, PdfFont::HelveticaBold);
    DrawText(d, "Weight", static_cast<float>(c.weightX), y, WeightWidth, 15, PdfFont::HelveticaBold);
    DrawText(d, "Price", static_cast<float>(c.priceX), y, 35, 15, PdfFont::HelveticaBold);
    d.items.lineY += HeadingsDepth;
}

// The project block, the item box and the headings that stand on page 2 and every continuation page.
void DrawItemsPageTop(Document& d) {
    Program& p = d.p;
    DrawTextLines(d,
                  {"Project: " + p.form("frmShipping").textBox("txtProject").text(),
                   "Tag: " + p.form("frmShipping").textBox("txtTag").text(),
                   "Quantity: " + p.form("frmMain").textBox("txtQty").text()},
                  0, 70, 504);
    d.page->AddRectangle(0, 130, 504, 390, 1);
    d.items.descX = 10;
    d.items.weightX = 160;
    d.items.priceX = 205;
    d.items.lineY = HeadingsY;
    d.items.lineCount = 0;
    DrawItemListHeadings(d);
}

// Draws the parts of an item line that are not empty at the cursor without moving it, and gives the number
// of lines it took. A weight and a price keep to their line: one too long for its column ("-$1,000,000", the
// widest amount a supplemental item holds) prints smaller.
int DrawItemLine(Document& d, const std::string& description, const std::string& weight, const std::string& price,
                 float descriptionWidth) {
    const ItemCursor& c = d.items;
    const auto y = static_cast<float>(c.lineY);
    // An empty description still takes one line, so that a weight or price alone has a line to
    // stand on.
    int lines = 1;
    std::string rest = description;
    for (int line = 0; !rest.empty(); ++line) {
        // DrawText gives back what did not fit the width; that goes on 13 points lower until
        // nothing is left.
        rest = DrawText(d, rest, static_cast<float>(c.descX), y + static_cast<float>(LinePitch * line),
                        descriptionWidth, 15, PdfFont::Helvetica, ItemFontSize);
        lines = std::max(lines, line + 1);
    }
    // Both stand at the y of the first line, even when the description went on below it.
    for (const auto& [text, x, width] : {std::tuple{&weight, c.weightX, WeightWidth}, {&price, c.priceX, PriceWidth}})
        if (!text->empty())
            DrawTextLine(d, *text, static_cast<float>(x), y, width, 15, PdfFont::Helvetica, ItemFontSize);
    return lines;
}

void AdvanceItemLines(Document& d, int lines) {
    d.items.lineY += LinePitch * lines;
    d.items.lineCount += lines;
}

} // namespace

void StartItemsPage(Document& d) {
    NewDocumentPage(d);
    d.items.column = 1;
    DrawItemsPageTop(d);
}

// The run-on width is 205 - 10 - 5 = 190 points, the same in both columns because they shift
// together. A line that has a weight keeps its own width, or its description would print over the
// weight, which starts 150 points in.
void DrawItemEntry(Document& d, const ItemEntry& entry, bool check) {
    int drawn = 0;
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const bool first = i == 0;
        const bool priced = entry.priceOnLast ? i + 1 == entry.lines.size() : first;
        // The conditional yields a temporary copy, which this reference keeps alive to the end of
        // the pass.
        const std::string& weight = first ? entry.weight : std::string();
        // A line without a weight may run on to the price column, where the line's style allows it.
        const float width = entry.runOn && weight.empty()
                                ? std::max(entry.width, static_cast<float>(d.items.priceX - d.items.descX - 5))
                                : entry.width;
        const int took = DrawItemLine(d, entry.lines[i], weight, priced ? entry.price : "", width);
        d.items.lineY += LinePitch * took;
        drawn += took;
    }
    // Only the count leaves out `uncounted`; lineY has moved past every line. A four-line panel
    // with one uncounted moves 52 points down but adds 3, so the next entry never prints over it.
    d.items.lineCount += drawn - entry.uncounted;
    if (check) CheckItemListBreak(d);
}

std::string Money(const Variant& amount) {
    // A text amount is read as a number only to find the marker, and one that gives no number
    // counts as 0 here. Format gets the amount as it came.
    const double value = amount.isText() ? ReadWholeNumber(amount.toText()).value_or(0) : amount.toDouble();
    if (value == ConsultFactory) return "C/F";
    return Format(amount, "$###,###");
}

void CheckItemListBreak(Document& d) {
    ItemCursor& c = d.items;
    // The count can jump past 25 when an entry of several lines ends the column, so the test is
    // for a full column, not for exactly 25.
    if (c.lineCount < LinesPerColumn) return;
    if (c.column == 1) {
        c.descX += ColumnShift;
        c.weightX += ColumnShift;
        c.priceX += ColumnShift;
        c.lineCount = 0;
        // The cursor must be shifted and back at the top before the headings are drawn, since they
        // take their place from it.
        c.lineY = HeadingsY;
        DrawItemListHeadings(d);
        c.column = 2;
    } else if (c.column == 2) {
        StartNextItemsPage(d);
    }
}

void PrintItemListHeading(Document& d, const std::string& heading) {
    DrawText(d, heading, static_cast<float>(d.items.descX), static_cast<float>(d.items.lineY), 140, 15,
             PdfFont::HelveticaBold);
    AdvanceItemLines(d, 1);
    CheckItemListBreak(d);
}

void PrintEmptyItemLine(Document& d) {
    AdvanceItemLines(d, 1);
    CheckItemListBreak(d);
}

// The column number is not reset: coming from column 2 it stays 2 while the positions return to
// the left, so the next 25 lines lead to another page and not to a right column.
void StartNextItemsPage(Document& d) {
    NewDocumentPage(d);
    DrawItemsPageTop(d);
}

void PrintSupplementalItems(Document& d) {
    AdvanceItemLines(d, 1);
    PrintItemListHeading(d, "Other:");
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem item = ReadSupplementalItem(d.p, n);
        if (!item.described()) continue;
        DrawItemEntry(d, {{item.description}, item.weight, SupplementalPriceText(item)});
    }
}

std::string PriceText(const LineSlot& s, const ItemPrice& price) {
    // Item 0 stands for a row without a price item, so its fixed text prints, empty unless the row
    // sets one.
    if (price.item == 0) return price.fixed;
    const Variant& amount = s.item(price.item);
    // The rules for 0 must come before Money, which knows only the consult-factory marker and
    // would format a 0 as an amount.
    if (amount.toDouble() == 0 && price.rule == PriceRule::NoChargeAtZero) return "N/C";
    if (amount.toDouble() == 0 && price.rule == PriceRule::ConsultAtZero) return "C/F";
    return Money(amount);
}

std::string WeightText(const LineSlot& s, int weightItem) {
    return weightItem == 0 ? "" : s.item(weightItem).toText();
}

namespace {

bool Holds(const LineSlot& s, const char* form, const ItemChoice& c) {
    // The model's name is sought inside the list's text, so the list must spell it as s.model()
    // gives it. A null list holds for every model.
    if (c.models && std::string(c.models).find(s.model()) == std::string::npos) return false;
    return IsChosen(s.p.form(form), c.control);
}

} // namespace

// The order of a row's choices matters: when several hold, the first one wins and the others are
// passed over.
void PrintItemRows(Document& d, const LineSlot& s, const std::vector<ItemRow>& rows, bool runOn) {
    for (const ItemRow& r : rows) {
        const auto chosen =
            std::find_if(r.choices.begin(), r.choices.end(), [&](const ItemChoice& c) { return Holds(s, r.form, c); });
        const bool written = chosen != r.choices.end();
        if (written) {
            ItemEntry entry{
                {chosen->description}, WeightText(s, r.weightItem), PriceText(s, r.price), chosen->width, runOn};
            if (chosen->second) entry.lines.emplace_back(chosen->second);
            // The entry's own check is turned off because the row's `after` decides about the
            // break below.
            DrawItemEntry(d, entry, false);
        }
        // `written` is tested before `chosen` is read, since `chosen` points past the last choice
        // when none holds.
        if (r.after == Break::Always || (r.after == Break::IfWritten && written && !chosen->noBreak))
            CheckItemListBreak(d);
    }
}

std::string BurnerItemText(const Form& e) {
    return e.firstSetText({{"optBurnOnOff", "On/Off Burner"},
                           {"optBurnHighLow", "High/Low/Off Burner"},
                           {"optBurnFullMod", "Full Mod Burner"},
                           {"optBurnFull31", "Full Mod Burner (3:1)"},
                           {"optBurnFull81", "Full Mod Burner (8:1)"},
                           {"optBurnFull101", "Full Mod Burner (10:1)"}});
}

// With optGasTrainFM set and the fuel "Gas" this gives "FM Gas Manifold".
std::string ManifoldText(const Form& e, const std::string& fuel) {
    const std::string insurance = e.firstSetText({{"optGasTrainIRI", "XL"}, {"optGasTrainFM", "FM"}});
    return insurance.empty() ? "" : insurance + " " + fuel + " Manifold";
}

void PrintRemotePanel(Document& d, const LineSlot& s, const char* form, int priceItem, bool runOn,
                      int fourLineCounted) {
    // clang-format off
    const struct {
        const char* button;
        std::vector<std::string> lines;
    } panels[] = {
        {"optRP81bo", {"8.1 Remote Panel Discharge Temp Control", "with Temp Control By Others"}},
        {"optRP81SL", {"8.1 Remote Panel Discharge Temp Control", "with Duct Sensor Shipped Loose"}},
        {"optRP85RS", {"8.5 Remote Panel Room Temp Control", "with Room Sensor Mtd to Remote Panel"}},
        {"optRP85mod", {"8.5 Remote Panel Room Temp Control", "with Room Sensor (Remote panel mounted",
                        "Outside the Heated Space;", "Sensor Shipped Loose)"}},
    };
    // clang-format on
    for (const auto& panel : panels) {
        // The first button found set prints its panel and ends the search; with none set nothing
        // is drawn and the cursor stays.
        if (!s.option(form, panel.button)) continue;
        ItemEntry entry{panel.lines, "", Money(s.item(priceItem)), 140, runOn, true};
        constexpr std::size_t FourLines = 4;
        // With `fourLineCounted` 3 this is 4 - 3 = 1 line left out of the count; the two-line
        // panels keep 0 and count in full.
        if (panel.lines.size() == FourLines) entry.uncounted = static_cast<int>(FourLines) - fourLineCounted;
        DrawItemEntry(d, entry);
        return;
    }
}

} // namespace tolvern
