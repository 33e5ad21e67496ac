#pragma once
// The fixed content of the portrait exercises, one function per group of windows.

#include "portrett.h"

#include <vector>

std::vector<Portrettoppgåve> portrettoppgåverE11E13();
std::vector<Portrettoppgåve> portrettoppgåverE14E17();
std::vector<Portrettoppgåve> portrettoppgåverE18E20();
