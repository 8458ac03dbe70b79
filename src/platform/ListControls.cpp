// The list kinds: list and combo boxes, and the drive, folder and file lists over the real file system.
#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/NoCase.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tolvern {

namespace {

constexpr Color White = RGB(255, 255, 255);

std::string FullName(const Control& c) {
    return c.form().name() + "." + c.name();
}

// A file name against one pattern of "*" and "?", with letter case, as the file system compares.
bool Matches(std::string_view name, std::string_view pattern) {
    // A pattern used up matches only a name used up, so "*.txt" refuses "a.txt.bak".
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        // The star takes nothing first, then one character more each time, up to the whole rest.
        // For "a.txt" against "*.txt", skip 0 fails on 'a' and skip 1 leaves ".txt", which
        // matches.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (Matches(name.substr(skip), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
    return Matches(name.substr(1), pattern.substr(1));
}

// Patterns are separated by ";" and lose the spaces around them: "*.txt; *.doc" tries "*.txt",
// then "*.doc". An empty piece matches nothing.
bool MatchesAny(const std::string& name, const std::string& patterns) {
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string_view one = std::string_view(patterns).substr(start, end - start);
        while (!one.empty() && one.front() == ' ')
            one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ')
            one.remove_suffix(1);
        // "*.*" is the toolkit's "every file", dot or not.
        if (one == "*.*" || (!one.empty() && Matches(name, one))) return true;
        // After the last pattern `end` is the size, so `start` goes one past it and ends the loop.
        start = end + 1;
    }
    return false;
}

// An existing folder as an absolute path without a trailing separator (the root stays "/").
std::string FolderPath(const std::string& p) {
    std::error_code ec;
    // Normalising is done on the text alone: "/a/b/.." becomes "/a/", and the loop below takes off
    // the last slash. One spelling per path lets DirList::setPath compare folders as strings.
    fs::path path = fs::absolute(fs::path(p), ec).lexically_normal();
    if (ec || !fs::is_directory(path, ec)) throw std::runtime_error("Path not found: " + p);
    std::string s = path.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

} // namespace

const std::string& ListControl::listItem(int i) const {
    if (i < 0 || i >= listCount()) throw std::out_of_range(FullName(*this) + " has no entry " + std::to_string(i));
    return items_[static_cast<std::size_t>(i)];
}

// A negative index leaves the place to the list: its sorted position, or the end. An explicit
// index is taken even in a sorted list, and the search below relies on the entries already being
// in LessNoCase order.
void ListControl::addItem(const std::string& item, int index) {
    // Among entries equal but for case, the new one goes last.
    if (index < 0 && sorted)
        index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item, LessNoCase) - items_.begin());
    if (index < 0) index = listCount();
    if (index > listCount()) throw std::out_of_range(FullName(*this) + " cannot add at " + std::to_string(index));
    items_.insert(items_.begin() + index, item);
    // The chosen entry stays chosen when an entry is inserted before it.
    if (listIndex_ >= index) ++listIndex_;
    changed();
}

void ListControl::clear() {
    items_.clear();
    // Reset before indexChanged, which reads it: a combo box then empties its text, while a drive
    // list keeps its drive. No Click runs.
    listIndex_ = -1;
    indexChanged();
    changed();
}

// Choosing the entry already chosen does nothing, and -1 clears the choice. Click comes last, so
// its handler finds the index and whatever indexChanged derives from it already up to date.
void ListControl::setListIndex(int i) {
    if (i == listIndex_) return;
    if (i < -1 || i >= listCount()) throw std::out_of_range(FullName(*this) + " has no entry " + std::to_string(i));
    listIndex_ = i;
    indexChanged();
    changed();
    Click();
}

// An exact match wins over an earlier one that differs in case: in "ABC", "abc" a search for "abc"
// gives 1, not 0. Among equal entries the first is found.
int ListControl::findItem(const std::string& item) const {
    auto exact = std::find(items_.begin(), items_.end(), item);
    if (exact != items_.end()) return static_cast<int>(exact - items_.begin());
    auto loose =
        std::find_if(items_.begin(), items_.end(), [&](const std::string& s) { return EqualsNoCase(s, item); });
    return loose == items_.end() ? -1 : static_cast<int>(loose - items_.begin());
}

bool ListControl::userChoose(const std::string& item) {
    if (!acceptsUser()) return false;
    const int i = findItem(item);
    if (i < 0) return false;
    setFocus();
    // setListIndex ignores an unchanged index, so the user's click on the chosen entry has to
    // raise Click here.
    if (i == listIndex_)
        Click();
    else
        setListIndex(i);
    return true;
}

