// What a number box takes: a text that reads whole as its kind of number, typed, pasted or set, so that a
// box never shows one number while the totals count another.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

class TextBox;

enum class NumberKind {
    Count,   // a whole number from 0 up: digits only
    Feet,    // a length from 0 up: digits with at most one decimal point ("8.5", "12.")
    Dollars, // dollars from 0 up, plain or with a comma between every group of three digits, and decimals
             // after a point ("1,250.50")
    Amount,  // dollars as above with an optional sign in front ("-1,250.50")
};

// Whether `text` reads whole as a number of `kind`; the empty text holds none and passes, as a box may be
// empty. While the user types, a number may stop on its way: a sign alone, a last comma group still short
// ("1," on the way to "1,500"), a point before any digit (".5"). Finished, a point needs a digit beside it:
// "12." is 12, "." is no number.
bool HoldsNumber(std::string_view text, NumberKind kind, bool typing = false);

// An amount of dollars as its box keeps it once the box is left: whole dollars, rounded half to even as
// every rounding of the program, grouped by thousands ("1250.50" is "1,250", "-2.5" is "-2"); the empty
// text for an amount that rounds to 0.
std::string WholeDollars(std::string_view amount);
// An amount as a box of whole dollars holds it once it is finished: one written in whole dollars as it stands
// ("1500", "1,500"), any other as WholeDollars gives it: with a point ("1,500.00" and "1,500." are "1,500",
// "2.5" is "2"), or left on its way with its commas read out ("1,5" is "15", "12,34" is "1,234").
std::string FinishedDollars(std::string_view amount);
// An amount that keeps its decimals (a weight) as its box holds it once it is finished: as written, less a
// point with no decimals after it ("12." is "12", "12.5" stays), and with its commas read out where they do
// not group its thousands ("1,5" is "15"), so that the text shows the number the totals add.
std::string FinishedDecimals(std::string_view amount);

// Whether `text` is a number a box of `kind` may be left holding: it reads whole as that kind of number on
// its way (HoldsNumber, typing) and has a digit, so the box keeps the number its commas read out ("1,5" is
// 15, "1," is 1); a sign or a point alone is no number.
bool LeftHoldingNumber(std::string_view text, NumberKind kind);
// The one rule of every amount box, and of every amount line of a selection file: what the box holds once
// the user leaves it holding `text`, where the box takes numbers of `kind` within `bound` either side of 0
// and keeps whole dollars (FinishedDollars) or its decimals (FinishedDecimals). None where no such box holds
// the text: no number, 0, or beyond the bound.
std::optional<std::string> AmountLeft(std::string_view text, NumberKind kind, double bound, bool wholeDollars);

// The box's text once the key has gone in where the caret stands: a character, Backspace (the character
// before the caret, or the selection), a paste (what it offers, as far as MaxLength lets it in, as the box
// cuts or refuses it); a control key other than Backspace types nothing into a one-line box.
std::string TextAfterKey(const TextBox& box, int key);

// What a number needs of a box's MaxLength: its characters, less a thousands comma for every three digits.
// "120,000" needs 6, as "120000" does, and so does "1,000,00" on its way to "1,000,000", whose seventh
// digit does not fit six; a comma past those its digits group counts as any character. Deleting from a
// text never makes it need more.
std::size_t NumberLength(std::string_view text);

// How a box's number is read, which names the characters it is written with: by the leading-number reader,
// which takes the ASCII digits, one point and a minus in front; or, as the airflow and the altitude are, with
// its thousands commas read out, which takes the comma too. The reader skips a blank and reads on ("1 5" is
// 15) and stops at any other character ("40a00" is 40), so a box that took either would show one number and
// count another: no box takes them.
enum class NumberReading { Leading, WithoutCommas };

// Whether `text` is written only with the characters a box read so takes, the minus only in front.
bool WrittenAsNumber(std::string_view text, NumberReading reading);

// The number the reading counts in a text of plain printable ASCII, as a box read so holds it: the text's
// leading part written as its number where that part counts the same ("0.5 in" is "0.5", "40a00" is "40",
// "abc" is empty), else the number counted written out in digits ("1 5" is "15", "1e2" is "100"); empty for a
// text that holds any other character.
std::string NumberCounted(std::string_view text, NumberReading reading);

// The rule of every number box whose text the Parts let be any (the design conditions, the gas pressures, the
// AT field quantity and other-voltage price, the supplemental static pressure): a key or a paste that would
// bring into it a character its number is not written with goes nowhere, as a bad key does, so the box keeps
// what it held. A text set by code, as a file sets it, is held as NumberCounted gives it (numberOf), so an
// earlier save's "0.5 in" opens as 0.5 and a text of other characters leaves the box empty. A box of a number
// form holds it through its key rule (AddKeyRule).
void AddWrittenNumberRule(TextBox& box, NumberReading reading);

// A key the box does not take, one that would leave a text `takes` refuses while the user types, goes
// nowhere: the text and the caret stay as they were. A paste is judged the same way, whole, on the text it
// would leave, as a finished one (`typing` false); one that would not fit the box's MaxLength is refused
// rather than cut. A number of a box's form is written in plain ASCII, so a key or a paste of any other
// character is refused before the form judges it; a text set by code is the box's own rule to judge. Follows the
// box's keys: the flag it gives back is true while the box's last change is the user's typing (not a paste,
// not code).
std::shared_ptr<bool> AddKeyRule(TextBox& box, std::function<bool(std::string_view text, bool typing)> takes);

// A box of one kind of number: it takes only the keys and pastes that keep the number on its way, and a
// change that leaves a text that is no such number (set or left unfinished) empties the box. A count the
// user gives never begins with a zero, so the box shows it as the documents print it; a zero alone is no
// count, which the empty box shows: "0.5" and "05" typed come to 5.
void AddNumberCheck(TextBox& box, NumberKind kind);

} // namespace tolvern
