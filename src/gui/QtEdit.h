// What Qt changed by itself in the text a box shows (a middle click's paste, a drop, an assistive tool's
// write): the part it replaced and what it put there, so the program can take the change as its own paste;
// and Qt's text as the model writes it.
#pragma once

#include <QString>

#include <string>

namespace tolvern {

// `now` is `shown` with the units from `head` to `shown.size() - tail` replaced by `put`.
struct QtEdit {
    qsizetype head = 0, tail = 0;
    QString put;
};

// The edit that turned `shown` into `now`, Qt's caret left at `caret` in `now`; never half a character.
QtEdit EditOf(const QString& shown, const QString& now, int caret);

// A text Qt hands over (typed, pasted or edited) as the model writes it: Qt ends a paragraph with U+2029 where
// the model has a line break. What a box takes of it is the model's rule (userKeys, userPaste).
std::string ModelText(QString text);

} // namespace tolvern
