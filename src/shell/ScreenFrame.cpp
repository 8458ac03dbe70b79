#include "shell/ScreenFrame.h"

#include "platform/NoCase.h"
#include "platform/PlainFile.h"
#include "platform/Windows1252.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "shell/NewSelection.h"
#include "shell/Palette.h"
#include "shell/ShowScreen.h"
#include "shell/modCompact.h"
#include "shell/modLayout.h"

#include <filesystem>
#include <memory>

namespace tolvern {

namespace {

constexpr Color Blue = palette::Blue;
constexpr Color PanelColor = RGB(224, 224, 224);
constexpr Color ItemColor = palette::Grey;
constexpr Color HoverColor = RGB(224, 224, 224);
constexpr Color ItemText = palette::DarkGrey;

constexpr int Buttons = 13;
constexpr int MenuButton = 0, BackButton = 1, ForwardButton = 2, FirstJump = 3, LastJump = 10, WebButton = 11,
              ExitButton = 12;

// The toolbar: tooltip and picture of each button (the web-address button's tooltip is the address).
// Buttons 1 to 10 show the picture of the same name ending in "-off" while disabled.
struct ToolbarButton {
    const char* toolTip;
    const char* picture;
};
const ToolbarButton Toolbar[Buttons] = {
    {" Main Menu ", "menu"},
    {" Back One Screen ", "back"},
    {" Forward One Screen ", "forward"},
    {" Unit Arrangement Options ", "arrangement"},
    {" Engineering Configuration Options ", "engineering"},
    {" Airflow Options ", "airflow"},
    {" Unit Control Options ", "controls"},
    {" Unit Housing Options ", "housing"},
    {" Supplemental-Item Entry ", "supplemental"},
    {" Display Available Units ", "units"},
    {" Shipping ", "shipping"},
    {"", "web"},
    {" Exit Program ", "exit"},
};

enum Item { NewSelectionItem, OpenItem, SaveItem, CustomersItem, WorksheetItem, SubmittalItem, QuoteItem, ExitItem };
struct MenuItem {
    const char* name;
    const char* caption;
    int top;
    const char* font;
};
const MenuItem Menu[] = {
    {"lblMenuNewSelection", " NEW SELECTION", 855, "Arial"},
    {"lblMenuOpen", " OPEN", 1155, "Arial"},
    {"lblMenuSave", " SAVE", 1455, "Tahoma"},
    {"lblMenuData", " CUSTOMER LIST", 1755, "Arial"},
    {"lblMenuPrwksht", " PRINT WKSHEET", 2145, "Arial"},
    {"lblMenuPrwkshtnoprice", " PRINT SUBMITTAL", 2490, "Arial"},
    {"lblMenuQuote", " PRINT QUOTE", 2820, "Arial"},
    {"lblMenuExit", " EXIT PROGRAM", 3225, "Arial"},
};

const char* const PrintMessage = "You must make a Model Selection before attempting to print!";
const char* const QuoteMessage = "You must make a Model Selection before attempting to create a Quotation Letter!";
const char* const UnitTypeMessage = "You must make a Unit Type selection before creating a Quotation Letter Document!";

// The first line of the start-folder file, "" when there is none. A file that stands there but cannot be
// read (a pipe, a device, a folder) is named to the user, once in the run, and the dialog starts as it would
// without it.
std::string StartFolderLine(Program& p, const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = ReadPlainFile(file, LargestProgramText, "a start-folder file");
    } catch (const FileNotRead& e) {
        if (!e.missing()) {
            const std::string fault =
                "The start-folder file " + file.string() + " could not be read: " + e.what() + ".";
            p.MsgBoxOncePerRun(fault, fault);
        }
        return "";
    }
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return TextFileText(line);
}

// One window's copy of the frame: the handlers of its controls.
class FrameCopy {
public:
    FrameCopy(Program& p, Form& f, ScreenFrameOptions o) : p_(p), f_(f), o_(std::move(o)) {}

