/*
 * Hands back the result of shared(), adding nothing to it.
 */
#include "X.h"

#include "lines/shared/Shared.h"

int x() {
    return shared();
}
