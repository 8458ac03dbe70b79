// Message box answers: the default button of each kind of box, the names of icons and answers, and
// the scripted boxes tests and the driver answer with.
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvern {
namespace {

TEST(MessageBoxes, TheDefaultAnswerIsTheDefaultButton) {
    struct Case {
        MsgButtons buttons;
        int defaultButton;
        MsgAnswer answer;
    };
    // Buttons count from 1 in the order the kind's name gives them: button 3 of AbortRetryIgnore
    // is Ignore, button 2 of YesNo is No.
    const std::vector<Case> cases = {
        {MsgButtons::OK, 1, MsgAnswer::OK},
        {MsgButtons::OKCancel, 2, MsgAnswer::Cancel},
        {MsgButtons::AbortRetryIgnore, 3, MsgAnswer::Ignore},
        {MsgButtons::YesNoCancel, 1, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, 3, MsgAnswer::Cancel},
        {MsgButtons::YesNo, 2, MsgAnswer::No},
        {MsgButtons::RetryCancel, 1, MsgAnswer::Retry},
        {MsgButtons::YesNo, 3, MsgAnswer::Yes}, // a button the box lacks: the first
    };
    for (const Case& c : cases) {
        Message m;
        m.buttons = c.buttons;
        m.defaultButton = c.defaultButton;
        EXPECT_EQ(DefaultAnswer(m), c.answer) << AnswerName(c.answer);
    }
}

TEST(MessageBoxes, NamesOfIconsAndAnswers) {
    // The names are C strings, so they are compared by their characters; EXPECT_EQ would compare
    // the pointers.
    EXPECT_STREQ(IconName(MsgIcon::Critical), "critical");
    EXPECT_STREQ(IconName(MsgIcon::Exclamation), "exclamation");
    EXPECT_STREQ(IconName(MsgIcon::Question), "question");
    EXPECT_STREQ(IconName(MsgIcon::Information), "information");
    EXPECT_STREQ(IconName(MsgIcon::None), "none");
    for (MsgAnswer a : {MsgAnswer::OK, MsgAnswer::Cancel, MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore,
                        MsgAnswer::Yes, MsgAnswer::No}) {
        // Each round starts from OK, so for six of the answers an untouched `parsed` fails the
        // comparison; for OK itself only the returned true tells.
        MsgAnswer parsed = MsgAnswer::OK;
        EXPECT_TRUE(ParseAnswer(AnswerName(a), parsed));
        EXPECT_EQ(parsed, a);
    }
    MsgAnswer parsed = MsgAnswer::OK;
    // Letter case is set aside when an answer is parsed.
    EXPECT_TRUE(ParseAnswer("yEs", parsed));
    EXPECT_EQ(parsed, MsgAnswer::Yes);
    EXPECT_FALSE(ParseAnswer("Maybe", parsed));
    EXPECT_STREQ(AnswerName(MsgAnswer::No), "No");
}

TEST(MessageBoxes, ScriptedBoxesAnswerFromTheQueueThenByDefaultAndKeepEveryBox) {
    ScriptedMessageBoxes boxes;
    // One answer for two boxes: the first show takes No, the second finds the queue empty and gets
    // button 1 of YesNo, Yes. As No is not the default, the first result can only come from the
    // queue.
    boxes.answers = {MsgAnswer::No};
    Message question{"Save changes?", MsgIcon::Question, MsgButtons::YesNo, "Tolvern Message", 1};
    EXPECT_EQ(boxes.show(question), MsgAnswer::No);
    EXPECT_EQ(boxes.show(question), MsgAnswer::Yes);
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].message.text, "Save changes?");
    EXPECT_EQ(boxes.shown[0].answer, MsgAnswer::No);
    EXPECT_EQ(boxes.shown[1].answer, MsgAnswer::Yes);
}

} // namespace
} // namespace tolvern
