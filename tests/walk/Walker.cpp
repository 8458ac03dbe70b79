#include "walk/Walker.h"

#include "order/CustomerDatabase.h"
#include "order/SupplementalItems.h"
#include "platform/Database.h"
#include "platform/Form.h"
#include "platform/Reach.h"
#include "program/Program.h"
#include "support/OpeningGoldens.h"
#include "support/TestProgram.h"
#include "tools/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tolvern::test {

namespace {

constexpr const char* WalkFile = "WALK";
constexpr const char* OtherFile = "OTHER.TLV";

// A run of the program under the driver, one script line at a time.
class Session {
public:
    explicit Session(const fs::path& folder) : driver_(folder, out_) {}
    Program& p() { return driver_.program(); }
    // Plays one line; the messages it showed. A line that names nothing known is the walk's own fault.
    std::vector<std::string> play(const std::string& line) {
        out_.str("");
        out_.clear();
        std::istringstream in(line);
        if (driver_.run(in) != 0) throw std::logic_error("the walk played a line that names nothing: " + out_.str());
        std::vector<std::string> shown;
        std::istringstream printed(out_.str());
        for (std::string l; std::getline(printed, l);)
            if (l.starts_with("MSGBOX ")) shown.push_back(l.substr(l.find("\": ") + 3));
        return shown;
    }
    std::vector<std::string> play(const std::vector<std::string>& lines) {
        std::vector<std::string> shown;
        for (const std::string& l : lines)
            for (std::string& m : play(l))
                shown.push_back(std::move(m));
        return shown;
    }

private:
    std::ostringstream out_; // before the driver, which prints to it
    Driver driver_;
};

const std::vector<std::string> Start = {"start", "click frmSplash.cmdStart"};

// The amounts typed into the order screens every line shares, as users type them: whole, grouped, with cents,
// a credit, and left on their way, which the box keeps as the number its commas read out ("1,500." is 1,500,
// "1,5" is 15, "12,34" is 1,234).
const std::vector<const char*> Amounts = {"250", "1,500", "1250.50", "2.5",   "-250",  "1500.", "1,500.",
                                          "15.", "12.",   "1.",      "15,00", "150,0", "1,5",   "12,34"};
// The price fields of the Choice of Units screen that hold an amount.
const char* const PriceFields[] = {"txtGrossComm", "txtFreight", "txtStartup"};
// The toolbar's jumps to the line's Supplemental Items and Choice of Units screens.
constexpr int SupplementalJump = 8, ChoiceOfUnitsJump = 9;

// The office's customer list the walk picks from: records that fit the Complete Order boxes, records made
// longer than those boxes keep (by another program, or before the Customers window kept to them), one of
// empty fields, and records another program stored with tabs, line breaks and control characters in them and
// in Windows-1252 bytes, as text and as blobs.
constexpr const char* CustomerRows = R"(
INSERT INTO Customers VALUES ('Birch Mechanical', '12 Elm St', 'Suite 4', 'Erie', 'PA', '16501', '814-555-0101',
    '814-555-0102', 'ann@birch.example', NULL, 'Ann Lee');
INSERT INTO Customers VALUES ('Lakeshore Heating and Ventilating Contractors', '4400 West Lakeshore Industrial Parkway Building 12',
    'Receiving Dock on the North Side of the Second Building', 'North East Harborcreek Township of Erie County',
    'Penn.', '16501-1234-5', '(814) 555-0199 extension 2207', '(814) 555-0198 extension 2208', NULL, NULL,
    'Margaret Ellen Kowalczyk-Hendricks, Purchasing Manager');
INSERT INTO Customers VALUES ('Buckeye Air', '9 Main St', NULL, 'Toledo', 'Ohio', '43604', NULL, NULL, NULL, NULL, NULL);
INSERT INTO Customers VALUES ('Empty Fields Co', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Customers VALUES ('Harbor' || char(9) || 'Supply', '1 Dock St' || char(10) || 'Pier 4', char(9), 'Erie',
    'PA' || char(13) || char(10), '16501', '814' || char(31) || '555-0101', NULL, NULL, NULL, 'Lee' || char(13) || 'Kim');
INSERT INTO Customers VALUES (CAST(X'436166E9204E6F7264' AS TEXT), '12 Quai Sud', NULL, X'4DFC6E73746572', 'NW',
    '48143', NULL, NULL, NULL, NULL, CAST(X'5A6FEB2042E972656E676572' AS TEXT));
INSERT INTO Customers VALUES (CAST(X'4CF677650A426175' AS TEXT), CAST(X'4AE4676572737472612E09' AS TEXT), NULL,
    'Bonn' || char(9), X'4E5257', CAST(X'3533313131809D' AS TEXT), NULL, NULL, NULL, NULL, X'48E46E73656C');
)";
// Complete Order's name lists, each with the tab it stands on.
struct NameList {
    const char* list;
    int tab;
};
constexpr NameList NameLists[] = {{"cboCustName", 2}, {"cboShipTo", 3}};
// The toolbar's jump to Complete Order.
constexpr int CompleteOrderJump = 10;

// Numbers as they come pasted from elsewhere, with a character among the digits that no number is written
// with: one that draws nothing, a blank that is no ASCII blank, full-width digits, a variation selector, a
// braille blank, a letter, a degree sign, a byte Windows-1252 leaves free. Each box refuses the paste whole and
// keeps what it held.
const std::vector<const char*> PastedNumbers = {
    "40\u200B00", "\uFEFF4000",  "4\u00A0000",  "12\u202F000", "5\u200B",  "\u00A050", "\uFF14\uFF10\uFF10\uFF10",
    "8\uFF10",    "1\uFE0F0000", "1\u28000000", "40a00",       "5\u00B00", "1\u00814", ".4\u009D5"};
// Characters no number is written with, typed now and then among a number's digits: the box refuses the key
// and keeps the digits typed around it.
const std::vector<const char*> ForeignCharacters = {"\uFF10", "\uFE0F", "\u2800", "a",      "\u00B0",    "\u0081",
                                                    "\u008D", "\u008F", "\u0090", "\u009D", "\U000E0001"};

// The menu panel's SAVE or OPEN of the window shown, and the name given in the dialog.
std::vector<std::string> FileSteps(Program& p, const char* item, const std::string& name) {
    const std::string window = ShownWindow(p);
    return {"click " + window + ".cmdM(0)", "click " + window + "." + item, "type DialogSave.txtFileName " + name,
            "click DialogSave.OKButton"};
}

std::string Ref(const Control& c) {
    return c.form().name() + "." + (c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")");
}

std::string NumberText(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// A text as a script line gives it: in double quotes, with its escapes, where it holds a line break or a
// double quote, or begins or ends with a blank.
std::string Quoted(const std::string& text) {
    if (text.find_first_of("\n\"\\") == std::string::npos && !text.empty() && text.front() != ' ' && text.back() != ' ')
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '\n' ? std::string("\\n") : c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
}

// The lines of a file's bytes, without their CR LF.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(bytes.substr(from, at - from));
    if (from < bytes.size()) lines.push_back(bytes.substr(from));
    return lines;
}

// The first line where `again` differs from `saved`, as a failure of `where`.
WalkVerdict Differs(const std::string& where, const std::string& saved, const std::string& again) {
    const std::vector<std::string> a = SplitLines(saved), b = SplitLines(again);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const auto text = [](const std::vector<std::string>& l, std::size_t i) {
        return i < l.size() ? "\"" + l[i] + "\"" : std::string("no line");
    };
    const std::string line = "line " + std::to_string(i + 1);
    return {where + ": saved again, " + line + " holds " + text(b, i) + " where the walk's save wrote " + text(a, i),
            where + ": saved again, " + line + " differs",
            {},
            {}};
}

// A message as a failure of `where`: the same fault names the same line, whatever the values.
WalkVerdict Shown(const std::string& where, const std::vector<std::string>& shown) {
    std::string all;
    for (const std::string& m : shown)
        all += (all.empty() ? "" : " | ") + m;
    std::string signature = where + ": " + shown.front();
    const auto line = shown.front().find(": line ");
    if (line != std::string::npos) {
        const auto end = shown.front().find(' ', line + 7);
        signature = where + ": refused at " + shown.front().substr(line + 2, end - line - 2);
    }
    return {where + ": " + all, signature, {}, {}};
}

class Walker {
public:
    Walker(Session& s, const WalkLine& line, unsigned seed)
        : s_(s), p_(s.p()), line_(line), unit_(*p_.line(line.unitType)), random_(seed) {}

