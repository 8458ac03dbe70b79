// A worksheet read back as a user checks it: the prices and weights its item box lists, added up, beside
// the list price and the operating weight its first page prints.
#pragma once

#include "platform/Variant.h"
#include "support/PdfText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvern::test {

struct ListedSums {
    double prices = 0, weights = 0;
    int amounts = 0, weighed = 0;
};

// Every page with the item box's headings ("Weight" and "Price" side by side on one row, once for each
// column of items): the money words below them and above "Notes:" ("-$250" a credit), and the numbers
// standing where a weight column starts.
inline ListedSums ListedItems(const std::vector<Word>& words) {
    ListedSums sums;
    int pages = 0;
    for (const Word& w : words)
        pages = std::max(pages, w.page);
    for (int page = 1; page <= pages; ++page) {
        std::vector<std::pair<const Word*, const Word*>> columns; // weight heading, price heading
        double bottom = 1e9;
        for (const Word& w : words) {
            if (w.page != page) continue;
            if (w.text == "Notes:") bottom = std::min(bottom, w.yMin);
            if (w.text != "Weight") continue;
            const Word* nearest = nullptr;
            for (const Word& price : words)
                if (price.page == page && price.text == "Price" && price.xMin > w.xMin &&
                    std::abs(price.yMin - w.yMin) < 1 && (!nearest || price.xMin < nearest->xMin))
                    nearest = &price;
            if (nearest) columns.emplace_back(&w, nearest);
        }
        if (columns.empty()) continue;
        const double top = columns.front().first->yMin + 1;
        for (const Word& w : words) {
            if (w.page != page || w.yMin <= top || w.yMin >= bottom) continue;
            const bool credit = w.text.starts_with("-$");
            if (credit || w.text.starts_with("$")) {
                const double amount = ValNoCommas(w.text.substr(credit ? 2 : 1));
                sums.prices += credit ? -amount : amount;
                ++sums.amounts;
                continue;
            }
            for (const auto& [weight, price] : columns)
                if (w.xMin > weight->xMin - 2 && w.xMin < weight->xMin + 2 && w.xMax < price->xMin)
                    if (const auto n = ReadWholeNumber(w.text)) {
                        sums.weights += *n;
                        ++sums.weighed;
                    }
        }
    }
    return sums;
}

// The number after `label` on the first page's line that starts with it ("List Price Each: $12,345",
// "Operating Weight: 3450 lbs"); nothing when no line has it.
inline std::optional<double> PrintedFigure(const std::vector<std::string>& firstPage, const std::string& label) {
    for (const std::string& line : firstPage)
        if (line.starts_with(label)) {
            std::string rest = line.substr(label.size());
            rest.erase(0, rest.find_first_not_of(" $"));
            return ValNoCommas(rest.substr(0, rest.find(' ')));
        }
    return std::nullopt;
}

} // namespace tolvern::test
