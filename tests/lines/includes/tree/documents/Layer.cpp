/*
 * Defines a parameterless function that returns the constant 1.
 */
#include "Layer.h"

int layer() {
    return 1;
}
