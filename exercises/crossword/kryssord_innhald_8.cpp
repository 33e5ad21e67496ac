#include "kryssord_innhald.h"

// Crossword 8: a 12 × 9 grid of 89 boxes, checked all or nothing. Down I2 goes in backwards
// (OPNE as ENPO), and down B3 is ODVAR, the first name of the prime minister Odvar Nordli. An
// empty line fills the across panel down to the frame's foot.

Kryssordoppgåve kryssord8()
{
    return {
        .namn = "frmF8",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1000,
        .rutenett =
            {
                "ANNONSEN#",
                "R#ÅBO#X#E",
                "BODSKAPEN",
                "EDDERKOPP",
                "IVEREN#LO",
                "DA#V#ETA#",
                "ARMAR#I#K",
                "R#ATOMA#A",
                "A#NØLER#S",
                "NIGRET#IT",
                "E#LAGA#SA",
                "#VARENE#R",
            },
        .vassrettX = 6100,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Reklameteksten"},
                {.namn = "Label44", .prefiks = "2C.   ", .tekst = "Turku på svensk", .høgd = 200},
                {.namn = "Label45", .prefiks = "3A.   ", .tekst = "Meldinga"},
                {.namn = "Label47", .prefiks = "4A.   ", .tekst = "Dyr med åtte bein", .breidd = 1995},
                {.namn = "Label48", .prefiks = "5A.   ", .tekst = "Entusiasmen"},
                {.namn = "Label49", .prefiks = "5H.   ", .tekst = "Flirte", .breidd = 1995},
                {.namn = "Label50", .prefiks = "6A.   ", .tekst = "I så fall"},
                {.namn = "Label51", .prefiks = "6F.   ", .tekst = "Bokstav i det greske"},
                {.namn = "Label52", .blanke = 8, .tekst = "alfabetet"},
                {.namn = "Label53", .prefiks = "7A.   ", .tekst = "Dei endar i hender"},
                {.namn = "Label54", .prefiks = "8C.   ", .tekst = "Byggjesteinane i stoff"},
                {.namn = "Label55", .prefiks = "9C.   ", .tekst = "Er i tvil, ventar"},
                {.namn = "Label56", .prefiks = "10A. ", .tekst = "Erting, stokka om"},
                {.namn = "Label57", .prefiks = "10H. ", .tekst = "Datateknologi"},
                {.namn = "Label58", .prefiks = "11C. ", .tekst = "Ordna, stelte"},
                {.namn = "Label59", .prefiks = "11H. ", .tekst = "Uttalte"},
                {.namn = "Label60", .prefiks = "12B. ", .tekst = "Tinga som er til", .breidd = 1995},
                {.namn = "Label61", .blanke = 9, .tekst = "sals i butikken"},
                {.namn = "Label85"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.  ", .tekst = "Dei tilsette i fabrikken", .breidd = 1995},
                {.namn = "Label63", .prefiks = "C1.  ", .tekst = "Kom fram til", .breidd = 1995},
                {.namn = "Label64", .prefiks = "D1.  ", .tekst = "Tilskodarar, vitne", .breidd = 1995},
                {.namn = "Label65", .prefiks = "E1.  ", .tekst = "Eit par, somme", .breidd = 1995},
                {.namn = "Label66", .prefiks = "G1.  ", .tekst = "Verdsutstilling"},
                {.namn = "Label67", .prefiks = " I2:  ", .tekst = "Tilgjengelege; baklengs", .breidd = 1995},
                {.namn = "Label68", .prefiks = "B3.  ", .tekst = "Førenamnet til"},
                {.namn = "Label69", .blanke = 8, .tekst = "statsminister Nordli"},
                {.namn = "Label70", .prefiks = "F3.   ", .tekst = "Kviser", .breidd = 1995},
                {.namn = "Label71", .prefiks = "H3.  ", .tekst = "Fruktene på apalen"},
                {.namn = "Label72", .prefiks = "G6.  ", .tekst = "Mynt på ti kroner"},
                {.namn = "Label76", .prefiks = "C7.   ", .tekst = "Var borte"},
                {.namn = "Label77", .prefiks = "E7.   ", .tekst = "Stille, fredelege"},
                {.namn = "Label78", .prefiks = " I7.   ", .tekst = "Slengjer, hiv"},
                {.namn = "Label79", .prefiks = "F8.   ", .tekst = "Sumpgass"},
                {.namn = "Label80", .prefiks = "H10. ", .tekst = "Frose vatn"},
            },
        .knappY = 6400,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {600, 6405, 6500, 1300},
        .okNamn = "cmdOk",
    };
}
