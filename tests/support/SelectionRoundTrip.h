// The round trip of a unit line's selection file, for every line's tests: the job saved as the user saves
// it (SAVE on the menu panel), NEW SELECTION, the file opened (OPEN), and every control its rows name, the
// candidates and the checked column compared with what they were; then saved again, byte for byte.
#pragma once

#include "jobfile/SelectionRows.h"
#include "order/SupplementalItems.h"
#include "support/TestProgram.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tolvern::test {

// The state of every control the rows write and read, by "window.control": a check box's value, "1" or
// "0" for an option button, a box's or combo's text, a label's caption.
std::map<std::string, std::string> RowControlStates(Program& p, SelectionRows rows);

// A job of the unit line `unitType`, whose file the `rows` make, as the user makes it. Until the line's grid
// is registered, a stand-in counts the columns it would show, so a checked column can come back.
struct LineJob {
    LineJob(const std::string& unitType, SelectionRows rows);
    TestProgram t;
    Program& p = t.p();
    SelectionRows rows;
    // The state of every control the line's file holds, by "window.control"; every one `expected` names
    // showing its state.
    std::map<std::string, std::string> screens();
    void expectScreens(const std::vector<std::pair<const char*, const char*>>& expected);
    // A choice made on whichever tab or frame holds it: the button's own rule runs as on the user's click.
    void click(const char* window, const char* option);
    // A box typed over, a list entry chosen: the control's own handlers run as they do for the user.
    void set(const char* window, const char* control, const std::string& text);
    void check(const char* window, const char* box);
    // The folder the dialog saves into and opens from.
    std::filesystem::path jobs();
    // Forward to the line's Choice of Units and the column checked (0: none); a job with a column has its
    // candidates.
    void choose(int column);

private:
    int choiceOfUnits_;
};

// The order screens of a job as the user fills them. The numbered supplemental items, typed in one go;
// then the main menu's boxes (quantity, multiplier, commission, freight, start-up), the Complete Order
// boxes in the order given (a customer chosen first fills what the boxes typed after it hold), the curb
// shipped with the unit where asked, the ship-ahead boxes, the options clicked and the terms typed last.
void EnterSupplementalItems(LineJob& j, const std::vector<std::pair<int, SupplementalItem>>& items);
struct OrderEntries {
    std::vector<std::pair<const char*, const char*>> main{};
    std::vector<std::pair<const char*, const char*>> shipping{};
    bool curbShipsWithUnit = false;
    std::vector<std::pair<const char*, const char*>> shipAhead{};
    std::vector<const char*> options{};
    const char* termsOther = nullptr;
};
void EnterOrder(LineJob& j, const OrderEntries& order);

// The controls whose shown state is not the expected one, each with both states.
std::vector<std::string> Differences(const std::map<std::string, std::string>& shown,
                                     const std::map<std::string, std::string>& expected);
// Checks every check box the line's file holds, as screens left by another job may show them.
void CheckEveryBox(LineJob& j);

// A job as a round trip takes it: what the user sets, and the column then checked (0: none).
struct JobConfiguration {
    const char* name;
    std::function<void(LineJob&)> make;
    int column;
};

// A job the file cannot carry, and what the message refusing it names.
struct Refusal {
    const char* name;
    std::function<void(LineJob&)> make;
    std::string named;
};

// The user's selection-file dialog over the folder "jobs" of the program folder (made on first use, and
// named by the start-folder file): `window` is the screen whose menu panel the user opens.
std::filesystem::path JobsFolder(TestProgram& t);
void SaveJob(TestProgram& t, const std::string& window, const std::string& name);
void OpenJob(TestProgram& t, const std::string& window, const std::string& name);
void StartNewSelection(TestProgram& t, const std::string& window);

// A job with the second of the larger motors on `column`'s list, saved, thrown away with NEW SELECTION and
// opened again; then NEW SELECTION once more, so the next job starts from the main menu.
void OpenJobWithALargerMotorThenStartAnew(LineJob& j, int column);
// The Choice of Units screen `screenNo` of a job started afresh, shown: no column checked and every
// candidate on its own standard motor.
void ExpectNoColumnAndStandardMotors(LineJob& j, int screenNo);

// The lines of a file without their CR LF; lines joined into a file's bytes; bytes of no file at all, the
// same for a seed.
std::vector<std::string> LinesOf(const std::filesystem::path& file);
std::string Joined(const std::vector<std::string>& lines);
std::string RandomBytes(std::size_t n, unsigned seed);

// The one message a damaged file `name` gives: it names the file and `line` (-1: some line; 0: the
// dialog refuses the file in its own words).
void ExpectReadingMessage(const std::vector<std::string>& shown, const std::string& name, int line);

// A file's bytes cut after its first `lines` lines; the same with its line `line` (from 1) made `text`.
std::string CutAfter(const std::filesystem::path& file, int lines);
std::string Replaced(const std::filesystem::path& file, int line, const std::string& text);

// An older text read into a file: the file's lines (from 1) given new texts, the controls the file then
// sets and the messages the opening shows.
struct OlderText {
    const char* name;
    std::vector<std::pair<int, std::string>> lines;
    std::vector<std::pair<const char*, const char*>> expected;
    std::vector<std::string> messages;
};

// The lines of `file` with the `edits` made (line from 1, its new text).
std::vector<std::string> Edited(const std::filesystem::path& file,
                                const std::vector<std::pair<int, std::string>>& edits);

// A damaged file and the line its message names (-1: some line; 0: the dialog refuses the file in its own
// words).
struct Damage {
    const char* name;
    std::function<std::string()> bytes;
    int line;
};

// The job on `window` opens `bytes` as "BAD.TLV": one message names the file and `line`, the program stays
// on screen `screenNo`, and the checked column, the candidates and every control of the line's file are
// as they were.
void ExpectDamagedFileChangesNothing(LineJob& j, const std::string& window, int screenNo, const std::string& bytes,
                                     int line);

// A job that `make` turns into one the file cannot carry: saving it over "KEEP" shows one message naming
// `named` and the file, and the file saved there before stays whole.
void ExpectSaveRefused(LineJob& j, const std::string& window, const std::function<void()>& make,
                       const std::string& named);

// Saves the job shown on `window` as `name`, starts NEW SELECTION, opens the file and expects the screens,
// the candidates, SavedModelSlot and the checked column to be back; then expects a second save to write
// the same bytes. Returns the bytes of the file.
std::string ExpectRoundTrip(TestProgram& t, SelectionRows rows, const std::string& window,
                            const std::string& name = "job");

} // namespace tolvern::test
