// The one way selection, pricing and the larger-motor lists read the product database. A criteria text in
// the original's form ("Model = 'Lumo-20' AND CFM = 12000") finds the first matching row of a table; the
// rules for a row that is not there live here rather than at every caller: a missing price is the
// consult-factory marker -9, a missing weight 0, a missing fit value makes the model not fit.
#pragma once

#include "platform/Variant.h"

#include <optional>
#include <string_view>

namespace tolvern {

class Program;

// The field of the first row of `table` that matches `criteria`; nothing when no row matches, so a caller
// can never read another row's values. A NULL field is Variant::Null(). Text compares without regard to
// letter case; a number compares as a number with a field that holds one, also as text. A missing table
// or field, or criteria that cannot be read, throws DatabaseError.
std::optional<Variant> LookupField(Program& p, std::string_view table, std::string_view criteria,
                                   std::string_view field);

// A field that must hold a number (a number, or a text that reads wholly as one); nothing when no row
// matches, the field is Null, or it holds anything else. Fit values: nothing means the model does not fit.
std::optional<double> LookupNumber(Program& p, std::string_view table, std::string_view criteria,
                                   std::string_view field);

// A book price as the program stores it: divided by CanMult and rounded half to even (DividedPrice);
// -9 when no row matches or the field is not a number.
double LookupPrice(Program& p, std::string_view table, std::string_view criteria, std::string_view field);

// A weight: the field as read; 0 when no row matches or the field is not a number.
double LookupWeight(Program& p, std::string_view table, std::string_view criteria, std::string_view field);

// The price rule on a book value: divided by CanMult and rounded half to even; the markers -9 (consult
// factory) and 0 (no charge) pass through as they are.
double DividedPrice(const Program& p, double bookPrice);

} // namespace tolvern
