// Opening a line's selection file: read whole, set on a clean job while the job on screen waits aside,
// held to its writer and to the screens' rules, then selected and priced afresh; and the save and open
// entries a line registers.
#include "jobfile/SelectionFile.h"
#include "jobfile/SelectionOpenStages.h"
#include "program/Program.h"
#include "program/SetAsideJob.h"
#include "shell/NewSelection.h"
#include "shell/ShowScreen.h"
#include "shell/frmElimination.h"
#include "shell/modCompact.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {

namespace {

// The opened job starts from the screens NEW SELECTION leaves, in the place of the screen shown, and with
// no heating values: what the file does not hold is never another job's, and the same file opens to the
// same job whatever was on screen.
void StartCleanJob(Program& p, std::pair<int, int> place) {
    const auto [left, top] = place;
    NewSelection(p);
    if (p.forms.isLoaded("frmMain")) p.form("frmMain").move(left, top);
    p.setHeating({});
}

} // namespace

std::vector<Message> HeldMessagesOf(Program& p, const std::function<void()>& act) {
    p.holdMessages();
    try {
        act();
    } catch (...) {
        p.releaseMessages();
        throw;
    }
    return p.releaseMessages();
}

void OpenSelection(Program& p, const std::filesystem::path& path, SelectionRows rows, std::string_view unitType) {
    SelectionFileReader r(path);
    const StagedFile read = ReadWholeFile(p, r, rows);
    // Until the file has opened whole, the job on screen waits aside, untouched: a refusal puts it back. The
    // place of its screen is taken first, while that screen is still the program's.
    const std::pair<int, int> place = PlaceOfVisibleScreen(p);
    SetAsideJob before(p, JobScreens(p));
    StartCleanJob(p, place);
    // What the reading, the selection and the pricing tell the user (a motor no longer sold, a voltage priced
    // by the factory) is told only of a file that opens, once its last check has passed: a refused file tells
    // its refusal alone.
    std::vector<std::string> opened;
    std::vector<Message> told = HeldMessagesOf(p, [&] {
        ApplySettings(read.staged);
        opened = CompareWithFile(p, r, rows, read.older);
    });
    // The rules run again tell nothing: what they would say, the reading's clicks have said already.
    HeldMessagesOf(p, [&] { HoldScreenRules(p, r, rows, read.older, unitType, opened); });
    const std::vector<Message> priced = HeldMessagesOf(p, [&] {
        StartEliminations(p);
        const UnitLine* line = p.line(unitType);
        if (line == nullptr) return;
        if (line->select) line->select();
        CompactModelData(p);
        if (line->price) line->price();
        if (line->total) line->total();
    });
    HoldLargerMotor(p, r, read.largerMotorLine, unitType);
    before.drop();
    told.insert(told.end(), priced.begin(), priced.end());
    for (const Message& m : told)
        p.messages.show(m);
}

void SetSelectionFileEntries(Program& p, UnitLineEntries& e, SelectionRows rows, const std::string& unitType,
                             SourcePlace where) {
    // The dialog picks the line by the file's first line: a file that began with anything but the job's unit
    // type would open as another line's job, or as none.
    if (rows.empty() || rows.front().kind != RowKind::UnitType)
        throw std::invalid_argument("The unit line " + unitType + " (registered at " + RegisteredAt(where) +
                                    ") cannot be registered: its selection file does not begin with its unit type.");
    e.save = [&p, rows](const std::filesystem::path& path) { SaveSelection(p, path, rows); };
    e.open = [&p, rows, unitType](const std::filesystem::path& path) { OpenSelection(p, path, rows, unitType); };
}

} // namespace tolvern
