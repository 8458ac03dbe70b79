// The text box: Change from code and from the user, KeyPress before each key, the caret and the
// selection, MaxLength, Enter, Backspace and Delete.
#include "platform/Form.h"
#include "platform/Windows1252.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tolvern {
namespace {

struct TextBoxTest : ::testing::Test {
    Form form{"frmTest"};
    TextBox& txt = form.add<TextBox>("txtCFM");
    std::vector<std::string> changes;
    TextBoxTest() {
        txt.Change += [this] { changes.push_back(txt.text()); };
    }
};

TEST_F(TextBoxTest, ChangeFiresWhenCodeChangesTheTextNotWhenItIsTheSame) {
    txt.setText("1000");
    txt.setText("1000");
    txt.setText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"1000", ""}));
}

TEST_F(TextBoxTest, CodeSettingTheTextPutsTheCaretAtTheStart) {
    txt.userType("12");
    EXPECT_EQ(txt.selStart(), 2);
    txt.setText("3456");
    EXPECT_EQ(txt.selStart(), 0);
    EXPECT_EQ(txt.selLength(), 0);
}

TEST_F(TextBoxTest, TypingReplacesTheTextAndFiresChangePerKey) {
    txt.setText("old");
    changes.clear();
    txt.userType("42");
    EXPECT_EQ(txt.text(), "42");
    EXPECT_EQ(changes, (std::vector<std::string>{"4", "42"}));
    EXPECT_TRUE(txt.hasFocus());
}

TEST_F(TextBoxTest, KeysApplyAtTheCaretAndReplaceTheSelection) {
    struct Case {
        const char* text;
        int selStart, selLength;
        int key;
        const char* result;
        int caret;
    };
    const std::vector<Case> cases = {
        {"1000", 1, 0, '5', "15000", 2},
        {"1000", 1, 2, '5', "150", 2},
        {"1000", 4, 0, KeyBackspace, "100", 3},
        {"1000", 0, 0, KeyBackspace, "1000", 0},
        {"1000", 1, 3, KeyBackspace, "1", 1},
        {"1000", 2, 0, KeyEnter, "1000", 2}, // single line: Enter types nothing
        {"ab", 1, 0, 7, "ab", 1},            // other control keys type nothing
    };
    for (const Case& c : cases) {
        txt.setText(c.text);
        txt.setSelStart(c.selStart);
        txt.setSelLength(c.selLength);
        txt.userKey(c.key);
        EXPECT_EQ(txt.text(), c.result) << c.text << " key " << c.key;
        EXPECT_EQ(txt.selStart(), c.caret) << c.text << " key " << c.key;
        EXPECT_EQ(txt.selLength(), 0);
    }
}

TEST_F(TextBoxTest, EnterBreaksTheLineInAMultiLineBox) {
    txt.multiLine = true;
    txt.userType("a\nb");
    EXPECT_EQ(txt.text(), "a\r\nb");
    txt.userType("c\r\nd");
    EXPECT_EQ(txt.text(), "c\r\nd");
}

// A typed text is the keys it stands for: each line break is Enter, however it is written, and a control
// character is no key at all, so none stands for Backspace or the paste key.
TEST_F(TextBoxTest, ATypedTextIsTheKeysItStandsFor) {
    struct Case {
        const char* typed;
        std::vector<int> keys;
        const char* text;
    };
    const Case cases[] = {
        {"a\nb", {'a', KeyEnter, 'b'}, "a\r\nb"},
        {"a\r\nb", {'a', KeyEnter, 'b'}, "a\r\nb"},
        {"a\rb\r\r\n", {'a', KeyEnter, 'b', KeyEnter, KeyEnter}, "a\r\nb\r\n\r\n"},
        {"ab\bc\x16"
         "d\te\x7f",
         {'a', 'b', 'c', 'd', 'e'},
         "abcde"},
        {"x\xC3\xA9\xF0\x9F\x98\x80\xC3", {'x', 0xE9, 0x1F600}, "x\xC3\xA9\xF0\x9F\x98\x80"},
    };
    txt.multiLine = true;
    std::vector<int> keys;
    txt.KeyPress += [&keys](int& key) { keys.push_back(key); };
    for (const Case& c : cases) {
        keys.clear();
        txt.userType(c.typed);
        EXPECT_EQ(keys, c.keys) << c.typed;
        EXPECT_EQ(txt.text(), c.text) << c.typed;
    }
}

TEST_F(TextBoxTest, DeleteRemovesAtTheCaretWithoutKeyPress) {
    bool keyPress = false;
    txt.KeyPress += [&](int&) { keyPress = true; };
    txt.setText("1234");
    txt.setSelStart(1);
    txt.userDelete();
    EXPECT_EQ(txt.text(), "134");
    txt.setSelStart(3);
    txt.userDelete();
    EXPECT_EQ(txt.text(), "134");
    EXPECT_FALSE(keyPress);
}

