/*
 * Declares a lone int function that is called without arguments.
 */
#pragma once

int z();
