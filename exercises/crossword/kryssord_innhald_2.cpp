#include "kryssord_innhald.h"

// Crossword 2: an 8 × 8 grid of 53 boxes, wrong letters emptied at each check. Down E1 is the
// initials of the composer Rikard Nordraak, the R of LÆRARANE and the N of ONNA.

Kryssordoppgåve kryssord2()
{
    return {
        .namn = "frmF2",
        .kontrollmåte = Kontrollmåte::FjernGalne,
        .origo = 1400,
        .rutenett =
            {
                "LÆRARANE",
                "A#ONNA#T",
                "NAMN##VE",
                "G#AORTA#",
                "SURNA#L#",
                "ALASKA#B",
                "M#NAKKAR",
                "ESER#TRU",
            },
        .skeiveRuter = {{.rute = 8, .dy = -5}},
        .høgrejusterte = {52},
        .vassrettX = 5700,
        .loddrettX = 8000,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A. ", .tekst = "Dei som underviser"},
                {.namn = "Label44", .prefiks = "2C. ", .tekst = "Den travle tida på", .høgd = 200},
                {.namn = "Label45", .blanke = 6, .tekst = "garden"},
                {.namn = "Label47", .prefiks = "3A. ", .tekst = "Det du heiter", .breidd = 1995},
                {.namn = "Label48", .prefiks = "3G. ", .tekst = "Ri under ein fødsel"},
                {.namn = "Label49", .prefiks = "4C. ", .tekst = "Den største pulsåra", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5A. ", .tekst = "Vart sur"},
                {.namn = "Label51", .prefiks = "6A. ", .tekst = "Stat i USA"},
                {.namn = "Label52", .prefiks = "7C. ", .tekst = "Bakre delar av halsar"},
                {.namn = "Label53", .prefiks = "8A. ", .tekst = "Hevar seg (om deig)"},
                {.namn = "Label54", .prefiks = "8F. ", .tekst = "Meine"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1. ", .tekst = "Ikkje snøgge"},
                {.namn = "Label63", .prefiks = "C1. ", .tekst = "Dei som budde i det", .breidd = 1995},
                {.namn = "Label64", .blanke = 7, .tekst = "gamle Roma", .breidd = 1995},
                {.namn = "Label65", .prefiks = "D1. ", .tekst = "Lysingar i avisa", .breidd = 1995},
                {.namn = "Label66", .prefiks = "E1. ", .tekst = "Rikard Nordraak"},
                {.namn = "Label67", .prefiks = "F1. ", .tekst = "Å i eldre skrift"},
                {.namn = "Label68", .prefiks = "H1. ", .tekst = "Få i seg mat"},
                {.namn = "Label69", .prefiks = "G3. ", .tekst = "Det å velje"},
                {.namn = "Label70", .prefiks = "E4. ", .tekst = "Nådde fram i tide", .breidd = 1995, .dx = -5},
                {.namn = "Label79", .prefiks = "B5. ", .tekst = "Lyd frå ulv"},
                {.namn = "Label71", .prefiks = "F6. ", .tekst = "Del av eit"},
                {.namn = "Label80", .blanke = 7, .tekst = "teaterstykke"},
                {.namn = "Label72", .prefiks = "H6. ", .tekst = "Går over elva"},
                {.namn = "Label81", .prefiks = "G7. ", .tekst = "Hundre kvadratmeter", .breidd = 1995},
            },
        .knappY = 5500,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {1005, 5505, 6700, 1305},
        .okNamn = "cmdOK",
    };
}
