/*
 * Declares shared() without bringing documents/documents.h into its includers.
 */
#pragma once

int shared();
