#pragma once
// The fixed content of the crossword puzzles, one function per puzzle.

#include "kryssord.h"

#include <QString>
#include <vector>

Kryssordoppgåve kryssord1();
Kryssordoppgåve kryssord2();
Kryssordoppgåve kryssord3();
Kryssordoppgåve kryssord4();
Kryssordoppgåve kryssord5();
Kryssordoppgåve kryssord6();
Kryssordoppgåve kryssord7();
Kryssordoppgåve kryssord8();
Kryssordoppgåve kryssord9();
Kryssordoppgåve kryssord10();
Kryssordoppgåve kryssord11();
Kryssordoppgåve kryssord12();
