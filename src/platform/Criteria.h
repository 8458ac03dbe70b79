// The criteria texts of the look-ups ("Model = 'DF-10' AND CFM >= 5000"): read into terms of
// column, comparison and value, and each term judged on a field's value as the original engine judged it.
#pragma once

#include "platform/Variant.h"

#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

// One term of a criteria text: column, comparison ("=", "<>", "<", "<=", ">", ">=", "Like") and value.
struct CriteriaTerm {
    std::string column;
    std::string op;
    Variant value; // a text for a quoted value, a number for a bare one
};
// Parses the criteria texts the program builds: terms joined by AND, each `Column op 'text'` or
// `Column op number` (a quote inside a quoted value is written twice). Throws DatabaseError otherwise.
std::vector<CriteriaTerm> ParseCriteria(std::string_view criteria);
// A text as a criteria value: in single quotes, a quote inside written twice ("O'Brien" gives 'O''Brien').
std::string CriteriaText(std::string_view text);
// Whether a field's value meets the term: texts compare without regard to letter case, a number with a
// field that holds one (also as text); a Null or Empty field meets no term.
bool Holds(const Variant& field, const CriteriaTerm& term);

} // namespace tolvern
