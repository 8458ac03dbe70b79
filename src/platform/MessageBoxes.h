// Modal message boxes: text, icon, buttons and title in, the user's answer out. The view shows a real
// dialog; tests and the driver answer from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace tolvern {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Message {
    std::string text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    std::string title;
    int defaultButton = 1; // 1-based among the buttons
};

// The answer a box gets when nobody chooses: its default button.
MsgAnswer DefaultAnswer(const Message& m);
const char* IconName(MsgIcon icon);  // "critical", "exclamation", "question", "information", "none"
const char* AnswerName(MsgAnswer a); // "OK", "Cancel", ...
bool ParseAnswer(const std::string& name, MsgAnswer& out);

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const Message& m) = 0;
};

// Answers from a queue (the default button when it is empty) and keeps every box shown.
class ScriptedMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const Message& m) override;
    struct Shown {
        Message message;
        MsgAnswer answer;
    };
    std::deque<MsgAnswer> answers;
    std::vector<Shown> shown;
};

} // namespace tolvern
