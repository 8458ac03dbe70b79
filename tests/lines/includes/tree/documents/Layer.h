/*
 * Declares one parameterless int function, with its body kept elsewhere.
 */
#pragma once

int layer();
