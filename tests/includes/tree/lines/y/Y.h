/*
 * Declares y() without exposing the x() and shared() it adds.
 */
#pragma once

int y();
