#pragma once
#include "forms/navigator.h"

// Registers all 128 windows of the program with the navigator.
void registrerVindauge(Navigator& navigator);
