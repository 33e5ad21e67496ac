#include "kryssord_innhald.h"

// Crossword 7: a 10 × 9 grid of 73 boxes, checked all or nothing. Two boys' names cross in
// it: ERLEND across at 6C and NJÅL down at G6.

Kryssordoppgåve kryssord7()
{
    return {
        .namn = "frmF7",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1400,
        .rutenett =
            {
                "HJELPTE#S",
                "VALA#I#MÅ",
                "#MENGDA#G",
                "UNNGJEKK#",
                "LADAEN#OM",
                "A#ERLEND#",
                "#STAD#JAG",
                "DE#N#LÅNA",
                "EIGEN#LER",
                "LEI#OR##D",
            },
        .vassrettX = 5700,
        .loddrettX = 8000,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Gav hjelp"},
                {.namn = "Label44", .prefiks = "2A.   ", .tekst = "Røystingane", .høgd = 200},
                {.namn = "Label45", .prefiks = "2H.   ", .tekst = "Er nøydd til"},
                {.namn = "Label47", .prefiks = "3B.   ", .tekst = "Kvantumet", .breidd = 1995},
                {.namn = "Label48", .prefiks = "4A.   ", .tekst = "Slapp unna"},
                {.namn = "Label49", .prefiks = "5A.   ", .tekst = "Den russiske bilen", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5H.   ", .tekst = "Dersom"},
                {.namn = "Label51", .prefiks = "6C.   ", .tekst = "Gutenamn"},
                {.namn = "Label52", .prefiks = "7B.   ", .tekst = "Plass"},
                {.namn = "Label53", .prefiks = "7G.   ", .tekst = "Hastverk, mas"},
                {.namn = "Label54", .prefiks = "8A.   ", .tekst = "Pronomen når du"},
                {.namn = "Label55", .blanke = 8, .tekst = "talar til fleire"},
                {.namn = "Label56", .prefiks = "8F.   ", .tekst = "Tok noko med lovnad"},
                {.namn = "Label57", .blanke = 8, .tekst = "om å gje det att"},
                {.namn = "Label58", .prefiks = "9A.   ", .tekst = "Privat, personleg"},
                {.namn = "Label59", .prefiks = "9G.   ", .tekst = "Flirer"},
                {.namn = "Label60", .prefiks = "10A. ", .tekst = "Trist, brysam"},
                {.namn = "Label61", .prefiks = "10E. ", .tekst = "Lauvtre"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1. ", .tekst = "Heimevernet, ein"},
                {.namn = "Label63", .blanke = 6, .tekst = "del av Forsvaret", .breidd = 1995},
                {.namn = "Label64", .prefiks = "B1. ", .tekst = "Flata ut", .breidd = 1995},
                {.namn = "Label65", .prefiks = "C1. ", .tekst = "Nauda, ulukka", .breidd = 1995},
                {.namn = "Label66", .prefiks = "D1. ", .tekst = "Dei som sel narkotika"},
                {.namn = "Label67", .prefiks = "F1.  ", .tekst = "Epokane"},
                {.namn = "Label68", .prefiks = "I 1.  ", .tekst = "Observerte"},
                {.namn = "Label69", .prefiks = "E3.  ", .tekst = "Lån, skuld"},
                {.namn = "Label70", .prefiks = "G3.  ", .tekst = "Sukk, klage", .breidd = 1995, .dx = -5},
                {.namn = "Label71", .prefiks = "A4.  ", .tekst = "Gjorde som ulven"},
                {.namn = "Label72", .prefiks = "H4.  ", .tekst = "Dei hemmelege tala"},
                {.namn = "Label76", .prefiks = "G6.  ", .tekst = "Gutenamn frå ei saga"},
                {.namn = "Label77", .prefiks = "B7.  ", .tekst = "Ytre, uttale"},
                {.namn = "Label78", .prefiks = "I 7.  ", .tekst = "Bruk som bonden driv"},
                {.namn = "Label79", .prefiks = "A8.  ", .tekst = "Bit, stykke"},
                {.namn = "Label80", .prefiks = "C9.  ", .tekst = "Rekkje, overlate"},
                {.namn = "Label81", .prefiks = "E9.  ", .tekst = "I augneblinken"},
            },
        .knappY = 6100,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {1005, 6105, 6700, 1300},
        .okNamn = "cmdOK",
    };
}
