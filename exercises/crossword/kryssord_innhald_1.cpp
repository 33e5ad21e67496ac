#include "kryssord_innhald.h"

// Crossword 1: a 7 × 8 grid of 45 boxes, wrong letters emptied at each check.

Kryssordoppgåve kryssord1()
{
    return {
        .namn = "frmF1",
        .kontrollmåte = Kontrollmåte::FjernGalne,
        .origo = 1400,
        .rutenett =
            {
                "TREFTE#D",
                "R#LA#IRA",
                "OPEN#DUN",
                "NAMNA#SS",
                "GLE#SMAK",
                "##N##A#A",
                "ATTESTAR",
            },
        .skeiveRuter = {{.rute = 7, .dy = -5}},
        .vassrettX = 5700,
        .loddrettX = 8000,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A. ", .tekst = "Råka, møtte"},
                {.namn = "Label44", .prefiks = "2C. ", .tekst = "Plasserte", .høgd = 200},
                {.namn = "Label45", .prefiks = "2F.  ", .tekst = "Irsk geriljahær"},
                {.namn = "Label47", .prefiks = "3A.  ", .tekst = "Ikkje stengd", .breidd = 1995},
                {.namn = "Label48", .prefiks = "3F.  ", .tekst = "Mjuke fjører"},
                {.namn = "Label49", .prefiks = "4A. ", .tekst = "Orda som seier kva", .breidd = 1995},
                {.namn = "Label50", .blanke = 7, .tekst = "folk heiter"},
                {.namn = "Label51", .prefiks = "4G. ", .tekst = "Slutten av buss"},
                {.namn = "Label52", .prefiks = "5A. ", .tekst = "Gjere glad"},
                {.namn = "Label53", .prefiks = "5E. ", .tekst = "Det tunga kjenner"},
                {.namn = "Label54", .prefiks = "7A. ", .tekst = "Skriv frå tidlegare"},
                {.namn = "Label10", .blanke = 7, .tekst = "arbeidsgivarar"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1. ", .tekst = "Ikkje vid"},
                {.namn = "Label63", .prefiks = "C1. ", .tekst = "Grunnstoff", .breidd = 1995},
                {.namn = "Label65", .prefiks = "D1. ", .tekst = "Oppdaga", .breidd = 1995},
                {.namn = "Label66", .prefiks = "F1. ", .tekst = "Høgtideleg lovnad"},
                {.namn = "Label67", .prefiks = "H1. ", .tekst = "Folk frå Danmark"},
                {.namn = "Label68", .prefiks = "G2. ", .tekst = "Gav motoren gass"},
                {.namn = "Label69", .prefiks = "B3. ", .tekst = "Sperrehake på vinde"},
                {.namn = "Label70", .prefiks = "E4. ", .tekst = "Aksjeselskap", .breidd = 1995, .dx = -5},
                {.namn = "Label79", .prefiks = "F5. ", .tekst = "Det vi et"},
                {.namn = "Label71"},
                {.namn = "Label81", .breidd = 1995},
            },
        .knappY = 5500,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {1005, 5505, 6700, 1305},
        .okNamn = "cmdOK",
    };
}