TEST_F(TextBoxTest, KeyPressSeesEveryCharacterKeyAndCanChangeOrCancelIt) {
    std::vector<int> keys;
    txt.KeyPress += [&](int& key) {
        keys.push_back(key);
        if (key == 'x') key = 0;                 // cancelled
        if (key >= 'a' && key <= 'z') key -= 32; // typed as upper case
    };
    txt.userType("axb");
    txt.userKey(KeyBackspace);
    txt.userKey(KeyEnter);
    EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'b', KeyBackspace, KeyEnter}));
    EXPECT_EQ(txt.text(), "A");
    EXPECT_EQ(changes, (std::vector<std::string>{"A", "AB", "A"}));
}

TEST_F(TextBoxTest, TheKeyAppliesToTheTextTheKeyPressHandlerLeft) {
    txt.KeyPress += [&](int& key) {
        if (key == '.') txt.setText("0"); // caret back at 0
    };
    txt.userType("5.");
    EXPECT_EQ(txt.text(), ".0");
    EXPECT_EQ(changes, (std::vector<std::string>{"5", "0", ".0"}));
}

TEST_F(TextBoxTest, MaxLengthLimitsTypingNotCode) {
    txt.maxLength = 3;
    txt.userType("12345");
    EXPECT_EQ(txt.text(), "123");
    txt.setSelStart(1);
    txt.setSelLength(1);
    txt.userKey('9'); // replacing a selected character fits
    EXPECT_EQ(txt.text(), "193");
    txt.setText("123456");
    EXPECT_EQ(txt.text(), "123456");
}

// A paste replaces the selection in one change: line breaks by the box's kind, MaxLength keeping whole
// characters, one KeyPress for the paste key that may refuse it, having read what the paste offers whole,
// before MaxLength cuts it.
TEST_F(TextBoxTest, APasteIsOneChange) {
    struct Case {
        bool multiLine;
        int maxLength;
        bool refused;
        const char* pasted;
        const char* text;
        const char* offered = nullptr; // what KeyPress reads, when more than the text takes
    };
    const Case cases[] = {
        {false, 0, false, "a\tb\r\nsecond", "[ab]"},
        {true, 0, false, "a\r\nb\nc", "[a\r\nb\r\nc]"},
        {true, 0, false, "Qty\tTag\r\n2\tRTU-1", "[Qty\tTag\r\n2\tRTU-1]"}, // the notes keep a tab
        {true, 0, false, "Ln1\rLn2", "[Ln1\r\nLn2]"},                       // a carriage return alone breaks the line
        {true, 0, false, "a\r\r\nb\n\rc", "[a\r\n\r\nb\r\n\r\nc]"},         // CR LF is one break, LF CR two
        {false, 0, false, "Ln1\rLn2", "[Ln1]"},
        {false, 5, false, "x°y°z", "[x°y]", "x°y°z"},
        {false, 5, false, "xye\u0301z", "[xy]", "xye\u0301z"}, // the accent goes with its letter
        {false, 0, true, "no", "[.]"},
        {false, 0, false, "", "[]"},
    };
    for (const Case& c : cases) {
        Form f{"frmPaste"};
        TextBox& box = f.add<TextBox>("txtNotes");
        box.multiLine = c.multiLine;
        box.maxLength = c.maxLength;
        box.setText("[.]");
        box.setSelStart(1);
        box.setSelLength(1);
        std::vector<int> keys;
        std::string seen;
        box.KeyPress += [&](int& key) {
            keys.push_back(key);
            seen = box.pasted();
            if (c.refused) key = 0;
        };
        int changes = 0;
        box.Change += [&changes] { ++changes; };
        box.userPaste(c.pasted);
        EXPECT_EQ(box.text(), c.text) << c.pasted;
        const std::string offered = c.offered != nullptr ? c.offered
                                    : c.refused          ? std::string(c.pasted)
                                                         : std::string(c.text).substr(1, std::strlen(c.text) - 2);
        EXPECT_EQ(seen, offered) << c.pasted;
        EXPECT_EQ(box.pasted(), "");
        EXPECT_EQ(changes, c.refused ? 0 : 1) << c.pasted;
        EXPECT_EQ(keys, std::vector<int>{KeyPaste}) << c.pasted;
    }
}

