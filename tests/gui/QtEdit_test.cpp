// The edit Qt made by itself, read back from the text before and after it and the caret it left: where it
// lies, beside characters of two UTF-16 units too, and what it put in place of what it replaced.
#include "gui/QtEdit.h"

#include <gtest/gtest.h>

namespace tolvern {
namespace {

struct Edit {
    const char* name;
    QString shown, now;
    int caret;
    QtEdit expected;
};

void PrintTo(const Edit& e, std::ostream* os) {
    *os << e.name;
}

const QString Grin = QString::fromUcs4(U"\U0001F600");    // D83D DE00
const QString Beam = QString::fromUcs4(U"\U0001F601");    // D83D DE01, the same leading unit
const QString Linear = QString::fromUcs4(U"\U00010000");  // D800 DC00
const QString Deseret = QString::fromUcs4(U"\U00010400"); // D801 DC00, the same trailing unit

const Edit Edits[] = {
    // A selection replaced: the part between what stayed on either side.
    {"SelectionReplaced", "ABCD", "AxD", 2, {1, 1, "x"}},
    {"SelectionReplacedByMore", "ABCD", "AxyzD", 4, {1, 1, "xyz"}},
    // The caret tells which of two equal characters was put in: after the one there, or before it.
    {"PairPutAfterAPair", Grin, Grin + Grin, 4, {2, 0, Grin}},
    {"PairPutBeforeAPair", Grin, Grin + Grin, 2, {0, 2, Grin}},
    // One character rewritten as another that shares a unit with it: the whole character, never half.
    {"SharedLeadingUnit", "A" + Grin + "B", "A" + Beam + "B", 3, {1, 1, Beam}},
    {"SharedTrailingUnit", "A" + Linear, "A" + Deseret, 1, {1, 0, Deseret}},
};

class EditOfTest : public ::testing::TestWithParam<Edit> {};

TEST_P(EditOfTest, IsWhereQtMadeItAndWhole) {
    const Edit& e = GetParam();
    const QtEdit found = EditOf(e.shown, e.now, e.caret);
    EXPECT_EQ(found.head, e.expected.head);
    EXPECT_EQ(found.tail, e.expected.tail);
    EXPECT_EQ(found.put, e.expected.put);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditOfTest, ::testing::ValuesIn(Edits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tolvern
