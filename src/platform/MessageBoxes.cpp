// Message box answers: the buttons of each kind of box, the names the scripts and the driver use, and the
// scripted boxes of tests and the driver.
#include "platform/MessageBoxes.h"

#include "platform/NoCase.h"

#include <vector>

namespace tolvern {

namespace {

std::vector<MsgAnswer> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return {MsgAnswer::OK};
    case MsgButtons::OKCancel:
        return {MsgAnswer::OK, MsgAnswer::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    case MsgButtons::YesNoCancel:
        return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::YesNo:
        return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::RetryCancel:
        return {MsgAnswer::Retry, MsgAnswer::Cancel};
    }
    return {MsgAnswer::OK};
}

struct AnswerNameRow {
    MsgAnswer answer;
    const char* name;
};
constexpr AnswerNameRow AnswerNames[] = {
    {MsgAnswer::OK, "OK"},       {MsgAnswer::Cancel, "Cancel"}, {MsgAnswer::Abort, "Abort"},
    {MsgAnswer::Retry, "Retry"}, {MsgAnswer::Ignore, "Ignore"}, {MsgAnswer::Yes, "Yes"},
    {MsgAnswer::No, "No"},
};

} // namespace

MsgAnswer DefaultAnswer(const Message& m) {
    const std::vector<MsgAnswer> buttons = ButtonsOf(m.buttons);
    // A default button the box does not have falls back to the first, as the toolkit does.
    if (m.defaultButton < 1 || m.defaultButton > static_cast<int>(buttons.size())) return buttons.front();
    return buttons[static_cast<std::size_t>(m.defaultButton - 1)];
}

const char* IconName(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return "critical";
    case MsgIcon::Question:
        return "question";
    case MsgIcon::Exclamation:
        return "exclamation";
    case MsgIcon::Information:
        return "information";
    case MsgIcon::None:
        break;
    }
    return "none";
}

const char* AnswerName(MsgAnswer a) {
    for (const AnswerNameRow& row : AnswerNames)
        if (row.answer == a) return row.name;
    return "OK";
}

bool ParseAnswer(const std::string& name, MsgAnswer& out) {
    for (const AnswerNameRow& row : AnswerNames) {
        if (EqualsNoCase(name, row.name)) {
            out = row.answer;
            return true;
        }
    }
    return false;
}

MsgAnswer ScriptedMessageBoxes::show(const Message& m) {
    MsgAnswer answer = DefaultAnswer(m);
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    shown.push_back({m, answer});
    return answer;
}

} // namespace tolvern
