// A sum of numbers as the decimal numbers they are listed as: a unit's weight is its listed weights added
// up, 0.1 + 9,999.99 - 9,999.98 weighing 0.11 lbs, never the binary sum's 0.110000000000001.
#pragma once

#include <string_view>

namespace tolvern {

class DecimalSum {
public:
    // A number as it prints (NumberText), and one as typed into a box, read without its thousands commas.
    void add(double value);
    void add(std::string_view typed);
    // The exact decimal sum, which has no more places after the point than the most any number added has:
    // the binary sum rounded to those places.
    double total() const;

private:
    void add(double value, int places);
    double sum_ = 0;
    int places_ = 0;
};

} // namespace tolvern
