#include "documents/ItemList.h"

#include "documents/PdfFrame.h"
#include "order/SupplementalItems.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <algorithm>

namespace tolvern {

namespace {

constexpr int LinesPerColumn = 25;
constexpr int LinePitch = 13;
constexpr int HeadingsY = 145;
constexpr int HeadingsDepth = 19;
constexpr int ColumnShift = 255;
constexpr float ItemFontSize = 9;

// The project block, the item box and the headings that stand on page 2 and every continuation page.
void DrawItemsPageTop(Program& p) {
    DrawTextLines(p,
                  {"Project: " + p.form("frmShipping").textBox("txtProject").text(),
                   "Tag: " + p.form("frmShipping").textBox("txtTag").text(),
                   "Quantity: " + p.form("frmMain").textBox("txtQty").text()},
                  0, 70, 504);
    p.PdfPage->AddRectangle(0, 130, 504, 390, 1);
    p.ItemDescX = 10;
    p.ItemWeightX = 160;
    p.ItemPriceX = 205;
    p.ItemLineY = HeadingsY;
    p.ItemLineCount = 0;
    DrawItemListHeadings(p);
}

} // namespace

void StartItemsPage(Program& p) {
    NewDocumentPage(p);
    p.ItemColumn = 1;
    DrawItemsPageTop(p);
}

void DrawItemListHeadings(Program& p) {
    const float y = static_cast<float>(p.ItemLineY);
    DrawText(p, "Description ", static_cast<float>(p.ItemDescX), y, 140, 15, PdfFont::HelveticaBold);
    DrawText(p, "Weight", static_cast<float>(p.ItemWeightX), y, 40, 15, PdfFont::HelveticaBold);
    DrawText(p, "Price", static_cast<float>(p.ItemPriceX), y, 35, 15, PdfFont::HelveticaBold);
    p.ItemLineY += HeadingsDepth;
}

int DrawItemLine(Program& p, const std::string& description, const std::string& weight, const std::string& price,
                 float descriptionWidth) {
    const struct {
        const std::string& text;
        int x;
        float width;
    } parts[] = {{description, p.ItemDescX, descriptionWidth}, {weight, p.ItemWeightX, 35}, {price, p.ItemPriceX, 40}};
    int lines = 1;
    for (const auto& part : parts) {
        std::string rest = part.text;
        for (int line = 0; !rest.empty(); ++line) {
            rest = DrawText(p, rest, static_cast<float>(part.x), static_cast<float>(p.ItemLineY + LinePitch * line),
                            part.width, 15, PdfFont::Helvetica, ItemFontSize);
            lines = std::max(lines, line + 1);
        }
    }
    return lines;
}

std::string Money(const Variant& amount) {
    const double value = amount.isText() ? ReadWholeNumber(amount.toText()).value_or(0) : amount.toDouble();
    if (value == ConsultFactory) return "C/F";
    return Format(amount, "$###,###");
}

void AdvanceItemLines(Program& p, int lines) {
    p.ItemLineY += LinePitch * lines;
    p.ItemLineCount += lines;
}

void CheckItemListBreak(Program& p) {
    if (p.ItemLineCount < LinesPerColumn) return;
    if (p.ItemColumn == 1) {
        p.ItemDescX += ColumnShift;
        p.ItemWeightX += ColumnShift;
        p.ItemPriceX += ColumnShift;
        p.ItemLineCount = 0;
        p.ItemLineY = HeadingsY;
        DrawItemListHeadings(p);
        p.ItemColumn = 2;
    } else if (p.ItemColumn == 2) {
        StartNextItemsPage(p);
    }
}

void PrintItemListHeading(Program& p, const std::string& heading) {
    DrawText(p, heading, static_cast<float>(p.ItemDescX), static_cast<float>(p.ItemLineY), 140, 15,
             PdfFont::HelveticaBold);
    AdvanceItemLines(p);
    CheckItemListBreak(p);
}

void PrintEmptyItemLine(Program& p) {
    AdvanceItemLines(p);
    CheckItemListBreak(p);
}

void StartNextItemsPage(Program& p) {
    NewDocumentPage(p);
    DrawItemsPageTop(p);
}

void PrintSupplementalItems(Program& p) {
    AdvanceItemLines(p);
    PrintItemListHeading(p, "Other:");
    for (int n = 1; n <= SupplementalItemCount; ++n) {
        const SupplementalItem item = ReadSupplementalItem(p, n);
        if (!item.described()) continue;
        AdvanceItemLines(
            p, DrawItemLine(p, item.description, item.weight, item.listPrice.empty() ? "" : Money(item.listPrice)));
        CheckItemListBreak(p);
    }
}

} // namespace tolvern
