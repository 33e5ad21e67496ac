#include "kryssord_innhald.h"

// Crossword 4: a 9 × 10 grid of 71 boxes, wrong letters emptied at each check. Down E1 is the
// initials of the painter Edgar Degas, the E of MØDRER and the D of ØYDELEGG.

Kryssordoppgåve kryssord4()
{
    return {
        .namn = "frmF4",
        .kontrollmåte = Kontrollmåte::FjernGalne,
        .origo = 1000,
        .rutenett =
            {
                "MØDRER#V#A",
                "E#ØYDELEGG",
                "NOTA###GJE",
                "N#R#MAS#ER",
                "ELEFANTANE",
                "SAREPTA#TR",
                "KU#SP#N#A#",
                "AVGJERDA#Å",
                "##GÅR##VAL",
            },
        .vassrettX = 6300,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Fleirtal av mor"},
                {.namn = "Label44", .prefiks = "2C.   ", .tekst = "Gjer ubrukeleg", .høgd = 200},
                {.namn = "Label45", .prefiks = "3A.   ", .tekst = "Rekning"},
                {.namn = "Label47", .prefiks = "3H.   ", .tekst = "Overlate til nokon", .breidd = 1995},
                {.namn = "Label48", .prefiks = "4E.   ", .tekst = "Kjas og stress"},
                {.namn = "Label49", .prefiks = "4 I.   ", .tekst = "Presens av vere", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5A.   ", .tekst = "Dyra med snabel"},
                {.namn = "Label52", .prefiks = "6A.   ", .tekst = "Bibelsk by ved Sidon"},
                {.namn = "Label53", .prefiks = "6 I.   ", .tekst = "Landskode for Tyrkia"},
                {.namn = "Label54", .prefiks = "7A.   ", .tekst = "Ho gjev mjølk"},
                {.namn = "Label55", .prefiks = "7D.   ", .tekst = "Senterpartiet"},
                {.namn = "Label56", .prefiks = "8A.   ", .tekst = "Vedtaket"},
                {.namn = "Label57", .prefiks = "9C.   ", .tekst = "Fer til fots"},
                {.namn = "Label58", .prefiks = "9H.   ", .tekst = "Røysting, utveljing", .breidd = 1995},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.  ", .tekst = "Dei som bur på jorda", .breidd = 1995},
                {.namn = "Label63", .prefiks = "C1.  ", .tekst = "Fleirtal av dotter", .breidd = 1995},
                {.namn = "Label64", .prefiks = "D1.  ", .tekst = "Det lodne teppet", .breidd = 1995},
                {.namn = "Label65", .prefiks = "E1.  ", .tekst = "Edgar Degas", .breidd = 1995},
                {.namn = "Label66", .prefiks = "F1.   ", .tekst = "Ordne senga"},
                {.namn = "Label67", .prefiks = "H1.  ", .tekst = "Gate, stig"},
                {.namn = "Label68", .prefiks = " J1.  ", .tekst = "Handlar, opptrer"},
                {.namn = "Label69", .prefiks = " I2.  ", .tekst = "Seie ein gong til"},
                {.namn = "Label70", .prefiks = "E4.  ", .tekst = "Permar for papir", .breidd = 1995},
                {.namn = "Label79", .prefiks = "F4.   ", .tekst = "Har ... uråd"},
                {.namn = "Label71", .prefiks = "G4.  ", .tekst = "Tilstand, form"},
                {.namn = "Label86", .prefiks = "B5.  ", .tekst = "Blad på tre"},
                {.namn = "Label80", .prefiks = "D5.  ", .tekst = "Stas, fint syn"},
                {.namn = "Label72", .prefiks = "C8.  ", .tekst = "Slutten av legg"},
                {.namn = "Label81", .prefiks = "H8.  ", .tekst = "Motsett av på"},
                {.namn = "Label76", .prefiks = " J8.  ", .tekst = "Lang, slank fisk"},
            },
        .knappY = 5700,
        .staving = Tabulatorstaving::Samanskriven,
        .instruksjon = {600, 5700, 7700, 1300},
        .okNamn = "cmdOk",
    };
}
