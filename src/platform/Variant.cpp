// The values of the original language: reading numbers out of texts, printing them plainly and through
// number patterns, and rounding them, all in one place so every screen and document agrees.
#include "platform/Variant.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tolvern {

namespace {

// The reader skips these wherever they stand; a carriage return is not among them.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsExponentMark(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

int DigitValue(char c, int radix) {
    int d = -1;
    if (IsDigit(c))
        d = c - '0';
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    return d < radix ? d : -1;
}

// A finite number as the original sees it: at most 15 significant decimal digits.
// The value is 0.digits x 10^point; digits is empty for 0 and never starts with '0' otherwise.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool isZero() const { return digits.empty(); }
    // The digit standing for 10^place.
    char digitAt(int place) const {
        int index = point - 1 - place;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// Rounding decimal digits rather than binary doubles: 2.675 is a tie here, as it is on the screen.
Decimal ToDecimal(double value) {
    Decimal d;
    if (value == 0) return d;
    char buffer[32];
    // "d.ddddddddddddddde+XX": 15 significant digits.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14).ptr;
    std::string_view text(buffer, end - buffer);
    size_t mark = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + mark + 2, end, exponent);
    if (text[mark + 1] == '-') exponent = -exponent;
    d.negative = value < 0;
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, mark - 2));
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    d.point = exponent + 1;
    return d;
}

enum class Halves { AwayFromZero, ToEven };

// Keeps `places` digits after the point.
void Round(Decimal& d, int places, Halves halves) {
    int keep = d.point + places;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    char next = d.digits[keep];
    bool restZero = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
    bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    bool up = next > '5' || (next == '5' && (halves == Halves::AwayFromZero || !restZero || lastOdd));
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty()) d.point = 0;
}

double ToDouble(const Decimal& d) {
    if (d.isZero()) return 0;
    std::string text = d.digits + "e" + std::to_string(d.point - static_cast<int>(d.digits.size()));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d.negative ? -value : value;
}

// The whole text is one number: blanks around it, an optional sign, digits with "," between them,
// one point and an optional exponent, or a "&H" / "&O" whole number.
bool ReadsWhollyAsNumber(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    size_t i = 0;
    auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
    if (at(0) == '&') {
        char base = at(1);
        int radix = (base == 'H' || base == 'h') ? 16 : (base == 'O' || base == 'o') ? 8 : 0;
        if (radix == 0 || text.size() == 2) return false;
        for (i = 2; i < text.size(); ++i)
            if (DigitValue(text[i], radix) < 0) return false;
        return true;
    }
    if (at(i) == '+' || at(i) == '-') ++i;
    size_t start = i;
    while (IsDigit(at(i)) || (i > start && at(i) == ',' && IsDigit(at(i + 1))))
        ++i;
    bool digits = i > start;
    if (at(i) == '.') {
        size_t fraction = ++i;
        while (IsDigit(at(i)))
            ++i;
        digits = digits || i > fraction;
    }
    if (!digits) return false;
    if (IsExponentMark(at(i))) {
        ++i;
        if (at(i) == '+' || at(i) == '-') ++i;
        if (!IsDigit(at(i))) return false;
        while (IsDigit(at(i)))
            ++i;
    }
    return i == text.size();
}

} // namespace

