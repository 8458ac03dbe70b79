// The larger motor of an opened file, held to the checked column once the job has been selected and priced:
// the check selects the column's motors as Choice of Units offers them, and runs the line's own input check.
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"
#include "platform/Variant.h"
#include "program/ModelItems.h"
#include "program/Program.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolvern {

namespace {

// Whether the line's check passes on the job as it stands; what it would tell the user is not told here: the
// screen it leads to tells it.
bool CheckPasses(Program& p, const std::function<bool()>& check) {
    bool passes = false;
    HeldMessagesOf(p, [&] { passes = check(); });
    return passes;
}

// The motors the box can show for column `column`: the one the column is priced with, as the list leaves it
// shown, and those of its list. The list is left as it was.
std::vector<std::string> OfferedMotors(Program& p, const UnitLine* line, int column) {
    if (line == nullptr || !line->fillLargerMotors) return {};
    ComboBox& list = p.form("frmMain").combo("cboLargerHP");
    const std::string text = list.text();
    struct Restored {
        ComboBox& list;
        const std::string& text;
        ~Restored() {
            list.clear();
            list.setText(text);
        }
    } restored{list, text};
    list.clear();
    list.setText("");
    line->fillLargerMotors(p, column);
    std::vector<std::string> motors = list.list();
    if (!list.text().empty() &&
        !std::ranges::any_of(motors, [&](const std::string& m) { return Val(m) == Val(list.text()); }))
        motors.insert(motors.begin(), list.text());
    return motors;
}

} // namespace

void HoldLargerMotor(Program& p, const SelectionFileReader& r, int line, std::string_view unitType) {
    if (line == 0) return;
    const std::string motor = r.Value(r.Line(line));
    const int column = p.SavedModelSlot;
    if (motor.empty() && column == 0) return;
    const std::string holds = "holds \"" + QuotedValue(motor) + "\"";
    if (column == 0)
        r.Fail(holds + " where an empty text belongs: the file checks no column, so it holds no larger motor.", line);
    if (!motor.empty()) {
        const std::optional<double> hp = ReadWholeNumber(motor);
        if (!hp || *hp <= 0) r.Fail(holds + " where a motor's horsepower belongs.", line);
    }
    // A column the selection no longer reaches is not checked again, and its motor goes to no column.
    if (!IsGood(p.ModelData.at(static_cast<std::size_t>(column))[StatusItem])) return;
    // A job its line's check refuses shows its entries, not the column: the motor waits for the entries made
    // good, and goes to the column only where its list then offers it.
    const UnitLine* unitLine = p.line(unitType);
    if (unitLine != nullptr && unitLine->check && !CheckPasses(p, unitLine->check)) return;
    // Beside a checked column the box always shows a motor, as its list writes it: another spelling of one
    // ("1." for "1") is no text the box keeps, and an empty line leaves unsaid which of the motors the
    // column offers it was priced with. A column that offers one motor alone (or none, on a line without
    // the list) can have no other, and opens with it.
    const std::vector<std::string> offered = OfferedMotors(p, unitLine, column);
    if (std::ranges::find(offered, motor) != offered.end() || (motor.empty() && offered.size() <= 1)) return;
    std::string list;
    for (const std::string& m : offered)
        list += (list.empty() ? "\"" : ", \"") + m + "\"";
    r.Fail(holds + ", which is not a larger motor column " + std::to_string(column) +
               " offers: " + (list.empty() ? "it offers none." : "it offers " + list + "."),
           line);
}

} // namespace tolvern
