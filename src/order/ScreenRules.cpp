/*
 * Runs a line's screen rules between two message holds.
 */
#include "order/ScreenRules.h"

#include "program/Program.h"

#include <utility>

namespace tolvern {

void RunScreenRules(Program& p, const UnitLine& line) {
    if (!line.screenRules) return;
    std::vector<Message> told = p.releaseMessages();
    p.holdMessages();
    line.screenRules(p);
    // Discards what the rules said; the new hold then takes the earlier messages back.
    p.releaseMessages();
    p.holdMessages();
    for (Message& m : told)
        p.MsgBox(m.text, m.icon, m.buttons, m.title, m.defaultButton);
}

} // namespace tolvern
