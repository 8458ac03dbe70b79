/*
 * Returns shared() directly, without going through x() or y().
 */
#include "Z.h"

#include "lines/shared/Shared.h"

int z() {
    return shared();
}
