#include "innhald.h"

// Section A, exercises 32 to 34: Norwegian literature from the years between the world wars
// to the end of the twentieth century.
// Every text label is as wide as its text in the pinned font (Liberation Sans bold, 13 px);
// a label ends where its gap begins, and the text after a gap starts 80 twips right of it.

namespace {

const char* const instruksjonA32A34 =
    "Desse 10 substantiva skal setjast på rett plass i rett form i denne teksten. Klikk i ruta og skriv, eller bruk tabulatortasten for å flytte til neste rute. Små eller store bokstavar kan nyttast etter val. Om det finst alternativ, blir berre hovudformer aksepterte. Klikk 'OK' når du er ferdig. Du får ikkje vite kva som rett før du har klart alt sjølv!";

}  // namespace

std::vector<Luketekst> luketekstarA32A34()
{
    return {
        Luketekst{
            .namn = "frmA32",
            .caption = "Oppgåve 32",
            .seksjon = Seksjon::A,
            .oppsett = Oppsett::Standard,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = instruksjonA32A34,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 6150, .tekst = "Mange store forfattarar i mellomkrigstida høyrde til ein generasjon"},
                    {.linje = 2, .left = 1200, .width = 225, .tekst = "av"},
                    {.linje = 2, .left = 3240, .width = 4395, .tekst = "som hadde debutert før den første verdskrigen."},
                    {.linje = 3, .left = 1200, .width = 3585, .tekst = "Dei skreiv no nokre av dei mest kjende"},
                    {.linje = 3, .left = 6480, .width = 1350, .tekst = "sine, og Sigrid"},
                    {.linje = 4, .left = 1200, .width = 3585, .tekst = "Undset vart tildelt Nobelprisen i 1928. I"},
                    {.linje = 4, .left = 6480, .width = 690, .tekst = "mellom"},
                    {.linje = 5, .left = 2880, .width = 4830, .tekst = "kom romanverka til Olav Duun og Johan Falkberget."},
                    {.linje = 6, .left = 1200, .width = 585, .tekst = "Både i"},
                    {.linje = 6, .left = 3540, .width = 1605, .tekst = "av Helge Krog og"},
                    {.linje = 7, .left = 1200, .width = 2055, .tekst = "i dei samfunnskritiske"},
                    {.linje = 7, .left = 4980, .width = 2325, .tekst = "til Arnulf Øverland finn vi"},
                    {.linje = 8, .left = 1200, .width = 2640, .tekst = "innlegg i langvarige og heite"},
                    {.linje = 8, .left = 5520, .width = 1995, .tekst = "om religion og moral."},
                    {.linje = 9, .left = 1200, .width = 1335, .tekst = "Ei av dei store"},
                    {.linje = 9, .left = 4320, .width = 3510, .tekst = "var tiltalen mot Øverland for blasfemi."},
                    {.linje = 10, .left = 1200, .width = 3375, .tekst = "Tida var òg prega av sterke politiske"},
                    {.linje = 10, .left = 6240, .width = 1140, .tekst = ", og mange i"},
                    {.linje = 11, .left = 1200, .width = 2505, .tekst = "både borgarlege og kristne"},
                    {.linje = 11, .left = 5400, .width = 1200, .tekst = "var redde for"},
                    {.linje = 12, .left = 1200, .width = 5025, .tekst = "radikale forfattarar som Nordahl Grieg og Sigurd Hoel."},
                },
            .ordliste =
                {
                    {.tekst = "dikt"},
                    {.tekst = "diskusjon"},
                    {.tekst = "krig"},
                    {.tekst = "krins"},
                    {.tekst = "motsetning"},
                    {.tekst = "nyrealist"},
                    {.tekst = "sak"},
                    {.tekst = "skodespel"},
                    {.tekst = "verk"},
                    {.tekst = "år"},
                },
            .luker =
                {{
                    Luke{.linje = 2, .left = 1560, .top = 1040, .sett1 = {"nyrealistar"}},
                    Luke{.linje = 3, .left = 4800, .top = 1410, .sett1 = {"verka"}},
                    Luke{.linje = 4, .left = 4800, .top = 1780, .sett1 = {"åra"}},
                    Luke{.linje = 5, .left = 1200, .top = 2150, .sett1 = {"krigane"}},
                    Luke{.linje = 6, .left = 1860, .top = 2520, .sett1 = {"skodespela", "skodespel"}},
                    Luke{.linje = 7, .left = 3300, .top = 2890, .sett1 = {"dikta"}},
                    Luke{.linje = 8, .left = 3840, .top = 3260, .sett1 = {"diskusjonar"}},
                    Luke{.linje = 9, .left = 2640, .top = 3630, .sett1 = {"sakene"}},
                    Luke{.linje = 10, .left = 4560, .top = 4000, .sett1 = {"motsetningar"}},
                    Luke{.linje = 11, .left = 3720, .top = 4370, .sett1 = {"krinsar"}},
                }},
        },
        Luketekst{
            .namn = "frmA33",
            .caption = "Oppgåve 33",
            .seksjon = Seksjon::A,
            .oppsett = Oppsett::Standard,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = instruksjonA32A34,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 570, .tekst = "Lojale"},
                    {.linje = 1, .left = 3480, .width = 4035, .tekst = "kunne ikkje gje ut bøker så lenge landet var"},
                    {.linje = 2, .left = 1200, .width = 705, .tekst = "styrt av"},
                    {.linje = 2, .left = 3720, .width = 4125, .tekst = ". Etter frigjeringa gav forlaga ut mykje av det"},
                    {.linje = 3, .left = 1200, .width = 4440, .tekst = "som var skrive i løynd og i fangenskap i dei fem"},
                    {.linje = 3, .left = 7320, .width = 420, .tekst = ". Dei"},
                    {.linje = 4, .left = 1200, .width = 4560, .tekst = "første åra etter krigen las folk flest dei patriotiske"},
                    {.linje = 5, .left = 1200, .width = 2385, .tekst = "frå krigen og dei heroiske"},
                    {.linje = 5, .left = 5400, .width = 2055, .tekst = "av motstandskampen."},
                    {.linje = 6, .left = 1200, .width = 3975, .tekst = "Etter kvart kom det bøker om kva som fekk"},
                    {.linje = 7, .left = 1200, .width = 5925, .tekst = "til å samarbeide med okkupasjonsmakta. Desse bøkene ville gje"},
                    {.linje = 8, .left = 2880, .width = 3585, .tekst = "ei forklaring på kvifor vanlege folk vart"},
                    {.linje = 9, .left = 2880, .width = 4590, .tekst = ", og om dette skreiv Sigurd Hoel ein kjend roman."},
                    {.linje = 10, .left = 1200, .width = 4755, .tekst = "Den kalde krigen sette spor i litteraturen, og mange"},
                    {.linje = 11, .left = 1200, .width = 4485, .tekst = "forfattarar skreiv om redsla for ein ny krig og for"},
                    {.linje = 12, .left = 1200, .width = 5025, .tekst = "som kunne leggje heile verda i ruinar. Samstundes slo"},
                    {.linje = 13, .left = 1200, .width = 6195, .tekst = "modernismen igjennom i norsk lyrikk, og diktarar som Paal Brekke"},
                    {.linje = 14, .left = 1200, .width = 2970, .tekst = "og Tarjei Vesaas tok raskt i bruk"},
                    {.linje = 14, .left = 5920, .width = 1035, .tekst = "frå Europa."},
                },
            .ordliste =
                {
                    {.tekst = "atomvåpen"},
                    {.tekst = "dikt"},
                    {.tekst = "krigsår"},
                    {.tekst = "lesar"},
                    {.tekst = "menneske"},
                    {.tekst = "nordmann"},
                    {.tekst = "quisling"},
                    {.tekst = "skildring"},
                    {.tekst = "tyskar"},
                    {.tekst = "verkemiddel"},
                },
            .luker =
                {{
                    Luke{.linje = 1, .left = 1800, .top = 670, .sett1 = {"nordmenn"}},
                    Luke{.linje = 2, .left = 2040, .top = 1040, .sett1 = {"tyskarane"}},
                    Luke{.linje = 3, .left = 5640, .top = 1410, .sett1 = {"krigsåra"}},
                    Luke{.linje = 4, .left = 5880, .top = 1780, .sett1 = {"dikta"}},
                    Luke{.linje = 5, .left = 3720, .top = 2150, .sett1 = {"skildringane"}},
                    Luke{.linje = 6, .left = 5200, .top = 2520, .sett1 = {"menneska"}},
                    Luke{.linje = 8, .left = 1200, .top = 3260, .sett1 = {"lesarane", "lesarar"}},
                    Luke{.linje = 9, .left = 1200, .top = 3630, .sett1 = {"quislingar"}},
                    Luke{.linje = 11, .left = 5800, .top = 4370, .sett1 = {"atomvåpen", "atomvåpna"}},
                    Luke{.linje = 14, .left = 4240, .top = 5480, .sett1 = {"verkemiddel", "verkemidla"}},
                }},
        },
        Luketekst{
            .namn = "frmA34",
            .caption = "Oppgåve 34",
            .seksjon = Seksjon::A,
            .oppsett = Oppsett::Standard,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = instruksjonA32A34,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 5805, .tekst = "Den som skriv litteraturhistorie, veit at det er vanskeleg å setje"},
                    {.linje = 2, .left = 3280, .width = 2415, .tekst = "på eiga tid. Men mange av"},
                    {.linje = 3, .left = 1200, .width = 6105, .tekst = "i sekstiåra skreiv ein ny og enkel lyrikk i eit kvardagsleg språk, og"},
                    {.linje = 4, .left = 1200, .width = 4200, .tekst = "Jan Erik Vold og Paal-Helge Haugen var gode"},
                    {.linje = 5, .left = 1200, .width = 4650, .tekst = "for denne nye retninga. I syttiåra kom dei politiske"},
                    {.linje = 6, .left = 1200, .width = 6030, .tekst = "i framgrunnen. Mange forfattarar var med i den politiske kampen."},
                    {.linje = 7, .left = 1200, .width = 2385, .tekst = "Dag Solstad skreiv då om"},
                    {.linje = 7, .left = 5680, .width = 1410, .tekst = "i Noreg, medan"},
                    {.linje = 8, .left = 1200, .width = 1725, .tekst = "mange andre hylla"},
                    {.linje = 8, .left = 5080, .width = 1680, .tekst = "i den tredje verda."},
                    {.linje = 9, .left = 1200, .width = 645, .tekst = "Viktige"},
                    {.linje = 9, .left = 4000, .width = 1230, .tekst = "i tiåret var òg"},
                    {.linje = 10, .left = 3280, .width = 1440, .tekst = "og kravet om at"},
                    {.linje = 11, .left = 1200, .width = 6540, .tekst = "skulle bli likestilte med menn. I åttiåra og nittiåra kom fleire kvinnelege"},
                    {.linje = 12, .left = 1200, .width = 3585, .tekst = "forfattarar som valde å ha kvinner som"},
                    {.linje = 12, .left = 6880, .width = 975, .tekst = ", til dømes"},
                    {.linje = 13, .left = 1200, .width = 6105, .tekst = "Herbjørg Wassmo og Hanne Ørstavik. Mange av bøkene deira vart"},
                    {.linje = 14, .left = 1200, .width = 4425, .tekst = "lesne av eit stort publikum, også utanfor Noreg."},
                },
            .ordliste =
                {
                    {.tekst = "arbeidar"},
                    {.tekst = "hovudperson"},
                    {.tekst = "kvinne"},
                    {.tekst = "lyrikar"},
                    {.tekst = "merkelapp"},
                    {.tekst = "representant"},
                    {.tekst = "revolusjon"},
                    {.tekst = "sak"},
                    {.tekst = "spørsmål"},
                    {.tekst = "utkantproblem"},
                },
            .luker =
                {{
                    Luke{.linje = 2, .left = 1200, .top = 1040, .width = 2000, .sett1 = {"merkelapp", "merkelappar"}},
                    Luke{.linje = 2, .left = 5760, .top = 1040, .width = 2000, .sett1 = {"lyrikarane"}},
                    Luke{.linje = 4, .left = 5400, .top = 1780, .width = 2000, .sett1 = {"representantar"}},
                    Luke{.linje = 5, .left = 5880, .top = 2150, .width = 2000, .sett1 = {"spørsmåla"}},
                    Luke{.linje = 7, .left = 3600, .top = 2890, .width = 2000, .sett1 = {"arbeidarane", "arbeidarar"}},
                    Luke{.linje = 8, .left = 3000, .top = 3260, .width = 2000, .sett1 = {"revolusjonar", "revolusjonane"}},
                    Luke{.linje = 9, .left = 1920, .top = 3630, .width = 2000, .sett1 = {"saker"}},
                    Luke{.linje = 10, .left = 1200, .top = 4000, .width = 2000, .sett1 = {"utkantproblem", "utkantproblema"}},
                    Luke{.linje = 10, .left = 4800, .top = 4000, .width = 2000, .sett1 = {"kvinnene", "kvinner"}},
                    Luke{.linje = 12, .left = 4800, .top = 4740, .width = 2000, .sett1 = {"hovudpersonar"}},
                }},
        },
    };
}
