// The script player of tolvern-drive: each line is one user action on the headless program, run through
// the program's action boundary, or a look at what the user would see.
#include "tools/Driver.h"

#include "app/Tolvern.h"
#include "platform/NoCase.h"
#include "platform/Reach.h"
#include "platform/WordApplication.h"
#include "shell/frmSplash.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tolvern {

namespace {

// A script line that names no form, control, property, global, entry or action: the run stops with 2.
struct ScriptError {
    std::string why;
};

// A user action on a control or window the user cannot reach: nothing changes, the run goes on.
struct Ignored {
    std::string why; // "REF why"
};

// Printed values stay on one line: CR, LF, tab and backslash are written \r, \n, \t and \\.
std::string Escape(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A double-quoted script text with its escapes read; any other text as it stands.
std::string TextArgument(std::string_view s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::string(s);
    std::string out;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] != '\\' || i + 2 >= s.size()) {
            out += s[i];
            continue;
        }
        switch (s[++i]) {
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
        case '\\':
            out += s[i];
            break;
        default:
            out += '\\';
            out += s[i];
        }
    }
    return out;
}

// A value as the output shows it: numbers as the program prints them, True/False, Null, Empty as nothing.
std::string Shown(const Variant& v) {
    return v.isNull() ? "Null" : v.toText();
}

std::string ColorText(Color c) {
    return "RGB(" + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c)) + ")";
}

std::optional<int> Number(std::string_view s) {
    int n = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return n;
}

// "optSelect(3)" is optSelect with index 3; "txtQty" has no index (-1).
struct Indexed {
    std::string name;
    int index = -1;
};
std::optional<Indexed> ParseIndexed(std::string_view s) {
    const auto open = s.find('(');
    if (open == std::string_view::npos) {
        if (s.empty()) return std::nullopt;
        return Indexed{std::string(s), -1};
    }
    if (open == 0 || s.back() != ')') return std::nullopt;
    auto index = Number(s.substr(open + 1, s.size() - open - 2));
    if (!index || *index < 0) return std::nullopt;
    return Indexed{std::string(s.substr(0, open)), *index};
}

std::string RefText(const Indexed& r) {
    return r.index < 0 ? r.name : r.name + "(" + std::to_string(r.index) + ")";
}

// Why the user cannot close the window, or nothing when he can.
std::optional<std::string> Unclosable(const Form& f) {
    if (!f.visible()) return "is not shown";
    if (!f.enabled()) return "is disabled";
    if (!f.controlBox) return "has no close box";
    return std::nullopt;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const auto at = s.find(separator, from);
        parts.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// The first word of `args` and the text after the one blank that follows it. The actions that take their
// arguments so capture each part by a reference of its own: Clang before 16, whose clang-tidy checks this
// file, cannot capture a structured binding.
std::pair<std::string_view, std::string_view> RefAndText(std::string_view args) {
    const auto blank = args.find(' ');
    if (blank == std::string_view::npos) return {args, {}};
    return {args.substr(0, blank), args.substr(blank + 1)};
}

template <class T> T* As(Control& c) {
    return dynamic_cast<T*>(&c);
}

// The properties `show` reads of a control; nullopt where the control's kind has none.
struct ControlPropertyRow {
    const char* name;
    bool indexed; // List(i)
    std::optional<std::string> (*read)(Control& c, int index);
};
const ControlPropertyRow ControlProperties[] = {
    {"Caption", false, [](Control& c, int) -> std::optional<std::string> { return c.caption(); }},
    {"Text", false,
     [](Control& c, int) -> std::optional<std::string> {
         if (auto* t = As<TextBox>(c)) return t->text();
         if (auto* t = As<ComboBox>(c)) return t->text();
         if (auto* t = As<ListBox>(c)) return t->text();
         if (auto* t = As<FlexGrid>(c)) return t->text();
         return std::nullopt;
     }},
    {"Value", false,
     [](Control& c, int) -> std::optional<std::string> {
         if (auto* o = As<OptionButton>(c)) return Shown(o->value());
         if (auto* k = As<CheckBox>(c)) return Shown(k->value());
         return std::nullopt;
     }},
    {"Enabled", false, [](Control& c, int) -> std::optional<std::string> { return Shown(c.enabled()); }},
    {"Visible", false, [](Control& c, int) -> std::optional<std::string> { return Shown(c.visible()); }},
    {"Left", false, [](Control& c, int) -> std::optional<std::string> { return Shown(c.left()); }},
    {"Top", false, [](Control& c, int) -> std::optional<std::string> { return Shown(c.top()); }},
    {"Width", false, [](Control& c, int) -> std::optional<std::string> { return Shown(c.width()); }},
    {"Height", false, [](Control& c, int) -> std::optional<std::string> { return Shown(c.height()); }},
    {"ForeColor", false, [](Control& c, int) -> std::optional<std::string> { return ColorText(c.foreColor()); }},
    {"BackColor", false, [](Control& c, int) -> std::optional<std::string> { return ColorText(c.backColor()); }},
    {"ToolTipText", false, [](Control& c, int) -> std::optional<std::string> { return c.toolTipText(); }},
    {"ListCount", false,
     [](Control& c, int) -> std::optional<std::string> {
         if (auto* l = As<ListControl>(c)) return Shown(l->listCount());
         return std::nullopt;
     }},
    {"ListIndex", false,
     [](Control& c, int) -> std::optional<std::string> {
         if (auto* l = As<ListControl>(c)) return Shown(l->listIndex());
         return std::nullopt;
     }},
    {"List", true,
     [](Control& c, int i) -> std::optional<std::string> {
         auto* l = As<ListControl>(c);
         if (l == nullptr || i >= l->listCount()) return std::nullopt;
         return l->listItem(i);
     }},
};

// The main value `show REF` prints: the text of a text, combo or list box, the value of an option button
// or check box, the caption of anything else.
const char* MainProperty(const Control& c) {
    switch (c.kind()) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
        return "Text";
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
        return "Value";
    default:
        return "Caption";
    }
}

