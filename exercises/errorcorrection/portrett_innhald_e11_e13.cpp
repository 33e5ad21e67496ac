#include "portrett_innhald.h"

// Section E, portrait exercises 11 to 13: two portraits of Norwegian authors in each window, ten
// lines a portrait, each line of a portrait running on from the one before. A line with errors
// gives its text as first shown and then the one text the check accepts; the errors are listed
// under the lines, each fragment as first shown and as expected.

std::vector<Portrettoppgåve> portrettoppgåverE11E13()
{
    return {
        Portrettoppgåve{
            .namn = "frmE11",
            .portrett =
                {{
                    // Snorre Sturlason: the saga writer, historian and storyteller.
                    Portrett{
                        .linjer =
                            {{
                                {"Snorre Sturlason (1179–1241) høyrer til den"},
                                {"felles islandsk-norske litteraturen. I"},
                                {"kongesogane møter vi både historikeren som",
                                 "kongesogene møter vi både historikaren som"},
                                {"granskar kjeldene, og forteljaren som får"},
                                {"personane til å leve. Heimskringla er"},
                                {"hovudverket hans, og der nyttar han"},
                                {"mange anekdoter og korte replikkar som",
                                 "mange anekdotar og korte replikkar som"},
                                {"viser den menneskelege siden av kongane.",
                                 "viser den menneskelege sida av kongane."},
                                {"I tilleg skreiv han Den yngre Edda, ei",
                                 "I tillegg skreiv han Den yngre Edda, ei"},
                                {"lærebok i diktekunst for unge skaldar."},
                            }},
                        .feil =
                            {{
                                {.linje = 3, .feil = "sogane", .rett = "sogene"},
                                {.linje = 3, .feil = "historikeren", .rett = "historikaren"},
                                {.linje = 7, .feil = "anekdoter", .rett = "anekdotar"},
                                {.linje = 8, .feil = "siden av", .rett = "sida av"},
                                {.linje = 9, .feil = "tilleg", .rett = "tillegg"},
                            }},
                    },
                    // Ludvig Holberg: playwright and writer of epistles, the great name of the Enlightenment.
                    Portrett{
                        .linjer =
                            {{
                                {"Ludvig Holberg (1684–1754) vart fødd i Bergen,"},
                                {"men budde i København frå han var ung. Han"},
                                {"reiste mykje i Europa, men ellers levde han",
                                 "reiste mykje i Europa, men elles levde han"},
                                {"roleg som professor. I den dansk-norske"},
                                {"fellesliteraturen og i heile opplysnings",
                                 "felleslitteraturen og i heile opplysnings-"},
                                {"tida i Norden er han det største namnet. Han"},
                                {"skreiv mange typer tekstar, mellom anna",
                                 "skreiv mange typar tekstar, mellom anna"},
                                {"komediar, historiske verk og over fem hundre"},
                                {"epistlar, ei form for brev. Komediane blir"},
                                {"spela enno, og vi ler av dei samme narrane.",
                                 "spela enno, og vi ler av dei same narrane."},
                            }},
                        .feil =
                            {{
                                {.linje = 3, .feil = "ellers", .rett = "elles"},
                                {.linje = 5, .feil = "fellesliteraturen", .rett = "felleslitteraturen"},
                                {.linje = 5, .feil = "opplysnings", .rett = "opplysnings-", .linjeslutt = true},
                                {.linje = 7, .feil = "typer", .rett = "typar"},
                                {.linje = 10, .feil = "samme", .rett = "same"},
                            }},
                    },
                }},
        },
        Portrettoppgåve{
            .namn = "frmE12",
            .portrett =
                {{
                    // Henrik Wergeland: the romantic who wrote to teach ordinary people, content before form.
                    Portrett{
                        .linjer =
                            {{
                                {"Henrik Wergeland (1808–1845) hadde noke av",
                                 "Henrik Wergeland (1808–1845) hadde noko av"},
                                {"opplysningstida i seg, sjølv om han først og"},
                                {"fremst var romantikar. Han ville at vanlege"},
                                {"folk skulle lære meir, og difor skreiv han"},
                                {"mange små opplysningskrift med praktiske",
                                 "mange små opplysningsskrift med praktiske"},
                                {"råd og kunnskap om samfunnet. For han var"},
                                {"innhaldet alltid viktigere enn forma, og",
                                 "innhaldet alltid viktigare enn forma, og"},
                                {"han skreiv fort og mykje. Han kjempa for"},
                                {"verdier som fridom og rettferd. Det siste året",
                                 "verdiar som fridom og rettferd. Det siste året"},
                                {"lå han sjuk, men han skreiv heilt til han døydde.",
                                 "låg han sjuk, men han skreiv heilt til han døydde."},
                            }},
                        .feil =
                            {{
                                {.linje = 1, .feil = "noke", .rett = "noko"},
                                {.linje = 5, .feil = "opplysningskrift", .rett = "opplysningsskrift"},
                                {.linje = 7, .feil = "viktigere", .rett = "viktigare"},
                                {.linje = 9, .feil = "verdier", .rett = "verdiar"},
                                {.linje = 10, .feil = "lå han", .rett = "låg han"},
                            }},
                    },
                    // Johan Sebastian Welhaven: his rival, the brooding poet of strict form.
                    Portrett{
                        .linjer =
                            {{
                                {"Den største motstandaren til Wergeland var"},
                                {"Johan Sebastian Welhaven (1807–1873). Dei to"},
                                {"var svært ulike. Den eine var full av eld, den"},
                                {"andre, grubleren og læraren Welhaven hadde",
                                 "andre, grublaren og læraren Welhaven, hadde"},
                                {"eit heilt anna syn på diktinga. Han meinte at"},
                                {"formen var like viktig som innhaldet, og han",
                                 "forma var like viktig som innhaldet, og han"},
                                {"bøygde seg for strenge krav til rim og rytme."},
                                {"Welhaven ville halde fast på det kulturelle"},
                                {"bandet til Danmark. I dikta sine flettet han",
                                 "bandet til Danmark. I dikta sine fletta han"},
                                {"likevel inn norske elementer frå folkediktinga.",
                                 "likevel inn norske element frå folkediktinga."},
                            }},
                        .feil =
                            {{
                                {.linje = 4, .feil = "grubleren", .rett = "grublaren"},
                                {.linje = 4, .feil = "Welhaven hadde", .rett = "Welhaven, hadde"},
                                {.linje = 6, .feil = "formen", .rett = "forma"},
                                {.linje = 9, .feil = "flettet", .rett = "fletta"},
                                {.linje = 10, .feil = "elementer", .rett = "element"},
                            }},
                    },
                }},
        },
        Portrettoppgåve{
            .namn = "frmE13",
            .portrett =
                {{
                    // Camilla Collett: the sister of Wergeland, and the first true novel with a message.
                    Portrett{
                        .linjer =
                            {{
                                {"Camilla Collett (1813–1895) var syster til"},
                                {"Henrik Wergeland. Som ung vart ho forelska i"},
                                {"Johan Sebastian Welhaven, som var den harde"},
                                {"motstanderen til broren hennar. Ho kom aldri",
                                 "motstandaren til broren hennar. Ho kom aldri"},
                                {"helt over det, men i 1841 vart ho gift med",
                                 "heilt over det, men i 1841 vart ho gift med"},
                                {"juristen og kritikaren Peter Jonas Collett",
                                 "juristen og kritikaren Peter Jonas Collett,"},
                                {"som døydde ti år seinare. Ettertida vil alltid"},
                                {"huse henne for romanen Amtmandens Døttre.",
                                 "hugse henne for romanen Amtmandens Døttre."},
                                {"Boka er rekna som den første ekte romanen i"},
                                {"Noreg, og forteljinga har ein klart bodskap.",
                                 "Noreg, og forteljinga har ein klar bodskap."},
                            }},
                        .feil =
                            {{
                                {.linje = 4, .feil = "motstanderen", .rett = "motstandaren"},
                                {.linje = 5, .feil = "helt", .rett = "heilt"},
                                {.linje = 6, .feil = "Collett", .rett = "Collett,", .linjeslutt = true},
                                {.linje = 8, .feil = "huse", .rett = "hugse"},
                                {.linje = 10, .feil = "klart bodskap", .rett = "klar bodskap"},
                            }},
                    },
                    // Aasmund Olavsson Vinje: the cottar's son and his paper Dølen.
                    Portrett{
                        .linjer =
                            {{
                                {"Ein kjend målmann var Aasmund Olavsson Vinje",
                                 "Ein kjend målmann var Aasmund Olavsson Vinje,"},
                                {"og han var son til ein husmann i Telemark."},
                                {"Mange såg på han som ein orginal. Han vart",
                                 "Mange såg på han som ein original. Han vart"},
                                {"fødd i 1818 og døyde i 1870, og i mellomtida",
                                 "fødd i 1818 og døydde i 1870, og i mellomtida"},
                                {"rakk han å bli lærar, jurist, journalist"},
                                {"og diktar. Han er ein av dei store skribentane"},
                                {"på 1800-tallet. I 1858 starta han bladet Dølen,",
                                 "på 1800-talet. I 1858 starta han bladet Dølen,"},
                                {"som kom ut med ujevne mellomrom, for Vinje",
                                 "som kom ut med ujamne mellomrom, for Vinje"},
                                {"skreiv det meste sjølv og hadde lite pengar."},
                                {"Bladet var skrive på landsmål, og stilen var kvass."},
                            }},
                        .feil =
                            {{
                                {.linje = 1, .feil = "Vinje", .rett = "Vinje,", .linjeslutt = true},
                                {.linje = 3, .feil = "orginal", .rett = "original"},
                                {.linje = 4, .feil = "døyde", .rett = "døydde"},
                                {.linje = 7, .feil = "1800-tallet", .rett = "1800-talet"},
                                {.linje = 8, .feil = "ujevne", .rett = "ujamne"},
                            }},
                    },
                }},
            .flytta = {{"Text1", {720, 1095, 4900, 360}}},
        },
    };
}
