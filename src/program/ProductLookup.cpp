// The product look-ups on the one product database of the run, and the rules for a row that is not there.
#include "program/ProductLookup.h"

#include "platform/Database.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <cmath>

namespace tolvern {

std::optional<Variant> LookupField(Program& p, std::string_view table, std::string_view criteria,
                                   std::string_view field) {
    return p.ProductDatabase().Lookup(table, criteria, field);
}

std::optional<double> LookupNumber(Program& p, std::string_view table, std::string_view criteria,
                                   std::string_view field) {
    const auto value = LookupField(p, table, criteria, field);
    return value ? NumberValue(*value) : std::nullopt;
}

double LookupPrice(Program& p, std::string_view table, std::string_view criteria, std::string_view field) {
    const auto book = LookupNumber(p, table, criteria, field);
    return book ? DividedPrice(p, *book) : ConsultFactory;
}

double LookupWeight(Program& p, std::string_view table, std::string_view criteria, std::string_view field) {
    return LookupNumber(p, table, criteria, field).value_or(0);
}

double DividedPrice(const Program& p, double bookPrice) {
    if (bookPrice == ConsultFactory || bookPrice == 0) return bookPrice;
    // A whole number is its own rounding: most prices divided by a multiplier of 1 need none.
    const double divided = bookPrice / p.CanMult;
    return divided == std::trunc(divided) ? divided : RoundHalfEven(divided);
}

} // namespace tolvern