    void toolbarClick(int i) {
        Control& menu = f_.control("fraMenu");
        if (mainWindow()) menu.move(0, 75);
        if (i == MenuButton) {
            menu.zOrder(0);
            menu.setVisible(true);
            // The keyboard goes on into the panel, where Tab and the arrow keys walk its items.
            f_.control(Menu[0].name).setFocus();
            return;
        }
        if (refused(i)) return;
        switch (i) {
        case BackButton:
        case ForwardButton:
            if (mainWindow()) remember(Remember::Clear);
            p_.ScreenNo += i == ForwardButton ? 1 : -1;
            ShowScreen(p_);
            return;
        case WebButton:
            if (!mainWindow() && !o_.webKeepsMenu) menu.setVisible(false);
            openWebAddress();
            return;
        case ExitButton:
            p_.End();
        default:
            jump(i);
        }
    }

    void itemClick(Item item) {
        switch (item) {
        case NewSelectionItem:
            NewSelection(p_);
            p_.ScreenNo = o_.newSelectionScreen;
            // The new selection has dropped this window; only a copy that is still loaded has a panel.
            if (stillLoaded()) hideMenu();
            ShowScreen(p_);
            return;
        case OpenItem:
        case SaveItem:
            selectionDialog(item == SaveItem);
            return;
        case CustomersItem:
            hideMenu();
            if (!p_.forms.isRegistered("frmCustomers")) return;
            p_.form("frmCustomers").show();
            if (p_.LoadCustomerLists) p_.LoadCustomerLists();
            return;
        case WorksheetItem:
            print(&UnitLine::printWorksheet);
            return;
        case SubmittalItem:
            print(&UnitLine::printSubmittal);
            return;
        case QuoteItem:
            quote();
            return;
        case ExitItem:
            p_.End();
        }
    }

    // The hovered item turns light, the others grey; -1 turns all grey.
    void highlight(int hovered) {
        for (int k = 0; k < static_cast<int>(std::size(Menu)); ++k)
            f_.control(Menu[k].name).setBackColor(k == hovered ? HoverColor : ItemColor);
    }

    void hideMenu() {
        Control& menu = f_.control("fraMenu");
        const Control* focused = f_.activeControl();
        menu.setVisible(false);
        // The keyboard goes back to the button that opened the panel.
        if (focused != nullptr && focused->container() == &menu) f_.control("cmdM", MenuButton).setFocus();
    }

    bool mainWindow() const { return o_.line == FrameLine::MainWindow; }
    bool hoverResetsMenu() const { return mainWindow() || o_.toolbarHoverResetsMenu; }

private:
    // A line's check on this window holds the button while it refuses.
    bool refused(int i) const {
        for (const UnitLine& line : p_.lines())
            for (const FrameRefusal& r : line.frameRefusals) {
                if (r.window != f_.name() || !r.refuses) continue;
                if (r.letsBackAndExitGo && (i == BackButton || i == ExitButton)) continue;
                if (r.refuses(p_)) return true;
            }
        return false;
    }

    const UnitLine* jumpLine() const {
        switch (o_.line) {
        case FrameLine::MainWindow:
        case FrameLine::FromScreenNo:
            return LineOfScreenNo(p_, p_.ScreenNo);
        case FrameLine::FromCaption:
            return LineOfCaption(p_, f_.caption());
        case FrameLine::OfWindow:
            return LineOfWindow(p_, f_.name());
        }
        return nullptr;
    }

    void jump(int i) {
        hideMenu();
        const UnitLine* line = jumpLine();
        if (!line) return;
        const LineJump jump = line->jumps[i - FirstJump];
        if (jump.screen == 0) return;
        if (mainWindow()) remember(jump.remember);
        p_.ScreenNo = jump.screen;
        ShowScreen(p_);
    }

