#pragma once
// The fixed content of the crossword puzzles, one function per puzzle.

#include "kryssord.h"

Kryssordoppgåve kryssord1();
Kryssordoppgåve kryssord2();
Kryssordoppgåve kryssord3();
