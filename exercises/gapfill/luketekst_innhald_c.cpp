#include "luketekst_innhald.h"

// Section C: personal and possessive pronouns, interrogative and other pronouns, and comparison.
// The three pronoun texts keep the case of what is typed (the polite forms take a capital), and
// four of the six accept one of two equally right forms in a gap or two, as a second answer set.
// Every text label is as wide as its text in the pinned font (Liberation Sans bold, 13 px); a
// label ends where its gap begins, and the text after a gap starts 80 twips right of it.

namespace {

const char* const InstruksjonPronomen =
    "Du skal setje inn rett den rette forma av eit personleg pronomen eller eigedomspronomen. Klikk i ruta og skriv, eller bruk tabula- tortasten for å flytte til neste rute. Ver konsekvent der du kan velje mellom fleire former! Pass på små og store bokstavar. Når du meiner at alt rett, klikkar du 'OK' for å kontrollere. Du får ikkje vite kva som rett før du har klart alt sjølv!";

// The interrogative and the other pronouns.
const char* const InstruksjonOrd =
    "Du skal setje inn det rette ordet i desse rutene. Klikk i ruta og skriv. Du kan i tillegg bruke tabulatortasten for å flytte til neste rute.  Når du meiner at du har gjort alt rett, klikkar du 'OK' for å kontrollere. Du får ikkje vite kva som rett før du har klart alt sjølv!";

// The pronouns and their forms, one to a row, beside each of the three pronoun texts.
std::vector<Ordlisteord> pronomenliste()
{
    return {
        {.tekst = "eg, meg"},
        {.tekst = "min, mi, mitt, mine"},
        {.tekst = "du, deg"},
        {.tekst = "din, di, ditt, dine"},
        {.tekst = "han, han/honom, hans"},
        {.tekst = "ho, ho/henne, hennar [hennes]"},
        {.tekst = "det, det"},
        {.tekst = "sin, si, sitt, sine"},
        {.tekst = "vi/me, oss"},
        {.tekst = "vår, vår, vårt, våre"},
        {.tekst = "de, dykk, dykkar"},
        {.tekst = "De, Dykk, Dykkar"},
        {.tekst = "dei, dei, deira [deires]"},
    };
}

}  // namespace