ComboBox::ComboBox(Form& f, std::string name, int index, Control* container)
    : ListControl(f, ControlKind::ComboBox, std::move(name), index, container) {
    setBackColor(White);
}

void ComboBox::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    auto exact = std::find(items_.begin(), items_.end(), t);
    // Set directly, not through setListIndex: that would run Click, and for text not in the list
    // indexChanged would wipe what was just set. The match is exact in case, unlike findItem.
    listIndex_ = exact == items_.end() ? -1 : static_cast<int>(exact - items_.begin());
    changed();
    Change();
}

void ComboBox::userType(const std::string& t, std::size_t start, std::size_t length) {
    if (!acceptsUser() || style == 2) return;
    setFocus();
    setText(replaced(start, length, TypedOnOneLine(t)));
}

void ComboBox::userPaste(const std::string& t, std::size_t start, std::size_t length) {
    if (!acceptsUser() || style == 2) return;
    const std::optional<std::string> pasted = PastedText(t, false);
    if (!pasted) return;
    setFocus();
    setText(replaced(start, length, *pasted));
}

std::string ComboBox::replaced(std::size_t start, std::size_t length, std::string_view put) const {
    std::string text = text_;
    // Clamped first, since std::string::replace throws for a start past the end and the
    // subtraction below would wrap. In "abc", start 10 becomes 3 and the new text is appended.
    start = std::min(start, text.size());
    return text.replace(start, std::min(length, text.size() - start), put);
}

// Choosing an entry shows its text in the edit part; that is no Change, only the list's Click.
void ComboBox::indexChanged() {
    text_ = listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)];
}

ListBox::ListBox(Form& f, std::string name, int index, Control* container)
    : ListControl(f, ControlKind::ListBox, std::move(name), index, container) {
    setBackColor(White);
}

DriveList::DriveList(Form& f, std::string name, int index, Control* container)
    : ListControl(f, ControlKind::DriveList, std::move(name), index, container), drive_("/") {
    setBackColor(White);
    // The only drive is entered and chosen directly, so construction runs no Click or Change.
    items_.push_back(drive_);
    listIndex_ = 0;
}

void DriveList::setDrive(const std::string& d) {
    const int i = findItem(d);
    if (i < 0) throw std::runtime_error("Device unavailable: " + d);
    setListIndex(i);
}

// Called from setListIndex, so a drive's Change runs before its Click.
void DriveList::indexChanged() {
    if (listIndex_ < 0 || items_[static_cast<std::size_t>(listIndex_)] == drive_) return;
    drive_ = items_[static_cast<std::size_t>(listIndex_)];
    Change();
}

DirList::DirList(Form& f, std::string name, int index, Control* container)
    : ListControl(f, ControlKind::DirList, std::move(name), index, container) {
    setBackColor(White);
}

void DirList::setPath(const std::string& p) {
    // FolderPath throws before anything is altered, so a bad path leaves the list as it was. `p`
    // may refer to an entry of items_, as from userDblClick, so it must not be read once the list
    // is cleared.
    const std::string folder = FolderPath(p);
    if (folder == path_) return;
    path_ = folder;
    items_.clear();
    listIndex_ = -1;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list. Entries are full paths, which
    // userDblClick can hand back to setPath.
    for (const fs::directory_entry& e : fs::directory_iterator(path_, ec))
        if (e.is_directory(ec) && e.path().filename().string().front() != '.') items_.push_back(e.path().string());
    std::sort(items_.begin(), items_.end());
    changed();
    Change();
}

void DirList::userDblClick() {
    if (!acceptsUser()) return;
    DblClick();
    // The index is read after the DblClick handler, which may have changed the choice.
    if (listIndex_ >= 0) setPath(items_[static_cast<std::size_t>(listIndex_)]);
}

void DirList::userOpen(const std::string& folder) {
    if (acceptsUser()) setPath(folder);
}

FileList::FileList(Form& f, std::string name, int index, Control* container)
    : ListControl(f, ControlKind::FileList, std::move(name), index, container) {
    setBackColor(White);
}

// The same folder set again is read again, unlike in DirList::setPath.
void FileList::setPath(const std::string& p) {
    path_ = FolderPath(p);
    refresh();
}

void FileList::setPattern(const std::string& p) {
    pattern_ = p;
    // Before a folder is set the pattern is only kept; the first setPath applies it.
    if (!path_.empty()) refresh();
}

void FileList::refresh() {
    items_.clear();
    listIndex_ = -1;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(path_, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file(ec) && name.front() != '.' && MatchesAny(name, pattern_)) items_.push_back(name);
    }
    // The directory iterator promises no order, so the names are sorted here, with letter case.
    std::sort(items_.begin(), items_.end());
    changed();
}

} // namespace tolvern
