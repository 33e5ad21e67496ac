#include "kryssord_innhald.h"

// Crossword 12: a 10 × 11 grid of 91 boxes, checked all or nothing; Text37 keeps its letter
// at its right edge. Across 4C is ERASMUS, of Holberg's comedy Erasmus Montanus.

Kryssordoppgåve kryssord12()
{
    return {
        .namn = "frmF12",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1000,
        .rutenett =
            {
                "ARBEIDARANE",
                "RØYNDE#OPEN",
                "RYDDE#S##DA",
                "E#ERASMUS#R",
                "SA#ARTIGARE",
                "TRUR#RALLY#",
                "ERT#KØ#AE#E",
                "RASA#YR#TEI",
                "T#EG#M#L##G",
                "EKTEFELLANE",
            },
        .høgrejusterte = {37},
        .vassrettX = 6100,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Folka på fabrikken"},
                {.namn = "Label44", .prefiks = "2A.   ", .tekst = "Prøvde", .høgd = 200},
                {.namn = "Label45", .prefiks = "2H.   ", .tekst = "Ærleg, oppriktig"},
                {.namn = "Label47", .prefiks = "3A.   ", .tekst = "Få orden på", .breidd = 1995},
                {.namn = "Label48", .prefiks = "3J.    ", .tekst = "Ja ..., sjølvsagt!"},
                {.namn = "Label49", .prefiks = "4C.   ", .tekst = "Holberg: ... Montanus", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5A.   ", .tekst = "Ytra"},
                {.namn = "Label51", .prefiks = "5D.   ", .tekst = "Morosamare"},
                {.namn = "Label52", .prefiks = "6A.   ", .tekst = "Meiner"},
                {.namn = "Label53", .prefiks = "6F.   ", .tekst = "Billøp, ofte på grus"},
                {.namn = "Label54", .prefiks = "7A.   ", .tekst = "Grønsak i belg"},
                {.namn = "Label55", .prefiks = "7E.   ", .tekst = "Rekkje av ventande"},
                {.namn = "Label56", .prefiks = "7H.   ", .tekst = "Æ med to bokstavar"},
                {.namn = "Label57", .prefiks = "8A.   ", .tekst = "Herja, storma"},
                {.namn = "Label58", .prefiks = "8F.   ", .tekst = "Vilter, sprudlande"},
                {.namn = "Label59", .prefiks = "8 I.   ", .tekst = "Ver stille!"},
                {.namn = "Label60", .prefiks = "9C.   ", .tekst = "Pronomen du brukar"},
                {.namn = "Label61", .blanke = 8, .tekst = "om deg sjølv"},
                {.namn = "Label85", .prefiks = "10A. ", .tekst = "Mannen og kona"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.  ", .tekst = "Fengsla, tok fast", .breidd = 1995},
                {.namn = "Label63", .prefiks = "B1.  ", .tekst = "Storfuglhøne", .breidd = 1995},
                {.namn = "Label64", .prefiks = "C1.  ", .tekst = "Tilby", .breidd = 1995},
                {.namn = "Label65", .prefiks = "D1.  ", .tekst = "Forandrar", .breidd = 1995},
                {.namn = "Label66", .prefiks = "E1.  ", .tekst = "Gode tankar"},
                {.namn = "Label67", .prefiks = "F1.   ", .tekst = "Subjektsforma av"},
                {.namn = "Label68", .blanke = 8, .tekst = "pronomenet dykk"},
                {.namn = "Label69", .prefiks = "H1.  ", .tekst = "Stillheit"},
                {.namn = "Label70", .prefiks = " I 1.  ", .tekst = "Norsk parti", .breidd = 1995},
                {.namn = "Label79", .prefiks = "J 1.  ", .tekst = "Motsett av opp"},
                {.namn = "Label71", .prefiks = "K1.  ", .tekst = "Inari på svensk"},
                {.namn = "Label86", .prefiks = "G3.  ", .tekst = "Verkstaden til smeden"},
                {.namn = "Label80", .prefiks = "F4.  ", .tekst = "Flyte, renne"},
                {.namn = "Label72", .prefiks = "H4.  ", .tekst = "Nattfuglen"},
                {.namn = "Label81", .prefiks = " I 4. ", .tekst = "Omsetnaden"},
                {.namn = "Label76", .prefiks = "B5.  ", .tekst = "Merka etter kutt"},
                {.namn = "Label77", .prefiks = "J5.   ", .tekst = "Omdøme"},
                {.namn = "Label78", .prefiks = "C6.  ", .tekst = "Flyttar til seinare"},
                {.namn = "Label87", .prefiks = "K7.  ", .tekst = "Ha, vere eigar av"},
                {.namn = "Label88", .prefiks = "D8.  ", .tekst = "Respekt, otte"},
                {.namn = "Label89", .prefiks = "H9.  ", .tekst = "Slutten av fjell"},
            },
        .knappY = 5700,
        .staving = Tabulatorstaving::Samanskriven,
        .instruksjon = {600, 5700, 7500, 1300},
        .okNamn = "cmdOk",
    };
}