struct FormPropertyRow {
    const char* name;
    std::string (*read)(const Form& f);
};
const FormPropertyRow FormProperties[] = {
    {"Caption", [](const Form& f) { return f.caption(); }},
    {"Visible", [](const Form& f) { return Shown(f.visible()); }},
    {"Left", [](const Form& f) { return Shown(f.left()); }},
    {"Top", [](const Form& f) { return Shown(f.top()); }},
    {"Width", [](const Form& f) { return Shown(f.width()); }},
    {"Height", [](const Form& f) { return Shown(f.height()); }},
    {"BackColor", [](const Form& f) { return ColorText(f.backColor()); }},
};

// The keys `key` knows by name; any other key is one character.
struct NamedKey {
    const char* name;
    int code; // 0: not a KeyPress key
};
constexpr NamedKey NamedKeys[] = {
    {"{BACKSPACE}", KeyBackspace}, {"{ENTER}", KeyEnter}, {"{TAB}", 0}, {"{DELETE}", 0}, {"{ESCAPE}", 0}};

// The one character of a UTF-8 text as a code point; nullopt for none or more than one.
std::optional<int> OneCharacter(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || s.size() != length) return std::nullopt;
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    return code;
}

} // namespace

// Prints every message box and answers it from the queue of `answer` lines, else with its default button.
class Driver::Messages : public ScriptedMessageBoxes {
public:
    explicit Messages(std::ostream& out) : out_(out) {}
    MsgAnswer show(const Message& m) override {
        const MsgAnswer answer = ScriptedMessageBoxes::show(m);
        shown.clear();
        out_ << "MSGBOX " << IconName(m.icon) << " \"" << Escape(m.title) << "\": " << Escape(m.text) << "\n"
             << "-> " << AnswerName(answer) << "\n";
        return answer;
    }

private:
    std::ostream& out_;
};

// Prints what the program hands to the desktop, and opens nothing. A file inside the program folder is
// printed relative to it, so a script's output is the same in whichever folder it runs, and marked when
// it is not there.
class Driver::Opener : public Desktop {
public:
    Opener(std::ostream& out, std::filesystem::path folder) : out_(out), folder_(std::move(folder)) {}
    void open(const std::string& pathOrAddress) override {
        const auto relative = std::filesystem::path(pathOrAddress).lexically_relative(folder_);
        const bool inside = !relative.empty() && *relative.begin() != "..";
        out_ << "OPEN " << Escape(inside ? relative.generic_string() : pathOrAddress);
        if (inside && !std::filesystem::is_regular_file(pathOrAddress)) out_ << " (no such file)";
        out_ << "\n";
    }

private:
    std::ostream& out_;
    std::filesystem::path folder_;
};

