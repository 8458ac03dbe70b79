/*
 * Declares one int function without parameters, guarded against repeated inclusion.
 */
#pragma once

int x();