    void walk(WalkScript& script) {
        script_ = &script;
        play(Start);
        toLine();
        const int steps = 10 + static_cast<int>(random_() % 70);
        for (int i = 0; i < steps; ++i)
            step();
        if (onMainMenu()) toLine();
        // The line's check takes the job more often at the end than on the way: now and then the walk ends
        // with an amount typed into a price field of Choice of Units.
        if (pick(2) == 0 && isOptionScreen(p_.ScreenNo)) enterAmount(true);
    }

private:
    void play(const std::vector<std::string>& lines) {
        for (const std::string& l : lines) {
            script_->lines.push_back(l);
            s_.play(l);
        }
    }
    void play(const std::string& line) { play(std::vector<std::string>{line}); }

    std::size_t pick(std::size_t n) { return random_() % n; }

    bool onMainMenu() const { return ShownWindow(p_) == "frmMain"; }
    void toLine() { play("click frmMain." + unit_.menuButton.button); }

    bool reachable(const Control* c) const { return c != nullptr && !Unreachable(*c); }

    Form& shown() { return p_.form(ShownWindow(p_)); }

    // One user action, of a kind chosen by its weight; a kind with nothing to act on gives way to another.
    void step() {
        if (onMainMenu()) {
            toLine();
            return;
        }
        if (!isOptionScreen(p_.ScreenNo)) {
            play("click " + shown().name() + ".cmdM(1)");
            return;
        }
        for (;;) {
            const std::size_t kind = pick(100);
            if (kind < 40   ? clickChoice()
                : kind < 48 ? turnTab()
                : kind < 64 ? enterValue()
                : kind < 67 ? emptyBox()
                : kind < 86 ? useToolbar()
                : kind < 91 ? enterAmount()
                : kind < 95 ? pivot()
                : kind < 98 ? chooseCustomer()
                            : newSelection())
                return;
        }
    }

