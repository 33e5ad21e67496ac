#pragma once
// The fixed content of the crossword puzzles, one function per puzzle.

#include "kryssord.h"

#include <QString>
#include <vector>

// The records of every puzzle, collected on first use and kept for the run.
const std::vector<Kryssordoppgåve>& alleKryssord();
const Kryssordoppgåve* finnKryssord(const QString& namn);

Kryssordoppgåve kryssord1();
Kryssordoppgåve kryssord2();
Kryssordoppgåve kryssord3();
