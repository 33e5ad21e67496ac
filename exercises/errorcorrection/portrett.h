#pragma once
// The portrait exercise: two short portraits of authors, ten lines each, every line in a text box
// of its own. Each portrait holds five errors that the learner corrects in place, and each is
// checked on its own against its one accepted corrected text. One record per exercise.

#include "common/postliste.h"
#include "forms/control.h"

#include <array>
#include <vector>

// The instruction of every portrait window but one.
inline constexpr const char* InstruksjonPortrett =
    "I kvar av desse tekstane skal du finne fem feil. Bruk musa, piltastar og rettetastar på vanleg "
    "måte. Det kan vere feil av alle slag. Det må vere noko som er direkte gale. Du skal med andre ord "
    "ikkje gjere noko med det som er rett, heller ikkje om du endrar til ei anna form som er rett. I "
    "fasiten er det berre eitt alternativ. Pass på at du heller ikkje legg til mellomrom. Klikk til "
    "slutt 'OK'.";

// A line of a portrait: what its box shows when the window opens, errors included, and the one
// text the check accepts for it; a line without errors leaves venta empty and is expected as shown.
struct Portrettlinje {
    const char* tekst = "";
    const char* venta = nullptr;

    const char* forventa() const { return venta ? venta : tekst; }
};

// One error of a portrait: its line (1 to 10 within the portrait) and the fragment of the line as
// first shown and as expected. linjeslutt: the fragment ends its line, so nothing may follow it.
struct Portrettfeil {
    int linje = 0;
    const char* feil = "";
    const char* rett = "";
    bool linjeslutt = false;
};

struct Portrett {
    std::array<Portrettlinje, 10> linjer;
    std::array<Portrettfeil, 5> feil;
};

// A control of the window that stands off its usual place.
struct Portrettplass {
    const char* kontroll = "";
    TwipRect rect;
};

struct Portrettoppgåve {
    const char* namn = "";  // "frmE11"
    const char* instruksjon = InstruksjonPortrett;
    std::array<Portrett, 2> portrett;  // the left column (Text1..Text10), the right (Text11..Text20)
    std::vector<Portrettplass> flytta;
};

// Every portrait record, in portrett_innhald.cpp.
template <> const std::vector<Portrettoppgåve>& postar<Portrettoppgåve>();
