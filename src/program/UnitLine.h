// The unit line descriptor: everything the navigator, the screen frame, the main window, the order screens
// and the selection-file dialog need of a unit line, registered once by the line itself, so that those
// shared screens walk the registered lines instead of naming any.
#pragma once

#include "platform/Variant.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tolvern {

class Program;

// What the main window's jumps do to the remembered column (SavedModelSlot, SavedLargerHP) before the
// screen changes.
enum class Remember {
    Keep,        // neither value is touched
    Clear,       // SavedModelSlot 0 and SavedLargerHP empty
    ClearColumn, // SavedModelSlot 0 only
    Save         // the checked column and the larger-motor text
};

// One screen number of a line: its window, its caption, the toolbar button its markers stand at, the frame
// brought to the front, the control given the focus, the page label written, and whose toolbar places the
// markers.
struct LineScreen {
    int number;
    std::string window;
    std::string caption;
    int marker;
    std::string front = {};
    std::string focus = {};
    std::string page = {};
    std::string toolbar = "frmMain";
    // Windows of another line that this screen clears away too.
    std::vector<std::string> alsoHides = {};
    // Runs once the screen shows, after the focus is given.
    std::function<void(Program&)> shown = {};
    // Runs when the navigator shows another screen while this one shows, before that screen is looked up.
    std::function<void(Program&)> leaving = {};
};

// The toolbar buttons from this one on (Supplemental Items, Choice of Units, Complete Order) stand at the
// order screens, whose windows every line shares and which find their line by its caption prefix.
inline constexpr int FirstOrderScreenButton = 8;

// A toolbar jump (buttons 3 to 10): the line's screen of that kind, 0 where it has none (the button is
// then off), and what the main window's copy of the frame does to the remembered column first.
struct LineJump {
    int screen;
    Remember remember;
};

// The grid rows of the rep price and the final rep price, chosen by the series that slot 1's model
// designation begins with; the line marked `otherwise` serves any other designation, and one line at most
// may be so marked.
struct RepRows {
    std::string series;
    int repPrice = 0;
    int finalRepPrice = 0;
    bool otherwise = false;
};

// The line's button on the main menu: the picture button and the two labels beside it.
struct MenuButton {
    std::string button;
    int left, top, height;
    std::string picture;
    int seriesIndex, seriesLeft, seriesTop;
    std::string series;
    int programIndex, programLeft, programTop;
};

// Every screen but the main menu shows its window this high, and the main menu keeps the height it finds.
inline constexpr int ScreenHeight = 7700;
// The foot of the main menu, its lower separator with the version label under it, stands under the lowest
// button; the main window grows to show it. The menu, shown at the height the last screen left, never
// makes the window taller than the screens, so a button that would push the foot past that does not fit.
int MenuSeparatorTop(const Program& p);
int MainMenuWindowHeight(int separatorTop);
bool FitsOnMainMenu(const MenuButton& m);

// A check that the toolbar of one of the line's windows makes before it acts: while `refuses` shows its
// message and answers true, the pressed button does nothing. Main Menu always opens the panel; Back and Exit
// are held too unless `letsBackAndExitGo`.
struct FrameRefusal {
    std::string window;
    std::function<bool(Program&)> refuses;
    bool letsBackAndExitGo = false;
};

// What the navigator, the menu panel and the dialog call of a line's procedures. A line registers these
// apart from its screens when its procedures are built (or a test stands in for them).
struct UnitLineEntries {
    std::function<bool()> check; // the input check; false stops the Choice of Units chain
    std::function<void()> select;
    std::function<void()> price;
    std::function<void()> total;
    std::function<void()> fillGrid;
    std::function<void(const std::filesystem::path&)> save;
    std::function<void(const std::filesystem::path&)> open;
    // The documents of the column the print or quote action found checked on the Choice of Units screen.
    std::function<void(int slot)> printWorksheet;
    std::function<void(int slot)> printSubmittal;
    std::function<void(int slot)> writeQuote;
};

