// The untyped value of the original language: Empty, Null, a number, a text or a boolean.
// Every cell that the original kept untyped (ModelData, database fields, selection-file values) is one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvern {

class Variant {
public:
    enum class Kind { Empty, Null, Number, Text, Boolean };

    Variant() = default;
    Variant(double n) : kind_(Kind::Number), number_(n) {}
    Variant(int n) : kind_(Kind::Number), number_(n) {}
    Variant(long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Variant(const char* s) : kind_(Kind::Text), text_(s) {}
    Variant(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
    Variant(std::string_view s) : kind_(Kind::Text), text_(s) {}
    Variant(bool b) : kind_(Kind::Boolean), number_(b ? -1 : 0) {}
    static Variant Null() {
        Variant v;
        v.kind_ = Kind::Null;
        return v;
    }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isBool() const { return kind_ == Kind::Boolean; }

    // The value as a number: a number as it is, a text by its leading number, True -1, Empty and Null 0.
    double toDouble() const;
    // The value as the original prints it: numbers as NumberText, True/False, Empty and Null as "".
    std::string toText() const;
    // True for a number or boolean that is not 0, or a text whose leading number is not 0.
    bool toBool() const;

    // Same kind and same value; Empty == Empty, Null == Null.
    bool operator==(const Variant& other) const;

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
};

// The leading number of a text: blanks, tabs and line feeds skipped wherever they stand, an optional sign,
// digits with one "." and an optional exponent, up to the first character that cannot continue it;
// "&H" and "&O" read hexadecimal and octal whole numbers; a text that does not begin with a number reads 0.
double Val(std::string_view text);
// Val after every "," is removed.
double ValNoCommas(std::string_view text);

// The whole text as one number, or nothing. It reads: blanks and tabs around it; then either one optional
// "+" or "-" directly before digits with "," only between two digits of the whole part, at most one ".",
// at least one digit, and an optional exponent ("E", "e", "D" or "d", an optional sign, digits); or a
// "&H" / "&O" hexadecimal or octal whole number without a sign. A blank text, any other text (a blank
// inside, a sign alone, "inf", "nan") and a number past the range of a double read as nothing.
std::optional<double> ReadWholeNumber(std::string_view text);
// A value where a number belongs: a finite number as it is, a text by ReadWholeNumber; nothing for Empty,
// Null, a boolean, an infinity and any other text.
std::optional<double> NumberValue(const Variant& value);

// Rounds halves to the even neighbour, at `digits` places after the point.
double RoundHalfEven(double value, int digits = 0);

// A number as the original prints it: up to 15 significant digits, no leading zero before the point
// (".75"), "-" for negatives; from 1E+15 up and below .0001 in exponent form ("1E+15", "1.5E-05").
std::string NumberText(double value);
// A number as the original's conversion of a number to text writes it: NumberText with a "0" before a
// leading point ("0.5", "-0.25"), whatever the desktop's locale.
std::string ConvertedNumberText(double value);
// NumberText with one blank in the place of the sign of a value that is not negative (" 5", "-5"),
// as the messages insert numbers.
std::string SignedNumberText(double value);

// The text without the blanks at its two ends, as the original's Trim strips them; `blanks` names the
// characters taken for blanks.
std::string Trim(std::string_view text, std::string_view blanks = " ");

// Formats a number with a pattern such as "$###,###", "###,###", "#.##", "##.##", "#,###.#", "###.0":
// "#" a digit shown only where the number has one, "0" a digit always shown, "," groups the whole part by
// thousands, "." always prints, other characters print where they stand. The value, taken to 15
// significant digits, is rounded to the pattern's places after the point, halves away from zero; a value
// that does not round to 0 and is negative gets a "-" before the whole text ("-$9").
std::string Format(double value, std::string_view pattern);
// A variant formatted with a pattern: a text that reads wholly as a number (blanks around it and ","
// between its digits allowed) is formatted as that number, any other text prints unchanged; Null prints
// as nothing; Empty formats as 0, as an unwritten item does ("$" under "$###,###").
std::string Format(const Variant& value, std::string_view pattern);

} // namespace tolvern
