#pragma once
// The two-way choice exercises: a running text in thirty lines, two columns of fifteen, with one
// gap in each line that one of two controls at the line's left fills, and one "OK" that checks
// all thirty gaps at once. The og/å and da/når exercises fill a gap by option buttons; the comma
// exercises by a JA and a NEI check box per comma place. One record of fixed content per
// exercise drives the one window class.

#include "common/postliste.h"
#include "forms/control.h"

#include <array>
#include <optional>
#include <vector>

enum class Tovalsart {
    OgÅ,    // "og" or "å"
    DaNår,  // "da" (or "då", by the spelling switch) or "når"
    Komma,  // a comma or none
};

// One line of the text. Its sentence holds one run of spaces under the gap (the comma fragments
// end at their place unless a run of spaces marks it inside the line). The key is the caption
// that counts as right; a key with a capital marks a line whose gap begins a sentence, and both
// its words are written with a capital. A da key accepts "då" as well.
struct Valline {
    const char* tekst = "";
    int luke = 0;             // left edge of the gap label, twips
    const char* nøkkel = "";  // "og", "å", "Å"; "når", "Når", "da", "Da"; "," or ""
};

// A control that stands a few twips off the common grid or has a colour of its own.
struct Avvik {
    const char* namn = "";
    int left = -1, top = -1, width = -1, height = -1;  // -1: as the grid has it
    std::optional<Farge> bak;
    std::optional<Farge> tekst;
};

struct Tovalsoppgåve {
    const char* namn = "";  // "frmCog1"
    Tovalsart art = Tovalsart::OgÅ;
    std::array<Valline, 30> liner;
    std::vector<Avvik> avvik;
};

// Every two-way choice record, in toval_innhald.cpp.
template <> const std::vector<Tovalsoppgåve>& postar<Tovalsoppgåve>();
