/*
 * Declares z(); its use of shared() stays in Z.cpp.
 */
#pragma once

int z();
