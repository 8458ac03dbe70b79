// The rep price fields of the Choice of Units screen: quantity, multiplier, gross commission, freight and
// start-up, their key, range and format rules, and the rep prices they give every column of the grid.
#include "shell/frmMain.h"

#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/NumberBoxes.h"
#include "shell/Palette.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvern {

namespace {

constexpr Color Blue = palette::Blue;

// What a price field holds.
enum class PriceKind {
    Quantity,   // a whole number of units, written without leading zeros
    Multiplier, // digits with at most one decimal point, or nothing yet
    Amount,     // an amount in dollars, or nothing; the box rounds it to whole dollars when it is left
};

// Whether `s` reads whole as a number of the kind (on its way, while the user types).
bool Holds(PriceKind kind, std::string_view s, bool typing) {
    switch (kind) {
    case PriceKind::Quantity:
        return !s.empty() && s.size() <= 4 && s.front() != '0' && HoldsNumber(s, NumberKind::Count);
    case PriceKind::Multiplier:
        return s.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(s, '.') <= 1;
    case PriceKind::Amount:
        return HoldsNumber(s, NumberKind::Dollars, typing);
    }
    return false;
}

// One price field: its label and box, the texts it holds, and what its text becomes when it does not read
// whole as its number or the amount is out of range (0 and below, or above the limit; no limit for the
// multiplier, which is judged when the box is left). `content` names what it holds in a file's refusal.
// Each box is wide enough to show whole the widest text it keeps ("1000", a multiplier of six characters,
// "100,000") in its bold face; the labels stand close before their boxes to make room along the row.
struct PriceBox {
    const char* box;
    int labelIndex;
    const char* caption;
    int labelLeft, labelWidth;
    int left, top, width;
    int maxLength;
    const char* initial;
    PriceKind kind;
    const char* reset;
    double limit;
    const char* content;
};

// clang-format off
const PriceBox PriceBoxes[] = {
    {.box = "txtQty", .labelIndex = 0, .caption = "Qty:", .labelLeft = 225, .labelWidth = 420,
     .left = 660, .top = 5865, .width = 570, .maxLength = 4, .initial = "1", .kind = PriceKind::Quantity, .reset = "1",
     .limit = 1000, .content = "a quantity of 1 to 1000"},
    {.box = "txtMultiplier", .labelIndex = 1, .caption = "Mult:", .labelLeft = 1275, .labelWidth = 495,
     .left = 1785, .top = 5850, .width = 720, .maxLength = 6, .initial = "", .kind = PriceKind::Multiplier, .reset = "",
     .limit = 0, .content = "a multiplier of digits with at most one decimal point"},
    {.box = "txtGrossComm", .labelIndex = 2, .caption = "Gross Comm:", .labelLeft = 2550, .labelWidth = 1320,
     .left = 3885, .top = 5865, .width = 840, .maxLength = 0, .initial = "", .kind = PriceKind::Amount, .reset = "",
     .limit = 100000, .content = "an amount of dollars up to 100,000"},
    {.box = "txtFreight", .labelIndex = 3, .caption = "Freight:", .labelLeft = 4770, .labelWidth = 750,
     .left = 5535, .top = 5865, .width = 825, .maxLength = 0, .initial = "", .kind = PriceKind::Amount, .reset = "",
     .limit = 100000, .content = "an amount of dollars up to 100,000"},
    {.box = "txtStartup", .labelIndex = 4, .caption = "Startup:", .labelLeft = 6390, .labelWidth = 825,
     .left = 7230, .top = 5850, .width = 870, .maxLength = 0, .initial = "", .kind = PriceKind::Amount, .reset = "",
     .limit = 100000, .content = "an amount of dollars up to 100,000"},
};
// clang-format on

// Whether the box keeps `text`: it reads whole as the box's number (on its way, while the user types) and
// is not above the limit. More digits can only make an amount larger, so one above it is refused at once.
bool Keeps(const PriceBox& b, std::string_view text, bool typing) {
    return Holds(b.kind, text, typing) && (b.limit == 0 || ValNoCommas(text) <= b.limit);
}

// Whether a key or a paste that leaves `text` goes in. One that would take an amount past its limit goes
// nowhere, as a key past a length limit does, so the amount the box held stays ("9,999,9" and the next 9
// keep 99,999 on its way, where emptying the box would let the last key start $9). The quantity falls back
// to 1 above its limit instead, as it always has.
bool TakesKey(const PriceBox& b, std::string_view text, bool typing) {
    return b.kind == PriceKind::Amount ? Keeps(b, text, typing) : Holds(b.kind, text, typing);
}

const PriceBox& PriceBoxNamed(std::string_view box) {
    for (const PriceBox& b : PriceBoxes)
        if (box == b.box) return b;
    throw std::logic_error("no price field is named " + std::string(box));
}

// The rows of the rep price and the final rep price in the grid of the line that slot 1 belongs to; none
// while no registered line says which rows another designation takes.
const RepRows* RowsFor(const Program& p, const std::string& model) {
    for (const UnitLine& line : p.lines())
        if (!line.repRows.series.empty() && model.starts_with(line.repRows.series)) return &line.repRows;
    for (const UnitLine& line : p.lines())
        if (line.repRows.otherwise) return &line.repRows;
    return nullptr;
}

// A price item as the rep prices count it: consult-factory items are left out of any sum.
double Counted(const Variant& item) {
    const double v = item.toDouble();
    return v == ConsultFactory ? 0 : v;
}

std::string Money(double amount) {
    return Format(amount, "$###,###,###");
}

} // namespace