    // The line's option screens, which its first five jumps show (arrangement to housing).
    bool isOptionScreen(int n) const {
        for (int k = 0; k < 5; ++k)
            if (unit_.jumps[static_cast<std::size_t>(k)].screen == n && n != 0) return true;
        return false;
    }

    template <class Keep> std::vector<Control*> reachableOf(Keep keep) {
        std::vector<Control*> found;
        for (const auto& c : shown().controls())
            if (keep(*c) && reachable(c)) found.push_back(c);
        return found;
    }

    bool clickChoice() {
        const auto found = reachableOf([](const Control& c) {
            return c.kind() == ControlKind::OptionButton || c.kind() == ControlKind::CheckBox;
        });
        if (found.empty()) return false;
        play("click " + Ref(*found[pick(found.size())]));
        return true;
    }

    bool turnTab() {
        const auto found = reachableOf([](const Control& c) { return c.kind() == ControlKind::TabStrip; });
        if (found.empty()) return false;
        const auto& strip = static_cast<const TabStrip&>(*found[pick(found.size())]);
        play("tab " + Ref(strip) + " " + std::to_string(1 + pick(strip.tabs().size())));
        return true;
    }

    const WalkBox* boxOf(const Control& c) const {
        if (c.kind() != ControlKind::TextBox) return nullptr;
        for (const WalkBox& b : line_.boxes)
            if (c.name() == b.name) return &b;
        return nullptr;
    }