namespace {

class Player {
public:
    Player(Program& p, ScriptedMessageBoxes& messages, std::ostream& out) : p_(p), messages_(messages), out_(out) {}

    // Throws ScriptError for a line that names nothing known.
    void perform(std::string_view line);

private:
    struct Action {
        const char* name;
        void (Player::*run)(std::string_view args);
    };
    static const Action Actions[];

    void start(std::string_view args) {
        none(args);
        StartProgram(p_);
    }
    void click(std::string_view args) {
        act([&] { reachable(one(args)).userClick(); });
    }
    void dblclick(std::string_view args) {
        act([&] { reachable(one(args)).userDblClick(); });
    }
    void close(std::string_view args) {
        act([&] {
            Form& f = form(one(args));
            if (auto why = Unclosable(f)) throw Ignored{std::string(args) + " " + *why};
            f.userClose();
        });
    }
    // The user switches to a window, as a click on it would.
    void activate(std::string_view args) {
        act([&] { form(one(args)).userActivate(); });
    }
    void type(std::string_view args) {
        auto [ref, text] = RefAndText(args);
        act([&ref = ref, this, &text = text] {
            Control& c = reachable(ref);
            if (auto* t = As<TextBox>(c))
                t->userType(TextArgument(text));
            else if (auto* b = As<ComboBox>(c))
                b->userType(TextArgument(text));
            else
                throw ScriptError{std::string(ref) + " is not a text or combo box"};
        });
    }
    // The user pastes the text into a text box, or over a combo box's text: one change, however long.
    void paste(std::string_view args) {
        auto [ref, text] = RefAndText(args);
        act([&ref = ref, this, &text = text] {
            Control& c = control(ref);
            auto* t = As<TextBox>(c);
            auto* b = As<ComboBox>(c);
            if (t == nullptr && b == nullptr) throw ScriptError{std::string(ref) + " is not a text or combo box"};
            reachable(ref);
            if (b != nullptr) {
                b->userPaste(TextArgument(text));
                return;
            }
            if (!t->hasFocus()) t->setFocus();
            t->userPaste(TextArgument(text));
        });
    }
    void key(std::string_view args) {
        auto [ref, keyName] = RefAndText(args);
        act([&ref = ref, this, &keyName = keyName] {
            auto* t = As<TextBox>(control(ref));
            if (t == nullptr) throw ScriptError{std::string(ref) + " is not a text box"};
            const std::string k = TextArgument(keyName);
            std::optional<int> code;
            for (const NamedKey& named : NamedKeys)
                if (EqualsNoCase(k, named.name)) code = named.code;
            if (!code) code = OneCharacter(k);
            if (!code) throw ScriptError{"there is no key " + k};
            reachable(ref);
            if (!t->hasFocus()) t->setFocus();
            if (EqualsNoCase(k, "{DELETE}"))
                t->userDelete();
            else if (EqualsNoCase(k, "{TAB}"))
                t->form().setActiveControl(NextTabStop(t->form(), t, true));
            else if (EqualsNoCase(k, "{ESCAPE}"))
                t->form().userEscape();
            else
                t->userKey(*code);
        });
    }
    void leave(std::string_view args) {
        act([&] {
            Control& c = control(one(args));
            if (!c.acceptsUser()) return;
            if (!c.hasFocus()) c.setFocus();
            c.form().setActiveControl(nullptr);
        });
    }
    void choose(std::string_view args) {
        auto [ref, entry] = RefAndText(args);
        act([&ref = ref, this, &entry = entry] {
            auto* l = As<ListControl>(control(ref));
            if (l == nullptr) throw ScriptError{std::string(ref) + " is not a list"};
            const std::string item = TextArgument(entry);
            if (l->findItem(item) < 0) throw ScriptError{std::string(ref) + " has no entry \"" + item + "\""};
            reachable(ref);
            l->userChoose(item);
        });
    }
    void tab(std::string_view args) {
        auto [ref, number] = RefAndText(args);
        act([&ref = ref, this, &number = number] {
            auto* t = As<TabStrip>(control(ref));
            if (t == nullptr) throw ScriptError{std::string(ref) + " is not a tab strip"};
            auto n = Number(number);
            if (!n || *n < 1 || *n > static_cast<int>(t->tabs().size()))
                throw ScriptError{std::string(ref) + " has no tab " + std::string(number)};
            reachable(ref);
            t->userSelectTab(*n);
        });
    }
    void answer(std::string_view args) {
        MsgAnswer a;
        if (!ParseAnswer(std::string(one(args)), a)) throw ScriptError{"there is no answer " + std::string(args)};
        messages_.answers.push_back(a);
    }
    void show(std::string_view args) {
        const std::string_view what = one(args);
        act([&] {
            const std::string shown = value(what); // before the name, so a line naming nothing prints no half
            out_ << what << " = " << Escape(shown) << "\n";
        });
    }
    void grid(std::string_view args) {
        act([&] {
            auto* g = As<FlexGrid>(control(one(args)));
            if (g == nullptr) throw ScriptError{std::string(args) + " is not a grid"};
            for (int r = 0; r < g->rows(); ++r) {
                for (int c = 0; c < g->cols(); ++c)
                    out_ << (c > 0 ? " | " : "") << Escape(g->textMatrix(r, c));
                out_ << "\n";
            }
        });
    }
    void windows(std::string_view args) {
        none(args);
        for (Form* f : p_.forms.loaded())
            if (f->visible()) out_ << f->name() << " \"" << Escape(f->caption()) << "\"\n";
    }

