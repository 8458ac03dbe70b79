/*
 * Declares x() alone; a caller of shared() includes Shared.h itself.
 */
#pragma once

int x();
