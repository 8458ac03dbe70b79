// The common screen frame: the toolbar of thirteen buttons and the menu panel that every working screen
// carries, added to a screen when it is built.
#pragma once

#include <string>

namespace tolvern {

class Form;
class Program;

// How the jump buttons (cmdM(3) to cmdM(10)) find the unit line whose screen they show.
enum class FrameLine {
    OfWindow,     // a line's own screen: the line that shows this window
    FromCaption,  // the shared order screens: the line their caption begins with
    FromScreenNo, // the line of ScreenNo, as the main window finds it, without its remembered column
    MainWindow    // the main window: the line of ScreenNo, and the remembered column (see below)
};

// What differs between the copies of the frame. The main window's copy (line MainWindow) also moves the
// menu panel to its place on every press, clears or saves SavedModelSlot and SavedLargerHP on Back,
// Forward and the jumps, keeps the panel open when the web-address button is pressed, resets the menu
// highlight when the pointer moves over a toolbar button, and uses the quotation-letter messages.
struct ScreenFrameOptions {
    FrameLine line = FrameLine::OfWindow;
    // The web-address button leaves the menu panel open (always so on the main window).
    bool webKeepsMenu = false;
    // Moving the pointer over a toolbar button turns every menu item grey (always so on the main window).
    bool toolbarHoverResetsMenu = false;
    // False: PRINT WKSHEET and PRINT SUBMITTAL only show the print message, whatever column is checked.
    bool printItemsPrint = true;
    // PRINT QUOTE refuses with the quotation-letter messages (no column checked; no unit type chosen)
    // instead of the print message: the main window's and the Complete Order screen's rule.
    bool quoteMessages = false;
    // The screen that NEW SELECTION shows after the screens are reloaded.
    int newSelectionScreen = 0;
    // The start-folder file OPEN and SAVE read (in the program folder).
    std::string startFolderFile = "Tolvern.txt";
    // The bottom position marker's height (105 or 195; the top marker is 195).
    int bottomMarkerHeight = 105;
};

// Adds the frame's controls to the form and wires their handlers with the rule every copy follows.
// A screen changes what its own copy does afterwards by adding to a control's click: a guard runs ahead of the
// frame's handler and may hold the press, a handler added runs after it.
void AddScreenFrame(Program& p, Form& form, const ScreenFrameOptions& options = {});

// The frame's close rule, for the Unload of every screen that carries the frame: closing the window ends
// the program, except while a new selection unloads the screens (ClearingForms), and the main window
// may go alone while a window that a line lets it close beside (the air-turnover screen) is visible.
void ScreenClosed(Program& p, const Form& form);

} // namespace tolvern
