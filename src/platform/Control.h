// The headless model of the original windowing toolkit's controls: geometry in twips, colours, fonts,
// captions and values, and the events the toolkit fires on a user's action and on code setting a value.
#pragma once

#include "platform/EventHandlers.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvern {

class Form;

// Colours in the original's encoding: red in the low byte, then green, then blue.
using Color = std::uint32_t;
constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>(r & 0xFF) | static_cast<Color>(g & 0xFF) << 8 | static_cast<Color>(b & 0xFF) << 16;
}
constexpr int RedOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(Color c) {
    return static_cast<int>(c >> 8 & 0xFF);
}
constexpr int BlueOf(Color c) {
    return static_cast<int>(c >> 16 & 0xFF);
}

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class ControlKind {
    CommandButton,
    OptionButton,
    CheckBox,
    TextBox,
    ComboBox,
    ListBox,
    Label,
    Frame,
    PictureBox,
    Image,
    Line,
    Shape,
    FlexGrid,
    TabStrip,
    DriveList,
    DirList,
    FileList
};

// Text alignment of labels, text boxes and grid columns, as the original numbers it.
enum class Alignment { Left = 0, Right = 1, Center = 2 };

// Key codes the toolkit passes to KeyPress for the non-printing keys it reports.
constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyPaste = 22; // Ctrl+V

class Control : public Geometry {
public:
    Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; } // -1 when the control is not part of a control array
    Form& form() const { return form_; }
    Control* container() const { return container_; } // nullptr: the form itself
    bool isContainer() const { return kind_ == ControlKind::Frame || kind_ == ControlKind::PictureBox; }

    // Its position (Geometry) is in twips from the top-left corner of its container.

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c); // a label's Change fires
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(const std::string& t);
    // The file name of the picture shown (under the program's data folder), "" for none.
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& p);

    // Stacking among the container's controls: 0 brings the control to the front, 1 sends it to the back.
    void zOrder(int position = 0);
    // Gives the control the focus: LostFocus of the form's active control, then GotFocus of this one.
    void setFocus();
    bool hasFocus() const;
    // Whether a user can reach the control: it, every container around it and its form are visible and
    // enabled (the form's own visibility aside, so hidden screens can be driven in tests).
    bool acceptsUser() const;
    // Whether the control is of a kind that can hold the focus (labels but menu items, frames and figures
    // cannot).
    bool takesFocus() const;

    // Events; a screen adds the rules it has, the others stay empty. Every rule on an event adds to it.
    EventHandlers<void()> Click;
    EventHandlers<void()> DblClick;
    EventHandlers<void()> Change;
    EventHandlers<void()> GotFocus;
    EventHandlers<void()> LostFocus;
    EventHandlers<void(int& keyAscii)> KeyPress;
    EventHandlers<void(int button, int shift, int x, int y)> MouseMove;

    // What a user's click does; each kind adds its own effect (an option button sets itself, a check box
    // toggles). Disabled or invisible controls ignore the user.
    virtual void userClick();
    virtual void userDblClick();
    void userMouseMove(int x, int y);

protected:
    // After the caption or the font changed, before the view hears of it.
    virtual void captionChanged() {}
    void changed(); // tells the form's observer that something the view shows has changed
    void placed() override { changed(); }

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_;
    bool visible_ = true, enabled_ = true;
    Color foreColor_ = RGB(0, 0, 0), backColor_ = RGB(212, 208, 200);
    Font font_;
    std::string caption_, toolTip_, picture_;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, int index, Control* container);
    // Graphical buttons show picture() while enabled and disabledPicture() while disabled.
    bool graphical = false;
    // The toolkit's Cancel: Escape pressed in the button's window clicks it (Form::userEscape).
    bool cancel = false;
    const std::string& disabledPicture() const { return disabledPicture_; }
    void setDisabledPicture(const std::string& p);

private:
    std::string disabledPicture_;
};

// One option group per container: setting a button clears the others of the same container only.
class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, int index, Control* container);
    bool value() const { return value_; }
    // Setting True clears the group's other buttons and fires Click; setting False fires nothing.
    void setValue(bool v);
    void userClick() override; // sets the button; Click fires even when it already was set
    bool graphical = false;    // a picture button that looks pressed while set
    // The picture of a graphical button while set, "" to keep picture().
    const std::string& downPicture() const { return downPicture_; }
    void setDownPicture(const std::string& p);

