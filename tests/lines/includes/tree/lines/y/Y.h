/*
 * Declares one int function without arguments and holds no body.
 */
#pragma once

int y();
