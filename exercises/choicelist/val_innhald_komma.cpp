// The two comma-rule exercises: sixteen sentences each, and the rule that their commas follow.
// The sentences that name people are ours; the people are made up, but for the author.
#include "val_innhald.h"

namespace {
const char* const Instruksjon =
    "Til venstre finn du 16 eksempel med bruk av eitt eller fleire komma. Klikk i 'pila' heilt til høgre og få fram ei liste med dei aktuelle kommareglane. Klikk på regelen som er brukt. Er svaret rett, får du 5 poeng, mens du får -1 om det er gale. Du får prøve så mange gonger du vil - innanfor visse rammer.";
}

std::array<Kommaoppgåve, 2> kommaoppgåver()
{
    return {{
        {
            .namn = "frmCKomma1",
            .instruksjon = Instruksjon,
            .instruksjonstopp = 6500,
            .tabEtter = {"cmdTilbake", "Combo16", "Command1"},
            .punkt = {{
                {"Guten som sit der borte, speler gitar i eit rockeband.", 2},
                {"I går møtte eg Ingrid, Sindre, Marit og Håkon.", 6},
                {"Eirik, den nye guten i klassen, er krinsmeister i curling.", 7},
                {"Nils Berge, som er rektor ved skulen vår, var ein gong fiskar.", 3},
                {"Eg har gjort lekser i heile dag, og no er eg trøytt!", 4},
                {"Nei, eg kjenner ikkje den nye grannen vår.", 8},
                {"Avisa som ligg der borte, er frå laurdag.", 2},
                {"Det er heilt gale å byggje kjernekraftverk, meiner han.", 4},
                {"Eg har litt vondt i hovudet, men elles har eg det bra.", 4},
                {"Vi ventar ein time, slik at vi får tid til å sjå oss litt omkring.", 5},
                {"Kjem vi til ein triveleg restaurant, har vi sikkert tid til å ete.", 1},
                {"No er det på høg tid å komme seg heim, trur eg.", 4},
                {"Du har vel ikkje noko å gjere, vel?", 8},
                {"Da eg kom heim i går, hadde eg iallfall ikkje noko å gjere.", 1},
                {"At guten har drukke, er det ikkje særleg vanskeleg å sjå.", 1},
                {"Larvik, Sandefjord, Tønsberg og Horten ligg alle i Vestfold.", 6},
            }},
        },
        {
            .namn = "frmCKomma2",
            .instruksjon = Instruksjon,
            .instruksjonstopp = 6495,
            .tabEtter = {"cmdTilbake", "cmdHovud", "Combo16"},
            .hovudBakgrunn = 0xC0C0C0,
            .punkt = {{
                {"No er det på tide å gå heim, tykkjer eg.", 4},
                {"Han du tenkjer på, er sikkert den nye snikkaren.", 2},
                {"Eg såg at Silje, Jonas og Marte var til stades.", 6},
                {"Haugland, som er verdsmeister i skiskyting, kjem frå Voss.", 3},
                {"Eg har vore på ski i heile dag, men no vil eg ikkje meir.", 4},
                {"Kari, kan du hjelpe meg med leksene?", 8},
                {"Lars, den nye grannen vår, har spela på landslaget.", 7},
                {"Kvifor er du ikkje heime i kveld, og kvifor har du ikkje tid?", 4},
                {"Kvifor eg ikkje kunne komme, er mi eiga sak!", 1},
                {"Eg kan nok ikkje gje noko, sidan eg treng pengane sjølv.", 5},
                {"At det kan bli noko av deg, har eg alltid visst!", 1},
                {"Er det på tide å gå heim, eller skal vi vente ei stund til?", 4},
                {"Du har ikkje sett han, du?", 8},
                {"Heile familien, som var innblanda i saka, blei arrestert.", 3},
                {"Ventar du her ei kort stund, skal eg komme så snart eg kan.", 1},
                {"Boka eg las i går, er skriven av Tarjei Vesaas.", 2},
            }},
        },
    }};
}