std::optional<double> ReadWholeNumber(std::string_view text) {
    if (!ReadsWhollyAsNumber(text)) return std::nullopt;
    std::string plain;
    for (char c : text) {
        if (c == ',' || c == '+' || IsBlank(c)) continue;
        plain += (c == 'D' || c == 'd') ? 'e' : c;
    }
    if (plain[0] == '&') {
        const double value = Val(plain);
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
    // Val reads a number past the range as 0; here it is no number at all.
    double value = 0;
    if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<double> NumberValue(const Variant& value) {
    if (value.isNumber() && std::isfinite(value.toDouble())) return value.toDouble();
    if (value.isText()) return ReadWholeNumber(value.toText());
    return std::nullopt;
}

double Variant::toDouble() const {
    switch (kind_) {
    case Kind::Number:
    case Kind::Boolean:
        return number_;
    case Kind::Text:
        return Val(text_);
    default:
        return 0;
    }
}

std::string Variant::toText() const {
    switch (kind_) {
    case Kind::Number:
        return NumberText(number_);
    case Kind::Boolean:
        return number_ != 0 ? "True" : "False";
    case Kind::Text:
        return text_;
    default:
        return "";
    }
}

bool Variant::toBool() const {
    return toDouble() != 0;
}

bool Variant::operator==(const Variant& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
    case Kind::Number:
    case Kind::Boolean:
        return number_ == other.number_;
    case Kind::Text:
        return text_ == other.text_;
    default:
        return true;
    }
}

double Val(std::string_view text) {
    size_t i = 0;
    // The next character that is not a blank, or '\0' at the end.
    auto next = [&]() {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        return i < text.size() ? text[i] : '\0';
    };
    char c = next();
    if (c == '&') {
        ++i;
        char base = next();
        int radix = (base == 'H' || base == 'h') ? 16 : (base == 'O' || base == 'o') ? 8 : 0;
        if (radix == 0) return 0;
        ++i;
        double value = 0;
        for (int d; (d = DigitValue(next(), radix)) >= 0; ++i)
            value = value * radix + d;
        return std::isfinite(value) ? value : 0;
    }
    bool negative = c == '-';
    if (c == '+' || c == '-') ++i;
    std::string number;
    bool digits = false;
    bool point = false;
    for (c = next(); IsDigit(c) || (c == '.' && !point); ++i, c = next()) {
        digits = digits || c != '.';
        point = point || c == '.';
        number += c;
    }
    if (!digits) return 0;
    if (IsExponentMark(next())) {
        ++i;
        std::string exponent = "e";
        if (next() == '+' || next() == '-') exponent += text[i++];
        for (c = next(); IsDigit(c); ++i, c = next())
            exponent += c;
        if (exponent.size() > 1 && IsDigit(exponent.back())) number += exponent;
    }
    double value = 0;
    // A number past the range of a double reads as no number rather than as an infinity.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) return 0;
    return negative ? -value : value;
}

double ValNoCommas(std::string_view text) {
    std::string plain(text);
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return Val(plain);
}

double RoundHalfEven(double value, int digits) {
    if (!std::isfinite(value)) return value;
    // From 1E+15 up a double holds a whole number and at most a few binary places: taken to 15 digits,
    // the whole number itself would change.
    if (std::fabs(value) >= 1e15) return digits > 0 ? value : std::nearbyint(value);
    Decimal d = ToDecimal(value);
    Round(d, digits, Halves::ToEven);
    return ToDouble(d);
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) {
        char buffer[16];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    Decimal d = ToDecimal(value);
    if (d.isZero()) return "0";
    std::string text = d.negative ? "-" : "";
    int exponent = d.point - 1;
    if (exponent < -4 || exponent >= 15) {
        text += d.digits[0];
        if (d.digits.size() > 1) text += "." + d.digits.substr(1);
        std::string power = std::to_string(std::abs(exponent));
        return text + (exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    }
    for (int place = exponent; place >= 0; --place)
        text += d.digitAt(place);
    int decimals = static_cast<int>(d.digits.size()) - d.point;
    if (decimals > 0) text += ".";
    for (int place = -1; place >= -decimals; --place)
        text += d.digitAt(place);
    return text;
}

std::string ConvertedNumberText(double value) {
    std::string text = NumberText(value);
    const std::size_t point = text[0] == '-' ? 1 : 0;
    if (point < text.size() && text[point] == '.') text.insert(point, "0");
    return text;
}

std::string SignedNumberText(double value) {
    return (value < 0 ? "" : " ") + NumberText(value);
}

std::string Format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return NumberText(value);

    size_t pointAt = pattern.find('.');
    auto inFraction = [&](size_t i) { return pointAt != std::string_view::npos && i > pointAt; };
    int integerPlaces = 0;
    int integerZeros = 0; // places from the first "0" on: the whole part shows at least that many digits
    int fractionPlaces = 0;
    int fractionZeros = 0; // places up to the last "0": the fraction shows at least that many digits
    bool grouping = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '#' || c == '0') {
            if (inFraction(i)) {
                ++fractionPlaces;
                if (c == '0') fractionZeros = fractionPlaces;
            } else {
                ++integerPlaces;
                if (c == '0' || integerZeros > 0) ++integerZeros;
            }
        } else if (c == ',' && !inFraction(i)) {
            grouping = true;
        }
    }

    Decimal d = ToDecimal(value);
    Round(d, fractionPlaces, Halves::AwayFromZero);
    int integerDigits = std::max(d.isZero() ? 0 : d.point, integerZeros);
    int fractionDigits = std::max(static_cast<int>(d.digits.size()) - d.point, fractionZeros);

    std::string text = d.negative && !d.isZero() ? "-" : "";
    auto putDigit = [&](int place) {
        text += d.digitAt(place);
        if (grouping && place > 0 && place % 3 == 0) text += ',';
    };
    int integerSeen = 0;
    int fractionSeen = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if ((c == '#' || c == '0') && !inFraction(i)) {
            int place = integerPlaces - 1 - integerSeen++;
            // The first place takes every digit the pattern has no place for.
            if (integerSeen == 1)
                for (int extra = integerDigits - 1; extra > place; --extra)
                    putDigit(extra);
            if (place < integerDigits) putDigit(place);
        } else if (c == '#' || c == '0') {
            if (++fractionSeen <= fractionDigits) text += d.digitAt(-fractionSeen);
        } else if (c == '.' && i == pointAt) {
            // A pattern with no whole places still shows the whole part.
            if (integerPlaces == 0)
                for (int place = integerDigits - 1; place >= 0; --place)
                    putDigit(place);
            text += '.';
        } else if (c != ',' || inFraction(i)) {
            text += c;
        }
    }
    return text;
}

std::string Format(const Variant& value, std::string_view pattern) {
    if (value.isNull()) return "";
    if (value.isText()) {
        std::string text = value.toText();
        const auto number = ReadWholeNumber(text);
        return number ? Format(*number, pattern) : text;
    }
    return Format(value.toDouble(), pattern);
}

std::string Trim(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

} // namespace tolvern
