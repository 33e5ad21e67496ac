#include "kryssord_innhald.h"

// Crossword 9: a 12 × 9 grid of 91 boxes, checked all or nothing; its 26 across lines reach
// below the frame, and both panels end there. Down I1 and C3 are the boys' names EIRIK and ARE;
// down E11 is EM, the initials of Edvard Munch, the E of REISA and the first M of MM.

Kryssordoppgåve kryssord9()
{
    return {
        .namn = "frmF9",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1000,
        .rutenett =
            {
                "FISKARANE",
                "OD#UM#KEI",
                "REALISTAR",
                "FARANE#NI",
                "ALE#OI#DK",
                "TA#ISETE#",
                "T#BRYR#RO",
                "ARIAR#ATT",
                "R#ANER#AT",
                "ARRA#EPLA",
                "NO#REISA#",
                "ESE#MM#RY",
            },
        .vassrettX = 6100,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Fangstmennene"},
                {.namn = "Label44", .prefiks = "2A.   ", .tekst = "Operasjon Dagsverk", .høgd = 200},
                {.namn = "Label45", .prefiks = "2D.   ", .tekst = "Om (eldre nynorsk)"},
                {.namn = "Label47", .prefiks = "2G.   ", .tekst = "Lei, trøytt", .breidd = 1995},
                {.namn = "Label48", .prefiks = "3A.   ", .tekst = "Nøkterne folk"},
                {.namn = "Label49", .prefiks = "4A.   ", .tekst = "Truslane", .breidd = 1995},
                {.namn = "Label50", .prefiks = "4H.   ", .tekst = "Talet etter åtte"},
                {.namn = "Label51", .prefiks = "5A.   ", .tekst = "Fø opp (dyr)"},
                {.namn = "Label52", .prefiks = "5E.   ", .tekst = "Utrop av undring"},
                {.namn = "Label53", .prefiks = "5H.   ", .tekst = "Danmark (landskode)"},
                {.namn = "Label54", .prefiks = "6A.   ", .tekst = "Gripe"},
                {.namn = "Label55", .prefiks = "6D.   ", .tekst = "Dekt av is"},
                {.namn = "Label56", .prefiks = "7C.   ", .tekst = "Tek omsyn til andre:"},
                {.namn = "Label57", .blanke = 8, .tekst = "... seg om dei"},
                {.namn = "Label58", .prefiks = "7H.   ", .tekst = "Fred og ..."},
                {.namn = "Label59", .prefiks = "8A.   ", .tekst = "Solosongar i opera"},
                {.namn = "Label60", .prefiks = "8G.   ", .tekst = "Tilbake, igjen", .breidd = 1995},
                {.namn = "Label61", .prefiks = "9C.   ", .tekst = "Kjenner på seg"},
                {.namn = "Label85", .prefiks = "9H.   ", .tekst = "Bindeord"},
                {.namn = "Label86", .prefiks = "10A. ", .tekst = "Merka etter såra"},
                {.namn = "Label87", .prefiks = "10F. ", .tekst = "Dei heng på apalen"},
                {.namn = "Label88", .prefiks = "11A. ", .tekst = "Motsett av då", .breidd = 1995},
                {.namn = "Label89", .prefiks = "11D.", .tekst = "Turen", .breidd = 1995},
                {.namn = "Label90", .prefiks = "12A. ", .tekst = "Svelle, heve seg", .breidd = 1995},
                {.namn = "Label91", .prefiks = "12E. ", .tekst = "Millimeter", .breidd = 1995},
                {.namn = "Label92", .prefiks = "12H. ", .tekst = "Godt rykte", .breidd = 1995},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.   ", .tekst = "Dei som skriv bøker", .breidd = 1995},
                {.namn = "Label63", .prefiks = "B1.   ", .tekst = "Førebileta", .breidd = 1995},
                {.namn = "Label64", .prefiks = "D1.   ", .tekst = "Den vesle ballen", .breidd = 1995},
                {.namn = "Label65", .prefiks = "E1.   ", .tekst = "Byggjestein i protein", .breidd = 1995},
                {.namn = "Label66", .prefiks = "G1.   ", .tekst = "Nakenmåleri"},
                {.namn = "Label67", .prefiks = "H1.   ", .tekst = "Utdøydd urmenneske", .breidd = 1995},
                {.namn = "Label68", .prefiks = " I1.   ", .tekst = "Gutenamn"},
                {.namn = "Label69", .prefiks = "C3.   ", .tekst = "Gutenamn"},
                {.namn = "Label70", .prefiks = "F3.   ", .tekst = "Ytrar, fortel", .breidd = 1995},
                {.namn = "Label71", .prefiks = "D6.   ", .tekst = "Mann frå Teheran"},
                {.namn = "Label72", .prefiks = "C7.   ", .tekst = "Ventar ei stund"},
                {.namn = "Label76", .prefiks = " I7.   ", .tekst = "Den tidlege morgonen"},
                {.namn = "Label77", .prefiks = " F9.  ", .tekst = "Band, stropp"},
                {.namn = "Label78", .prefiks = "B10. ", .tekst = "Skryt"},
                {.namn = "Label79", .prefiks = "G10. ", .tekst = "Etterskrift"},
                {.namn = "Label80", .prefiks = "E11. ", .tekst = "Edvard Munch"},
            },
        .knappY = 6300,
        .staving = Tabulatorstaving::Samanskriven,
        .instruksjon = {600, 6300, 7500, 1300},
        .okNamn = "cmdOk",
    };
}