    // Runs a user action through the program's boundary; referring to a form loads it, so the names are
    // looked up inside the action too.
    void act(const std::function<void()>& action) { p_.userAction(action); }

    static std::string_view one(std::string_view args) {
        if (args.empty() || args.find(' ') != std::string_view::npos)
            throw ScriptError{"expected one name, got \"" + std::string(args) + "\""};
        return args;
    }
    static void none(std::string_view args) {
        if (!args.empty()) throw ScriptError{"unexpected \"" + std::string(args) + "\""};
    }

    Form& form(std::string_view name) {
        if (!p_.forms.isRegistered(name)) throw ScriptError{"there is no form " + std::string(name)};
        return p_.forms.get(name);
    }

    Control& controlOf(Form& f, std::string_view part) {
        auto ref = ParseIndexed(part);
        if (!ref) throw ScriptError{"cannot read the control name " + std::string(part)};
        if (Control* c = f.find(ref->name, ref->index)) return *c;
        for (const auto& c : f.controls())
            if (EqualsNoCase(c->name(), ref->name))
                throw ScriptError{f.name() + " has no control " + RefText(*ref) + " (" + c->name() +
                                  (c->index() < 0 ? " has no index)" : " is a control array)")};
        throw ScriptError{f.name() + " has no control " + RefText(*ref)};
    }

    Control& control(std::string_view ref) {
        const auto dot = ref.find('.');
        if (dot == std::string_view::npos) throw ScriptError{std::string(ref) + " is not FORM.CONTROL"};
        return controlOf(form(ref.substr(0, dot)), ref.substr(dot + 1));
    }

    // The control, when the user can reach it; else the action is ignored, saying why.
    Control& reachable(std::string_view ref) {
        Control& c = control(ref);
        if (auto why = Unreachable(c)) throw Ignored{std::string(ref) + " " + *why};
        return c;
    }

    std::string property(Control& c, std::string_view part) {
        auto prop = ParseIndexed(part);
        for (const ControlPropertyRow& row : ControlProperties) {
            if (!prop || !EqualsNoCase(prop->name, row.name) || row.indexed != (prop->index >= 0)) continue;
            if (auto v = row.read(c, prop->index)) return *v;
            break;
        }
        throw ScriptError{c.form().name() + "." + c.name() + " has no property " + std::string(part)};
    }

    // What `show` prints for ModelData(SLOT,ITEM), a global, FORM.CONTROL, FORM.CONTROL.PROPERTY or
    // FORM.PROPERTY.
    std::string value(std::string_view what) {
        if (auto cell = modelData(what)) return Shown(*cell);
        const auto parts = Split(what, '.');
        if (parts.size() == 1) {
            Variant v;
            if (!p_.global(what, v)) throw ScriptError{"there is no global " + std::string(what)};
            return Shown(v);
        }
        Form& f = form(parts[0]);
        if (parts.size() == 3) return property(controlOf(f, parts[1]), parts[2]);
        if (parts.size() != 2) throw ScriptError{"cannot read " + std::string(what)};
        if (auto ref = ParseIndexed(parts[1]); ref && f.find(ref->name, ref->index) == nullptr && ref->index < 0)
            for (const FormPropertyRow& row : FormProperties)
                if (EqualsNoCase(ref->name, row.name)) return row.read(f);
        Control& c = controlOf(f, parts[1]);
        return property(c, MainProperty(c));
    }