void frmMain::AddPriceBoxes(Frame& select) {
    for (const PriceBox& b : PriceBoxes) {
        auto& label = add<Label>("lblShipMisc", b.labelIndex, &select);
        label.setCaption(b.caption);
        label.setFont(palette::Tahoma(9.75));
        label.setForeColor(Blue);
        label.transparent = true;
        label.wordWrap = false;
        label.move(b.labelLeft, 5970, b.labelWidth, 255);

        auto& box = add<TextBox>(b.box, -1, &select);
        box.move(b.left, b.top, b.width, 360);
        box.alignment = Alignment::Right;
        box.setFont(palette::Tahoma(9.75));
        box.setForeColor(palette::Black);
        box.setBackColor(RGB(224, 224, 224));
        box.maxLength = b.maxLength;
        box.setText(b.initial);
        // A key or a paste that would make the text no number of the box, or an amount past its limit, goes
        // nowhere, so the digits typed before and after it stay the number the user means. Resetting the box
        // instead would put the caret in front and turn "2.5" into 51.
        auto typing = AddKeyRule(box, [&b](std::string_view text, bool typing) { return TakesKey(b, text, typing); });
        // A text the box does not keep is refused, so the box never shows one number and counts another: a
        // text set by code that is no number of the box, a quantity above its limit, or an amount a deletion
        // (which passes no key rule) takes past it. Only
        // the user's keys may leave an amount unfinished on the way, 0 included, until the box is left. The
        // text it falls back to stands selected, so the next key starts the number afresh.
        box.Change += [this, &box, &b, typing] {
            const std::string& text = box.text();
            const bool onTheWay = *typing && box.hasFocus();
            const bool none = b.limit > 0 && ValNoCommas(text) <= 0 && !onTheWay;
            if ((!Keeps(b, text, onTheWay) || none) && text != b.reset) {
                box.setText(b.reset); // its own Change rewrites the rep prices
                box.setSelLength(static_cast<int>(box.text().size()));
                return;
            }
            UpdateRepPrices();
        };
    }

    TextBox& multiplier = textBox("txtMultiplier");
    multiplier.LostFocus += [this, &multiplier] {
        const double m = ValNoCommas(multiplier.text());
        if (m <= 0 || m >= 1) multiplier.setText("0.5");
        UpdateRepPrices();
    };
    for (const char* name : {"txtGrossComm", "txtFreight", "txtStartup"}) {
        TextBox& box = textBox(name);
        // An amount left on its way keeps the number its commas read out: "1,5" is 15, "1,500." is 1,500.
        box.LostFocus += [&box] { box.setText(WholeDollars(box.text())); };
    }
}

double PriceFieldAmount(const Form& main, std::string_view box) {
    return ValNoCommas(main.textBox(box).text());
}

bool PriceFieldKeeps(std::string_view box, std::string_view text) {
    const PriceBox& b = PriceBoxNamed(box);
    // An amount as the user may leave it, on its way: the box keeps "1,5" as 15 once it is left. The empty box
    // holds none.
    if (b.kind == PriceKind::Amount)
        return text.empty() || (LeftHoldingNumber(text, NumberKind::Dollars) && ValNoCommas(text) <= b.limit);
    return Keeps(b, text, false);
}

std::string PriceFieldContent(std::string_view box) {
    return PriceBoxNamed(box).content;
}

std::optional<std::string> AmountFieldOpens(std::string_view box, std::string_view text) {
    const PriceBox& b = PriceBoxNamed(box);
    if (b.kind != PriceKind::Amount) return std::nullopt;
    return AmountLeft(text, NumberKind::Dollars, b.limit, true);
}

std::optional<RepPrices> ColumnRepPrices(const Program& p, const Form& main, int slot) {
    const double startup = PriceFieldAmount(main, "txtStartup");
    const double qty = ValNoCommas(main.textBox("txtQty").text());
    const double freight = PriceFieldAmount(main, "txtFreight");
    const double grossComm = PriceFieldAmount(main, "txtGrossComm");
    // The multiplier stops at a comma: it is a plain decimal, never grouped.
    const double mult = Val(main.textBox("txtMultiplier").text());
    const ModelSlot& s = p.ModelData.at(slot);
    if (s[ListPriceItem].toDouble() == ConsultFactory) return std::nullopt;
    const double list = s[ListPriceItem].toDouble();
    // Some lines' items are bought once per order, not per unit.
    double perOrder = 0;
    if (const UnitLine* line = p.line(p.UnitType))
        for (int item : line->perOrderItems)
            perOrder += Counted(s[item]);
    const double totalRepCost = qty * mult * list + mult * perOrder;
    return RepPrices{list + perOrder, mult * (list + perOrder), totalRepCost,
                     totalRepCost + freight + startup + grossComm};
}

RepPriceTexts ColumnRepPriceTexts(Program& p, int slot) {
    const std::optional<RepPrices> prices = ColumnRepPrices(p, p.forms.get("frmMain"), slot);
    if (!prices) return {"C/F", "C/F"};
    return {Money(prices->repPrice), Money(prices->finalRepPrice)};
}

// Rewrites the rep price and the final rep price of every column from the price fields as they stand.
void frmMain::UpdateRepPrices() {
    const RepRows* rows = RowsFor(p_, p_.ModelData[1][ModelItem].toText());
    if (!rows) return;
    FlexGrid& units = grid("grdXJSelect");
    for (int k = 1; k <= p_.GoodModelCount; ++k) {
        const RepPriceTexts texts = ColumnRepPriceTexts(p_, k);
        units.setTextMatrix(rows->finalRepPrice, k, texts.finalRepPrice);
        units.setTextMatrix(rows->repPrice, k, texts.repPrice);
    }
}

} // namespace tolvern
