#pragma once
// The fixed content of the gap-fill exercises, one function per group of windows.

#include "luketekst.h"

#include <vector>

std::vector<Luketekst> luketekstarA21A24();
std::vector<Luketekst> luketekstarA25A27();
std::vector<Luketekst> luketekstarA28A31();
std::vector<Luketekst> luketekstarA32A34();
