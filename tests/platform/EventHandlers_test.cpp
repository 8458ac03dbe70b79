// The rules wired to a control's other events hold as they do for a click: every handler added runs, in the
// order added; a guard runs ahead of them and may refuse the event; a muted event runs nothing; one wired
// while the event runs waits for the next. A key goes through the key handlers as each leaves it, and one
// that refuses it ends it there.
#include "platform/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tolvern {
namespace {

// Runs a table of wirings through one test: a row's wire adds handlers and guards to a control's
// events, act then drives the same change, key, focus move or mouse event twice, and the record is
// compared with the row's. Handlers write into heard, so one list shows order, repetition and
// silence together. The lambdas from note and noteKey hold the Screen's address, so a Screen has
// to stay where it was built once it is wired. form is declared ahead of the control references
// because they are initialised from it.
struct Screen {
    Form form{"frmTest"};
    TextBox& txtCFM = form.add<TextBox>("txtCFM");
    TextBox& txtESP = form.add<TextBox>("txtESP");
    Label& lblBTUH = form.add<Label>("lblBTUH");
    std::vector<std::string> heard;
    std::function<void()> note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    // The character is read when this handler runs, not when the key was typed, so changes by
    // earlier handlers show in the record. A key of 97 is noted as "key a".
    std::function<void(int&)> noteKey(const std::string& what) {
        return [this, what](int& key) { heard.push_back(what + " " + std::string(1, static_cast<char>(key))); };
    }
};

// The rows fill these fields by position, so their order is part of the table. heard holds both
// runs joined together, and wire and act get the Screen as an argument because each row is given a
// new one.
struct Case {
    const char* what;
    std::function<void(Screen&)> wire;
    std::function<void(Screen&)> act; // run twice
    std::vector<std::string> heard;
    const char* text; // txtCFM's, after both
};

// Goes through userType so that KeyPress sees the key first. Two calls leave one letter in the
// box, as the rows expect "A" or "a": typing replaces the text instead of adding to it.
void TypeA(Screen& s) {
    s.txtCFM.userType("a");
}

// A key guard that refuses every key.
void WireRefusingGuard(Screen& s) {
    s.txtCFM.KeyPress.guard([&s](int& key) {
        s.heard.push_back("guard");
        key = 0;
        return false;
    });
}

const Case Cases[] = {
    {"every handler of a change runs, in the order added",
     [](Screen& s) {
         s.txtCFM.Change += s.note("number check");
         s.txtCFM.Change += s.note("output");
     },
     [](Screen& s) { s.txtCFM.setText(s.txtCFM.text() + "1"); },
     {"number check", "output", "number check", "output"},
     "11"},
    {"a guard of a change runs ahead of the handlers, though added after them, and may refuse it",
     [](Screen& s) {
         s.txtCFM.Change += s.note("output");
         // The guard reads the text already changed. The first run has "1", so it returns true and
         // "output" follows; the second has "11", so only "hold" is heard. The refusal stops the
         // handlers, yet the new text stays.
         s.txtCFM.Change.guard([&s] {
             s.heard.push_back("hold");
             return s.txtCFM.text() != "11";
         });
     },
     [](Screen& s) { s.txtCFM.setText(s.txtCFM.text() + "1"); },
     {"hold", "output", "hold"},
     "11"},
    {"a muted change runs nothing",
     [](Screen& s) { s.txtCFM.Change += s.note("output"); },
     [](Screen& s) {
         // Needs a name: an unnamed temporary would be gone before setText on the next line.
         const Muted muted(s.txtCFM.Change);
         s.txtCFM.setText(s.txtCFM.text() + "1");
     },
     {},
     "11"},
    {"a handler wired while the change runs waits for the next change",
     [](Screen& s) {
         // The first run hears only "first". The second hears "first" again, which adds one more
         // note for later, and then the note added during the first run.
         s.txtCFM.Change += [&s] {
             s.heard.push_back("first");
             s.txtCFM.Change += s.note("wired while running");
         };
     },
     [](Screen& s) { s.txtCFM.setText(s.txtCFM.text() + "1"); },
     {"first", "first", "wired while running"},
     "11"},
    {"a guard and a handler wired by a guard while the change runs wait for the next change",
     [](Screen& s) {
         s.txtCFM.Change.guard([&s] {
             s.heard.push_back("guard");
             // The size is 1 only on the guard's first run, right after its own entry, so the
             // extra guard and handler are wired once.
             if (s.heard.size() == 1) {
                 s.txtCFM.Change.guard([&s] {
                     s.heard.push_back("wired guard");
                     return true;
                 });
                 // Handlers run after guards, yet this one must still wait, so the first run
                 // records "guard" alone.
                 s.txtCFM.Change += s.note("wired handler");
             }
             return true;
         });
     },
     [](Screen& s) { s.txtCFM.setText(s.txtCFM.text() + "1"); },
     {"guard", "guard", "wired guard", "wired handler"},
     "11"},
    {"each key handler sees the key as the ones before it left it",
     [](Screen& s) {
         // The difference is 32, so 'a' (97) becomes 'A' (65) before noteKey reads it and before
         // the box takes it.
         s.txtCFM.KeyPress += [](int& key) { key -= 'a' - 'A'; };
         s.txtCFM.KeyPress += s.noteKey("key");
     },
     TypeA,
     {"key A", "key A"},
     "A"},
    {"a key handler that refuses the key ends it there",
     [](Screen& s) {
         s.txtCFM.KeyPress += s.noteKey("rule");
         // Zero is the refusal. The rule ahead of this handler has already heard the key; the one
         // behind it does not, and the box stays empty.
         s.txtCFM.KeyPress += [](int& key) { key = 0; };
         s.txtCFM.KeyPress += s.noteKey("after the refusal");
     },
     TypeA,
     {"rule a", "rule a"},
     ""},
    {"the first key handler's refusal ends the key there too",
     [](Screen& s) {
         s.txtCFM.KeyPress += [](int& key) { key = 0; };
         s.txtCFM.KeyPress += s.noteKey("after the refusal");
     },
     TypeA,
     {},
     ""},
    {"a key guard runs ahead of the key handlers and may refuse the key",
     [](Screen& s) {
         s.txtCFM.KeyPress += s.noteKey("rule");
         WireRefusingGuard(s);
     },
     TypeA,
     {"guard", "guard"},
     ""},
    {"a key guard wired alone runs and may refuse the key", WireRefusingGuard, TypeA, {"guard", "guard"}, ""},
    {"a muted key handler list runs nothing and the key goes in",
     [](Screen& s) { s.txtCFM.KeyPress += [](int& key) { key = 0; }; },
     [](Screen& s) {
         // Muting is not refusing: the handler that would zero the key is skipped, so the "a"
         // reaches the box.
         const Muted muted(s.txtCFM.KeyPress);
         TypeA(s);
     },
     {},
     "a"},
    {"every focus handler runs, the one leaving first",
     [](Screen& s) {
         s.txtCFM.GotFocus += s.note("select all");
         s.txtCFM.GotFocus += s.note("highlight");
         s.txtCFM.LostFocus += s.note("number check");
         s.txtCFM.LostFocus += s.note("cap");
     },
     [](Screen& s) {
         s.txtCFM.setFocus();
         // Moves the focus away so that the second run enters txtCFM again; a box that already has
         // the focus would not raise GotFocus. txtESP has no handlers, so nothing of its own is
         // recorded.
         s.txtESP.setFocus();
     },
     {"select all", "highlight", "number check", "cap", "select all", "highlight", "number check", "cap"},
     ""},
    {"every double-click and mouse-move handler runs",
     [](Screen& s) {
         s.lblBTUH.DblClick += s.note("name");
         s.lblBTUH.DblClick += s.note("open");
         s.lblBTUH.MouseMove +=
             [&s](int, int, int x, int y) { s.heard.push_back("menu " + std::to_string(x) + "," + std::to_string(y)); };
         s.lblBTUH.MouseMove += [&s](int, int, int, int) { s.heard.push_back("tip"); };
     },
     [](Screen& s) {
         s.lblBTUH.userDblClick();
         s.lblBTUH.userMouseMove(15, 30);
     },
     {"name", "open", "menu 15,30", "tip", "name", "open", "menu 15,30", "tip"},
     ""},
};

TEST(EventHandlers, EveryEventHoldsTheRulesOfAClick) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        // A new Screen for each row keeps handlers, text and record from carrying over into the
        // next.
        Screen s;
        c.wire(s);
        c.act(s);
        c.act(s);
        EXPECT_EQ(s.heard, c.heard);
        EXPECT_EQ(s.txtCFM.text(), c.text);
    }
}

} // namespace
} // namespace tolvern