private:
    bool value_ = false;
    std::string downPicture_;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, int index, Control* container);
    int value() const { return value_; } // 0 clear, 1 checked, 2 grayed
    void setValue(int v);                // fires Click on every change
    void userClick() override;           // toggles between 0 and 1

private:
    int value_ = 0;
};

// What a box takes of a pasted text: its line breaks (a line feed, CR LF, or a carriage return alone) as CR LF
// in a box of several lines, only its first line in a box of one line; a tab in a box of several lines, and no
// other control character. Nothing (std::nullopt) of a text that is no valid UTF-8 (a surrogate half among it):
// it is refused whole, as a bad key is.
std::optional<std::string> PastedText(std::string_view text, bool multiLine);
// What the keys typing `text` into a box of one line leave of it, a key a character: every character but a
// control character, which no key types there, and the bytes that are no character; `leftOut` gets those.
std::string TypedOnOneLine(std::string_view text, std::string* leftOut = nullptr);

// What a box keeps of a text put into it whole, and what it leaves out; `cut` when MaxLength left some out.
struct KeptText {
    std::string text, leftOut;
    bool cut = false;
};

// The keys a typed text stands for, one a character: a line break is the Enter key, and a control character
// or a broken sequence is no key (no character of a text stands for Backspace or the paste key).
std::vector<int> KeysOf(std::string_view text);

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, int index, Control* container);
    const std::string& text() const { return text_; }
    // From code: fires Change when the text differs; the caret goes to position 0.
    void setText(const std::string& t);
    int maxLength = 0; // 0: no limit; limits what the user types only
    // How MaxLength counts a text where not by its characters: a number's box counts what the number needs
    // (nullptr: every character counts). Such a box takes a paste whole or not at all, since a paste cut to
    // the limit would leave another number.
    std::size_t (*lengthOf)(std::string_view text) = nullptr;
    // Of a box that takes only the characters its number is written with: what it holds of a text that code
    // sets with others (nullptr: a box of any text, or one whose number form judges such a text itself).
    std::string (*numberOf)(std::string_view text) = nullptr;
    // What goes in place of the selection when the user types or pastes `typed`, as far as MaxLength lets the
    // user: all of it; of a paste into a box that counts characters, as many whole characters as fit; or
    // nothing (std::nullopt: a key past the limit, a paste into a box that counts a number).
    std::optional<std::string_view> keptOf(std::string_view typed, bool paste) const;
    // Whether a whole text lies within MaxLength, counted as the box counts it.
    bool fitsLength(std::string_view text) const;
    // What the box keeps of a text of one line put into it whole from code (a stored record filled in), as
    // the user's keys typing it into the empty box would leave it: TypedOnOneLine, then as far as MaxLength
    // lets the keys in (a box that counts a number keeps none of a number too long, as no cut of it is the
    // same number).
    KeptText keptOfLine(std::string_view text) const;
    bool multiLine = false;
    bool locked = false;
    int scrollBars = 0; // 0 none, 1 horizontal, 2 vertical, 3 both
    Alignment alignment = Alignment::Left;
    // The caret and the selection, in bytes of the UTF-8 text.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int v); // also clears the selection, as the toolkit does
    void setSelLength(int v);
    // A user's key: KeyPress first (the handler may change or cancel the key, or the text), then the key
    // applies to the text as it now stands (replacing the selection), then Change. Enter only inserts a
    // line break in a multi-line box.
    void userKey(int keyAscii);
    void userDelete(); // the Delete key: no KeyPress
    // Focus, select all, then userKeys(text).
    void userType(const std::string& text);
    // The keys `text` stands for (KeysOf) as userKey, one after another where the caret stands.
    void userKeys(std::string_view text);
    // The user pastes `text` in place of the selection: KeyPress for KeyPaste, then one change and one
    // Change, however long the text.
    void userPaste(const std::string& text);
    // While KeyPress runs for KeyPaste, the whole of what the paste offers in place of the selection: a box
    // of one line takes the first line. MaxLength cuts or refuses it only afterwards (keptOf). Empty at any
    // other time.
    const std::string& pasted() const { return pasted_; }

private:
    // Puts `typed` in place of the selection, as far as MaxLength lets the user; then Change.
    void replaceSelection(const std::string& typed);
    std::string text_, pasted_;
    int selStart_ = 0, selLength_ = 0;
};

