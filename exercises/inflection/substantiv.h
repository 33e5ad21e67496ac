#pragma once
// The records of the noun drills: the two windows, each with ten tasks of ten nouns.

#include "boying.h"
#include "common/postliste.h"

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

// A noun drill window: its ten tasks in button order, and where its layout differs.
struct Substantivoppsett {
    const char* namn = "";
    const std::array<Substantivoppgåve, 10>& (*oppgåver)() = nullptr;
    int cmd4Left = 4005;  // the fourth task button
    int breidd = 8065;    // the instruction and the result line
};

// The two noun drill windows, in substantiv_innhald.cpp.
template <> const std::vector<Substantivoppsett>& postar<Substantivoppsett>();
