#include "kryssord_innhald.h"

// Crossword 5: a 7 × 8 grid of 45 boxes, checked all or nothing.

Kryssordoppgåve kryssord5()
{
    return {
        .namn = "frmF5",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1400,
        .rutenett =
            {
                "RUSSARAR",
                "I#Y#RO#A",
                "TURISTAR",
                "U#ALE#RE",
                "AGRONOM#",
                "LUA#AP##",
                "#TRULEG#",
            },
        .skeiveRuter = {{.rute = 8, .dy = -5}},
        .vassrettX = 5700,
        .loddrettX = 8000,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A. ", .tekst = "Folk frå Russland"},
                {.namn = "Label44", .prefiks = "2E. ", .tekst = "Kvile, fred", .høgd = 200},
                {.namn = "Label47", .prefiks = "3A. ", .tekst = "Feriefolk", .breidd = 1995},
                {.namn = "Label48", .prefiks = "4C. ", .tekst = "Fø opp (dyr)"},
                {.namn = "Label49", .prefiks = "4G. ", .tekst = "Gjere senga klar", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5A. ", .tekst = "Fagmann i jordbruk"},
                {.namn = "Label51", .prefiks = "6A. ", .tekst = "Hua på hovudet"},
                {.namn = "Label52", .prefiks = "6E. ", .tekst = "Arbeidarpartiet"},
                {.namn = "Label54", .prefiks = "7B. ", .tekst = "Sannsynleg"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1. ", .tekst = "Fast seremoni"},
                {.namn = "Label63", .prefiks = "C1. ", .tekst = "Folk frå landet der", .breidd = 1995},
                {.namn = "Label64", .blanke = 7, .tekst = "Damaskus ligg", .breidd = 1995},
                {.namn = "Label65", .prefiks = "E1. ", .tekst = "Våpenlager", .breidd = 1995},
                {.namn = "Label66", .prefiks = "F1. ", .tekst = "Uorden"},
                {.namn = "Label67", .prefiks = "H1. ", .tekst = "Merkelege"},
                {.namn = "Label68", .prefiks = "D3. ", .tekst = "FN-organisasjon for"},
                {.namn = "Label69", .blanke = 7, .tekst = "arbeidslivet"},
                {.namn = "Label70", .prefiks = "G3. ", .tekst = "Lem frå skuldra", .breidd = 1995, .dx = -5},
                {.namn = "Label79", .prefiks = "B5. ", .tekst = "Ung kar"},
                {.namn = "Label71", .prefiks = "F5. ", .tekst = "Ikkje stengt"},
                {.namn = "Label81", .breidd = 1995},
            },
        .knappY = 5500,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {1005, 5505, 6700, 1305},
        .okNamn = "cmdOK",
    };
}