class ListControl : public Control {
public:
    using Control::Control;
    const std::vector<std::string>& list() const { return items_; }
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& listItem(int i) const;
    // Set at design time: an entry added without an index takes its place in alphabetical order, letter
    // case aside; one added at an index goes there all the same.
    bool sorted = false;
    // Adds at `index`; without one, at the end (or in its order, in a sorted list).
    void addItem(const std::string& item, int index = -1);
    void clear();
    int listIndex() const { return listIndex_; }
    // Selects entry i (-1 none) and fires Click when it changes.
    void setListIndex(int i);
    // The user picks the entry with this text (exact, then ignoring case) and Click fires, also for the
    // entry already chosen; false when there is none or the control ignores the user.
    bool userChoose(const std::string& item);
    // The entry with this text (exact, then ignoring case), -1 when there is none.
    int findItem(const std::string& item) const;

protected:
    virtual void indexChanged() {}
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class ComboBox : public ListControl {
public:
    ComboBox(Form& f, std::string name, int index, Control* container);
    int style = 0; // 0 drop-down combo, 1 simple combo, 2 drop-down list
    const std::string& text() const { return text_; }
    // From code: sets the text (and the entry of that text, if any) and fires Change when it differs.
    void setText(const std::string& t);
    // The user types `t` in place of `length` bytes of the edit part's text from byte `start` (not in a
    // drop-down list; all its text unless told): what its keys type in a box of one line (TypedOnOneLine), where
    // Enter types nothing; then as setText.
    void userType(const std::string& t, std::size_t start = 0, std::size_t length = std::string::npos);
    // The user pastes `t` in place of `length` bytes of the edit part's text from byte `start` (not in a
    // drop-down list; all its text unless told): what a text box of one line takes of it (PastedText), its
    // first line; then as setText.
    void userPaste(const std::string& t, std::size_t start = 0, std::size_t length = std::string::npos);

private:
    void indexChanged() override;
    // The edit part's text with `length` bytes from `start` replaced by `put`.
    std::string replaced(std::size_t start, std::size_t length, std::string_view put) const;
    std::string text_;
};

class ListBox : public ListControl {
public:
    ListBox(Form& f, std::string name, int index, Control* container);
    std::string text() const { return listIndex_ < 0 ? std::string() : items_[listIndex_]; }
};

class Label : public Control {
public:
    Label(Form& f, std::string name, int index, Control* container);
    Alignment alignment = Alignment::Left;
    bool transparent = false; // back style: transparent labels show their container's colour
    int borderStyle = 0;      // 0 none, 1 fixed single
    bool wordWrap = true;
    // The label takes the width and height of its caption in its font (a line per line break), whenever
    // the caption or the font changes; handlers that then read the width see the new one.
    bool autoSize = false;
    // An item of a menu the screen draws itself: it holds the focus, Tab and the arrow keys go round the
    // items of its container, and Enter or Space runs it as a click does. A click leaves the focus where
    // the user works, as a menu does.
    bool menuItem = false;

private:
    void captionChanged() override;
};

// The width in twips of a line of text in a font, as the toolkit measures a label that sizes itself:
// advance widths of a plain sans face per character class, bold a little wider.
int TextWidth(const std::string& text, const Font& font);
// The height in twips of one line of text in a font.
int TextHeight(const Font& font);

class Frame : public Control {
public:
    Frame(Form& f, std::string name, int index, Control* container);
    int borderStyle = 1; // 0 none, 1 fixed single
};

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, int index, Control* container);
    int borderStyle = 1;
};

class Image : public Control {
public:
    Image(Form& f, std::string name, int index, Control* container);
    bool stretch = false;
};

// A straight line from (x1, y1) to (x2, y2); its colour is the fore colour.
class Line : public Control {
public:
    Line(Form& f, std::string name, int index, Control* container);
    int x1() const { return left(); }
    int y1() const { return top(); }
    int x2() const { return left() + width(); }
    int y2() const { return top() + height(); }
    void setPoints(int x1, int y1, int x2, int y2) { move(x1, y1, x2 - x1, y2 - y1); }
    int borderWidth = 1;
};

// An outline or filled figure; its border colour is the fore colour, its fill the back colour.
class Shape : public Control {
public:
    Shape(Form& f, std::string name, int index, Control* container);
    int shape = 0; // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    bool filled = false;
    int borderWidth = 1;
};

