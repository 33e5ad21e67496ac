#include "toval_innhald.h"

// Section C, comma exercises 5 and 6: a speech on the eve of a rainy hike, and a television
// debate on money and voluntary work in sport. Each fragment ends at its comma place, or holds a
// run of spaces under its marker; every marker stands where the text before it ends in the
// pinned font.
std::vector<Tovalsoppgåve> tovalsKomma5Komma6()
{
    return {
        Tovalsoppgåve{
            .namn = "frmCKomma5",
            .art = Tovalsart::Komma,
            .liner =
                {{
                    {.tekst = "Eg ser", .luke = 1970, .nøkkel = ""},
                    {.tekst = "at de alle allereie har lese", .luke = 3690, .nøkkel = ""},
                    {.tekst = "at det er meldt tungt regn i morgon", .luke = 4560, .nøkkel = ","},
                    {.tekst = "men eg er så lei av å la vêret stoppe oss", .luke = 5010, .nøkkel = ","},
                    {.tekst = "for eg har i månader gleda meg til", .luke = 4460, .nøkkel = ""},
                    {.tekst = "at vi skal ut på denne turen saman", .luke = 4480, .nøkkel = ","},
                    {.tekst = "i morgon rett etter frukost", .luke = 3690, .nøkkel = ","},
                    {.tekst = "klokka halv sju", .luke = 2740, .nøkkel = ""},
                    {.tekst = "eller seinast klokka åtte. Alt vi treng", .luke = 4660, .nøkkel = ","},
                    {.tekst = "har eg ordna no", .luke = 2800, .nøkkel = ","},
                    {.tekst = "men eg har brukt mange timar på slikt", .luke = 4820, .nøkkel = ","},
                    {.tekst = "eg. De må vite", .luke = 2670, .nøkkel = ""},
                    {.tekst = "at eg har bestilt billettar til bussen", .luke = 4530, .nøkkel = ","},
                    {.tekst = "funne fram kart", .luke = 2770, .nøkkel = ","},
                    {.tekst = "kjøpt mykje mat", .luke = 2800, .nøkkel = ","},
                    {.tekst = "utstyr", .luke = 7330, .nøkkel = ""},
                    {.tekst = "og varme klede til alle. Det er ein fjelltur", .luke = 10520, .nøkkel = ""},
                    {.tekst = "vi alle har gleda oss til", .luke = 8880, .nøkkel = ","},
                    {.tekst = "og vi treng tette støvlar", .luke = 8950, .nøkkel = ","},
                    {.tekst = "regnkåper", .luke = 7720, .nøkkel = ""},
                    {.tekst = "og sydvest og skal ikkje klage på vêret", .luke = 10440, .nøkkel = ","},
                    {.tekst = "for vi er alle nordmenn", .luke = 8900, .nøkkel = ","},
                    {.tekst = "etterkomarar av vikingane våre", .luke = 9660, .nøkkel = ","},
                    {.tekst = "og mange av oss er frå Bergen", .luke = 9660, .nøkkel = ","},
                    {.tekst = "den mest regnfulle byen", .luke = 9070, .nøkkel = ","},
                    {.tekst = "ikkje sant? Den turen vi skal ta i morgon", .luke = 10530, .nøkkel = ","},
                    {.tekst = "er ikkje meir enn omtrent fire mil", .luke = 9820, .nøkkel = ","},
                    {.tekst = "veit eg", .luke = 7460, .nøkkel = ","},
                    {.tekst = "og det skal vi klare lett sjølv med tung sekk", .luke = 10830, .nøkkel = ","},
                    {.tekst = "for de veit    at vi har heile dagen på oss!", .luke = 7726, .nøkkel = ""},
                }},
            .avvik = medLinjeavvik({
                {.namn = "Label6", .top = 2350, .tekst = 0x00092E},
                {.namn = "lbl2", .top = 945, .width = 195, .height = 255},
                {.namn = "lbl14", .width = 195, .height = 255},
                {.namn = "lbl24", .top = 3405, .width = 200, .height = 255},
                {.namn = "lbl29", .width = 195, .height = 255},
                {.namn = "lbl30", .width = 195, .height = 255},
                {.namn = "Check58", .width = 255},
            }),
        },
        Tovalsoppgåve{
            .namn = "frmCKomma6",
            .art = Tovalsart::Komma,
            .liner =
                {{
                    {.tekst = "I går kveld såg eg eit nytt program", .luke = 4480, .nøkkel = ","},
                    {.tekst = "og temaet var pengar", .luke = 3280, .nøkkel = ""},
                    {.tekst = "og dugnad i idrettslaga", .luke = 3470, .nøkkel = ","},
                    {.tekst = "eit emne som interesserer mange idrettsfolk", .luke = 5440, .nøkkel = ","},
                    {.tekst = "og vertinna hevda", .luke = 3000, .nøkkel = ""},
                    {.tekst = "at det blir vanskeleg å få hjelp", .luke = 4060, .nøkkel = ","},
                    {.tekst = "eit problem    som", .luke = 2350, .nøkkel = ""},
                    {.tekst = "dei fleste klubbane her til lands kjenner til ", .luke = 5220, .nøkkel = ","},
                    {.tekst = "og ho spurde om det vil vere nok trenarar", .luke = 5155, .nøkkel = ","},
                    {.tekst = "idrettsleiarar og funksjonærar på kampane", .luke = 5290, .nøkkel = ","},
                    {.tekst = "og alle som var med i studio", .luke = 3930, .nøkkel = ","},
                    {.tekst = "utøvarane", .luke = 2300, .nøkkel = ","},
                    {.tekst = "trenarane som hadde reist frå heile fylket", .luke = 5100, .nøkkel = ","},
                    {.tekst = "klubbleiarane", .luke = 2630, .nøkkel = ""},
                    {.tekst = "og nokre dommarar frå krinsen", .luke = 4240, .nøkkel = ","},
                    {.tekst = "fortalde om spytt", .luke = 8400, .nøkkel = ","},
                    {.tekst = "noko som hender", .luke = 8470, .nøkkel = ""},
                    {.tekst = "i nesten kvar kamp", .luke = 8550, .nøkkel = ","},
                    {.tekst = "og den kjende programleiaren sjølv", .luke = 10100, .nøkkel = ","},
                    {.tekst = "Siri Haugen", .luke = 7890, .nøkkel = ","},
                    {.tekst = "lurte på om", .luke = 7910, .nøkkel = ""},
                    {.tekst = "nokon ønskjer å vere dommar", .luke = 9550, .nøkkel = ","},
                    {.tekst = "utskjemd", .luke = 7640, .nøkkel = ","},
                    {.tekst = "uthengd", .luke = 7600, .nøkkel = ","},
                    {.tekst = "mobba", .luke = 7470, .nøkkel = ""},
                    {.tekst = "og spytta etter", .luke = 8180, .nøkkel = ","},
                    {.tekst = "kamp etter kamp. Det vil verkeleg ingen", .luke = 10450, .nøkkel = ","},
                    {.tekst = "og det er vel grunnen til", .luke = 9015, .nøkkel = ""},
                    {.tekst = "at dommarane ikkje orkar slikt lenger    trur eg!", .luke = 10240, .nøkkel = ","},
                    {.tekst = "Dei som når langt    blir mobba på TV etterpå.", .luke = 8410, .nøkkel = ","},
                }},
            .avvik =
                {
                    {.namn = "lbl2", .top = 945, .width = 195, .height = 255},
                    {.namn = "lbl24", .top = 3405, .width = 200, .height = 255},
                    {.namn = "lbl27", .width = 195, .height = 255},
                    {.namn = "lbl29", .top = 5145, .width = 195, .height = 255},
                    {.namn = "Check31", .bak = 0xC0FFFF},
                },
        },
    };
}
