// What the writer, the reader and the comparison of the selection-file rows share: a value as a refusal
// shows it, the texts that end a text of several lines, an older program's doubled quotes, a caption as a
// name, and the steps of an open that the opening runs in turn.
#pragma once

#include "order/SelectionRows.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvern {

class Control;

// A value as a message shows it: a long one cut short.
std::string Shown(const std::string& value);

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

// What reading a whole file staged, and whether its layout tag named the older layout. A line left over
// after the last row is refused.
struct ReadFile {
    StagedSettings staged;
    bool older = false;
    int largerMotorLine = 0; // the line of the checked column's larger motor; 0 where the file holds none
};
ReadFile ReadWholeFile(Program& p, SelectionFileReader& r, SelectionRows rows);

// The job opened, written as the writer of the file's layout would write it, against the file line by line:
// the file must be what that writer writes for the job it opens to, but for the lines renewed on purpose.
// Gives the job's lines as that writer wrote them.
std::vector<std::string> CompareWithFile(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older);

// The rules the line's clicks run beside a choice, run again on the job opened, whose lines were `opened`: a
// line they change holds a value the screens would not have left beside the file's other choices.
void HoldScreenRules(Program& p, const SelectionFileReader& r, SelectionRows rows, bool older,
                     std::string_view unitType, const std::vector<std::string>& opened);

// The larger motor of line `line` (0: none), once the job opened has been selected and priced: empty without
// a checked column, and with one empty or a motor the column's list offers. A column the selection no longer
// reaches, or of a job its line's check refuses, is not checked when the file opens: its motor need only read
// as a horsepower.
void HoldLargerMotor(Program& p, const SelectionFileReader& r, int line, std::string_view unitType);

} // namespace tolvern
