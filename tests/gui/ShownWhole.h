// Whether a box of one line shows its whole text at once, as the view draws it in the box's own font.
#pragma once

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tolvern::test {

// Where the caret shows after the key, in the box's pixels.
inline int CaretAfter(QLineEdit* w, Qt::Key key) {
    QTest::keyClick(w, key);
    w->grab(); // the box places its text where it paints it
    return w->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

// Clicked into, the box shows the caret after Home and after End a whole text's width apart: both ends of the
// text at once, nothing of it scrolled out of the box.
inline void ExpectShowsWhole(QLineEdit* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    const int width = w->fontMetrics().horizontalAdvance(w->text());
    const int home = CaretAfter(w, Qt::Key_Home);
    const int end = CaretAfter(w, Qt::Key_End);
    EXPECT_GE(end - home, width) << "the box shows " << end - home << " of the text's " << width << " pixels";
}

} // namespace tolvern::test
