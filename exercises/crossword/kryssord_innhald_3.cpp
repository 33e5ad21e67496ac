#include "kryssord_innhald.h"

// Crossword 3: a 9 × 10 grid of 75 boxes, wrong letters emptied at each check. Across 7B is
// MAO and 9A ÅGE, spelt out by the down answers that cross them.

Kryssordoppgåve kryssord3()
{
    return {
        .namn = "frmF3",
        .kontrollmåte = Kontrollmåte::FjernGalne,
        .origo = 1000,
        .rutenett =
            {
                "INGENIØRAR",
                "DEIRA#Y#BU",
                "EDRUSKAP#M",
                "#RAPAR#ROE",
                "VEFSN#SEGN",
                "Y#FJESA##A",
                "#MAO#AKS#R",
                "PENNANE#DA",
                "ÅGE##DRUER",
            },
        .vassrettX = 6300,
        .loddrettX = 8400,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A.   ", .tekst = "Teknikarar"},
                {.namn = "Label44", .prefiks = "2A.   ", .tekst = "Eigedomspronomen", .høgd = 200},
                {.namn = "Label45", .prefiks = "2 I.   ", .tekst = "Leve"},
                {.namn = "Label47", .prefiks = "3A.   ", .tekst = "Fråhald"},
                {.namn = "Label48", .prefiks = "4B.   ", .tekst = "Ter seg dårleg ved "},
                {.namn = "Label49", .blanke = 9, .tekst = "middagsbordet"},
                {.namn = "Label50", .prefiks = "4H.   ", .tekst = "'Kjøle' ned"},
                {.namn = "Label51", .prefiks = "5A.   ", .tekst = "Stad i Nordland"},
                {.namn = "Label52", .prefiks = "5G.   ", .tekst = "Forteljing"},
                {.namn = "Label53", .prefiks = "6C.   ", .tekst = "Andleta"},
                {.namn = "Label54", .prefiks = "7B.   ", .tekst = "Kinesisk politikar"},
                {.namn = "Label55", .prefiks = "7F.   ", .tekst = "Korn"},
                {.namn = "Label56", .prefiks = "8A.   ", .tekst = "Skrivesakene"},
                {.namn = "Label57", .prefiks = "8 I.   ", .tekst = "Tidskonjunksjon"},
                {.namn = "Label58", .prefiks = "9A.   ", .tekst = "Gutenamn"},
                {.namn = "Label59", .prefiks = "9F.   ", .tekst = "Frukter"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1.  ", .tekst = "Tanke"},
                {.namn = "Label63", .prefiks = "B1.  ", .tekst = "Lenger nede"},
                {.namn = "Label64", .prefiks = "C1.  ", .tekst = "Dyra"},
                {.namn = "Label65", .prefiks = "D1.  ", .tekst = "Utbrot"},
                {.namn = "Label66", .prefiks = "E1.  ", .tekst = "Kroppsdelane"},
                {.namn = "Label67", .prefiks = "G1.  ", .tekst = "Holmen"},
                {.namn = "Label68", .prefiks = " I 1.  ", .tekst = "Dei første"},
                {.namn = "Label69", .prefiks = " J1.  ", .tekst = "Europearar"},
                {.namn = "Label70", .prefiks = "F3.   ", .tekst = "Mynteining"},
                {.namn = "Label71", .prefiks = "H3.  ", .tekst = "Føremon"},
                {.namn = "Label72", .prefiks = " I4.   ", .tekst = "Konjunksjon"},
                {.namn = "Label76", .prefiks = "A5.  ", .tekst = "Utsyn, tanke"},
                {.namn = "Label77", .prefiks = "G5.  ", .tekst = "Emne"},
                {.namn = "Label78", .prefiks = "F6.  ", .tekst = "Små korn av bergartar"},
                {.namn = "Label79", .prefiks = "B7.  ", .tekst = "Pronomen, objektform"},
                {.namn = "Label80", .prefiks = "A8.  ", .tekst = "Preposisjon"},
                {.namn = "Label81", .prefiks = " I8.  ", .tekst = "Personleg pronomen,"},
                {.namn = "Label85", .blanke = 7, .tekst = "2. person fleirtal"},
            },
        .knappY = 5700,
        .staving = Tabulatorstaving::Samanskriven,
        .instruksjon = {600, 5700, 7700, 1300},
        .okNamn = "cmdOk",
    };
}
