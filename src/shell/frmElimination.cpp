/*
 * Builds the window of struck-out models and edits its list. The text box itself holds the list:
 * the functions reach it through the program's form and compare its text with two marker strings
 * to tell whether entries exist. A selection starts or clears the list before adding entries.
 */
#include "shell/frmElimination.h"

#include "program/Program.h"
#include "shell/Palette.h"

namespace tolvern {

namespace {

constexpr Color Blue = palette::Blue;

TextBox& List(Program& p) {
    return p.form("frmElimination").textBox("txtElimination");
}

} // namespace

frmElimination::frmElimination() : Form("frmElimination") {
    setCaption("Tolvern Engineering LLC List of Eliminations");
    borderStyle = 1;
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setWidth(8460);
    setHeight(7215);

    Label& note = add<Label>("lblLABEL", 6);
    note.move(240, 120, 7860, 585);
    note.setCaption("Models were selected based on your CFM.  The following Models were eliminated from your "
                    "selection for the reason indicated.");
    note.setFont(palette::Tahoma(9.75));
    note.setForeColor(Blue);
    note.wordWrap = true;

    TextBox& list = add<TextBox>("txtElimination");
    list.move(240, 780, 7860, 5235);
    list.multiLine = true;
    list.scrollBars = 2;
    // The user cannot type here, since the functions below compare and extend this text.
    list.locked = true;
    list.setFont(palette::Tahoma(9));
    list.setText(EliminationsStart);

    CommandButton& close = add<CommandButton>("cmdClose");
    close.move(3495, 6150, 1335, 435);
    close.setCaption("Close");
    close.setFont({"Arial", 9.75, true});
    // Closing only hides the window, so the same list shows again until the next selection.
    close.Click += [this] { hide(); };
}

void StartEliminations(Program& p) {
    List(p).setText(EliminationsStart);
}

void ClearEliminations(Program& p) {
    List(p).setText("");
}

void AddElimination(Program& p, const std::string& entry) {
    TextBox& list = List(p);
    // The no-eliminations text never stands in front of an entry.
    if (list.text() == NoEliminations) list.setText(EliminationsStart);
    // Entries are joined as given, so each must bring its own line breaks.
    list.setText(list.text() + entry);
}

void ShowEliminations(Program& p) {
    TextBox& list = List(p);
    // Text equal to the start marker means nothing was added; after ClearEliminations it is empty
    // instead, so both are tested.
    if (list.text() == EliminationsStart || list.text().empty()) list.setText(NoEliminations);
    p.form("frmElimination").show();
}

} // namespace tolvern