    void remember(Remember r) {
        switch (r) {
        case Remember::Keep:
            return;
        case Remember::Clear:
            p_.SavedModelSlot = 0;
            p_.SavedLargerHP.clear();
            p_.SavedLargerHPModel.clear();
            return;
        case Remember::ClearColumn:
            p_.SavedModelSlot = 0;
            return;
        case Remember::Save:
            p_.SavedLargerHP = f_.combo("cboLargerHP").text();
            p_.SavedModelSlot = CheckedSlot(p_);
            p_.SavedLargerHPModel = p_.ModelData.at(p_.SavedModelSlot)[ModelItem].toText();
            return;
        }
    }

    void openWebAddress() {
        // The setting is text anyone can edit: only a web page goes to the desktop, never a file or a
        // program it would start.
        const std::string_view address = p_.settings.webAddress;
        auto startsWith = [address](std::string_view s) { return EqualsNoCase(address.substr(0, s.size()), s); };
        if (!startsWith("http://") && !startsWith("https://")) return;
        // The shell's failure to open the address is not the user's concern.
        try {
            p_.desktop.open(p_.settings.webAddress);
        } catch (const std::exception&) {
        }
    }

    // OPEN and SAVE: the selection-file dialog, in the folder the start-folder file names. A missing file or a
    // line that names no folder leaves the dialog in its own folder.
    void selectionDialog(bool save) {
        const auto& openTo = save ? p_.selectionDialog.openToSave : p_.selectionDialog.openToOpen;
        if (openTo) {
            const std::string line = StartFolderLine(p_, p_.folder() / o_.startFolderFile);
            // A relative folder is the program folder's, not whatever folder the program was started in.
            openTo(line.empty() ? std::filesystem::path() : p_.folder() / line);
        }
        hideMenu();
    }

    // The column is read from the buttons once, here, and every part of the document is given it.
    void print(std::function<void(int)> UnitLine::*document) {
        hideMenu();
        const int slot = CheckedSlot(p_);
        if (!o_.printItemsPrint || slot == 0) {
            p_.MsgBox(PrintMessage);
            return;
        }
        run(document, slot);
    }

    void quote() {
        hideMenu();
        const int slot = CheckedSlot(p_);
        if (slot == 0) {
            p_.MsgBox(o_.quoteMessages ? QuoteMessage : PrintMessage);
            return;
        }
        if (o_.quoteMessages && p_.UnitType.empty()) p_.MsgBox(UnitTypeMessage);
        run(&UnitLine::writeQuote, slot);
    }

    // The document of the current line for column `slot`; any other UnitType does nothing.
    void run(std::function<void(int)> UnitLine::*document, int slot) {
        const UnitLine* line = p_.line(p_.UnitType);
        if (line && line->*document) (line->*document)(slot);
    }

    bool stillLoaded() const { return p_.forms.isLoaded(f_.name()) && &p_.forms.get(f_.name()) == &f_; }

