#pragma once
// A small crossword of the tests' own, checked all or nothing, and a run of the program with it
// registered beside the real windows.

#include "exercises/crossword/kryssord_innhald.h"
#include "exercises/crossword/kryssord_vindauge.h"
#include "support/harness.h"

namespace kryssord {

// Eight boxes, Ø in Text2 and Å in Text4.
inline const Kryssordoppgåve& altEllerIngenting()
{
    static const Kryssordoppgåve r{
        .namn = "frmProveF",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1400,
        .rutenett = {"BØR", "Å#E", "TAK"},
        .vassrettX = 5700,
        .loddrettX = 8000,
        .vassrett = {{.namn = "Label43", .prefiks = "1A. ", .tekst = "Må"},
                     {.namn = "Label44", .prefiks = "3A. ", .tekst = "Over huset"}},
        .loddrett = {{.namn = "Label62", .prefiks = "A1. ", .tekst = "Fartøy"},
                     {.namn = "Label63", .prefiks = "C1. ", .tekst = "Driv på sjøen"}},
        .knappY = 5500,
        .instruksjon = {1005, 5505, 6700, 1305},
        .okNamn = "cmdOK",
    };
    return r;
}

inline const Oppgåveinfo& info()
{
    static const Oppgåveinfo i{"frmProveF", "Prøve F", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake",
                               "cmdHovud"};
    return i;
}

inline const Kryssordoppgåve* finn(const QString& namn)
{
    return namn == QLatin1String("frmProveF") ? &altEllerIngenting() : finnPost<Kryssordoppgåve>(namn);
}

// The whole program, with the fixture window registered as well.
struct Køyring : Harness {
    Køyring() { nav.add(std::make_unique<Kryssordvindauge>(info(), altEllerIngenting())); }
};

}  // namespace kryssord
