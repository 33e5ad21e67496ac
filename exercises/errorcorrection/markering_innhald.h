#pragma once
// The fixed content of the ticking exercises, one function per group of windows.

#include "markering.h"
#include "common/farger.h"

#include <vector>

// The success prompts: the usual one points to the red words.
inline constexpr const char* GratulasjonMedRetting =
    "Du har klart det! Klikk på dei orda som er skrivne\rmed raud skrift om du vil sjå kva som er rett.";
inline constexpr const char* GratulasjonKort = "Du har klart det!";

std::vector<Markeringsoppgåve> markeringsoppgåverE1E2();
std::vector<Markeringsoppgåve> markeringsoppgåverE3E5();
std::vector<Markeringsoppgåve> markeringsoppgåverE6E8();
std::vector<Markeringsoppgåve> markeringsoppgåverE9E10();
