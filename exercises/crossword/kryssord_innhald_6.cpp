#include "kryssord_innhald.h"

// Crossword 6: a 9 × 9 grid of 64 boxes, checked all or nothing; its instruction stands on the
// scroll-bar colour. Down D8 is PA, the symbol of the pascal: the P of APPARATA and the A of
// ROAR.

Kryssordoppgåve kryssord6()
{
    return {
        .namn = "frmF6",
        .kontrollmåte = Kontrollmåte::AltEllerIngenting,
        .origo = 1400,
        .rutenett =
            {
                "GREKARANE",
                "RE#UD#R#V",
                "USA#VERRE",
                "NS#RO#EIN",
                "NUT#K#SAT",
                "AR#MAST#Y",
                "RS##TE#ER",
                "#APPARATA",
                "#ROAR#TE#",
            },
        .vassrettX = 5700,
        .loddrettX = 8000,
        .vassrett =
            {
                {.namn = "Label43", .prefiks = "1A. ", .tekst = "Dei som bur i Hellas"},
                {.namn = "Label44", .prefiks = "2A. ", .tekst = "Gud for sola i Egypt", .høgd = 200},
                {.namn = "Label45", .prefiks = "2D. ", .tekst = "Utanriksdepartementet"},
                {.namn = "Label47", .prefiks = "3A. ", .tekst = "Sambandsstatane"},
                {.namn = "Label48", .prefiks = "3E. ", .tekst = "Dårlegare"},
                {.namn = "Label49", .prefiks = "4A. ", .tekst = "Quislings parti"},
                {.namn = "Label50", .prefiks = "4D. ", .tekst = "Bruke årene"},
                {.namn = "Label51", .prefiks = "4G. ", .tekst = "Talet før to"},
                {.namn = "Label52", .prefiks = "5A. ", .tekst = "Fjelltopp"},
                {.namn = "Label53", .prefiks = "5G. ", .tekst = "Preteritum av sitje"},
                {.namn = "Label54", .prefiks = "6A. ", .tekst = "Eining for flatemål"},
                {.namn = "Label55", .prefiks = "6D. ", .tekst = "Stong på seglbåt"},
                {.namn = "Label56", .prefiks = "7A. ", .tekst = "Redningsselskapet"},
                {.namn = "Label57", .prefiks = "7E. ", .tekst = "Varm drikk"},
                {.namn = "Label58", .prefiks = "7H. ", .tekst = "Finst"},
                {.namn = "Label59", .prefiks = "8B. ", .tekst = "Maskinane"},
                {.namn = "Label60", .prefiks = "9B. ", .tekst = "Dempar, lindrar"},
                {.namn = "Label61", .prefiks = "9G. ", .tekst = "Syne (tennene)"},
            },
        .loddrett =
            {
                {.namn = "Label62", .prefiks = "A1. ", .tekst = "Årsaker"},
                {.namn = "Label63", .prefiks = "B1. ", .tekst = "Midlar", .breidd = 1995},
                {.namn = "Label64", .prefiks = "D1. ", .tekst = "Dyr som rautar", .breidd = 1995},
                {.namn = "Label65", .prefiks = "E1. ", .tekst = "Juristar i retten", .breidd = 1995},
                {.namn = "Label66", .prefiks = "G1. ", .tekst = "Fengsel, varetekt"},
                {.namn = "Label67", .prefiks = "I 1. ", .tekst = "Sogene om trolla"},
                {.namn = "Label68", .prefiks = "H3. ", .tekst = "Kastet, anfallet"},
                {.namn = "Label69", .prefiks = "F6. ", .tekst = "Bruker auga"},
                {.namn = "Label70", .prefiks = "H7. ", .tekst = "Ta til seg mat"},
                {.namn = "Label71", .prefiks = "C8. ", .tekst = "Elv i Italia"},
                {.namn = "Label72", .prefiks = "D8. ", .tekst = "Symbol for pascal"},
                {.namn = "Label46", .prefiks = "G8. ", .tekst = "Subjunksjon"},
            },
        .knappY = 5700,
        .staving = Tabulatorstaving::Delt,
        .instruksjon = {1005, 5700, 6700, 1305},
        .instruksjonsbakgrunn = Systemfarge::Rullefelt,
        .okNamn = "cmdOK",
    };
}