class FlexGrid : public Control {
public:
    FlexGrid(Form& f, std::string name, int index, Control* container);
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    // The grid's own colours besides backColor and foreColor: the fixed cells, the selected range, and
    // the area past the last row and column. They start as the toolkit's system colours.
    Color backColorFixed() const { return backColorFixed_; }
    Color foreColorFixed() const { return foreColorFixed_; }
    Color backColorSel() const { return backColorSel_; }
    Color foreColorSel() const { return foreColorSel_; }
    Color backColorBkg() const { return backColorBkg_; }
    void setBackColorFixed(Color c);
    void setForeColorFixed(Color c);
    void setBackColorSel(Color c);
    void setForeColorSel(Color c);
    void setBackColorBkg(Color c);
    // Cells outside the grid are a programming error (std::out_of_range naming the grid).
    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const std::string& text);
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    Alignment colAlignment(int col) const;
    void setColAlignment(int col, Alignment a);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // The current cell and the selected range, which runs from the current cell to (rowSel, colSel).
    // Setting row or col from code makes the current cell the whole range again, as the toolkit does, so
    // a range is set by row and col first, then rowSel and colSel.
    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setRow(int r);
    void setCol(int c);
    void setRowSel(int r);
    void setColSel(int c);
    const std::string& text() const { return textMatrix(row_, col_); }
    void setText(const std::string& t) { setTextMatrix(row_, col_, t); }
    void clear(); // every cell's text; the counts and sizes stay
    // The scroll bars the grid offers where its cells do not fit, numbered as the toolkit numbers them.
    enum class ScrollBars { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };
    ScrollBars scrollBars = ScrollBars::Both;

private:
    void checkRow(int r) const; // a row or column outside the grid throws std::out_of_range
    void checkCol(int c) const;
    void setColor(Color& property, Color c);
    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    Color backColorFixed_ = RGB(212, 208, 200), foreColorFixed_ = RGB(0, 0, 0);
    Color backColorSel_ = RGB(10, 36, 106), foreColorSel_ = RGB(255, 255, 255);
    Color backColorBkg_ = RGB(128, 128, 128);
    std::vector<std::vector<std::string>> cells_; // [row][col]
    std::vector<int> colWidths_, rowHeights_;
    std::vector<Alignment> colAlignments_;
};

class TabStrip : public Control {
public:
    TabStrip(Form& f, std::string name, int index, Control* container);
    // The tabs' captions; tab i is tabs()[i - 1].
    const std::vector<std::string>& tabs() const { return tabs_; }
    void setTabs(std::vector<std::string> captions); // the first tab is selected again
    int selectedTab() const { return selected_; }    // 1-based
    void selectTab(int i);                           // fires Click when it changes
    void userSelectTab(int i);                       // the user's pick fires Click
    // The client area under the tabs, in the container's twips.
    int clientLeft() const { return left() + 45; }
    int clientTop() const { return top() + 360; }
    int clientWidth() const { return width() - 90; }
    int clientHeight() const { return height() - 405; }

private:
    std::vector<std::string> tabs_;
    int selected_ = 1;
};

// Drive, folder and file lists over the real file system. On Linux there is one root drive.
class DriveList : public ListControl {
public:
    DriveList(Form& f, std::string name, int index, Control* container);
    const std::string& drive() const { return drive_; }
    void setDrive(const std::string& d); // fires Change; a drive not in the list throws std::runtime_error

private:
    void indexChanged() override;
    std::string drive_;
};

// The entries are the full paths of the sub-folders of path(), sorted; listIndex -1 is path() itself.
class DirList : public ListControl {
public:
    DirList(Form& f, std::string name, int index, Control* container);
    const std::string& path() const { return path_; }
    // Lists the sub-folders; fires Change when it differs. A missing folder throws std::runtime_error.
    void setPath(const std::string& p);
    void userDblClick() override; // opens the chosen sub-folder
    // The user double-clicks a folder the list shows above its sub-folders (path() and the folders
    // around it up to the root): the list opens it.
    void userOpen(const std::string& folder);

private:
    std::string path_;
};

class FileList : public ListControl {
public:
    FileList(Form& f, std::string name, int index, Control* container);
    const std::string& path() const { return path_; }
    void setPath(const std::string& p); // lists the files matching the pattern; a missing folder throws
    const std::string& pattern() const { return pattern_; }
    // "*.TLV;*.tlv": several patterns joined by ";", matched with letter case; "*.*" matches every file.
    void setPattern(const std::string& p);
    std::string fileName() const { return listIndex_ < 0 ? std::string() : items_[listIndex_]; }
    void refresh(); // reads the folder again; hidden files (".name") are not listed

private:
    std::string path_, pattern_ = "*.*";
};

} // namespace tolvern
