// The reference the product look-ups are held to: a recordset searched row by row through its moves and
// fields, each term of the criteria judged on the field it names.
#pragma once

#include "platform/Criteria.h"
#include "platform/Database.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace tolvern::test {

// Stands the recordset on each row that meets every term of `criteria`, in the table's order, and calls
// `match` there.
inline void ForEachMatchingRow(Recordset& rs, std::string_view criteria, const std::function<void()>& match) {
    const std::vector<CriteriaTerm> terms = ParseCriteria(criteria);
    for (rs.MoveFirst(); !rs.AtEOF(); rs.MoveNext())
        if (std::ranges::all_of(terms, [&](const CriteriaTerm& t) { return Holds(rs.Field(t.column), t); })) match();
}

} // namespace tolvern::test
