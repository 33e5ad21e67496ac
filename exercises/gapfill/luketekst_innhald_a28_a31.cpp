#include "luketekst_innhald.h"

// Exercises 28 to 31 of section A: nouns in running texts on Nordic and Norwegian literature
// from realism to neo-realism. Each run of text is as wide as its text in the panel font (bold,
// 13 px) and ends where the next gap begins, overlapping it by 15 twips at most.

namespace {

// Realismen i Norden på 1870-talet.
Luketekst lagA28()
{
    return {
        .namn = "frmA28",
        .oppsett = Oppsett::Standard,
        .normalisering = Normalisering::TrimOgSmå,
        .feiltittel = "Kontroller svaret!",
        .instruksjon = InstruksjonSubstantiv,
        .tekst =
            {
                {.linje = 1, .left = 1200, .width = 1830, .tekst = "Realismen kom hit i"},
                {.linje = 1, .left = 4800, .width = 2655, .tekst = "etter 1870, og det starta med"},
                {.linje = 2, .left = 2880, .width = 4590, .tekst = "som kritikaren Georg Brandes heldt i København."},
                {.linje = 3, .left = 1200, .width = 1035, .tekst = "Han ville at"},
                {.linje = 3, .left = 3960, .width = 1200, .tekst = "skulle ta opp"},
                {.linje = 3, .left = 6960, .width = 870, .tekst = "til debatt."},
                {.linje = 4, .left = 1200, .width = 6030, .tekst = "Dei skulle skildre livet slik det verkeleg var, og vende seg bort frå"},
                {.linje = 5, .left = 2880, .width = 4275, .tekst = "om ei stor og ærerik fortid. Mange diktarar tok"},
                {.linje = 6, .left = 2880, .width = 4965, .tekst = "hans på alvor, og bok etter bok kom ut. I Noreg leidde"},
                {.linje = 7, .left = 1200, .width = 1770, .tekst = "Bjørnson, Ibsen og"},
                {.linje = 7, .left = 4680, .width = 2130, .tekst = "Kielland og Lie an, og i"},
                {.linje = 8, .left = 2880, .width = 4380, .tekst = "stod August Strindberg og J. P. Jacobsen fram."},
                {.linje = 9, .left = 1200, .width = 3600, .tekst = "Det moderne gjennombrotet er eit klart"},
                {.linje = 9, .left = 6480, .width = 1185, .tekst = "i litteraturen."},
                {.linje = 10, .left = 1200, .width = 6645, .tekst = "Bøkene tok opp spørsmål om ekteskapet, kvinna si stilling, fattigdomen"},
                {.linje = 11, .left = 1200, .width = 2340, .tekst = "og kristendomen. Det var"},
                {.linje = 11, .left = 5280, .width = 1800, .tekst = "som folk diskuterte"},
                {.linje = 12, .left = 1200, .width = 4980, .tekst = "med stor iver, og bøkene vekte ofte sterke reaksjonar."},
            },
        .ordliste =
            {
                {.tekst = "draum"},
                {.tekst = "forelesing"},
                {.tekst = "forfattar"},
                {.tekst = "granneland"},
                {.tekst = "kollega"},
                {.tekst = "krav"},
                {.tekst = "problem"},
                {.tekst = "sak"},
                {.tekst = "skilje"},
                {.tekst = "år"},
            },
        .luker =
            {{
                {.linje = 1, .left = 3120, .top = 670, .sett1 = {"åra"}},
                {.linje = 2, .left = 1200, .top = 1040, .sett1 = {"forelesingane", "forelesingar"}},
                {.linje = 3, .left = 2280, .top = 1410, .sett1 = {"forfattarar", "forfattarane"}},
                {.linje = 3, .left = 5280, .top = 1410, .sett1 = {"problema", "problem"}},
                {.linje = 5, .left = 1200, .top = 2150, .sett1 = {"draumane", "draumar"}},
                {.linje = 6, .left = 1200, .top = 2520, .sett1 = {"krava"}},
                {.linje = 7, .left = 3000, .top = 2890, .sett1 = {"kollegaene"}},
                {.linje = 8, .left = 1200, .top = 3260, .sett1 = {"grannelanda"}},
                {.linje = 9, .left = 4800, .top = 3630, .sett1 = {"skilje"}},
                {.linje = 11, .left = 3600, .top = 4370, .sett1 = {"sakene", "saker"}},
            }},
    };
}

// Naturalismen på 1880-talet.
Luketekst lagA29()
{
    return {
        .namn = "frmA29",
        .oppsett = Oppsett::Standard,
        .normalisering = Normalisering::TrimOgSmå,
        .feiltittel = "Kontroller svaret!",
        .instruksjon = InstruksjonSubstantiv,
        .tekst =
            {
                {.linje = 1, .left = 1200, .width = 3345, .tekst = "Naturalismen kom frå Frankrike, der"},
                {.linje = 1, .left = 6360, .width = 1515, .tekst = "kring Émile Zola"},
                {.linje = 2, .left = 1200, .width = 2385, .tekst = "i Paris ytterlegare skjerpa"},
                {.linje = 2, .left = 5400, .width = 2085, .tekst = "om sanning. Dei henta"},
                {.linje = 3, .left = 2880, .width = 4860, .tekst = "frå naturvitskapen og ville arbeide like nøyaktig som"},
                {.linje = 4, .left = 1200, .width = 5160, .tekst = "ein forskar. Naturalismen nådde Noreg på 1880-talet, og"},
                {.linje = 5, .left = 2880, .width = 4935, .tekst = "av retninga såg mennesket som eit produkt av arv og"},
                {.linje = 6, .left = 1200, .width = 915, .tekst = "miljø. Alle"},
                {.linje = 6, .left = 3840, .width = 3585, .tekst = "og kjenslene var styrte av slike krefter."},
                {.linje = 7, .left = 1200, .width = 6270, .tekst = "Forfattaren skulle observere utan å pynte på noko og vise dei harde"},
                {.linje = 8, .left = 2880, .width = 2685, .tekst = "i slummen og på fabrikkane i"},
                {.linje = 9, .left = 1200, .width = 3180, .tekst = "og skildre med nesten vitskaplege"},
                {.linje = 9, .left = 6120, .width = 1635, .tekst = "korleis folk levde."},
                {.linje = 10, .left = 1200, .width = 5925, .tekst = "Ingenting var for stygt til å kome med, verken sjukdom, rus eller"},
                {.linje = 11, .left = 1200, .width = 6465, .tekst = "prostitusjon, og fleire bøker vart beslaglagde. I Noreg var Hans Jæger"},
                {.linje = 12, .left = 1200, .width = 1770, .tekst = "og Christian Krohg"},
                {.linje = 12, .left = 4680, .width = 1320, .tekst = "som sjokkerte"},
                {.linje = 13, .left = 1200, .width = 5175, .tekst = "Kristiania med bøkene sine, og Amalie Skram skreiv om"},
                {.linje = 14, .left = 1200, .width = 5685, .tekst = "som gjekk til grunne. Også Arne Garborg skreiv naturalistisk."},
            },
        .ordliste =
            {
                {.tekst = "forfattar"},
                {.tekst = "impuls"},
                {.tekst = "krav"},
                {.tekst = "menneske"},
                {.tekst = "metode"},
                {.tekst = "naturalist"},
                {.tekst = "realitet"},
                {.tekst = "storby"},
                {.tekst = "tanke"},
                {.tekst = "tilhengjar"},
            },
        .luker =
            {{
                {.linje = 1, .left = 4680, .top = 670, .sett1 = {"forfattarar", "forfattarane"}},
                {.linje = 2, .left = 3720, .top = 1040, .sett1 = {"krav", "krava"}},
                {.linje = 3, .left = 1200, .top = 1410, .sett1 = {"impulsar"}},
                {.linje = 5, .left = 1200, .top = 2150, .sett1 = {"tilhengjarane"}},
                {.linje = 6, .left = 2160, .top = 2520, .sett1 = {"tankane"}},
                {.linje = 8, .left = 1200, .top = 3260, .sett1 = {"realitetane"}},
                {.linje = 8, .left = 5640, .top = 3260, .sett1 = {"storbyane", "storbyar"}},
                {.linje = 9, .left = 4440, .top = 3630, .sett1 = {"metodar"}},
                {.linje = 12, .left = 3000, .top = 4740, .sett1 = {"naturalistar", "naturalistane"}},
                {.linje = 13, .left = 6380, .top = 5110, .sett1 = {"menneska", "menneske"}},
            }},
        .tekstflate = TwipRect{1000, 600, 7005, 5400},
    };
}

// Nyromantikken tidleg på 1890-talet.
Luketekst lagA30()
{
    return {
        .namn = "frmA30",
        .oppsett = Oppsett::Standard,
        .normalisering = Normalisering::TrimOgSmå,
        .feiltittel = "Kontroller svaret!",
        .instruksjon = InstruksjonSubstantiv,
        .tekst =
            {
                {.linje = 1, .left = 1200, .width = 4800, .tekst = "Tidleg på 1890-talet kom det på nytt store og viktige"},
                {.linje = 2, .left = 1200, .width = 3405, .tekst = "i litteraturen, og det nye vann mange"},
                {.linje = 2, .left = 6360, .width = 1380, .tekst = "blant dei unge."},
                {.linje = 3, .left = 1200, .width = 6510, .tekst = "Nyromantikken, som retninga vart kalla, var eit oppgjer med realismen"},
                {.linje = 4, .left = 1200, .width = 6345, .tekst = "og naturalismen. Knut Hamsun, Vilhelm Krag og Sigbjørn Obstfelder"},
                {.linje = 5, .left = 1200, .width = 4740, .tekst = "var mellom dei fremste i ein ny generasjon av unge"},
                {.linje = 6, .left = 1200, .width = 5175, .tekst = "som var leie av det gamle og ikkje lenger ville skrive om"},
                {.linje = 7, .left = 2880, .width = 3300, .tekst = "i samfunnet, men heller ville skildre"},
                {.linje = 8, .left = 1200, .width = 4530, .tekst = "hos den einskilde og gje fantasien fritt spelerom."},
                {.linje = 9, .left = 1200, .width = 6405, .tekst = "I 1891 heldt Hamsun føredrag der han gjekk hardt til åtak på dei store"},
                {.linje = 10, .left = 1200, .width = 5955, .tekst = "realistane. Det var sjela som var viktig, meinte han, ikkje dei ytre"},
                {.linje = 11, .left = 2880, .width = 4650, .tekst = "i samfunnet. I romanen «Sult» frå 1890 skildra han"},
                {.linje = 12, .left = 1200, .width = 1110, .tekst = "sterke indre"},
                {.linje = 12, .left = 3980, .width = 3510, .tekst = "hos ein svolten ung mann i Kristiania."},
                {.linje = 13, .left = 1200, .width = 1800, .tekst = "Diktarane teikna òg"},
                {.linje = 13, .left = 4680, .width = 1440, .tekst = "som ugripelege"},
                {.linje = 14, .left = 1200, .width = 2310, .tekst = "og ikkje som vaksne, frie"},
                {.linje = 14, .left = 5280, .width = 2505, .tekst = "som kjempa for likestilling."},
            },
        .ordliste =
            {
                {.tekst = "endring"},
                {.tekst = "forfattar"},
                {.tekst = "individ"},
                {.tekst = "kjensle"},
                {.tekst = "kvinne"},
                {.tekst = "oppleving"},
                {.tekst = "problem"},
                {.tekst = "tilhengjar"},
                {.tekst = "tilhøve"},
                {.tekst = "vesen"},
            },
        .luker =
            {{
                {.linje = 1, .left = 6000, .top = 670, .sett1 = {"endringar"}},
                {.linje = 2, .left = 4680, .top = 1040, .sett1 = {"tilhengjarar"}},
                {.linje = 5, .left = 6000, .top = 2150, .sett1 = {"forfattarar"}},
                {.linje = 7, .left = 1200, .top = 2890, .sett1 = {"problema", "problem"}},
                {.linje = 7, .left = 6300, .top = 2890, .sett1 = {"kjenslene", "kjensler"}},
                {.linje = 11, .left = 1200, .top = 4370, .sett1 = {"tilhøva"}},
                {.linje = 12, .left = 2300, .top = 4740, .sett1 = {"opplevingar"}},
                {.linje = 13, .left = 3000, .top = 5110, .sett1 = {"kvinner", "kvinnene"}},
                {.linje = 13, .left = 6120, .top = 5110, .sett1 = {"vesen"}},
                {.linje = 14, .left = 3600, .top = 5480, .sett1 = {"individ"}},
            }},
    };
}

// Nyrealismen i dei første tiåra av 1900-talet.
Luketekst lagA31()
{
    return {
        .namn = "frmA31",
        .oppsett = Oppsett::Standard,
        .normalisering = Normalisering::TrimOgSmå,
        .feiltittel = "Kontroller svaret!",
        .instruksjon = InstruksjonSubstantiv,
        .tekst =
            {
                {.linje = 1, .left = 1200, .width = 6405, .tekst = "Rundt 1900 kom det eit generasjonsskifte i norsk litteratur, og mange"},
                {.linje = 2, .left = 1200, .width = 345, .tekst = "nye"},
                {.linje = 2, .left = 3240, .width = 1935, .tekst = "følgde etter dei store"},
                {.linje = 2, .left = 6840, .width = 255, .tekst = "frå"},
                {.linje = 3, .left = 1200, .width = 5070, .tekst = "1800-talet. Ibsen, Bjørnson, Lie og Kielland gjekk bort i"},
                {.linje = 4, .left = 1200, .width = 6420, .tekst = "mellom 1906 og 1910. Den nye generasjonen vart kalla nyrealistar, og"},
                {.linje = 5, .left = 1200, .width = 2835, .tekst = "mange av dei skreiv historiske"},
                {.linje = 5, .left = 5830, .width = 240, .tekst = "og"},
                {.linje = 6, .left = 1200, .width = 3975, .tekst = "om slekt og bygd. Men dei ville også forstå"},
                {.linje = 6, .left = 6980, .width = 405, .tekst = "til at"},
                {.linje = 7, .left = 1200, .width = 6405, .tekst = "samfunnet hadde endra seg så mykje. Noreg var blitt eit industriland."},
                {.linje = 8, .left = 1200, .width = 555, .tekst = "Dei to"},
                {.linje = 8, .left = 3480, .width = 3960, .tekst = "etter at unionen med Sverige vart oppløyst"},
                {.linje = 9, .left = 1200, .width = 6300, .tekst = "i 1905, vart prega av ein etisk realisme. Olav Duun, Sigrid Undset og"},
                {.linje = 10, .left = 1200, .width = 6045, .tekst = "Johan Falkberget var opptekne av moral og ansvar. I bøkene sine"},
                {.linje = 11, .left = 1200, .width = 4260, .tekst = "skildra dei ikkje store heltar, men skreiv heller"},
                {.linje = 12, .left = 1200, .width = 300, .tekst = "om"},
                {.linje = 12, .left = 3240, .width = 960, .tekst = "som enkle"},
                {.linje = 12, .left = 5880, .width = 1725, .tekst = "møtte i kvardagen."},
                {.linje = 13, .left = 1200, .width = 5760, .tekst = "Personane måtte velje mellom det lette og det rette, og det var"},
                {.linje = 14, .left = 2880, .width = 3015, .tekst = "deira som avgjorde kven dei var."},
            },
        .ordliste =
            {
                {.tekst = "forfattar"},
                {.tekst = "menneske"},
                {.tekst = "namn"},
                {.tekst = "problem"},
                {.tekst = "roman"},
                {.tekst = "romanrekkje"},
                {.tekst = "tiår"},
                {.tekst = "val"},
                {.tekst = "år"},
                {.tekst = "årsak"},
            },
        .luker =
            {{
                {.linje = 2, .left = 1560, .top = 1040, .sett1 = {"forfattarar"}},
                {.linje = 2, .left = 5160, .top = 1040, .sett1 = {"namna"}},
                {.linje = 3, .left = 6280, .top = 1410, .sett1 = {"åra"}},
                {.linje = 5, .left = 4150, .top = 2150, .sett1 = {"romanar"}},
                {.linje = 5, .left = 6200, .top = 2150, .sett1 = {"romanrekkjer"}},
                {.linje = 6, .left = 5300, .top = 2520, .sett1 = {"årsakene", "årsaker"}},
                {.linje = 8, .left = 1800, .top = 3260, .sett1 = {"tiåra"}},
                {.linje = 12, .left = 1560, .top = 4740, .sett1 = {"problem", "problema"}},
                {.linje = 12, .left = 4200, .top = 4740, .sett1 = {"menneske"}},
                {.linje = 14, .left = 1200, .top = 5480, .sett1 = {"vala"}},
            }},
    };
}

}  // namespace

std::vector<Luketekst> luketekstarA28A31()
{
    return {lagA28(), lagA29(), lagA30(), lagA31()};
}
