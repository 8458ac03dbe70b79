// The text box: text set from code, and the user's keys with KeyPress, the caret, the selection and
// MaxLength, as the toolkit applies them.
#include "platform/Control.h"

#include <algorithm>

namespace tolvern {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point of a key as UTF-8 bytes.
std::string Utf8(int code) {
    std::string s;
    auto byte = [&](int b) { s += static_cast<char>(b); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
    return s;
}

// Characters, not bytes: MaxLength counts what the user sees.
int CharCount(std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuationByte(c); }));
}

} // namespace

TextBox::TextBox(Form& f, std::string name, int index, Control* container)
    : Control(f, ControlKind::TextBox, std::move(name), index, container) {
    setBackColor(RGB(255, 255, 255));
}

void TextBox::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    selStart_ = 0;
    selLength_ = 0;
    changed();
    fire(Change);
}

void TextBox::setSelStart(int v) {
    selStart_ = std::clamp(v, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    changed();
}

void TextBox::setSelLength(int v) {
    selLength_ = std::clamp(v, 0, static_cast<int>(text_.size()) - selStart_);
    changed();
}

void TextBox::userKey(int keyAscii) {
    if (!acceptsUser()) return;
    if (KeyPress) KeyPress(keyAscii);
    if (keyAscii == 0 || locked) return;
    // The handler may have set the text: the key applies to the text and selection as they now stand.
    selStart_ = std::clamp(selStart_, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(selLength_, 0, static_cast<int>(text_.size()) - selStart_);
    if (keyAscii == KeyBackspace) {
        if (selLength_ > 0) {
            replaceSelection("");
        } else if (selStart_ > 0) {
            int from = selStart_ - 1;
            while (from > 0 && IsContinuationByte(text_[static_cast<std::size_t>(from)]))
                --from;
            std::string t = text_;
            t.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(selStart_ - from));
            setTextByUser(std::move(t), from);
        }
    } else if (keyAscii == KeyEnter) {
        if (multiLine) replaceSelection("\r\n");
    } else if (keyAscii >= 32) {
        replaceSelection(Utf8(keyAscii));
    }
}

void TextBox::userDelete() {
    if (!acceptsUser() || locked) return;
    if (selLength_ > 0) {
        replaceSelection("");
        return;
    }
    if (selStart_ >= static_cast<int>(text_.size())) return;
    int to = selStart_ + 1;
    while (to < static_cast<int>(text_.size()) && IsContinuationByte(text_[static_cast<std::size_t>(to)]))
        ++to;
    std::string t = text_;
    t.erase(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(to - selStart_));
    setTextByUser(std::move(t), selStart_);
}

void TextBox::userType(const std::string& text) {
    if (!acceptsUser()) return;
    setFocus();
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
    changed();
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[i]);
        if (lead == '\r') continue;
        if (lead == '\n') {
            userKey(KeyEnter);
            continue;
        }
        // A lead byte and its continuation bytes are one character, one key.
        int code = lead;
        if (lead >= 0xC0) {
            int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            code = lead & (0x3F >> more);
            for (; more > 0 && i + 1 < text.size() && IsContinuationByte(text[i + 1]); --more)
                code = code << 6 | (static_cast<unsigned char>(text[++i]) & 0x3F);
        }
        userKey(code);
    }
}

void TextBox::replaceSelection(const std::string& typed) {
    const std::string_view selected =
        std::string_view(text_).substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
    if (maxLength > 0 && !typed.empty() && CharCount(text_) - CharCount(selected) + CharCount(typed) > maxLength)
        return;
    std::string t = text_;
    t.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), typed);
    setTextByUser(std::move(t), selStart_ + static_cast<int>(typed.size()));
}

void TextBox::setTextByUser(std::string t, int caret) {
    const bool differs = t != text_;
    text_ = std::move(t);
    selStart_ = caret;
    selLength_ = 0;
    changed();
    if (differs) fire(Change);
}

} // namespace tolvern