TEST_F(TextBoxTest, ALoneSurrogateIsRefusedTypedOrPasted) {
    // A surrogate half as UTF-8 bytes (what a broken clipboard or script can carry), and other texts that are
    // no UTF-8: none reaches the text, so nothing is lost later on its way to a document.
    const std::string inner = std::string("a\xED\xB0\x80") + "b";
    for (const std::string& bad : {std::string("\xED\xA0\x80"), std::string("\xED\xBF\xBF"), inner,
                                   std::string("\xC0\xAF"), std::string("\xF4\x90\x80\x80")}) {
        txt.setText("Lobby");
        txt.setSelStart(5);
        changes.clear();
        txt.userPaste(bad);
        EXPECT_EQ(txt.text(), "Lobby") << bad;
        EXPECT_TRUE(changes.empty()) << bad;
    }
    txt.userType("A\xED\xA0\x80"
                 "B");
    EXPECT_EQ(txt.text(), "AB");
    txt.userKey(0xDC00);
    EXPECT_EQ(txt.text(), "AB");
    // A character beyond the surrogates is typed as any other.
    txt.userType("Fan 😀");
    EXPECT_EQ(txt.text(), "Fan 😀");
}

// A control character is no text, typed or pasted, in a text box as in a combo box's edit part: below U+0020
// as DEL and the second set U+0080 to U+009F, which draw nothing on the screen or the page. The characters on
// either side of each set go in.
TEST_F(TextBoxTest, AControlCharacterIsRefusedTypedOrPastedAlike) {
    ComboBox& cbo = form.add<ComboBox>("cboCustName");
    struct Case {
        char32_t c;
        bool kept;
    };
    const Case cases[] = {{0x01, false}, {0x1B, false}, {0x1F, false}, {0x20, true},  {0x7E, true},
                          {0x7F, false}, {0x80, false}, {0x81, false}, {0x9B, false}, {0x9F, false},
                          {0xA0, true},  {0xA1, true},  {0x2122, true}};
    for (const Case& c : cases) {
        std::string ch;
        AppendUtf8(ch, c.c);
        const std::string kept = "Fan" + (c.kept ? ch : "") + "12";
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        txt.userType("Fan" + ch + "12");
        EXPECT_EQ(txt.text(), kept);
        txt.setText("");
        txt.userKey(static_cast<int>(c.c));
        EXPECT_EQ(txt.text(), c.kept ? ch : "");
        txt.setText("Fan");
        txt.setSelStart(3);
        txt.userPaste(ch + "12");
        EXPECT_EQ(txt.text(), kept);
        cbo.userType("Fan" + ch + "12");
        EXPECT_EQ(cbo.text(), kept);
        cbo.userPaste("Fan" + ch + "12");
        EXPECT_EQ(cbo.text(), kept);
    }
}

// A line break is one character to the user: Backspace after it and Delete before it remove CR LF whole.
TEST_F(TextBoxTest, BackspaceAndDeleteTakeALineBreakWhole) {
    txt.multiLine = true;
    txt.setText("ab\r\ncd");
    txt.setSelStart(4);
    txt.userKey(KeyBackspace);
    EXPECT_EQ(txt.text(), "abcd");
    EXPECT_EQ(txt.selStart(), 2);
    txt.setText("ab\r\ncd");
    txt.setSelStart(2);
    txt.userDelete();
    EXPECT_EQ(txt.text(), "abcd");
    EXPECT_EQ(txt.selStart(), 2);
}

TEST_F(TextBoxTest, ALockedBoxHearsKeysButKeepsItsText) {
    int keys = 0;
    txt.KeyPress += [&](int&) { ++keys; };
    txt.setText("7");
    txt.locked = true;
    txt.userType("8");
    txt.userDelete();
    EXPECT_EQ(txt.text(), "7");
    EXPECT_EQ(keys, 1);
}

TEST_F(TextBoxTest, ADisabledBoxIgnoresTyping) {
    txt.setEnabled(false);
    txt.userType("5");
    EXPECT_EQ(txt.text(), "");
    EXPECT_FALSE(txt.hasFocus());
}

TEST_F(TextBoxTest, AMultiByteCharacterIsOneKey) {
    std::vector<int> keys;
    txt.KeyPress += [&](int& key) { keys.push_back(key); };
    txt.maxLength = 3;
    txt.userType("5°Fx");
    EXPECT_EQ(txt.text(), "5°F");
    EXPECT_EQ(keys, (std::vector<int>{'5', 0xB0, 'F', 'x'}));
    txt.userKey(KeyBackspace);
    txt.userKey(KeyBackspace);
    EXPECT_EQ(txt.text(), "5");
}

TEST_F(TextBoxTest, SelectionIsKeptInsideTheText) {
    txt.setText("abc");
    txt.setSelStart(10);
    EXPECT_EQ(txt.selStart(), 3);
    txt.setSelStart(1);
    txt.setSelLength(10);
    EXPECT_EQ(txt.selLength(), 2);
}

} // namespace
} // namespace tolvern