    Program& p_;
    Form& f_;
    ScreenFrameOptions o_;
};

std::string Picture(const char* name, const char* suffix = "") {
    return std::string("pictures/tool-") + name + suffix + ".png";
}

void AddToolbar(Program& p, Form& f, int bottomMarkerHeight) {
    Frame& bar = f.add<Frame>("fraButtons");
    bar.borderStyle = 0;
    for (int i = 0; i < Buttons; ++i) {
        CommandButton& b = f.add<CommandButton>("cmdM", i, &bar);
        b.graphical = true;
        b.setToolTipText(i == WebButton ? p.settings.webAddress : Toolbar[i].toolTip);
        b.setPicture(Picture(Toolbar[i].picture));
        if (i >= BackButton && i <= LastJump) b.setDisabledPicture(Picture(Toolbar[i].picture, "-off"));
    }
    for (int j = 0; j <= Buttons; ++j)
        f.add<Frame>("fraV", j, &bar).borderStyle = 0;
    for (int j = 0; j <= 1; ++j) {
        Frame& band = f.add<Frame>("fraT", j, &bar);
        band.borderStyle = 0;
        Shape& marker = f.add<Shape>("shpWhere", j, &band);
        marker.setForeColor(Blue);
        marker.borderWidth = 2;
        marker.setWidth(375);
        marker.setHeight(j == 0 ? 195 : bottomMarkerHeight);
    }
    // The design places of the toolbar are those of the screens without a layout procedure of their own.
    LayOutToolbar(f, StandardToolbar);
}

void AddMenuPanel(Form& f) {
    Frame& menu = f.add<Frame>("fraMenu");
    menu.move(0, 75, 1995, 3615);
    menu.setBackColor(PanelColor);
    menu.setVisible(false);

    Frame& head = f.add<Frame>("fraMisc", -1, &menu);
    head.borderStyle = 0;
    head.move(15, 0, 1965, 810);
    head.setBackColor(PanelColor);
    Shape& outline = f.add<Shape>("Shape2", -1, &head);
    outline.shape = 4;
    outline.setForeColor(Blue);
    outline.move(60, 90, 1845, 600);
    Image& picture = f.add<Image>("Image4", -1, &head);
    picture.move(105, 165, 480, 480);
    picture.setPicture("pictures/menu-options.png");
    Label& title = f.add<Label>("lblOPTIONS", -1, &head);
    // Two lines beside the picture, as the panel's head is narrow.
    title.move(660, 165, 1230, 480);
    title.setCaption("Program Options");
    title.setFont(palette::Tahoma(9.75));
    title.setForeColor(Blue);
    title.transparent = true;
    Line& underline = f.add<Line>("Line1", -1, &head);
    underline.setPoints(60, 765, 1905, 765);
    underline.setForeColor(Blue);

    Shape& list = f.add<Shape>("Shape1", -1, &menu);
    list.setForeColor(Blue);
    list.move(30, 825, 1935, 2745);
    const int separators[] = {2070, 3150};
    for (int k = 0; k < 2; ++k) {
        Line& line = f.add<Line>("Line" + std::to_string(k + 2), -1, &menu);
        line.setPoints(45, separators[k], 1950, separators[k]);
        line.setForeColor(Blue);
    }
    for (const MenuItem& m : Menu) {
        Label& item = f.add<Label>(m.name, -1, &menu);
        item.move(45, m.top, 1905, 285);
        item.setCaption(m.caption);
        item.setFont({m.font, 9.75, true});
        item.setForeColor(ItemText);
        item.setBackColor(ItemColor);
        item.menuItem = true;
    }
}

} // namespace

void AddScreenFrame(Program& p, Form& form, const ScreenFrameOptions& options) {
    AddToolbar(p, form, options.bottomMarkerHeight);
    AddMenuPanel(form);

    auto copy = std::make_shared<FrameCopy>(p, form, options);
    for (int i = 0; i < Buttons; ++i) {
        Control& b = form.control("cmdM", i);
        b.Click += [copy, i] { copy->toolbarClick(i); };
        if (copy->hoverResetsMenu()) b.MouseMove += [copy](int, int, int, int) { copy->highlight(-1); };
    }
    for (int k = 0; k < static_cast<int>(std::size(Menu)); ++k) {
        Control& item = form.control(Menu[k].name);
        item.Click += [copy, k] { copy->itemClick(static_cast<Item>(k)); };
        item.MouseMove += [copy, k](int, int, int, int) { copy->highlight(k); };
        // The item the keyboard is on shows as the hovered one does.
        item.GotFocus += [copy, k] { copy->highlight(k); };
    }
    Control& picture = form.control("Image4");
    picture.Click += [copy] { copy->hideMenu(); };
    picture.MouseMove += [copy](int, int, int, int) { copy->highlight(-1); };
}

void ScreenClosed(Program& p, const Form& form) {
    if (p.ClearingForms) return;
    if (form.name() == "frmMain")
        for (const UnitLine& line : p.lines())
            for (const std::string& window : line.letMainWindowClose)
                if (p.forms.isLoaded(window) && p.form(window).visible()) return;
    p.End();
}

} // namespace tolvern
