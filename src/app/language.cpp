/*
 * Fixes the program's language at build time from `VARNO_ENGLISH`; being const, it cannot change
 * during a run.
 */
#include "base/language.h"

const bool g_englishMode = VARNO_ENGLISH;
