// The geometric layout check any screen's tests can run over one of its panels: what a user sees of every
// control there, inside its frames and the window, clear of the others.
#pragma once

#include "platform/Form.h"

namespace tolvern::test {

// Every visible control inside `panel` lies within its container and within the part of the window its
// border and caption leave to the controls (`shownWidth` x `shownHeight` twips), stands clear of its
// siblings, and is not covered by a frame laid in front of one of its containers.
void expectLaidOut(const Control& panel, int shownWidth, int shownHeight);

} // namespace tolvern::test
