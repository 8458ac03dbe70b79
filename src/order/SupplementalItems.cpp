// The supplemental items' boxes. The boxes are the only store of the items, and the screen tells nobody
// of a change.
#include "order/SupplementalItems.h"

#include "platform/Form.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/NumberBoxes.h"
#include "shell/Palette.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace tolvern {

namespace {

constexpr int ItemsPerFrame = 10;
constexpr int FirstRowTop = 510;
constexpr int RowPitch = 410;
constexpr int BoxHeight = 390;
constexpr int CaptionTop = 240;
constexpr int CaptionHeight = 255;
constexpr int DescriptionLength = 35;

// The four columns from left to right, which is also the keyboard order within a row. A bound of 0
// means the column has no value check; a price column keeps whole dollars. A number column (all but the
// description) takes only the characters its number is written with: the static pressure too, which
// the selection reads by its leading number.
struct Column {
    std::string (*box)(int n);
    const char* caption;
    int left, width;
    int maxLength;
    double bound;
    bool wholeDollars;
    bool number;
};
// The weight and the price boxes are wide enough to show whole, in the boxes' face, the widest amount each
// keeps once left ("-10,000.00" and "-1,000,000"), so a credit never shows as a charge with its minus scrolled
// out; the description gives up the room, and the row stands evenly inside its page.
const Column Columns[] = {
    {DescriptionBox, "Additional Items:", 120, 4110, DescriptionLength, 0, false, false},
    {StaticPressureBox, "Add'l ISP:", 4260, 1005, 0, 0, false, true},
    {WeightBox, "Weight:", 5295, 1245, 0, WeightBound, false, true},
    {ListPriceBox, "List Price:", 6570, 1245, 0, ListPriceBound, true, true},
};

const Font BoxFont = palette::Tahoma(11.25);
const Font CaptionFont = palette::Tahoma(9.75);
constexpr Color BoxText = palette::DarkGrey;
constexpr Color CaptionText = palette::Blue;
constexpr Color White = palette::White;

bool WithinBound(std::string_view text, double bound) {
    const double value = ValNoCommas(text);
    return value != 0 && std::abs(value) <= bound;
}

// What a text pasted or set by code becomes in its box: nothing where the box keeps no such amount; a price's
// cents rounded away to its whole dollars, so that every print of the item is the amount the totals add, a
// weight's decimals as they stand. An amount that rounds to 0 is no price.
std::string Finished(const std::string& text, double bound, bool wholeDollars) {
    if (!SupplementalValueKept(text, bound)) return "";
    return wholeDollars ? FinishedDollars(text) : FinishedDecimals(text);
}

// What the box holds once the user leaves it holding any amount on its way: its commas read out as the
// totals read them ("1,5" is 15), by the rule a file's amount opens by too.
std::string Left(const std::string& text, double bound, bool wholeDollars) {
    return AmountLeft(text, NumberKind::Amount, bound, wholeDollars).value_or("");
}

// A key that would make the text no amount, or take it beyond the bound, goes nowhere, so the box keeps the
// amount it held ("1000000" and a 0 more stays 1,000,000). While the user types, an amount may stand on its
// way ("-", "0.", "-1,", "2.5"): the value check judges it once the box is left, and keeps the number the
// totals read in it ("1,5" is 15). A paste the check would not keep (no amount, 0, beyond the bound) goes
// nowhere as a bad key does; a text pasted or set by code is finished at once. Finishing changes the text
// once more, and the check of a finished text then leaves it as it is.
void AddValueCheck(TextBox& box, double bound, bool wholeDollars) {
    auto typing = AddKeyRule(box, [bound](std::string_view text, bool typing) {
        return text.empty() || SupplementalValueKept(text, bound, typing);
    });
    box.Change += [&box, bound, wholeDollars, typing] {
        if (*typing && box.hasFocus() && SupplementalValueKept(box.text(), bound, true)) return;
        box.setText(Finished(box.text(), bound, wholeDollars));
    };
    box.LostFocus += [&box, bound, wholeDollars] { box.setText(Left(box.text(), bound, wholeDollars)); };
}

void AddColumnCaptions(Form& f, Frame& frame, int firstIndex) {
    for (int c = 0; c < static_cast<int>(std::size(Columns)); ++c) {
        Label& caption = f.add<Label>("Label3", firstIndex + c, &frame);
        caption.move(Columns[c].left, CaptionTop, Columns[c].width, CaptionHeight);
        caption.setCaption(Columns[c].caption);
        caption.setFont(CaptionFont);
        caption.setForeColor(CaptionText);
        caption.transparent = true;
        caption.wordWrap = false;
    }
}

void AddItemRow(Form& f, Frame& frame, int n) {
    const int top = FirstRowTop + RowPitch * ((n - 1) % ItemsPerFrame);
    for (const Column& c : Columns) {
        TextBox& box = f.add<TextBox>(c.box(n), -1, &frame);
        box.move(c.left, top, c.width, BoxHeight);
        box.setFont(BoxFont);
        box.setForeColor(BoxText);
        box.setBackColor(White);
        box.maxLength = c.maxLength;
        if (c.bound > 0)
            AddValueCheck(box, c.bound, c.wholeDollars);
        else if (c.number)
            AddWrittenNumberRule(box, NumberReading::Leading);
    }
}

TextBox& Box(Program& p, const std::string& name) {
    return p.form("frmSpecials").textBox(name);
}

} // namespace

bool SupplementalValueKept(std::string_view text, double bound, bool typing) {
    if (typing) return HoldsNumber(text, NumberKind::Amount, true) && std::abs(ValNoCommas(text)) <= bound;
    return HoldsNumber(text, NumberKind::Amount) && WithinBound(text, bound);
}

std::optional<std::string> ListPriceOpens(const std::string& text) {
    return AmountLeft(text, NumberKind::Amount, ListPriceBound, true);
}

std::optional<std::string> WeightOpens(const std::string& text) {
    return AmountLeft(text, NumberKind::Amount, WeightBound, false);
}

void AddSupplementalItemBoxes(Form& f, Frame& first, Frame& second) {
    AddColumnCaptions(f, first, 0);
    AddColumnCaptions(f, second, static_cast<int>(std::size(Columns)));
    for (int n = 1; n <= SupplementalItemCount; ++n)
        AddItemRow(f, n <= ItemsPerFrame ? first : second, n);
}

void SetSupplementalItem(Program& p, int n, const SupplementalItem& item) {
    Box(p, DescriptionBox(n)).setText(item.description);
    Box(p, ListPriceBox(n)).setText(item.listPrice);
    Box(p, StaticPressureBox(n)).setText(item.staticPressure);
    Box(p, WeightBox(n)).setText(item.weight);
}

} // namespace tolvern
