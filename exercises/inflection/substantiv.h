#pragma once
// The fixed content of the noun drills: twenty tasks of ten nouns each.

#include "boying.h"

#include <QString>
#include <array>

// One noun: its headword (ubunden form eintal), the article and the three forms that are the one
// accepted answer of each box, and the lead-in of the row's explanation. Texts are UTF-8.
struct Substantivrad {
    const char* ord = "";
    const char* artikkel = "";  // "ein", "ei" or "eit"
    const char* bundenEintal = "";
    const char* ubundenFleirtal = "";
    const char* bundenFleirtal = "";
    const char* innleiing = "";  // "Dette er eit regelrett hankjønnsord", ...
};

using Substantivoppgåve = Bøyingsoppgåve<Substantivrad>;

// The explanation of a row: "<lead-in>: ein båt-båten-båtar-båtane".
QString forklaring(const Substantivrad& rad);

// Tasks 1 to 10 ("Substantiv 1 - 10") and 11 to 20 ("Substantiv 11 - 20"), in button order.
const std::array<Substantivoppgåve, 10>& substantivoppgåver1til10();
const std::array<Substantivoppgåve, 10>& substantivoppgåver11til20();
