#include "kryssord_innhald.h"

// Crossword 11: a 9 × 12 grid of 87 boxes, checked all or nothing; its 22 down lines reach
// below the frame, and both panels end there.

Kryssordoppgåve kryssord11()
{
    return {
        .namn = "frmF11",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1000,
        .rutenett =
            {
                "TILSKODARANE",
                "IDEAL#ETE##P",
                "LEIKAR##KULL",
                "BAGATELLAR#A",
                "ORD#RI#E#NY#",
                "D#EMANSIPERT",
                "#V#ÅR#TAL#E#",
                "NEGL#BERAR#H",
                "OL#E#UL#RUTA",
            },
        .vassrettX = 6300,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Dei som ser på"},
                {.namn = "Label44", .prefiks = "2A.   ", .tekst = "Førebilete", .høgd = 200},
                {.namn = "Label45", .prefiks = "2G.   ", .tekst = "Spise"},
                {.namn = "Label47", .prefiks = "3A.   ", .tekst = "Spel for born", .breidd = 1995},
                {.namn = "Label48", .prefiks = "3 I.   ", .tekst = "Ungar fødde i lag"},
                {.namn = "Label49", .prefiks = "4A.   ", .tekst = "Små, uviktige ting", .breidd = 1995},
                {.namn = "Label50", .prefiks = "5A.   ", .tekst = "Eining av bokstavar"},
                {.namn = "Label51", .blanke = 8, .tekst = "i ei setning"},
                {.namn = "Label52", .prefiks = "5E.   ", .tekst = "Sitje på hesteryggen"},
                {.namn = "Label53", .prefiks = "5J.    ", .tekst = "Ikkje gammal"},
                {.namn = "Label54", .prefiks = "6C.   ", .tekst = "Frigjord"},
                {.namn = "Label55", .prefiks = "7D.  ", .tekst = "Tolv månader"},
                {.namn = "Label56", .prefiks = "7G.  ", .tekst = "Nummer, siffer"},
                {.namn = "Label57", .prefiks = "8A.   ", .tekst = "Plate på fingeren"},
                {.namn = "Label88", .prefiks = "8F.   ", .tekst = "Han ber bagasjen"},
                {.namn = "Label58", .prefiks = "9A.   ", .tekst = "Idrettsstemne"},
                {.namn = "Label59", .prefiks = "9F.   ", .tekst = "Hyl frå ulven"},
                {.namn = "Label85", .prefiks = "9 I.   ", .tekst = "Vegen bussen køyrer"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.  ", .tekst = "Sal til lågare pris", .breidd = 1995},
                {.namn = "Label63", .prefiks = "B1.  ", .tekst = "Påfunn", .breidd = 1995},
                {.namn = "Label64", .prefiks = "C1.  ", .tekst = "Betalte for å låne", .breidd = 1995},
                {.namn = "Label65", .prefiks = "D1.  ", .tekst = "Det det gjeld", .breidd = 1995},
                {.namn = "Label66", .prefiks = "E1.  ", .tekst = "Kravlar opp"},
                {.namn = "Label67", .prefiks = "G1.  ", .tekst = "Høfleg form av du"},
                {.namn = "Label68", .blanke = 8, .tekst = "(med stor forbokstav)"},
                {.namn = "Label69", .prefiks = "H1.  ", .tekst = "Ho seier ... ho kjem"},
                {.namn = "Label70", .prefiks = " I 1.  ", .tekst = "Skaldyret", .breidd = 1995},
                {.namn = "Label79", .prefiks = "L 1.  ", .tekst = "Fruktene på apalen"},
                {.namn = "Label71", .prefiks = "F 3.  ", .tekst = "Ikkje skitten"},
                {.namn = "Label86", .prefiks = "J 3.  ", .tekst = "Krukke for oske"},
                {.namn = "Label80", .prefiks = "H4.  ", .tekst = "Sjef"},
                {.namn = "Label72", .prefiks = "K5.   ", .tekst = "Regne lett"},
                {.namn = "Label81", .prefiks = "D6.   ", .tekst = "Finne lengda"},
                {.namn = "Label76", .prefiks = "G6.   ", .tekst = "Tek det andre eig"},
                {.namn = "Label77", .prefiks = " I6.   ", .tekst = "Har for vane"},
                {.namn = "Label78", .prefiks = "B7.   ", .tekst = "Bra, godt"},
                {.namn = "Label87", .prefiks = "A8.   ", .tekst = "Denne stunda"},
                {.namn = "Label60", .prefiks = "F8.   ", .tekst = "Vere busett"},
                {.namn = "Label61", .prefiks = "J 8.  ", .tekst = "Ujamn, grov"},
                {.namn = "Label89", .prefiks = "L8.   ", .tekst = "Hektar", .høgd = 200},
            },
        .knappY = 5700,
        .staving = Tabulatorstaving::Samanskriven,
        .instruksjon = {600, 5700, 7700, 1300},
        .okNamn = "cmdOk",
    };
}
