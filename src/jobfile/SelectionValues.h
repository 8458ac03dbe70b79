// The small helpers that the writer, the reader and the comparison of the selection-file rows share: a value
// held to what a box holds, the texts that end a text of several lines, an older program's doubled quotes,
// the count of supplemental items and a caption as a name.
#pragma once

#include "jobfile/SelectionRows.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvern {

class Control;

// A value no longer than a box holds, counted in the file's characters; `line` names a text of several
// lines by its own last line, not by the terminator read after it (0: the line read last).
const std::string& Fits(const SelectionFileReader& r, const std::string& text, int line = 0);

// Runs `use` with the texts that may end a text ended by the next value: the options of its own row.
template <class Use> auto WithTerminators(const SelectionRow& row, Use use) {
    const auto& o = row.options;
    switch (o.size()) {
    case 1:
        return use({o[0].text});
    case 2:
        return use({o[0].text, o[1].text});
    case 3:
        return use({o[0].text, o[1].text, o[2].text});
    case 5:
        return use({o[0].text, o[1].text, o[2].text, o[3].text, o[4].text});
    default:
        throw std::logic_error("a text ended by the next value takes one, two, three or five ending texts");
    }
}

// The older program wrote a description's double quotes as typed and read two side by side back as one.
std::string ReduceQuotePairs(std::string_view text);

// How many supplemental items a row holds.
int ItemCount(const SelectionRow& row);

// A caption as a name: without its access-key marks and line breaks, blanks around it and its colon.
std::string CaptionName(const Control& c);

} // namespace tolvern