    const Variant* modelData(std::string_view what) {
        const auto open = what.find('(');
        if (open == std::string_view::npos || !EqualsNoCase(what.substr(0, open), "ModelData")) return nullptr;
        const auto comma = what.find(',', open);
        if (comma == std::string_view::npos || what.back() != ')')
            throw ScriptError{"cannot read " + std::string(what) + ": ModelData(SLOT,ITEM)"};
        auto slot = Number(what.substr(open + 1, comma - open - 1));
        auto item = Number(what.substr(comma + 1, what.size() - comma - 2));
        if (!slot || !item || *slot < 0 || *slot >= ModelSlots || *item < 0 || *item >= ModelItems)
            throw ScriptError{"there is no " + std::string(what)};
        return &p_.ModelData[static_cast<std::size_t>(*slot)][static_cast<std::size_t>(*item)];
    }

    Program& p_;
    ScriptedMessageBoxes& messages_;
    std::ostream& out_;
};

const Player::Action Player::Actions[] = {
    {"start", &Player::start},     {"click", &Player::click},       {"dblclick", &Player::dblclick},
    {"close", &Player::close},     {"type", &Player::type},         {"key", &Player::key},
    {"leave", &Player::leave},     {"choose", &Player::choose},     {"tab", &Player::tab},
    {"answer", &Player::answer},   {"show", &Player::show},         {"grid", &Player::grid},
    {"windows", &Player::windows}, {"activate", &Player::activate}, {"paste", &Player::paste},
};

void Player::perform(std::string_view line) {
    const auto blank = line.find(' ');
    const std::string_view verb = line.substr(0, blank);
    const std::string_view args = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    for (const Action& a : Actions) {
        if (EqualsNoCase(verb, a.name)) {
            (this->*a.run)(args);
            return;
        }
    }
    throw ScriptError{"there is no action " + std::string(verb)};
}

// Why the letters' folder could not be made. A link of its name to a folder that is not there makes the
// system answer "File exists", which says nothing the user can mend: the link and where it leads are named.
std::string WhyNotMade(const std::filesystem::path& folder, const std::error_code& error) {
    std::error_code looked;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(folder, looked))) return error.message();
    if (std::filesystem::status(folder, looked).type() != std::filesystem::file_type::not_found) return error.message();
    const std::filesystem::path target = std::filesystem::read_symlink(folder, looked);
    return "it is a link to " + (folder.parent_path() / target).lexically_normal().string() +
           ", a folder that is not there";
}

} // namespace

Driver::Driver(const std::filesystem::path& folder, std::ostream& out)
    : messages_(std::make_unique<Messages>(out)), opener_(std::make_unique<Opener>(out, folder)),
      program_(std::make_unique<Program>(folder, *messages_, *opener_)), out_(out) {
    RegisterTolvern(*program_);
    // Letters go to the run's own temporary folder: a script leaves nothing in the user's, and the letter's
    // number does not depend on what earlier runs left there.
    program_->NewWordApplication = [this, temp = folder / "temp"] {
        // A folder that cannot be made stops the letter with the cause, which a write into it would hide.
        std::error_code error;
        std::filesystem::create_directories(temp, error);
        if (error) throw CannotWriteLetter(temp, WhyNotMade(temp, error));
        return std::make_unique<WordApplication>(*opener_, temp);
    };
}

Driver::~Driver() = default;

int Driver::run(std::istream& script) {
    Player player(*program_, *messages_, out_);
    std::string line;
    for (int n = 1; std::getline(script, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            player.perform(std::string_view(line).substr(first));
        } catch (const ScriptError& e) {
            out_ << "ERROR line " << n << ": " << e.why << "\n";
            return 2;
        } catch (const Ignored& e) {
            out_ << "IGNORED line " << n << ": " << e.why << "\n";
        }
        if (program_->ended()) {
            out_ << "END\n";
            return program_->exitCode();
        }
    }
    return 0;
}

} // namespace tolvern
