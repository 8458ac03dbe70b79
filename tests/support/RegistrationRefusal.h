// A unit line's refusal as it registers, read back by a test: the words without the place of the
// registration, which a test checks apart.
#pragma once

#include <string>

namespace tolvern::test {

// `what` without its " (registered at FILE:LINE)", when FILE is `file` (from the top of the source tree);
// as it stands otherwise, so that a refusal naming another place reads wrong.
inline std::string WithoutRegistrationPlace(const std::string& what, const std::string& file) {
    const std::string at = " (registered at " + file + ":";
    const std::size_t from = what.find(at);
    if (from == std::string::npos) return what;
    const std::size_t to = what.find(')', from);
    return to == std::string::npos ? what : what.substr(0, from) + what.substr(to + 1);
}

} // namespace tolvern::test
