#pragma once
// The fixed content of the noun drills: twenty tasks of ten nouns each.

#include "substantiv.h"

#include <array>

// Tasks 1 to 10 ("Substantiv 1 - 10") and 11 to 20 ("Substantiv 11 - 20"), in button order.
const std::array<Substantivoppgåve, 10>& substantivoppgåver1til10();
const std::array<Substantivoppgåve, 10>& substantivoppgåver11til20();
