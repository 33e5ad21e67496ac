#include "kryssord_innhald.h"

// Crossword 10: a 12 × 9 grid of 83 boxes, checked all or nothing. Down D9 and H10 are the
// boys' names OVE and ALI; they give APOTEK, VELTAR, KREV, ILA and VIS their letters.

Kryssordoppgåve kryssord10()
{
    return {
        .namn = "frmF10",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1000,
        .rutenett =
            {
                "TEIKNARAR",
                "R#DO#GEIT",
                "ELEMENT#L",
                "FLAMMAR##",
                "T#RAN#OSP",
                "EG##AUST#",
                "#ILE#SPAR",
                "##Ø##SEL#",
                "#APOTEK#G",
                "ER#VELTAR",
                "#KREV#ILA",
                "HAV###VIS",
            },
        .vassrettX = 6100,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Illustratørar"},
                {.namn = "Label44", .prefiks = "2C.   ", .tekst = "Toalett", .høgd = 200},
                {.namn = "Label45", .prefiks = "2F.   ", .tekst = "Mekrande husdyr"},
                {.namn = "Label47", .prefiks = "3A.   ", .tekst = "Del av ein heilskap", .breidd = 1995},
                {.namn = "Label48", .prefiks = "4A.   ", .tekst = "Eldtunger"},
                {.namn = "Label49", .prefiks = "5C.   ", .tekst = "Tjuveri med vald", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5G.   ", .tekst = "Skjelvande lauvtre"},
                {.namn = "Label51", .prefiks = "6A.   ", .tekst = "Personleg pronomen,"},
                {.namn = "Label52", .blanke = 9, .tekst = "1. person eintal"},
                {.namn = "Label53", .prefiks = "6E.   ", .tekst = "Der sola står opp"},
                {.namn = "Label54", .prefiks = "7B.   ", .tekst = "Skunde seg"},
                {.namn = "Label55", .prefiks = "7F.   ", .tekst = "Kortfarge"},
                {.namn = "Label56", .prefiks = "8F.   ", .tekst = "Kobbe"},
                {.namn = "Label57", .prefiks = "9B.   ", .tekst = "Her får du medisin"},
                {.namn = "Label58", .prefiks = "10A. ", .tekst = "Eksisterer"},
                {.namn = "Label59", .prefiks = "10D. ", .tekst = "Tippar over ende"},
                {.namn = "Label60", .prefiks = "11B. ", .tekst = "Fordrar", .breidd = 1995},
                {.namn = "Label61", .prefiks = "11G. ", .tekst = "Hasta (infinitiv)"},
                {.namn = "Label85", .prefiks = "12A. ", .tekst = "Stort saltvatn"},
                {.namn = "Label77", .prefiks = "12G. ", .tekst = "Klok"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.  ", .tekst = "Kom borti, råka", .breidd = 1995},
                {.namn = "Label63", .prefiks = "C1.  ", .tekst = "Tankar, innfall", .breidd = 1995},
                {.namn = "Label64", .prefiks = "D1.  ", .tekst = "Skiljeteikn", .breidd = 1995},
                {.namn = "Label65", .prefiks = "F1.   ", .tekst = "Sette mark på kroken", .breidd = 1995},
                {.namn = "Label66", .prefiks = "G1.  ", .tekst = "Som ser attende"},
                {.namn = "Label67", .prefiks = "H1.  ", .tekst = "Uttrykk for smerte", .breidd = 1995},
                {.namn = "Label68", .prefiks = " I 1.  ", .tekst = "Tysk TV-kanal"},
                {.namn = "Label69", .prefiks = "B3.   ", .tekst = "Slutten av troll"},
                {.namn = "Label70", .prefiks = "E3.   ", .tekst = "Faga, sakene", .breidd = 1995},
                {.namn = "Label79", .prefiks = "H5.  ", .tekst = "Tok ulovleg"},
                {.namn = "Label71", .prefiks = "B6.   ", .tekst = "Overlate"},
                {.namn = "Label86", .prefiks = "F6.   ", .tekst = "Ynkeleg, sjofel"},
                {.namn = "Label80", .prefiks = "C7.   ", .tekst = "Tevling i fart"},
                {.namn = "Label72", .prefiks = "B9.   ", .tekst = "Skipet til Noah"},
                {.namn = "Label81", .prefiks = "D9.   ", .tekst = "Gutenamn"},
                {.namn = "Label76", .prefiks = "E9.   ", .tekst = "Lukt, ange"},
                {.namn = "Label78", .prefiks = " I 9.   ", .tekst = "Det kua beiter på"},
                {.namn = "Label87", .prefiks = "H10. ", .tekst = "Gutenamn"},
                {.namn = "Label88", .prefiks = "C 11. ", .tekst = "Riksveg", .breidd = 1995},
            },
        .knappY = 6300,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {600, 6300, 6500, 1305},
        .okNamn = "cmdOk",
    };
}