    std::string value(const WalkBox& b, bool edges = true) {
        if (edges && !b.edges.empty() && pick(3) == 0) return b.edges[pick(b.edges.size())];
        if (!b.texts.empty()) return b.texts[pick(b.texts.size())];
        const auto steps = static_cast<std::size_t>(std::llround((b.high - b.low) / b.step));
        const double v = b.low + b.step * static_cast<double>(pick(steps + 1));
        std::string text = NumberText(v);
        // Now and then a large number is typed with its thousands separator, as users type them.
        if (v >= 1000 && pick(4) == 0) text.insert(text.size() - 3, ",");
        return text;
    }

    // What the walk types into a box: a number box's value, now and then with a character among its digits
    // that no number is written with.
    std::string typedNumber(const WalkBox& b) {
        std::string text = value(b);
        if (b.texts.empty() && pick(8) == 0)
            text.insert(pick(text.size() + 1), ForeignCharacters[pick(ForeignCharacters.size())]);
        return text;
    }

    // A number typed into a box, or an entry chosen from a list.
    bool enterValue() {
        auto found = reachableOf([this](const Control& c) { return boxOf(c) != nullptr; });
        for (Control* list : reachableOf([](const Control& c) {
                 return (c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::ListBox) &&
                        static_cast<const ListControl&>(c).listCount() > 0;
             }))
            found.push_back(list);
        if (found.empty()) return false;
        const Control& box = *found[pick(found.size())];
        if (const auto* list = dynamic_cast<const ListControl*>(&box)) {
            play("choose " + Ref(box) + " " + Quoted(list->listItem(static_cast<int>(pick(list->listCount())))));
            return true;
        }
        const WalkBox& b = *boxOf(box);
        if (b.texts.empty() && pick(8) == 0)
            play("paste " + Ref(box) + " " + PastedNumbers[pick(PastedNumbers.size())]);
        else
            play("type " + Ref(box) + " " + Quoted(typedNumber(b)));
        if (pick(2) == 0) play("leave " + Ref(box));
        return true;
    }

    // A customer picked from one of Complete Order's name lists, which fills the boxes beside it; then the
    // toolbar's jump back to the option screen the walk came from, where it goes on.
    bool chooseCustomer() {
        const Control* jump = shown().find("cmdM", CompleteOrderJump);
        const LineScreen* from = FindScreen(p_, p_.ScreenNo);
        if (!reachable(jump) || from == nullptr) return false;
        play("click " + Ref(*jump));
        const NameList& names = NameLists[pick(std::size(NameLists))];
        Form& shipping = p_.form("frmShipping");
        play("tab frmShipping.tsShipping " + std::to_string(names.tab));
        const auto& list = static_cast<const ListControl&>(*shipping.find(names.list, -1));
        if (list.listCount() > 0)
            play("choose frmShipping." + std::string(names.list) + " " +
                 Quoted(list.listItem(static_cast<int>(pick(static_cast<std::size_t>(list.listCount()))))));
        play("click frmShipping.cmdM(" + std::to_string(from->marker) + ")");
        return true;
    }

    // A box emptied as a user deletes what it holds, and left.
    bool emptyBox() {
        const auto found = reachableOf([this](const Control& c) { return boxOf(c) != nullptr; });
        if (found.empty()) return false;
        const std::string box = Ref(*found[pick(found.size())]);
        play({"type " + box + " 1", "key " + box + " {BACKSPACE}", "leave " + box});
        return true;
    }