struct UnitLine : UnitLineEntries {
    std::string unitType;
    // How the captions of the line's screens begin (" Direct-Fired"): the shared order screens serve the
    // line their caption names.
    std::string captionPrefix;
    std::vector<LineScreen> screens;
    // The ScreenNo values that belong to the line, for the main window's jumps and toolbar.
    std::pair<int, int> numbers{0, -1};
    // Numbers without a screen at the ends of the line and the number each stands for.
    std::vector<std::pair<int, int>> clamps;
    // A number that shows the main menu with the toolbar left on (0 when none).
    int mainMenuScreen = 0;
    std::array<LineJump, 8> jumps{};
    int choiceOfUnits = 0;
    int engineering = 0;
    // The slots searched for a "GOOD" candidate after the selection.
    int candidateSlots = 10;
    RepRows repRows;
    // Price items bought once per order, not per unit, which the rep price adds once.
    std::vector<int> perOrderItems;
    // The quotation letter's price summary in its short form: shorter runs of blanks after the labels, and
    // the net price straight after its label's blanks rather than after a tab.
    bool shortLetterPriceSummary = false;
    // Fills the main window's larger-motor list for the candidate in a slot; empty when the line has none.
    std::function<void(Program&, int)> fillLargerMotors;
    MenuButton menuButton;
    int firstScreen = 0;
    // Runs when the main menu's button starts the line, before its first screen shows.
    std::function<void(Program&)> started;
    // Screens created, hidden, with the main window; and what the main window's colour procedure does to
    // the line's screens.
    std::vector<std::string> loadedWithMain;
    // Screens created, hidden, as the start-up window loads, each running its own load actions then.
    std::vector<std::string> loadedWithSplash;
    std::function<void(Program&)> mainWindowColors;
    // Windows of the line that, while visible, let the main window close without ending the program.
    std::vector<std::string> letMainWindowClose;
    // Runs on every screen change, whatever the line of the screen: the line's own toolbar rules.
    std::function<void(Program&)> toolbarStates;
    // The checks the toolbars of the line's windows make before Back, Forward, a jump, the web address or
    // Exit act.
    std::vector<FrameRefusal> frameRefusals;
    // Runs every rule the line's clicks run beside a choice (one that clears, disables, sets or empties a
    // neighbour) on the screens as they stand, from the functions the clicks call, and nothing else a click
    // does (a default it sets, a message): on a job the screens made it changes nothing, so an opened file
    // whose job it changes is refused at the line it would change. Empty when the line has no such rules.
    std::function<void(Program&)> screenRules;
    // Runs once NEW SELECTION has loaded the screens again, before the next screen shows: values the line
    // keeps beside its screens start over with them.
    std::function<void(Program&)> newSelection;
    // The values of the line's state that the driver shows by name ("AddedSections"), each with its reader.
    // The driver finds a value by its name alone, whatever its case.
    std::vector<std::pair<std::string, std::function<Variant()>>> driverValues;
};

// The values a line keeps beside its screens (its sections, its flags), which no other line reads. The
// line's registration makes its state and names its values for the driver; its procedures reach it through
// Program::lineState.
struct LineState {
    virtual ~LineState() = default;
    // A copy of the values, and the values of such a copy taken back in place (the driver reads this
    // object): a job set aside while a file opens keeps its line's values.
    virtual std::unique_ptr<LineState> copy() const = 0;
    virtual void restore(const LineState& copy) = 0;
};

// A line's state as its own type, copied and restored whole.
template <class State> struct LineStateOf : LineState {
    std::unique_ptr<LineState> copy() const override {
        return std::make_unique<State>(static_cast<const State&>(*this));
    }
    void restore(const LineState& copy) override { static_cast<State&>(*this) = static_cast<const State&>(copy); }
};

// The line whose numbers hold `screenNo`, the first line with a screen shown in `window`, the line whose
// caption prefix `caption` begins with; nullptr when there is none.
const UnitLine* LineOfScreenNo(const Program& p, int screenNo);
const UnitLine* LineOfWindow(const Program& p, const std::string& window);
const UnitLine* LineOfCaption(const Program& p, const std::string& caption);
// The second main menu of the line with a screen in `window`, which NEW SELECTION from that screen returns
// to; 0, the main menu, when the line has none.
int MainMenuScreenOf(const Program& p, const std::string& window);
// What `other` holds that `line` would take too (a screen number, its caption prefix or one beginning it, its
// rep-row series or one beginning it, the rep rows of any other designation, a window of its own, the name of
// a driver value, its menu button or its place on the menu), as the words of a refusal; empty when the two
// lines stand apart.
std::string TakenFrom(const UnitLine& line, const UnitLine& other);
// Where Back from the lowest of `line`'s screens lands when no screen, clamp or main menu is there, as the
// words of a refusal; empty when it lands on one. The registered lines' screens and clamps count, and so do
// `line`'s own, which is not registered yet.
std::string BackLandsNowhere(const Program& p, const UnitLine& line);
// The window names of every registered line's screens, each once, in the order the lines and their screens
// were registered.
std::vector<std::string> LineWindows(const Program& p);
// The line and screen of a number; nullptr when no line has that number.
const LineScreen* FindScreen(const Program& p, int number, const UnitLine** line = nullptr);

} // namespace tolvern
