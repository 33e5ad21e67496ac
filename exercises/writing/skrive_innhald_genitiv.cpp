#include "skrive_innhald.h"

// The genitive exercise: ten Bokmål sentences, each with a genitive in -s, to be rewritten in
// Nynorsk without it, by a preposition after the noun or by a compound. The boxes are compared
// exactly as typed: a space before or after a sentence makes it wrong. Where an item accepts
// several sentences, "Fasit" writes the one named by .fasittekst, else the first.

std::vector<Skriveinnhald> genitivoppgåve()
{
    return {
        Skriveinnhald{
            .namn = "frmCgenitiv",
            .type = Skrivetype::Omskrivingsoppgåve,
            .normalisering = Normalisering::Ingen,
            .instruksjon = InstruksjonGenitiv,
            // Black heads, the prompts black on white, the instruction on the default background.
            .fargar = {.hovud = 0x000000, .hovudTekst = 0xFFFFFF, .prompt = 0xFFFFFF, .promptTekst = 0x000000},
            .flyttingar = BreieKnappar,
            .punkt =
                {
                    Skrivepunkt{.prompt = "Januar er årets første måned.",
                                .svar = {"Januar er den første månaden i året.",
                                         "Januar er den fyrste månaden i året."}},
                    Skrivepunkt{.prompt = "Skipets kaptein kommer fra Norge.",
                                .svar = {"Kapteinen på skipet kjem frå Noreg.",
                                         "Skipskapteinen kjem frå Noreg."}},
                    Skrivepunkt{.prompt = "Barnets far bor i Østerrike.",
                                .svar = {"Faren til barnet bur i Austerrike.",
                                         "Barnefaren bur i Austerrike."}},
                    Skrivepunkt{.prompt = "Treets greiner har vokst fort.",
                                .svar = {"Greinene til treet har vaksi fort.",
                                         "Greinene til treet har vakse fort.",
                                         "Greinene på treet har vaksi fort.",
                                         "Greinene på treet har vakse fort."},
                                .fasittekst = "Greinene på treet har vakse fort."},
                    Skrivepunkt{.prompt = "Jeg klatret opp på husets tak.",
                                .svar = {"Eg klatra opp på taket på huset.",
                                         "Eg klatra opp på hustaket."},
                                .fasittekst = "Eg klatra opp på hustaket."},
                    Skrivepunkt{.prompt = "Musikk er en av livets positive sider.",
                                .svar = {"Musikk er ei av dei positive sidene av livet.",
                                         "Musikk er ei av dei positive sidene ved livet."},
                                .fasittekst = "Musikk er ei av dei positive sidene ved livet."},
                    Skrivepunkt{.prompt = "Rennets vinner var en gutt fra stedet.",
                                .svar = {"Vinnaren av rennet var ein gut frå staden."}},
                    Skrivepunkt{.prompt = "Programmets leder ble glad for prisen.",
                                .svar = {"Leiaren av programmet vart glad for prisen.",
                                         "Leiaren av programmet blei glad for prisen.",
                                         "Programleiaren vart glad for prisen.",
                                         "Programleiaren blei glad for prisen."},
                                .fasittekst = "Programleiaren blei glad for prisen."},
                    Skrivepunkt{.prompt = "Stortingets vedtak ble ikke populært.",
                                .svar = {"Vedtaket i Stortinget vart ikkje populært.",
                                         "Vedtaket i Stortinget blei ikkje populært.",
                                         "Stortingsvedtaket vart ikkje populært.",
                                         "Stortingsvedtaket blei ikkje populært."},
                                .fasittekst = "Stortingsvedtaket blei ikkje populært."},
                    // The item accepts every pairing of its four wordings with "vart" or "blei".
                    Skrivepunkt{.prompt = "Partiets leder ble statsminister.",
                                .svar = {"Leiaren for partiet vart statsminister.",
                                         "Leiaren i partiet vart statsminister.",
                                         "Leiaren av partiet blei statsminister.",
                                         "Partileiaren vart statsminister.",
                                         "Partileiaren blei statsminister.",
                                         "Leiaren av partiet vart statsminister.",
                                         "Leiaren for partiet blei statsminister.",
                                         "Leiaren i partiet blei statsminister."},
                                .fasittekst = "Partileiaren blei statsminister."},
                },
        },
    };
}
