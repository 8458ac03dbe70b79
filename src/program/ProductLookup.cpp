#include "program/ProductLookup.h"

#include "platform/Database.h"
#include "program/Program.h"

namespace tolvern {

std::optional<Variant> LookupField(Program& p, std::string_view table, std::string_view criteria,
                                   std::string_view field) {
    auto db = p.OpenProductDatabase();
    auto rs = db->OpenRecordset(table);
    rs->FindFirst(criteria);
    if (rs->NoMatch()) return std::nullopt;
    return rs->Field(field);
}

std::optional<double> LookupNumber(Program& p, std::string_view table, std::string_view criteria,
                                   std::string_view field) {
    const auto value = LookupField(p, table, criteria, field);
    if (!value) return std::nullopt;
    if (value->isNumber()) return value->toDouble();
    if (value->isText()) return ReadWholeNumber(value->toText());
    return std::nullopt;
}

double LookupPrice(Program& p, std::string_view table, std::string_view criteria, std::string_view field) {
    const auto book = LookupNumber(p, table, criteria, field);
    return book ? DividedPrice(p, *book) : -9;
}

double LookupWeight(Program& p, std::string_view table, std::string_view criteria, std::string_view field) {
    return LookupNumber(p, table, criteria, field).value_or(0);
}

double DividedPrice(const Program& p, double bookPrice) {
    if (bookPrice == -9 || bookPrice == 0) return bookPrice;
    return RoundHalfEven(bookPrice / p.CanMult);
}

} // namespace tolvern