std::vector<Luketekst> luketekstarC()
{
    return {
        Luketekst{
            .namn = "frmCpers1",
            .oppsett = Oppsett::SmalFlate,
            .normalisering = Normalisering::BerreTrim,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = InstruksjonPronomen,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 4560, .tekst = "Læraren gjekk inn i klasserommet og sette veska"},
                    {.linje = 2, .left = 1200, .width = 6210, .tekst = "på kateteret. Ho helsa på klassen, men berre Per såg opp. Ho nikka"},
                    {.linje = 3, .left = 1200, .width = 975, .tekst = "vennleg til"},
                    {.linje = 3, .left = 3915, .width = 3015, .tekst = ". Dei andre prata vidare, som om"},
                    {.linje = 4, .left = 2880, .width = 4575, .tekst = "ikkje hadde lagt merke til at ho var der. Ho klappa"},
                    {.linje = 5, .left = 1200, .width = 2460, .tekst = "i hendene og sa: – No skal"},
                    {.linje = 5, .left = 5420, .width = 1920, .tekst = "gå gjennom nynorsk"},
                    {.linje = 6, .left = 1200, .width = 5445, .tekst = "grammatikk, for om to veker er det eksamen, og eg er ikkje"},
                    {.linje = 7, .left = 1200, .width = 1080, .tekst = "sikker på at"},
                    {.linje = 7, .left = 4100, .width = 2820, .tekst = "kan bøyingane godt nok enno."},
                    {.linje = 8, .left = 1200, .width = 4500, .tekst = "På eksamensdagen kan eg ikkje hjelpe nokon av"},
                    {.linje = 9, .left = 1200, .width = 4680, .tekst = "der, så i dag er det viktigare enn nokon gong før at"},
                    {.linje = 10, .left = 1200, .width = 4380, .tekst = "høyrer godt etter. Finn fram grammatikkbøkene"},
                    {.linje = 11, .left = 1200, .width = 5820, .tekst = "og slå opp på side 54! Framleis var det nokre som ikkje høyrde"},
                    {.linje = 12, .left = 1200, .width = 5340, .tekst = "etter. Kari og Ola sat bakarst og kviskra, og læraren gjekk"},
                    {.linje = 13, .left = 1200, .width = 4410, .tekst = "bort til pulten deira. Der blei ho ståande framfor"},
                    {.linje = 13, .left = 7320, .width = 60, .tekst = "."},
                    {.linje = 14, .left = 1200, .width = 1635, .tekst = "– Ola, Kari, sjå på"},
                    {.linje = 14, .left = 4580, .width = 2955, .tekst = ", sa ho hardt. – Timen har byrja!"},
                },
            .ordliste = pronomenliste(),
            .luker =
                {{
                    Luke{.linje = 1, .left = 5850, .top = 670, .sett1 = {"si"}, .sett2 = {"si"}},
                    Luke{.linje = 3, .left = 2200, .top = 1410, .width = 1635, .sett1 = {"han"}, .sett2 = {"honom"}},
                    Luke{.linje = 4, .left = 1200, .top = 1780, .sett1 = {"dei"}, .sett2 = {"dei"}},
                    Luke{.linje = 5, .left = 3740, .top = 2150, .sett1 = {"eg", "vi", "me"}, .sett2 = {"eg"}},
                    Luke{.linje = 7, .left = 2420, .top = 2890, .sett1 = {"de"}, .sett2 = {"de"}},
                    Luke{.linje = 8, .left = 5805, .top = 3260, .sett1 = {"dykk"}, .sett2 = {"dykk"}},
                    Luke{.linje = 9, .left = 5900, .top = 3630, .sett1 = {"de"}, .sett2 = {"de"}},
                    Luke{.linje = 10, .left = 5595, .top = 4000, .sett1 = {"dykkar"}, .sett2 = {"dykkar"}},
                    Luke{.linje = 13, .left = 5640, .top = 5110, .sett1 = {"dei"}, .sett2 = {"dei"}},
                    Luke{.linje = 14, .left = 2900, .top = 5480, .sett1 = {"meg"}, .sett2 = {"meg"}},
                }},
        },
        Luketekst{
            .namn = "frmCpers2",
            .oppsett = Oppsett::SmalFlate,
            .normalisering = Normalisering::Ingen,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = InstruksjonPronomen,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 4605, .tekst = "Eirik las meldinga på mobilen og tok på seg jakka"},
                    {.linje = 2, .left = 1200, .width = 5310, .tekst = "i full fart. Venene stod ute på tunet og venta, og Siri vinka"},
                    {.linje = 3, .left = 1200, .width = 240, .tekst = "på"},
                    {.linje = 3, .left = 3265, .width = 3810, .tekst = ". – Skund deg, ropte ho. Han sprang ut til"},
                    {.linje = 4, .left = 2880, .width = 2580, .tekst = "og sa: – Orsak at eg har fått"},
                    {.linje = 5, .left = 1200, .width = 4455, .tekst = "til å vente så lenge her ute i kulda. Og kva er det"},
                    {.linje = 6, .left = 1200, .width = 5595, .tekst = "har tenkt å gjere i kveld? – Vi skal på kino, svarte Siri. – Fint,"},
                    {.linje = 7, .left = 1200, .width = 2220, .tekst = "sa Eirik. – Låner vi bilen"},
                    {.linje = 7, .left = 5130, .width = 2145, .tekst = "? Jon rista på hovudet."},
                    {.linje = 8, .left = 1200, .width = 2295, .tekst = "Bilen var på verkstad, så"},
                    {.linje = 8, .left = 5270, .width = 2070, .tekst = "måtte ta bussen inn til"},
                    {.linje = 9, .left = 1200, .width = 4365, .tekst = "byen. Siri fortalde at ho hadde invitert fleire, og"},
                    {.linje = 10, .left = 1200, .width = 1410, .tekst = "at veslesystera"},
                    {.linje = 10, .left = 4430, .width = 3075, .tekst = "ville bli med og ta med kjærasten"},
                    {.linje = 11, .left = 2880, .width = 3930, .tekst = "òg. Eirik spurde kva filmen heitte, men Siri"},
                    {.linje = 12, .left = 1200, .width = 4290, .tekst = "hadde ikkje sjekka. – Jon har billettane, svarte"},
                    {.linje = 12, .left = 7180, .width = 60, .tekst = "."},
                    {.linje = 13, .left = 1200, .width = 5250, .tekst = "Så gjekk dei saman mot busshaldeplassen i godt humør."},
                },
            .ordliste = pronomenliste(),
            .luker =
                {{
                    Luke{.linje = 1, .left = 5900, .top = 670, .sett1 = {"si"}},
                    Luke{.linje = 3, .left = 1550, .top = 1410, .width = 1635, .sett1 = {"han", "honom"}},
                    Luke{.linje = 4, .left = 1200, .top = 1780, .sett1 = {"dei"}},
                    Luke{.linje = 4, .left = 5500, .top = 1780, .sett1 = {"dykk"}},
                    Luke{.linje = 5, .left = 5700, .top = 2150, .sett1 = {"de"}},
                    Luke{.linje = 7, .left = 3450, .top = 2890, .sett1 = {"dykkar"}},
                    Luke{.linje = 8, .left = 3590, .top = 3260, .sett1 = {"dei"}},
                    Luke{.linje = 10, .left = 2750, .top = 4000, .sett1 = {"hennar", "hennes"}},
                    Luke{.linje = 11, .left = 1200, .top = 4370, .sett1 = {"sin"}},
                    Luke{.linje = 12, .left = 5500, .top = 4740, .sett1 = {"ho"}},
                }},
        },
        Luketekst{
            .namn = "frmCpers3",
            .oppsett = Oppsett::SmalFlate,
            .normalisering = Normalisering::BerreTrim,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = InstruksjonPronomen,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 4590, .tekst = "Dei som var på folkemøtet her, bad meg skrive på"},
                    {.linje = 2, .left = 1200, .width = 5925, .tekst = "vegner. Brevet går til alle stortingsrepresentantane frå fylket, og"},
                    {.linje = 3, .left = 1200, .width = 1050, .tekst = "eg vonar at"},
                    {.linje = 3, .left = 4055, .width = 2910, .tekst = "les det nøye. Folk på møtet bad"},
                    {.linje = 4, .left = 2880, .width = 1170, .tekst = "om å fortelje"},
                    {.linje = 4, .left = 5760, .width = 1035, .tekst = "at vegen er"},
                    {.linje = 5, .left = 1200, .width = 5820, .tekst = "smal, bratt og full av hol. Berre i år har det vore tre ulykker der."},
                    {.linje = 6, .left = 1200, .width = 5865, .tekst = "Borna går langs vegen til skulen kvar dag, og foreldra er redde,"},
                    {.linje = 7, .left = 1200, .width = 435, .tekst = "fordi"},
                    {.linje = 7, .left = 3395, .width = 4005, .tekst = "veit kor lett det går gale. Vegen er forsømd."},
                    {.linje = 8, .left = 1200, .width = 4515, .tekst = "Møtet har difor samrøystes vedteke at eg skal be"},
                    {.linje = 9, .left = 1200, .width = 4680, .tekst = "om å ta saka opp i Stortinget. Folket her kjenner at"},
                    {.linje = 10, .left = 1200, .width = 4425, .tekst = "er gløymde av politikarane. Vi ser fram til svaret"},
                    {.linje = 10, .left = 7380, .width = 60, .tekst = "."},
                    {.linje = 11, .left = 1200, .width = 6105, .tekst = "Vi veit at mange vegar i fylket treng pengar, men denne vegen kan"},
                    {.linje = 12, .left = 1200, .width = 5595, .tekst = "ikkje vente lenger. Her handlar det om liv og helse for borna."},
                    {.linje = 13, .left = 1200, .width = 4575, .tekst = "Vil De sjå vegen sjølve, er De velkomne til garden"},
                    {.linje = 14, .left = 1200, .width = 1140, .tekst = "i heimbygda"},
                    {.linje = 14, .left = 4030, .width = 3195, .tekst = ". Med venleg helsing Marit Haugen"},
                },
            .ordliste = pronomenliste(),
            .luker =
                {{
                    Luke{.linje = 1, .left = 5850, .top = 670, .sett1 = {"deires"}, .sett2 = {"deira"}},
                    Luke{.linje = 3, .left = 2340, .top = 1410, .width = 1635, .sett1 = {"De"}, .sett2 = {"De"}},
                    Luke{.linje = 4, .left = 1200, .top = 1780, .sett1 = {"meg"}, .sett2 = {"meg"}},
                    Luke{.linje = 4, .left = 4080, .top = 1780, .sett1 = {"Dykk"}, .sett2 = {"Dykk"}},
                    Luke{.linje = 7, .left = 1715, .top = 2890, .sett1 = {"dei"}, .sett2 = {"dei"}},
                    Luke{.linje = 8, .left = 5805, .top = 3260, .sett1 = {"Dykk"}, .sett2 = {"Dykk"}},
                    Luke{.linje = 9, .left = 5900, .top = 3630, .sett1 = {"dei"}, .sett2 = {"dei"}},
                    Luke{.linje = 10, .left = 5700, .top = 4000, .sett1 = {"Dykkar"}, .sett2 = {"Dykkar"}},
                    Luke{.linje = 13, .left = 5820, .top = 5110, .sett1 = {"min"}, .sett2 = {"min"}},
                    Luke{.linje = 14, .left = 2350, .top = 5480, .sett1 = {"mi"}, .sett2 = {"mi"}},
                }},
            // "Tilbake" a little higher than the layout has it.
            .tilbakeTopp = 6645,
        },
        Luketekst{
            .namn = "frmCspør",
            .oppsett = Oppsett::BreiListe,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret",
            .instruksjon = InstruksjonOrd,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 2205, .tekst = "Ein kan godt spørje seg"},
                    {.linje = 1, .left = 5180, .width = 2535, .tekst = "nokon framleis vil bli lærar."},
                    {.linje = 2, .left = 1200, .width = 4905, .tekst = "Lønna er ikkje høg, og lærarane veit betre enn nokon"},
                    {.linje = 3, .left = 2880, .width = 4260, .tekst = "mykje tid retting og møte tek. Men spør du dei"},
                    {.linje = 4, .left = 2880, .width = 4950, .tekst = "dei har det, svarer dei fleste at dei trivst godt. Dei veit"},
                    {.linje = 5, .left = 1200, .width = 1020, .tekst = "svært godt"},
                    {.linje = 5, .left = 4030, .width = 3855, .tekst = "dei arbeider for: å hjelpe unge menneske."},
                    {.linje = 6, .left = 1200, .width = 5220, .tekst = "Likevel manglar mange skular lærarar, og kvar haust må"},
                    {.linje = 7, .left = 1200, .width = 2160, .tekst = "rektorane igjen finne ut"},
                    {.linje = 7, .left = 5060, .width = 2745, .tekst = "som skal undervise klassane."},
                    {.linje = 8, .left = 1200, .width = 4515, .tekst = "Nyutdanna lærarar kan no i stor grad sjølve velje"},
                    {.linje = 9, .left = 1200, .width = 5940, .tekst = "dei vil bu og arbeide. Ein skule i ei lita bygd må difor tenkje over"},
                    {.linje = 10, .left = 2880, .width = 4245, .tekst = "han kan tilby: gode kollegaer, rettleiing og tid."},
                    {.linje = 11, .left = 1200, .width = 1980, .tekst = "Forskinga har òg vist"},
                    {.linje = 11, .left = 4940, .width = 2835, .tekst = "viktig det er at nye lærarar veit"},
                    {.linje = 12, .left = 2880, .width = 4335, .tekst = "dei kan spørje om hjelp når noko er vanskeleg."},
                    {.linje = 13, .left = 1200, .width = 6075, .tekst = "Om skulane tek vare på dei nye, blir dei verande. Og då skjønar vi"},
                    {.linje = 14, .left = 1200, .width = 1020, .tekst = "kanskje òg"},
                    {.linje = 14, .left = 3880, .width = 3030, .tekst = "så mange framleis vil bli lærarar."},
                },
            .ordliste =
                {
                    {.tekst = "kor"},
                    {.tekst = "korleis"},
                    {.tekst = "kva"},
                    {.tekst = "kvar"},
                    {.tekst = "kven"},
                    {.tekst = "kvifor"},
                },
            .luker =
                {{
                    Luke{.linje = 1, .left = 3500, .top = 670, .sett1 = {"kvifor"}, .sett2 = {"kvifor"}},
                    Luke{.linje = 3, .left = 1200, .top = 1410, .sett1 = {"kor"}, .sett2 = {"kor"}},
                    Luke{.linje = 4, .left = 1200, .top = 1780, .sett1 = {"korleis"}, .sett2 = {"korleis"}},
                    Luke{.linje = 5, .left = 2350, .top = 2150, .sett1 = {"kva"}, .sett2 = {"kva"}},
                    Luke{.linje = 7, .left = 3380, .top = 2890, .sett1 = {"kven"}, .sett2 = {"kven"}},
                    Luke{.linje = 8, .left = 5750, .top = 3260, .sett1 = {"kvar"}, .sett2 = {"kor"}},
                    Luke{.linje = 10, .left = 1200, .top = 4000, .sett1 = {"kva"}, .sett2 = {"kva"}},
                    Luke{.linje = 11, .left = 3260, .top = 4370, .sett1 = {"kor"}, .sett2 = {"kor"}},
                    Luke{.linje = 12, .left = 1200, .top = 4740, .sett1 = {"kven"}, .sett2 = {"kven"}},
                    Luke{.linje = 14, .left = 2200, .top = 5480, .sett1 = {"kvifor"}, .sett2 = {"kvifor"}},
                }},
        },
        Luketekst{
            .namn = "frmCandre",
            .oppsett = Oppsett::BreiListe,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret",
            .instruksjon = InstruksjonOrd,
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 2625, .tekst = "Eg minnest den vesle bygda"},
                    {.linje = 1, .left = 5580, .width = 2040, .tekst = "eg budde i fem år. Der"},
                    {.linje = 2, .left = 1200, .width = 6150, .tekst = "vart banken rana ein vinterdag. Eg var ikkje heime og såg det ikkje"},
                    {.linje = 3, .left = 2880, .width = 4680, .tekst = ", men grannane fortalde om det i årevis. Ein kunde"},
                    {.linje = 4, .left = 2880, .width = 4755, .tekst = "stod i kø, såg ranarane først. Dei var svært nervøse"},
                    {.linje = 5, .left = 1200, .width = 1020, .tekst = "og ropte til"},
                    {.linje = 5, .left = 3890, .width = 2130, .tekst = "heile tida, fortalde han."},
                    {.linje = 6, .left = 1200, .width = 5370, .tekst = "Ein granne som såg dei springe ut, sa at dei hadde på seg"},
                    {.linje = 7, .left = 1200, .width = 2565, .tekst = "svarte klede og gule luer av"},
                    {.linje = 7, .left = 5500, .width = 450, .tekst = "slag."},
                    {.linje = 8, .left = 1200, .width = 4845, .tekst = "Politiet var der rett nok etter ti minutt, men då hadde"},
                    {.linje = 9, .left = 1200, .width = 5775, .tekst = "ranarane alt rømt. Ingen veit den dag i dag kven dei var, og dei"},
                    {.linje = 10, .left = 2880, .width = 4860, .tekst = "har aldri sagt noko. Men folk snakka om ranet lenge,"},
                    {.linje = 11, .left = 1200, .width = 240, .tekst = "og"},
                    {.linje = 11, .left = 3220, .width = 4020, .tekst = "unge og gamle hadde si eiga utgåve av det."},
                    {.linje = 12, .left = 1200, .width = 1725, .tekst = "Sidan har eg høyrt"},
                    {.linje = 12, .left = 4680, .width = 2820, .tekst = "forteljingane, og for kvar gong"},
                    {.linje = 13, .left = 1200, .width = 4050, .tekst = "vart ranet større, og til sist trudde grannane"},
                    {.linje = 13, .left = 6930, .width = 510, .tekst = "at dei"},
                    {.linje = 14, .left = 1200, .width = 3585, .tekst = "hadde sett heile ranet med eigne auge."},
                },
            .ordliste =
                {
                    {.tekst = "begge/båe"},
                    {.tekst = "både"},
                    {.tekst = "der"},
                    {.tekst = "desse"},
                    {.tekst = "kvarandre"},
                    {.tekst = "same"},
                    {.tekst = "sjølv (eintal)"},
                    {.tekst = "sjølve (fleirtal)"},
                    {.tekst = "som"},
                },
            .luker =
                {{
                    Luke{.linje = 1, .left = 3900, .top = 670, .sett1 = {"der"}, .sett2 = {"der"}},
                    Luke{.linje = 3, .left = 1200, .top = 1410, .sett1 = {"sjølv"}, .sett2 = {"sjølv"}},
                    Luke{.linje = 4, .left = 1200, .top = 1780, .sett1 = {"som"}, .sett2 = {"som"}},
                    Luke{.linje = 5, .left = 2210, .top = 2150, .sett1 = {"kvarandre"}, .sett2 = {"kvarandre"}},
                    Luke{.linje = 7, .left = 3820, .top = 2890, .sett1 = {"same"}, .sett2 = {"same"}},
                    Luke{.linje = 8, .left = 6050, .top = 3260, .sett1 = {"båe"}, .sett2 = {"begge"}},
                    Luke{.linje = 10, .left = 1200, .top = 4000, .sett1 = {"sjølve"}, .sett2 = {"sjølve"}},
                    Luke{.linje = 11, .left = 1540, .top = 4370, .sett1 = {"både"}, .sett2 = {"både"}},
                    Luke{.linje = 12, .left = 3000, .top = 4740, .sett1 = {"desse"}, .sett2 = {"desse"}},
                    Luke{.linje = 13, .left = 5250, .top = 5110, .sett1 = {"sjølve"}, .sett2 = {"sjølve"}},
                }},
        },
        Luketekst{
            .namn = "frmCgrad",
            .oppsett = Oppsett::SmalFlate,
            .normalisering = Normalisering::TrimOgSmå,
            .feiltittel = "Kontroller svaret!",
            .instruksjon = "Du skal setje inn den rette forma av adjektivet eller adverbet i komparativ eller superlativ. Klikk og skriv, eller bruk tabulator- tasten for å flytte frå rute til rute. Når du meiner at du har gjort alt rett, klikkar du 'OK' for å kontrollere. Du får ikkje vite kva som rett før du har klart alt sjølv!",
            .tekst =
                {
                    {.linje = 1, .left = 1200, .width = 4380, .tekst = "I ein diskusjon er det gjerne dei som ropar aller"},
                    {.linje = 2, .left = 1200, .width = 5880, .tekst = "og mest, som vinn, sjølv utan dei beste argumenta. Ein får ikkje"},
                    {.linje = 3, .left = 2880, .width = 4635, .tekst = "gode grunnar av å skrike. Tvert om blir saka berre"},
                    {.linje = 4, .left = 2880, .width = 3090, .tekst = ", og skrikaren har som regel ikkje"},
                    {.linje = 5, .left = 1200, .width = 4320, .tekst = "argument, sjølv om han kanskje trur at hans er"},
                    {.linje = 6, .left = 1200, .width = 5250, .tekst = "enn alle andre sine. Den som har noko å seie, treng ikkje"},
                    {.linje = 7, .left = 2880, .width = 3045, .tekst = "enn ei roleg røyst for å bli høyrd."},
                    {.linje = 8, .left = 1200, .width = 630, .tekst = "Men di"},
                    {.linje = 8, .left = 3620, .width = 3090, .tekst = "røysta blir, di mindre lyttar andre."},
                    {.linje = 9, .left = 1200, .width = 5175, .tekst = "Mange sluttar rett og slett å høyre etter når nokon skrik."},
                    {.linje = 10, .left = 1200, .width = 1395, .tekst = "Og kanskje det"},
                    {.linje = 10, .left = 4380, .width = 2340, .tekst = "er når nokon gløymer det"},
                    {.linje = 11, .left = 2880, .width = 3315, .tekst = "av det dei har lært, og tek til å slåst."},
                    {.linje = 12, .left = 1200, .width = 4020, .tekst = "Men heldigvis er det trass alt berre dei aller"},
                    {.linje = 12, .left = 6980, .width = 405, .tekst = "som"},
                    {.linje = 13, .left = 1200, .width = 3375, .tekst = "nyttar nevane i staden for argument."},
                },
            .ordliste =
                {
                    {.tekst = "få", .left = 8200, .top = 600, .width = 2800, .height = 300, .justering = Alignment::Left},
                    {.tekst = "færre", .left = 8200, .top = 900, .width = 2800, .height = 300, .justering = Alignment::Center},
                    {.tekst = "færrast", .left = 8200, .top = 1200, .width = 2800, .height = 300, .justering = Alignment::Right},
                    {.tekst = "god", .left = 8200, .top = 1500, .width = 2800, .height = 300, .justering = Alignment::Left},
                    {.tekst = "betre", .left = 8200, .top = 1800, .width = 2800, .height = 300, .justering = Alignment::Center},
                    {.tekst = "best", .left = 8200, .top = 2100, .width = 2800, .height = 300, .justering = Alignment::Right},
                    {.tekst = "høg", .left = 8200, .top = 2400, .width = 2800, .height = 300, .justering = Alignment::Left},
                    {.tekst = "høgare", .left = 8200, .top = 2700, .width = 2800, .height = 300, .justering = Alignment::Center},
                    {.tekst = "høgast", .left = 8200, .top = 3000, .width = 2800, .height = 300, .justering = Alignment::Right},
                    {.tekst = "mange", .left = 8200, .top = 3300, .width = 2800, .height = 300, .justering = Alignment::Left},
                    {.tekst = "fleire", .left = 8200, .top = 3600, .width = 2800, .height = 300, .justering = Alignment::Center},
                    {.tekst = "flest", .left = 8200, .top = 3900, .width = 2800, .height = 300, .justering = Alignment::Right},
                    {.tekst = "mykje/mye", .left = 8200, .top = 4200, .width = 2800, .height = 300, .justering = Alignment::Left},
                    {.tekst = "meir", .left = 8200, .top = 4500, .width = 2800, .height = 300, .justering = Alignment::Center},
                    {.tekst = "mest", .left = 8200, .top = 4800, .width = 2800, .height = 300, .justering = Alignment::Right},
                    {.tekst = "vond", .left = 8200, .top = 5100, .width = 2800, .height = 300, .justering = Alignment::Left},
                    {.tekst = "verre", .left = 8200, .top = 5400, .width = 2800, .height = 300, .justering = Alignment::Center},
                    {.tekst = "verst", .left = 8200, .top = 5700, .width = 2800, .height = 300, .justering = Alignment::Right},
                },
            .luker =
                {{
                    Luke{.linje = 1, .left = 5600, .top = 670, .sett1 = {"høgast"}},
                    Luke{.linje = 3, .left = 1200, .top = 1410, .sett1 = {"fleire"}},
                    Luke{.linje = 4, .left = 1200, .top = 1780, .sett1 = {"verre"}},
                    Luke{.linje = 4, .left = 5970, .top = 1780, .sett1 = {"flest"}},
                    Luke{.linje = 5, .left = 5650, .top = 2150, .sett1 = {"betre"}},
                    Luke{.linje = 7, .left = 1200, .top = 2890, .sett1 = {"meir"}},
                    Luke{.linje = 8, .left = 1940, .top = 3260, .sett1 = {"høgare"}},
                    Luke{.linje = 10, .left = 2700, .top = 4000, .sett1 = {"verste"}},
                    Luke{.linje = 11, .left = 1200, .top = 4370, .sett1 = {"meste"}},
                    Luke{.linje = 12, .left = 5300, .top = 4740, .sett1 = {"færraste"}},
                }},
            // "Tilbake" a little higher than the layout has it.
            .tilbakeTopp = 6645,
        },
    };
}
