// The criteria texts of the look-ups: read into terms, never pasted into SQL, and each term judged on
// a field's value as the original engine judged it.
#include "platform/Criteria.h"

#include "platform/Database.h"
#include "platform/NoCase.h"

#include <algorithm>
#include <optional>

namespace tolvern {

namespace {

bool IsNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the text in one pass: each part-reader starts at at_, skips blanks and leaves at_ just
// behind what it took. The text is only viewed, so it must outlive the reader; the terms own
// copies.
class CriteriaReader {
public:
    explicit CriteriaReader(std::string_view text) : text_(text) {}

    // At least one term is required, so an empty text fails in column(), as does one that ends in
    // AND. A word other than AND ends the loop with text left over, which the check after it
    // refuses.
    std::vector<CriteriaTerm> terms() {
        std::vector<CriteriaTerm> terms;
        do {
            CriteriaTerm term;
            term.column = column();
            term.op = comparison();
            term.value = value();
            terms.push_back(std::move(term));
            skipBlanks();
        } while (!atEnd() && keyword("AND"));
        if (!atEnd()) fail("only AND can join two comparisons");
        return terms;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw DatabaseError("The search \"" + std::string(text_) + "\" cannot be read: " + why + ".");
    }
    bool atEnd() const { return at_ >= text_.size(); }
    // The '\0' at the end is no name character, digit or blank, so the scanning loops stop there
    // without a check of their own.
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    void skipBlanks() {
        while (!atEnd() && IsBlank(text_[at_]))
            ++at_;
    }
    // A word of the criteria in any letter case, standing on its own.
    bool keyword(std::string_view word) {
        skipBlanks();
        if (!EqualsNoCase(text_.substr(at_, word.size()), word)) return false;
        // Without this test "ANDY" would pass for AND. A word that does not match leaves at_ in
        // front of it for the next attempt.
        if (at_ + word.size() < text_.size() && IsNameChar(text_[at_ + word.size()])) return false;
        at_ += word.size();
        return true;
    }

    // A bare name takes ASCII letters, digits and underscores only; any other name needs brackets.
    // "[Fan Size]" at 0 closes at 9, so the 8 characters from 1 are the name.
    std::string column() {
        skipBlanks();
        const std::size_t start = at_;
        if (peek() == '[') {
            const std::size_t close = text_.find(']', start);
            if (close == std::string_view::npos || close == start + 1) fail("a field name in [ ] is not closed");
            at_ = close + 1;
            return std::string(text_.substr(start + 1, close - start - 1));
        }
        if (IsDigit(peek())) fail("a field name cannot begin with a digit");
        while (IsNameChar(peek()))
            ++at_;
        if (at_ == start) fail("a field name is missing");
        return std::string(text_.substr(start, at_ - start));
    }

    std::string comparison() {
        skipBlanks();
        // The two-character signs come first: "<" tried before "<=" would leave "=" to be read as
        // the value.
        for (std::string_view op : {"<=", ">=", "<>", "=", "<", ">"}) {
            if (text_.substr(at_, op.size()) == op) {
                at_ += op.size();
                return std::string(op);
            }
        }
        if (keyword("Like")) return "Like";
        fail("a comparison (=, <>, <, <=, >, >= or Like) is missing");
    }

    Variant value() {
        skipBlanks();
        if (peek() == '\'') return quotedText();
        const std::size_t start = at_;
        if (peek() == '-' || peek() == '+') ++at_;
        // This only gathers characters a number may have, "1.2.3" included; ReadWholeNumber
        // decides.
        while (IsDigit(peek()) || peek() == '.')
            ++at_;
        if ((peek() == 'e' || peek() == 'E') && at_ > start) {
            ++at_;
            if (peek() == '-' || peek() == '+') ++at_;
            while (IsDigit(peek()))
                ++at_;
        }
        const auto number = ReadWholeNumber(text_.substr(start, at_ - start));
        // The blank keeps a number apart from what follows: "5000AND" is refused.
        if (!number || (!atEnd() && !IsBlank(peek()))) fail("a value must be a number or a text in ' '");
        return *number;
    }

    // Starts on the opening quote. In 'O''Brien' the first inner quote sees another behind it,
    // adds one quote and steps over the pair; the last sees none and ends the text.
    Variant quotedText() {
        std::string text;
        for (++at_; !atEnd(); ++at_) {
            if (text_[at_] != '\'') {
                text += text_[at_];
            } else if (peek2() == '\'') {
                text += '\'';
                ++at_;
            } else {
                ++at_;
                if (!atEnd() && !IsBlank(peek())) fail("a text in ' ' must be followed by a blank");
                return Variant(std::move(text));
            }
        }
        fail("a text in ' ' is not closed");
    }
    char peek2() const { return at_ + 1 < text_.size() ? text_[at_ + 1] : '\0'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

int CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so bytes above 127 sort after ASCII on every platform. Look-ups leave some
        // text comparisons to SQLite's NOCASE, so both orders must agree.
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompareNumbers(double a, double b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// How a field compares with a criteria value; nothing when they cannot be compared (a Null field, a
// text that is no number against a number).
std::optional<int> Compare(const Variant& field, const Variant& value) {
    if (field.isNull() || field.isEmpty()) return std::nullopt;
    // Two texts compare as texts even when both look like numbers: "10" comes before '9'.
    if (field.isText() && value.isText()) return CompareNoCase(field.toText(), value.toText());
    const auto a = NumberValue(field);
    const auto b = NumberValue(value);
    if (!a || !b) return std::nullopt;
    return CompareNumbers(*a, *b);
}

// The original engine's pattern: * any run of characters, ? one character, # one digit; letter case
// does not count.
bool Like(std::string_view text, std::string_view pattern) {
    std::size_t t = 0, p = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] == '#' && IsDigit(text[t])) ||
                                          (pattern[p] != '#' && LowerAscii(pattern[p]) == LowerAscii(text[t])))) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up, so only stars, which may stand for nothing, can remain.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool Holds(const Variant& field, const CriteriaTerm& term) {
    if (term.op == "Like") return !field.isNull() && !field.isEmpty() && Like(field.toText(), term.value.toText());
    const auto order = Compare(field, term.value);
    // No order means no match, even for "<>": a Null field does not differ from a value.
    if (!order) return false;
    if (term.op == "=") return *order == 0;
    if (term.op == "<>") return *order != 0;
    if (term.op == "<") return *order < 0;
    if (term.op == "<=") return *order <= 0;
    if (term.op == ">") return *order > 0;
    // Only ">=" is left of the parser's comparisons; a new one needs its own line above.
    return *order >= 0;
}

std::vector<CriteriaTerm> ParseCriteria(std::string_view criteria) {
    return CriteriaReader(criteria).terms();
}

// The counterpart of quotedText(), which turns each doubled quote back into one.
std::string CriteriaText(std::string_view text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

} // namespace tolvern
