// Setting the job on screen aside while a file opens, and putting it back when the file is refused.
#include "program/SetAsideJob.h"

#include <utility>

namespace tolvern {

Program::LineStateCopies Program::copyLineStates() const {
    LineStateCopies copies;
    for (const auto& [type, state] : lineStates_)
        copies.emplace_back(type, state->copy());
    return copies;
}

void Program::restoreLineStates(const LineStateCopies& copies) {
    for (const auto& [type, copy] : copies)
        lineStates_.at(type)->restore(*copy);
}

SetAsideJob::SetAsideJob(Program& p, const std::vector<std::string>& screens)
    : p_(p), screens_(p.forms.takeOut(screens)), unitType_(p.UnitType), screenNo_(p.ScreenNo),
      goodModelCount_(p.GoodModelCount), selectedSlot_(p.SelectedSlot), savedModelSlot_(p.SavedModelSlot),
      savedLargerHP_(p.SavedLargerHP), savedLargerHPModel_(p.SavedLargerHPModel),
      savedLargerHPApplied_(p.SavedLargerHPApplied), heating_(p.heating()), supplementalSP_(p.SupplementalSP),
      altitudeFactor_(p.AltitudeFactor), lineStates_(p.copyLineStates()) {
    // The job's slots go aside whole; the job opened starts from empty ones.
    std::swap(p.ModelData, p.ModelDataAside);
    // Slots made new are empty already; only those of a job set aside before need emptying.
    if (p.ModelData.empty()) {
        p.ModelData.resize(ModelSlots);
        return;
    }
    for (ModelSlot& slot : p.ModelData)
        slot.fill(Variant());
}

SetAsideJob::~SetAsideJob() {
    if (dropped_) return;
    p_.forms.putBack(std::move(screens_));
    p_.UnitType = unitType_;
    p_.ScreenNo = screenNo_;
    p_.GoodModelCount = goodModelCount_;
    p_.SelectedSlot = selectedSlot_;
    p_.SavedModelSlot = savedModelSlot_;
    std::swap(p_.ModelData, p_.ModelDataAside);
    p_.SavedLargerHP = savedLargerHP_;
    p_.SavedLargerHPModel = savedLargerHPModel_;
    p_.SavedLargerHPApplied = savedLargerHPApplied_;
    p_.setHeating(heating_);
    p_.SupplementalSP = supplementalSP_;
    p_.AltitudeFactor = altitudeFactor_;
    p_.restoreLineStates(lineStates_);
}

void SetAsideJob::drop() {
    dropped_ = true;
    p_.forms.drop(std::move(screens_));
}

} // namespace tolvern
