// The job on screen set aside while a file opens into fresh screens: its screens untouched, its windows as
// they were, its globals and its line's values kept, so that a file refused at any point leaves it exactly
// as it was; once the file has opened, the job set aside is dropped as NEW SELECTION would drop it.
#pragma once

#include "platform/Forms.h"
#include "program/Program.h"

#include <string>
#include <vector>

namespace tolvern {

class SetAsideJob {
public:
    // Takes `screens` out of the program, with the globals of the job; the program then makes fresh screens,
    // and the job opened starts from empty model slots.
    SetAsideJob(Program& p, const std::vector<std::string>& screens);
    // Unless dropped, puts the job back: the screens made since are dropped, the globals taken back.
    ~SetAsideJob();
    SetAsideJob(const SetAsideJob&) = delete;
    SetAsideJob& operator=(const SetAsideJob&) = delete;

    // The job that was set aside goes for good; its windows close.
    void drop();

private:
    Program& p_;
    Forms::TakenOut screens_;
    bool dropped_ = false;
    std::string unitType_;
    int screenNo_, goodModelCount_, selectedSlot_, savedModelSlot_;
    std::string savedLargerHP_, savedLargerHPModel_;
    bool savedLargerHPApplied_;
    JobHeating heating_;
    double supplementalSP_, altitudeFactor_;
    Program::LineStateCopies lineStates_;
};

} // namespace tolvern