    // An amount typed on an order screen the toolbar jumps to, and left now and then: a supplemental item's
    // price or weight, its description typed first so that the item counts and is saved, or a price field of
    // Choice of Units where the line's check and selection show it. From there, and from a screen the check
    // kept showing, Back: the walk goes on from the option screens.
    bool enterAmount() { return enterAmount(pick(3) == 0); }
    bool enterAmount(bool prices) {
        if (prices) fillDesignConditions();
        const std::string from = shown().name();
        const Control* jump = shown().find("cmdM", prices ? ChoiceOfUnitsJump : SupplementalJump);
        if (!reachable(jump)) return false;
        play("click " + Ref(*jump));
        const std::string amount = Amounts[pick(Amounts.size())];
        std::string box;
        if (!prices) {
            const int n = 1 + static_cast<int>(pick(10));
            play("type frmSpecials." + DescriptionBox(n) + " Item " + std::to_string(n));
            box = "frmSpecials." + (pick(2) == 0 ? ListPriceBox(n) : WeightBox(n));
        } else if (p_.form("frmMain").visible()) {
            box = std::string("frmMain.") + PriceFields[pick(std::size(PriceFields))];
        }
        if (!box.empty()) {
            play("type " + box + " " + amount);
            if (pick(2) == 0) play("leave " + box);
        }
        if (prices) play("click " + (p_.form("frmMain").visible() ? std::string("frmMain") : from) + ".cmdM(1)");
        return true;
    }

    // A user who wants a price fills the design conditions first: every box of the line's Engineering screen
    // the walk types into gets a number within the line's ranges.
    void fillDesignConditions() {
        const LineScreen* screen = FindScreen(p_, unit_.engineering);
        if (screen == nullptr) return;
        if (p_.ScreenNo != unit_.engineering) {
            const Control* jump = shown().find("cmdM", screen->marker);
            if (!reachable(jump)) return;
            play("click " + Ref(*jump));
        }
        for (const WalkBox& b : line_.boxes)
            if (const Control* c = p_.form(screen->window).find(b.name, -1); reachable(c))
                play("type " + Ref(*c) + " " + Quoted(value(b, false)));
    }

    // Back, Forward (not past the last option screen) and the jumps to the option screens.
    bool useToolbar() {
        std::vector<int> buttons;
        for (int i = 1; i <= 7; ++i) {
            if (i == 2 && p_.ScreenNo == unit_.jumps[4].screen) continue;
            if (reachable(shown().find("cmdM", i))) buttons.push_back(i);
        }
        if (buttons.empty()) return false;
        play("click " + shown().name() + ".cmdM(" + std::to_string(buttons[pick(buttons.size())]) + ")");
        return true;
    }

    // A choice of the arrangement or the configuration made again: its screen shown through the toolbar, then
    // the click, when the user can reach it there.
    bool pivot() {
        const auto& arrangement = line_.pivots.arrangement;
        const std::size_t count = arrangement.size() + line_.pivots.engineering.size();
        if (count == 0) return false;
        const std::size_t k = pick(count);
        const bool onArrangement = k < arrangement.size();
        const char* control = onArrangement ? arrangement[k] : line_.pivots.engineering[k - arrangement.size()];
        const int number = onArrangement ? unit_.jumps[0].screen : unit_.engineering;
        const LineScreen* screen = FindScreen(p_, number);
        if (screen == nullptr)
            throw std::logic_error(std::string("the line registers no screen that holds ") + control);
        if (p_.ScreenNo != number) {
            const Control* jump = shown().find("cmdM", screen->marker);
            if (!reachable(jump)) return false;
            play("click " + Ref(*jump));
        }
        const Control* c = p_.form(screen->window).find(control, -1);
        if (c == nullptr) throw std::logic_error(screen->window + " has no control " + control);
        if (!reachable(c)) return true;
        play("click " + Ref(*c));
        return true;
    }

    bool newSelection() {
        const std::string window = shown().name();
        play({"click " + window + ".cmdM(0)", "click " + window + ".lblMenuNewSelection"});
        return true;
    }

