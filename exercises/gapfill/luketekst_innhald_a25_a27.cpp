#include "luketekst_innhald.h"

#include <utility>

// Exercises 25 to 27 of section A: Romanticism, National Romanticism and poetic realism.
// Each text line n stands at top 730 + 370 * (n - 1); a run of text is as wide as its text and
// ends where the next gap begins, overlapping it by 15 twips at most.

std::vector<Luketekst> luketekstarA25A27()
{
    std::vector<Luketekst> v;
    v.reserve(3);

    // Romanticism: feeling and fantasy in place of enlightenment, and the longing away from the towns.
    {
        Luketekst l{
            .namn = "frmA25",
            .oppsett = Oppsett::Standard,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = InstruksjonSubstantiv,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 1080, .tekst = "I dei tidlege"},
                    {.linje = 1, .left = 4080, .width = 2355, .tekst = "av 1800-talet kom dei nye"},
                    {.linje = 2, .left = 2880, .width = 2970, .tekst = "som vi i dag kallar romantikken."},
                    {.linje = 3, .left = 1200, .width = 705, .tekst = "No ville"},
                    {.linje = 3, .left = 3600, .width = 3300, .tekst = "ikkje lenger først og fremst opplyse"},
                    {.linje = 4, .left = 2880, .width = 2835, .tekst = "sine. I staden ville dei formidle"},
                    {.linje = 5, .left = 2880, .width = 4590, .tekst = "dei bar på, saman med fantasi og flukt frå trivielle"},
                    {.linje = 6, .left = 2880, .width = 2595, .tekst = "i kvardagslivet. Mange folk i"},
                    {.linje = 7, .left = 2880, .width = 3585, .tekst = "reiste eller drøymde seg vekk. Dei ville"},
                    {.linje = 8, .left = 1200, .width = 4680, .tekst = "helst kome seg langt bort, til ukjende og eksotiske"},
                    {.linje = 8, .left = 7560, .width = 60, .tekst = "i"},
                    {.linje = 9, .left = 1200, .width = 2025, .tekst = "sør, eller i alle høve til"},
                    {.linje = 9, .left = 4920, .width = 1440, .tekst = "i nærleiken, der"},
                    {.linje = 10, .left = 2880, .width = 3420, .tekst = "levde eit liv som var mindre prega av"},
                    {.linje = 11, .left = 1200, .width = 2610, .tekst = "den moderne sivilisasjonen."},
                },
            .ordliste =
                {
                    {.tekst = "by"},
                    {.tekst = "bygd"},
                    {.tekst = "diktar"},
                    {.tekst = "kjensle"},
                    {.tekst = "lesar"},
                    {.tekst = "menneske"},
                    {.tekst = "problem"},
                    {.tekst = "stad"},
                    {.tekst = "straumdrag"},
                    {.tekst = "tiår"},
                },
            .luker =
                {{
                    {.linje = 1, .left = 2400, .top = 670, .sett1 = {"tiåra"}},
                    {.linje = 2, .left = 1200, .top = 1040, .sett1 = {"straumdraga"}},
                    {.linje = 3, .left = 1920, .top = 1410, .sett1 = {"diktarane", "diktarar"}},
                    {.linje = 4, .left = 1200, .top = 1780, .sett1 = {"lesarane"}},
                    {.linje = 5, .left = 1200, .top = 2150, .sett1 = {"kjensler", "kjenslene"}},
                    {.linje = 6, .left = 1200, .top = 2520, .sett1 = {"problem"}},
                    {.linje = 7, .left = 1200, .top = 2890, .sett1 = {"byane"}},
                    {.linje = 8, .left = 5880, .top = 3260, .sett1 = {"stader"}},
                    {.linje = 9, .left = 3240, .top = 3630, .sett1 = {"bygder", "bygdene"}},
                    {.linje = 10, .left = 1200, .top = 4000, .sett1 = {"menneske"}},
                }},
        };
        v.push_back(std::move(l));
    }

    // National Romanticism: impulses from Europe, the Norwegian reasons, the collectors.
    {
        Luketekst l{
            .namn = "frmA26",
            .oppsett = Oppsett::Standard,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = InstruksjonSubstantiv,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 5175, .tekst = "Nasjonalromantikken var, på same måten som dei fleste"},
                    {.linje = 2, .left = 1200, .width = 2535, .tekst = "store kulturelle og litterære"},
                    {.linje = 2, .left = 5400, .width = 1590, .tekst = "i Noreg, prega av"},
                    {.linje = 3, .left = 2880, .width = 1860, .tekst = "frå dei mange andre"},
                    {.linje = 3, .left = 6480, .width = 840, .tekst = "i Europa."},
                    {.linje = 4, .left = 1200, .width = 1950, .tekst = "Likevel var det nokre"},
                    {.linje = 5, .left = 1200, .width = 1440, .tekst = "særlege norske"},
                    {.linje = 5, .left = 4320, .width = 2625, .tekst = "til at dei nasjonalromantiske"},
                    {.linje = 6, .left = 2880, .width = 3300, .tekst = "slo så djup rot nettopp her. I mange"},
                    {.linje = 7, .left = 1200, .width = 3420, .tekst = "hadde Noreg vore den svake parten i"},
                    {.linje = 8, .left = 2880, .width = 2520, .tekst = "med nabolanda, utan eigne"},
                    {.linje = 9, .left = 1200, .width = 4530, .tekst = "med reell makt. Med grunnlova i 1814 fekk landet"},
                    {.linje = 10, .left = 1200, .width = 4365, .tekst = "eit eige storting, og den unge nasjonen leita no"},
                    {.linje = 11, .left = 1200, .width = 3900, .tekst = "etter sin eigen identitet og si eiga historie."},
                    {.linje = 12, .left = 1200, .width = 4950, .tekst = "For å finne og vise fram kva som var ekte norsk, drog"},
                    {.linje = 13, .left = 1200, .width = 4665, .tekst = "av folkedikting, som eventyr, segner og folkeviser,"},
                    {.linje = 14, .left = 1200, .width = 240, .tekst = "og"},
                    {.linje = 14, .left = 3240, .width = 1800, .tekst = "rundt i heile landet."},
                },
            .ordliste =
                {
                    {.tekst = "dialektform"},
                    {.tekst = "grunn"},
                    {.tekst = "hundreår"},
                    {.tekst = "ide"},
                    {.tekst = "impuls"},
                    {.tekst = "innsamlar"},
                    {.tekst = "land"},
                    {.tekst = "politikar"},
                    {.tekst = "retning"},
                    {.tekst = "union"},
                },
            .luker =
                {{
                    {.linje = 2, .left = 3720, .top = 1040, .sett1 = {"retningar"}},
                    {.linje = 3, .left = 1200, .top = 1410, .sett1 = {"impulsane"}},
                    {.linje = 3, .left = 4800, .top = 1410, .sett1 = {"landa"}},
                    {.linje = 5, .left = 2640, .top = 2150, .sett1 = {"grunnar"}},
                    {.linje = 6, .left = 1200, .top = 2520, .sett1 = {"ideane"}},
                    {.linje = 6, .left = 6300, .top = 2520, .sett1 = {"hundreår"}},
                    {.linje = 8, .left = 1200, .top = 3260, .sett1 = {"unionar"}},
                    {.linje = 8, .left = 5400, .top = 3260, .sett1 = {"politikarar"}},
                    {.linje = 12, .left = 6240, .top = 4740, .sett1 = {"innsamlarar", "innsamlarane"}},
                    {.linje = 14, .left = 1560, .top = 5480, .sett1 = {"dialektformer"}},
                }},
        };
        v.push_back(std::move(l));
    }

    // Poetic realism: the early works of Ibsen and Bjørnson; the panel stands 40 twips further left.
    {
        Luketekst l{
            .namn = "frmA27",
            .oppsett = Oppsett::Standard,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = InstruksjonSubstantiv,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 5145, .tekst = "Den poetiske realismen er namnet på 1850- og 1860-åra"},
                    {.linje = 2, .left = 1200, .width = 3660, .tekst = "og første del av 1870-åra. Slike namn er"},
                    {.linje = 3, .left = 1200, .width = 1185, .tekst = "berre nyttige"},
                    {.linje = 3, .left = 4200, .width = 1875, .tekst = "som vi gjerne set på"},
                    {.linje = 4, .left = 1200, .width = 4320, .tekst = "i litteraturhistoria. Denne perioden ligg mellom"},
                    {.linje = 5, .left = 1200, .width = 4950, .tekst = "nasjonalromantikken og det moderne gjennombrotet."},
                    {.linje = 6, .left = 1200, .width = 4950, .tekst = "Grensene er ikkje skarpe. Nasjonalromantikken levde"},
                    {.linje = 7, .left = 1200, .width = 2055, .tekst = "framleis, og mange av"},
                    {.linje = 7, .left = 4950, .width = 2085, .tekst = "hans stod enno sterkt."},
                    {.linje = 8, .left = 1200, .width = 2145, .tekst = "Men no kom realistiske"},
                    {.linje = 8, .left = 5070, .width = 2175, .tekst = "for første gong i Noreg."},
                    {.linje = 9, .left = 1200, .width = 495, .tekst = "Også"},
                    {.linje = 9, .left = 3480, .width = 4005, .tekst = "av Ibsen og Bjørnson, dei store i tiåra etter,"},
                    {.linje = 10, .left = 1200, .width = 750, .tekst = "kom då:"},
                    {.linje = 10, .left = 3640, .width = 945, .tekst = "og særleg"},
                    {.linje = 10, .left = 6360, .width = 1440, .tekst = "som ofte hadde"},
                    {.linje = 11, .left = 1200, .width = 1035, .tekst = "dramatiske"},
                    {.linje = 11, .left = 3960, .width = 3780, .tekst = "frå sagatida og mellomalderen. Bjørnson"},
                    {.linje = 12, .left = 1200, .width = 1080, .tekst = "skreiv også"},
                    {.linje = 12, .left = 4080, .width = 1890, .tekst = "frå livet på bygdene."},
                    {.linje = 13, .left = 1200, .width = 4665, .tekst = "Språkpioneren Ivar Aasen var òg ein av dei mange"},
                    {.linje = 14, .left = 1200, .width = 4725, .tekst = "i perioden; diktsamlinga hans «Symra» kom i 1863."},
                },
            .ordliste =
                {
                    {.tekst = "diktar"},
                    {.tekst = "emne"},
                    {.tekst = "forfattar"},
                    {.tekst = "forteljing"},
                    {.tekst = "merkelapp"},
                    {.tekst = "periode"},
                    {.tekst = "roman"},
                    {.tekst = "skodespel"},
                    {.tekst = "song"},
                    {.tekst = "ungdomsverk"},
                },
            .luker =
                {{
                    {.linje = 3, .left = 2520, .top = 1410, .sett1 = {"merkelappar"}},
                    {.linje = 3, .left = 6120, .top = 1410, .sett1 = {"periodane"}},
                    {.linje = 7, .left = 3270, .top = 2895, .sett1 = {"forfattarane"}},
                    {.linje = 8, .left = 3390, .top = 3260, .sett1 = {"romanar"}},
                    {.linje = 9, .left = 1800, .top = 3630, .sett1 = {"ungdomsverk", "ungdomsverka"}},
                    {.linje = 10, .left = 1960, .top = 4000, .sett1 = {"songar"}},
                    {.linje = 10, .left = 4680, .top = 4000, .sett1 = {"skodespel", "skodespela"}},
                    {.linje = 11, .left = 2280, .top = 4370, .sett1 = {"emne"}},
                    {.linje = 12, .left = 2400, .top = 4740, .sett1 = {"forteljingar"}},
                    {.linje = 13, .left = 5930, .top = 5110, .sett1 = {"diktarane"}},
                }},
            .tekstflate = TwipRect{960, 600, 7005, 5400},
        };
        v.push_back(std::move(l));
    }

    return v;
}
