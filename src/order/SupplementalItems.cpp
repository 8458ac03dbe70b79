// The supplemental items. The boxes are the only store of the items: every reader takes the texts as
// they stand when it runs, and the screen tells nobody of a change.
#include "order/SupplementalItems.h"

#include "platform/Form.h"
#include "platform/Variant.h"
#include "program/Program.h"
#include "shell/Palette.h"

#include <cstdio>
#include <iterator>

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
// means the column has no value check.
struct Column {
    const char* prefix;
    const char* caption;
    int left, width;
    int maxLength;
    double bound;
};
const Column Columns[] = {
    {"txtAdd", "Additional Items:", 285, 4350, DescriptionLength, 0},
    {"txtAddSP", "Add'l ISP:", 4665, 1005, 0, 0},
    {"txtAddWt", "Weight:", 5715, 1005, 0, WeightBound},
    {"txtAddPr", "List Price:", 6765, 1065, 0, ListPriceBound},
};

const Font BoxFont = palette::Tahoma(11.25);
const Font CaptionFont = palette::Tahoma(9.75);
constexpr Color BoxText = palette::DarkGrey;
constexpr Color CaptionText = palette::Blue;
constexpr Color White = palette::White;

std::string BoxName(const char* prefix, int n) {
    char number[4];
    std::snprintf(number, sizeof number, "%02d", n);
    return prefix + std::string(number);
}

// The check runs on every change, whoever makes it; clearing changes the text once more, and the check
// of the empty text then leaves it as it is.
void AddValueCheck(TextBox& box, double bound) {
    box.Change = [&box, bound] {
        if (!SupplementalValueKept(box.text(), bound)) box.setText("");
    };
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
        TextBox& box = f.add<TextBox>(BoxName(c.prefix, n), -1, &frame);
        box.move(c.left, top, c.width, BoxHeight);
        box.setFont(BoxFont);
        box.setForeColor(BoxText);
        box.setBackColor(White);
        box.maxLength = c.maxLength;
        if (c.bound > 0) AddValueCheck(box, c.bound);
    }
}

TextBox& Box(Program& p, const std::string& name) {
    return p.form("frmSpecials").textBox(name);
}

double Sum(Program& p, std::string (*box)(int), double (*value)(std::string_view)) {
    double sum = 0;
    for (int n = 1; n <= SupplementalItemCount; ++n)
        sum += value(Box(p, box(n)).text());
    return sum;
}

} // namespace

std::string DescriptionBox(int n) {
    return BoxName("txtAdd", n);
}
std::string ListPriceBox(int n) {
    return BoxName("txtAddPr", n);
}
std::string StaticPressureBox(int n) {
    return BoxName("txtAddSP", n);
}
std::string WeightBox(int n) {
    return BoxName("txtAddWt", n);
}

bool SupplementalValueKept(std::string_view text, double bound) {
    const double value = Val(text);
    return value != 0 && value <= bound;
}

void AddSupplementalItemBoxes(Form& f, Frame& first, Frame& second) {
    AddColumnCaptions(f, first, 0);
    AddColumnCaptions(f, second, static_cast<int>(std::size(Columns)));
    for (int n = 1; n <= SupplementalItemCount; ++n)
        AddItemRow(f, n <= ItemsPerFrame ? first : second, n);
}

SupplementalItem ReadSupplementalItem(Program& p, int n) {
    return {Box(p, DescriptionBox(n)).text(), Box(p, ListPriceBox(n)).text(), Box(p, StaticPressureBox(n)).text(),
            Box(p, WeightBox(n)).text()};
}

void SetSupplementalItem(Program& p, int n, const SupplementalItem& item) {
    Box(p, DescriptionBox(n)).setText(item.description);
    Box(p, ListPriceBox(n)).setText(item.listPrice);
    Box(p, StaticPressureBox(n)).setText(item.staticPressure);
    Box(p, WeightBox(n)).setText(item.weight);
}

double SupplementalStaticPressure(Program& p) {
    return Sum(p, StaticPressureBox, Val);
}

double SupplementalListPrice(Program& p) {
    return Sum(p, ListPriceBox, ValNoCommas);
}

double SupplementalWeight(Program& p) {
    return Sum(p, WeightBox, ValNoCommas);
}

} // namespace tolvern