    Session& s_;
    Program& p_;
    const WalkLine& line_;
    const UnitLine& unit_;
    std::mt19937 random_;
    WalkScript* script_ = nullptr;
};

// The walk's job saved from the screen it ends on, then opened on a fresh start and over the job of another
// line: each must open with no message and save the same bytes.
WalkVerdict Judge(const fs::path& folder, const WalkLine& line, Session& made) {
    const fs::path jobs = folder / "jobs";
    const auto saveAs = [&](Session& s, const std::string& name) {
        fs::remove(jobs / (name + ".TLV"));
        const auto steps = FileSteps(s.p(), "lblMenuSave", name);
        return std::pair(s.play(steps), steps);
    };
    auto [said, saving] = saveAs(made, WalkFile);
    const auto verdict = [&saving](WalkVerdict v) {
        v.saving = saving;
        return v;
    };
    const fs::path file = jobs / (std::string(WalkFile) + ".TLV");
    if (!fs::exists(file)) {
        said.insert(said.begin(), "no file written");
        return verdict(Shown("the save", said));
    }
    const std::string saved = Bytes(file);
    for (const bool over : {false, true}) {
        const std::string where = over ? "opened over another line's job" : "opened on a fresh start";
        Session s(folder);
        std::vector<std::string> opening = Start;
        const auto open = [&](const std::string& name) {
            const auto steps = FileSteps(s.p(), "lblMenuOpen", name);
            opening.insert(opening.end(), steps.begin(), steps.end());
            return s.play(steps);
        };
        const auto failed = [&](WalkVerdict v) {
            v.reopening = opening;
            return verdict(std::move(v));
        };
        s.play(Start);
        if (over)
            if (const auto shown = open(OtherFile); !shown.empty()) return failed(Shown("the other line's job", shown));
        std::vector<std::string> shown = open(file.filename().string());
        std::erase_if(shown, [&line](const std::string& m) {
            return std::find(line.openingNotices.begin(), line.openingNotices.end(), m) != line.openingNotices.end();
        });
        if (!shown.empty()) return failed(Shown(where, shown));
        if (s.p().UnitType != line.unitType)
            return failed(
                {where + ": the job opened is of the line " + s.p().UnitType, where + ": another line", {}, {}});
        const std::string name = over ? "OVER" : "AGAIN";
        saveAs(s, name);
        const std::string again = Bytes(jobs / (name + ".TLV"));
        if (again != saved) return failed(Differs(where, saved, again));
    }
    return verdict({});
}

} // namespace

LineWalks::LineWalks(const fs::path& folder, const WalkLine& line) : folder_(folder), line_(line) {
    fs::create_directories(folder / "jobs");
    WriteBytes(folder / "data" / CustomerDatabaseFile,
               Database::NewFile(Bytes(folder / "data" / CustomerSchemaFile) + CustomerRows));
    WriteBytes(folder / "Tolvern.txt", "jobs\r\n");
    fs::copy_file(line.otherJob, folder / "jobs" / OtherFile, fs::copy_options::overwrite_existing);
}

Walk LineWalks::walk(unsigned seed) {
    Walk w;
    Session s(folder_);
    Walker(s, line_, seed).walk(w.script);
    w.verdict = Judge(folder_, line_, s);
    return w;
}

WalkVerdict LineWalks::replayed(const WalkScript& script) {
    Session s(folder_);
    s.play(script.lines);
    return Judge(folder_, line_, s);
}

WalkScript LineWalks::shrink(const WalkScript& script, const std::string& signature) {
    WalkScript shortest = script;
    // The start stays; each later step goes when the failure stands without it, until none can go.
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (std::size_t i = shortest.lines.size(); i-- > Start.size();) {
            WalkScript tried = shortest;
            tried.lines.erase(tried.lines.begin() + static_cast<std::ptrdiff_t>(i));
            if (replayed(tried).signature != signature) continue;
            shortest = std::move(tried);
            shorter = true;
        }
    }
    return shortest;
}

std::string LineWalks::replay(const Walk& w) const {
    std::string text = "# Over a program folder whose Tolvern.txt names its folder jobs/, holding " +
                       std::string(OtherFile) + " (a copy of tests/" + line_.otherJob + ").\n";
    for (const std::string& l : w.script.lines)
        text += l + "\n";
    for (const std::string& l : w.verdict.saving)
        text += l + "\n";
    if (!w.verdict.reopening.empty()) text += "# Then, on a fresh start:\n";
    for (const std::string& l : w.verdict.reopening)
        text += l + "\n";
    return text;
}

} // namespace tolvern::test
