/*
 * Forwards the int that layer() returns, adding nothing to it.
 */
#include "Shared.h"

#include "documents/Layer.h"

int shared() {
    return layer();
}
