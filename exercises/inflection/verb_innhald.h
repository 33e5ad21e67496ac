#pragma once
// The fixed content of the verb drills: thirty tasks of ten verbs each.

#include "verb.h"

#include <array>

// Tasks 1 to 10 (weak verbs), 11 to 20 (strong verbs) and 21 to 30 (weak, strong and irregular
// verbs), in task order.
const std::array<Verboppgåve, 10>& verboppgåver1til10();
const std::array<Verboppgåve, 10>& verboppgåver11til20();
const std::array<Verboppgåve, 10>& verboppgåver21til30();
