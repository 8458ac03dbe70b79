// The main window: the main menu, where the user starts a unit line, and the Choice of Units screen of
// every line, with the column choice, the larger-motor list and the rep price fields.
#pragma once

#include "platform/Form.h"

#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

class Program;
struct UnitLine;

// The rep prices of one column from the price fields of the main window `main` as they stand: the list price
// of one unit with the items its line sells once per order, the rep price (that at the multiplier), the
// total rep cost (the quantity of units at the multiplier, the once-per-order items once) and the final rep
// price (freight, start-up and gross commission added). Nothing when the column's list price is
// consult-factory.
struct RepPrices {
    double listPrice;
    double repPrice;
    double totalRepCost;
    double finalRepPrice;
};
std::optional<RepPrices> ColumnRepPrices(const Program& p, const Form& main, int slot);
// The same as the texts the two rep price rows of every line's grid show: "C/F" for a consult-factory column.
struct RepPriceTexts {
    std::string repPrice, finalRepPrice;
};
RepPriceTexts ColumnRepPriceTexts(Program& p, int slot);

// The dollars an amount price field ("txtGrossComm", "txtFreight", "txtStartup") of the main window `main`
// counts, as the rep prices, the worksheets and the letters read it: its text with the thousands commas read
// out, so one the user is still typing ("1,5") counts the 15 it holds once left.
double PriceFieldAmount(const Form& main, std::string_view box);

// Whether the price field `box` ("txtQty", "txtMultiplier", "txtGrossComm", "txtFreight", "txtStartup")
// can hold `text` from a selection file: the text reads whole as the field's number, an amount as the user
// may leave it on its way ("1,5"), and an amount is not above its limit (an amount of 0 is kept as the empty
// box, which counts the same). What the field holds, as a refusal names it.
bool PriceFieldKeeps(std::string_view box, std::string_view text);
std::string PriceFieldContent(std::string_view box);
// What the amount field `box` ("txtGrossComm", "txtFreight", "txtStartup") holds of a selection file's `text`,
// as it would hold the text once the user left it (AmountLeft): a whole amount as written, a fraction rounded
// to whole dollars as the box rounds it (nothing where they are 0), an amount on its way with its commas read
// out ("1,5" is "15"); none where the box keeps no such amount (no number of dollars, 0, above its limit).
std::optional<std::string> AmountFieldOpens(std::string_view box, std::string_view text);

class frmMain : public Form {
public:
    explicit frmMain(Program& p);

protected:
    void Load() override;
    void Unload(bool& cancel) override;

private:
    void AddMainMenu();
    void AddChoiceOfUnits();
    void AddPriceBoxes(Frame& select);
    void StartLine(const std::string& unitType);
    const UnitLine* LargerMotorLine() const;
    void optSelect_Click();
    void HighlightColumn(int k);
    void cboLargerHP_Click();
    void cboLargerHP_LostFocus();
    void UpdateRepPrices();
    Program& p_;
};

} // namespace tolvern
