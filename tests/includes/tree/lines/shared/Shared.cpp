/*
 * Passes on what documents() returns, unchanged, as an int.
 */
#include "Shared.h"

#include "documents/documents.h"

int shared() {
    return documents();
}
