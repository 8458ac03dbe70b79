#include "gui/QtEdit.h"

#include <algorithm>

namespace tolvern {

QtEdit EditOf(const QString& shown, const QString& now, int caret) {
    // What Qt puts in ends at the caret it leaves: that tells "a" pasted before "aa" from after it.
    const qsizetype most = std::min(shown.size(), now.size());
    qsizetype tail = 0;
    while (tail < std::min(most, now.size() - caret) && shown[shown.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    qsizetype head = 0;
    while (head < most - tail && shown[head] == now[head])
        ++head;
    // Never half a character of two UTF-16 units.
    if (head > 0 && shown[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && shown[shown.size() - tail].isLowSurrogate()) --tail;
    return {head, tail, now.mid(head, now.size() - head - tail)};
}

std::string ModelText(QString text) {
    return text.replace(QChar(0x2029), QLatin1Char('\n')).toStdString();
}

} // namespace tolvern
