#include "toval_innhald.h"

// Section C, og/å exercises 1 and 2: a day when somebody knocked at the door, and an evening in
// front of the television that ended at a council meeting. Each gap lies over the run of spaces
// of its line, at the point where the words before it end in the pinned font (Liberation Sans
// bold, 13 px); a run is one space longer where the given run would leave the next word under
// the gap.
std::vector<Tovalsoppgåve> tovalsOg1Og2()
{
    return {
        Tovalsoppgåve{
            .namn = "frmCog1",
            .art = Tovalsart::OgÅ,
            .liner =
                {{
                    {.tekst = "Eg sat i hytta        las avisa i går,", .luke = 2520, .nøkkel = "og"},
                    {.tekst = "       eg skulle nett til", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "       snu sida då det kom nokon som", .luke = 1300, .nøkkel = "å"},
                    {.tekst = "byrja ustanseleg          banke på døra.", .luke = 2920, .nøkkel = "å"},
                    {.tekst = "Eg har alltid mislikt          få besøk av folk", .luke = 3110, .nøkkel = "å"},
                    {.tekst = "som står ved inngangsdøra utan          ha", .luke = 4375, .nøkkel = "å"},
                    {.tekst = "ringt          spurt om det passar. Ofte", .luke = 1750, .nøkkel = "og"},
                    {.tekst = "står dei          ventar, og det er vanskeleg", .luke = 1995, .nøkkel = "og"},
                    {.tekst = "       late som om ein ikkje er heime.", .luke = 1300, .nøkkel = "å"},
                    {.tekst = "Det blir trivelegare          få ein telefon", .luke = 3090, .nøkkel = "å"},
                    {.tekst = "       vite kven som kjem, slik at eg", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "greier          handle inn og lage", .luke = 1835, .nøkkel = "å"},
                    {.tekst = "sunn middag. Eg likar          prøve nye", .luke = 3365, .nøkkel = "å"},
                    {.tekst = "ingrediensar          nye krydder, men", .luke = 2535, .nøkkel = "og"},
                    {.tekst = "det tek gjerne mange lange timar          lage", .luke = 4350, .nøkkel = "å"},
                    {.tekst = "ein fin middag          vaske opp. I fjor", .luke = 8095, .nøkkel = "og"},
                    {.tekst = "tok eg òg kokekurs for          lære meir,", .luke = 8965, .nøkkel = "å"},
                    {.tekst = "        der lærte eg å steike fisk", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        koke poteter, lage sausar", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        bake brød. Kurset var lærerikt,", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        eg har ikkje angra eit sekund.", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "No har det blitt ei stor glede for meg          klare", .luke = 10145, .nøkkel = "å"},
                    {.tekst = "        lage nye rettar til gjester. Men eg", .luke = 6800, .nøkkel = "å"},
                    {.tekst = "gadd lenge ikkje          opne døra.", .luke = 8360, .nøkkel = "å"},
                    {.tekst = "Det var ein kompis, og han kom for          prøve", .luke = 10080, .nøkkel = "å"},
                    {.tekst = "        lage middag saman med meg,", .luke = 6800, .nøkkel = "å"},
                    {.tekst = "        han bad om orsaking fordi han", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "for første gong i livet gløymde          ", .luke = 9600, .nøkkel = "å"},
                    {.tekst = "ringe. Vi skratta hjarteleg,          han fekk", .luke = 9170, .nøkkel = "og"},
                    {.tekst = "lov          smake på alt eg hadde laga.", .luke = 7160, .nøkkel = "å"},
                }},
            .avvik =
                {
                    {.namn = "Label3", .width = 4395, .height = 255},
                    {.namn = "Label20", .width = 4395, .height = 255},
                    {.namn = "Label12", .width = 4400, .height = 255},
                    {.namn = "Label13", .width = 4400, .height = 255},
                    {.namn = "Label15", .top = 5505, .width = 4400, .height = 255},
                    {.namn = "Label26", .left = 6795, .width = 4395, .height = 255},
                    {.namn = "Option1", .left = 645},
                },
        },
        Tovalsoppgåve{
            .namn = "frmCog2",
            .art = Tovalsart::OgÅ,
            .liner =
                {{
                    {.tekst = "Ein kveld nyleg byrja eg          sjå nyheitene", .luke = 3550, .nøkkel = "å"},
                    {.tekst = "       sporten på fjernsynet", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "       samtidig spele litt gitar", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "        løyse kryssordet i avisa.", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "Eg greier          gjere mange ting samtidig,", .luke = 2230, .nøkkel = "å"},
                    {.tekst = "sidan eg lenge har prøvd          nytte", .luke = 3635, .nøkkel = "å"},
                    {.tekst = "kveldane godt          slappe av,", .luke = 2680, .nøkkel = "og"},
                    {.tekst = "       den kvelden sat eg med gitaren i fanget", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "       kryssordet på bordet framfor meg.", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "Det var så godt          sitje der at eg", .luke = 2720, .nøkkel = "å"},
                    {.tekst = "rett og slett gløymde          bry meg om", .luke = 3220, .nøkkel = "å"},
                    {.tekst = "       sjå på klokka. Men midt i sporten", .luke = 1300, .nøkkel = "å"},
                    {.tekst = "kom eg plutseleg til          tenkje på møtet", .luke = 3210, .nøkkel = "å"},
                    {.tekst = "       fekk sjokk. Kommunestyret hadde møte", .luke = 1300, .nøkkel = "og"},
                    {.tekst = "nett den kvelden,          eg skulle stå", .luke = 2970, .nøkkel = "og"},
                    {.tekst = "        halde hovudinnlegget for partiet. Eg freista", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        ringe til rådhuset, og etter ei", .luke = 6800, .nøkkel = "å"},
                    {.tekst = "lang stund klarte eg          få", .luke = 8700, .nøkkel = "å"},
                    {.tekst = "tak i møteleiaren. Eg lova          kome", .luke = 9130, .nøkkel = "å"},
                    {.tekst = "snart, sjølv om eg knapt nok rakk          førebu", .luke = 9935, .nøkkel = "å"},
                    {.tekst = "meg. Eg prøvde          få på meg dressen", .luke = 8330, .nøkkel = "å"},
                    {.tekst = "        sprang ut til bilen", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        køyrde til rådhuset", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        var heilt andpusten då eg byrja", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        tale. Innlegget var dårleg førebudd,", .luke = 6800, .nøkkel = "å"},
                    {.tekst = "        eg stotra. Det var ikkje lett", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        halde tråden, men til slutt var eg ferdig", .luke = 6800, .nøkkel = "å"},
                    {.tekst = "        kunne setje meg ned igjen", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "        tenkje at eg heller burde ha sete", .luke = 6800, .nøkkel = "og"},
                    {.tekst = "heime med gitaren          kryssordet.", .luke = 8580, .nøkkel = "og"},
                }},
            .avvik =
                {
                    {.namn = "Label3", .width = 4395, .height = 255},
                    {.namn = "Label20", .width = 4395, .height = 255},
                    {.namn = "Label12", .width = 4400, .height = 255},
                    {.namn = "Label13", .width = 4400, .height = 255},
                    {.namn = "Label15", .width = 4400, .height = 255},
                    {.namn = "Label26", .left = 6795, .width = 4395, .height = 255},
                    {.namn = "Label30", .left = 6795, .width = 4395, .height = 255},
                    {.namn = "Option1", .left = 645},
                    {.namn = "Option50", .left = 6495},
                    {.namn = "lbl4", .width = 405, .height = 255},
                },
        },
    };
}
