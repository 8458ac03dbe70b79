// What a walk over a shipped price book reports: the look-ups that missed, the first forty by name.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvern::test {

inline void ExpectNoMisses(const std::vector<std::string>& found) {
    std::string report;
    for (std::size_t i = 0; i < found.size() && i < 40; ++i)
        report += found[i] + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " look-ups missed:\n" << report;
}

} // namespace tolvern::test
