/*
 * Sums two results that both come from shared().
 */
#include "Y.h"

#include "lines/shared/Shared.h"
#include "lines/x/X.h"

int y() {
    // x() calls shared() too, so it runs twice: if it gives 3 each time, the sum is 6.
    return x() + shared();
}
