/*
 * Declares one parameterless int function for its includers to call.
 */
#pragma once

int shared();
