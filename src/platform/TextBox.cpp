// The text box: text set from code, and the user's keys with KeyPress, the caret, the selection and
// MaxLength, as the toolkit applies them.
#include "platform/Control.h"
#include "platform/Windows1252.h"

#include <algorithm>

namespace tolvern {

namespace {

// Whether a line break starts at byte `at` of `text`: a line feed, a carriage return alone, or the two as CR LF,
// which make one break; `next` is then moved past the carriage return's line feed.
bool LineBreakAt(std::string_view text, std::size_t at, std::size_t& next) {
    if (text[at] == '\n') return true;
    if (text[at] != '\r') return false;
    if (at + 1 < text.size() && text[at + 1] == '\n') next = at + 2;
    return true;
}

// A character a key types: no control character and no byte that is no character.
bool TypedByAKey(char32_t c) {
    return c != BrokenCharacter && !IsControlCharacter(c);
}

} // namespace

std::optional<std::string> PastedText(std::string_view text, bool multiLine) {
    // A text that is no valid UTF-8 (a surrogate half among it) is refused whole, as a bad key is.
    for (std::size_t i = 0; i < text.size();)
        if (NextCharacter(text, i) == BrokenCharacter) return std::nullopt;
    // Line breaks become CR LF in a multi-line box; a one-line box takes the first line only. A tab stays in
    // a multi-line box, where the notes keep it; other control characters are no text to type, pasted as
    // typed.
    std::string pasted;
    pasted.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        if (LineBreakAt(text, start, i)) {
            if (!multiLine) break;
            pasted += "\r\n";
        } else if (!IsControlCharacter(c) || (c == '\t' && multiLine)) {
            pasted.append(text, start, i - start);
        }
    }
    return pasted;
}

std::string TypedOnOneLine(std::string_view text, std::string* leftOut) {
    std::string typed;
    typed.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        if (TypedByAKey(c))
            typed.append(text, start, i - start);
        else if (leftOut != nullptr)
            leftOut->append(text, start, i - start);
    }
    return typed;
}

std::vector<int> KeysOf(std::string_view text) {
    std::vector<int> keys;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCharacter(text, i);
        if (LineBreakAt(text, start, i))
            keys.push_back(KeyEnter);
        else if (TypedByAKey(c))
            keys.push_back(static_cast<int>(c));
    }
    return keys;
}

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
    Change();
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
    // A surrogate half is no character: the toolkit never sends it as a key, and no document could print it.
    if ((keyAscii >= 0xD800 && keyAscii <= 0xDFFF) || keyAscii > 0x10FFFF) return;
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
            // A line break is one character to the user: CR LF goes as one.
            if (from > 0 && std::string_view(text_).substr(static_cast<std::size_t>(from) - 1, 2) == "\r\n") --from;
            selLength_ = selStart_ - from;
            selStart_ = from;
            replaceSelection("");
        }
    } else if (keyAscii == KeyEnter) {
        if (multiLine) replaceSelection("\r\n");
    } else if (keyAscii > 0 && !IsControlCharacter(static_cast<char32_t>(keyAscii))) {
        std::string typed;
        AppendUtf8(typed, static_cast<char32_t>(keyAscii));
        replaceSelection(typed);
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
    if (std::string_view(text_).substr(static_cast<std::size_t>(selStart_), 2) == "\r\n") to = selStart_ + 2;
    selLength_ = to - selStart_;
    replaceSelection("");
}

void TextBox::userType(const std::string& text) {
    if (!acceptsUser()) return;
    setFocus();
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
    changed();
    userKeys(text);
}

void TextBox::userKeys(std::string_view text) {
    for (const int key : KeysOf(text))
        userKey(key);
}

// A pasted text goes in as the toolkit puts it: one KeyPress for the paste key (a handler may cancel it,
// having read what the paste would put in), no KeyPress per character, then one change of the text and one
// Change.
void TextBox::userPaste(const std::string& text) {
    if (!acceptsUser()) return;
    const std::optional<std::string> pasted = PastedText(text, multiLine);
    if (!pasted) return;
    selStart_ = std::clamp(selStart_, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(selLength_, 0, static_cast<int>(text_.size()) - selStart_);
    // The handler judges the paste whole, before MaxLength cuts or refuses it.
    int key = KeyPaste;
    pasted_ = *pasted;
    if (KeyPress) KeyPress(key);
    pasted_.clear();
    if (key == 0 || locked) return;
    // The handler may have moved the caret or set the text: the paste goes where the selection now is.
    selStart_ = std::clamp(selStart_, 0, static_cast<int>(text_.size()));
    selLength_ = std::clamp(selLength_, 0, static_cast<int>(text_.size()) - selStart_);
    const std::optional<std::string_view> kept = keptOf(*pasted, true);
    if (!kept) return;
    replaceSelection(std::string(*kept));
}

std::optional<std::string_view> TextBox::keptOf(std::string_view typed, bool paste) const {
    if (maxLength <= 0 || typed.empty()) return typed;
    const int size = static_cast<int>(text_.size());
    const auto start = static_cast<std::size_t>(std::clamp(selStart_, 0, size));
    const auto length = static_cast<std::size_t>(std::clamp(selLength_, 0, size - static_cast<int>(start)));
    const auto most = static_cast<std::size_t>(maxLength);
    if (lengthOf != nullptr) {
        std::string after = text_;
        if (fitsLength(after.replace(start, length, typed))) return typed;
        return std::nullopt;
    }
    const std::size_t kept = CharacterCount(text_) - CharacterCount(std::string_view(text_).substr(start, length));
    if (kept + CharacterCount(typed) <= most) return typed;
    if (!paste) return std::nullopt;
    return typed.substr(0, LeadingCharacters(typed, most - std::min(kept, most)));
}

bool TextBox::fitsLength(std::string_view text) const {
    if (maxLength <= 0) return true;
    return (lengthOf != nullptr ? lengthOf(text) : CharacterCount(text)) <= static_cast<std::size_t>(maxLength);
}

KeptText TextBox::keptOfLine(std::string_view text) const {
    KeptText k;
    k.text = TypedOnOneLine(text, &k.leftOut);
    if (fitsLength(k.text)) return k;
    const std::size_t end = lengthOf != nullptr ? 0 : LeadingCharacters(k.text, static_cast<std::size_t>(maxLength));
    k.leftOut += k.text.substr(end);
    k.text.resize(end);
    k.cut = true;
    return k;
}

// Changes the text in place, so a key costs what the key changes and not a copy of the whole text.
void TextBox::replaceSelection(const std::string& typed) {
    if (!keptOf(typed, false)) return;
    const auto start = static_cast<std::size_t>(selStart_), length = static_cast<std::size_t>(selLength_);
    const std::string_view selected = std::string_view(text_).substr(start, length);
    const bool differs = selected != typed;
    text_.replace(start, length, typed);
    selStart_ += static_cast<int>(typed.size());
    selLength_ = 0;
    changed();
    if (differs) Change();
}

} // namespace tolvern
