// Seeded random walks over a unit line's screens, as a user wanders: from the main menu, clicks on the option
// buttons, check boxes and tabs the user can reach, numbers typed into the boxes in the ranges the line's
// check takes and now and then up to and past each box's bound and the check's limits, numbers pasted with a
// character among the digits that draws nothing or a blank that is no ASCII blank, boxes emptied, amounts
// typed into the supplemental items and the Choice of Units price fields the ways users type them (whole,
// with cents, left on their way as "1,500." or "1,5"), customers picked from Complete Order's name lists
// (records longer than its boxes keep among them), the toolbar back and forth between the line's screens, the
// arrangement and configuration changed after later choices, now and then NEW SELECTION; then the job saved
// through the menu panel's SAVE and opened on a fresh start and over another line's job, where it must open
// with no message and save the same bytes again.
//
// Every step is a line of tolvern-drive's script language played by the driver, which acts only on what the
// user can reach; so a failing walk is its script, replayed as it was made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tolvern::test {

// A box the walk types into, and the numbers it takes: low + k * step up to high, or one of `texts` when
// these are given; now and then one of `edges`, the entries at and past the box's bound and the limits its
// line's check asks about, which the box or the check may refuse.
struct WalkBox {
    const char* name;
    double low = 0, high = 0, step = 1;
    std::vector<const char*> texts = {};
    std::vector<const char*> edges = {};
};

// The choices the walk comes back to after later ones, by the screen that holds them: the line's arrangement
// (its toolbar's Arrangement jump) and its Engineering screen, whose numbers the walk reads from the line's
// registration, so a line renumbered walks the screens it registers.
struct WalkPivots {
    std::vector<const char*> arrangement;
    std::vector<const char*> engineering;
};

struct WalkLine {
    const char* unitType;
    // The seed of the line's first walk: each line walks seeds of its own.
    unsigned firstSeed;
    std::vector<WalkBox> boxes;
    WalkPivots pivots;
    // A hand-written selection file of another line (relative to tests/): the job the walk's file is also
    // opened over.
    const char* otherJob;
    // The messages an opening shows of its own, as the screen shows them when the choice the file holds is
    // clicked (the Vesk 575/3/60 pricing notice): they tell the user of the job, they do not refuse it.
    std::vector<std::string> openingNotices = {};
};

// The driver's script of a walk: the start and the steps.
struct WalkScript {
    std::vector<std::string> lines;
};

// What went wrong with a walk's job, "" when nothing did: where (the save, the opening on a fresh start,
// the opening over another line's job) and what (the message shown, the first line saved differently).
struct WalkVerdict {
    std::string failure;
    std::string signature;              // the failure without its values: the same fault, the same text
    std::vector<std::string> saving;    // the steps that saved the walk's job
    std::vector<std::string> reopening; // the steps of the failing opening, on a fresh start
};

struct Walk {
    WalkScript script;
    WalkVerdict verdict;
};

// The walks of one line over one program folder that holds data/ (its jobs/ folder made here).
class LineWalks {
public:
    LineWalks(const std::filesystem::path& folder, const WalkLine& line);
    // The walk of `seed`, made on a fresh start of the program, and its job judged.
    Walk walk(unsigned seed);
    // The job of a script played again, judged.
    WalkVerdict replayed(const WalkScript& script);
    // The script with every step left out that the failure does not need: it fails with the same signature.
    WalkScript shrink(const WalkScript& script, const std::string& signature);
    // The failing walk as tolvern-drive scripts: the job made and saved, then its failing opening.
    std::string replay(const Walk& w) const;

private:
    std::filesystem::path folder_;
    const WalkLine& line_;
};

} // namespace tolvern::test
