// The program's message boxes as real modal dialogs.
#pragma once

#include "platform/MessageBoxes.h"

namespace tolvern {

class QtMessageBoxes : public MessageBoxes {
public:
    MsgAnswer show(const Message& m) override;
};

} // namespace tolvern
