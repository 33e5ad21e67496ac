#include "portrett_innhald.h"

// Section E, portrait exercises 14 to 17: two portraits of Norwegian authors in each window, ten
// lines a portrait, each line of a portrait running on from the one before. A line with errors
// gives its text as first shown and then the one text the check accepts; the errors are listed
// under the lines, each fragment as first shown and as expected.

std::vector<Portrettoppgåve> portrettoppgåverE14E17()
{
    return {
        Portrettoppgåve{
            .namn = "frmE14",
            .portrett =
                {{
                    // Henrik Ibsen: from the puppet theatre to the late symbolic plays.
                    Portrett{
                        .linjer =
                            {{
                                {"Henrik Ibsen (1828–1906) voks opp i Skien. Alt"},
                                {"som gut laga han dokketeater for de andre barna.",
                                 "som gut laga han dokketeater for dei andre barna."},
                                {"Som regisør lærte han teateret å kjenne fra",
                                 "Som regissør lærte han teateret å kjenne frå"},
                                {"innsida. Dei første stykka hans var historiske"},
                                {"drama. Med idédramaa Brand og Peer Gynt slo"},
                                {"han gjennom, og seinare vart han eit verdsnavn",
                                 "han gjennom, og seinare vart han eit verdsnamn"},
                                {"på scenen. Dei realistiske samtidsdramaa tok"},
                                {"opp løgn, ekteskap og makt i samfunnet. Dei"},
                                {"siste skodespela hans er symbolske og ofte"},
                                {"tilbakeskodende, som eit oppgjer med livet.",
                                 "tilbakeskodande, som eit oppgjer med livet."},
                            }},
                        .feil =
                            {{
                                {.linje = 2, .feil = "de andre barna", .rett = "dei andre barna"},
                                {.linje = 3, .feil = "regisør", .rett = "regissør"},
                                {.linje = 3, .feil = "kjenne fra", .rett = "kjenne frå", .linjeslutt = true},
                                {.linje = 6, .feil = "eit verdsnavn", .rett = "eit verdsnamn", .linjeslutt = true},
                                {.linje = 10, .feil = "tilbakeskodende,", .rett = "tilbakeskodande,"},
                            }},
                    },
                    // Bjørnstjerne Bjørnson: his changing views on faith and language, and realism.
                    Portrett{
                        .linjer =
                            {{
                                {"Bjørnstjerne Bjørnson (1832–1910) var meir enn"},
                                {"ein stor diktar og samtida såg på han som",
                                 "ein stor diktar, og samtida såg på han som"},
                                {"ein høvding for heile folket. Han var ein mann"},
                                {"som meina noko om nesten alt, og synet hans",
                                 "som meinte noko om nesten alt, og synet hans"},
                                {"på tru og språk endra seg. Som ung var han"},
                                {"kristen og venn av landsmålet, seinare ble han",
                                 "kristen og venn av landsmålet, seinare blei han"},
                                {"fritenkjar og ville ha norske ord og utrykk",
                                 "fritenkjar og ville ha norske ord og uttrykk"},
                                {"inn i riksmålet. Han var òg ein stor talar."},
                                {"Først skreiv han bondeforteljingar, og"},
                                {"så innleide han realismen i Noreg i 1875.",
                                 "så innleidde han realismen i Noreg i 1875."},
                            }},
                        .feil =
                            {{
                                {.linje = 2, .feil = "diktar og samtida", .rett = "diktar, og samtida"},
                                {.linje = 4, .feil = "som meina noko", .rett = "som meinte noko"},
                                {.linje = 6, .feil = "ble han", .rett = "blei han"},
                                {.linje = 7, .feil = "ord og utrykk", .rett = "ord og uttrykk"},
                                {.linje = 10, .feil = "så innleide han", .rett = "så innleidde han"},
                            }},
                    },
                }},
        },
        Portrettoppgåve{
            .namn = "frmE15",
            .portrett =
                {{
                    // Jonas Lie: the north, the sea, marriage, poverty, and later the trolls.
                    Portrett{
                        .linjer =
                            {{
                                {"Jonas Lie (1833–1908) voks opp i Tromsø, og"},
                                {"naturen i nord sette djupe spor i diktinga hans."},
                                {"I romanene sine skildrar han livet på sjøen",
                                 "I romanane sine skildrar han livet på sjøen"},
                                {"og ekteskapet. Då realismen kom til Norden",
                                 "og ekteskapet. Då realismen kom til Norden,"},
                                {"blei han påvirka av dei nye tankene, og",
                                 "blei han påverka av dei nye tankane, og"},
                                {"han skreiv om kvinner som ikkje fekk vere frie,"},
                                {"og om fattigdom og slit. Seinare i livet"},
                                {"ble han prega av det mystiske, og han skreiv",
                                 "blei han prega av det mystiske, og han skreiv"},
                                {"om troll og dei mørke kreftene i mennesket"},
                                {"i bøkene Trold, som minner om eventyr."},
                            }},
                        .feil =
                            {{
                                {.linje = 3, .feil = "I romanene sine", .rett = "I romanane sine"},
                                {.linje = 4, .feil = "kom til Norden", .rett = "kom til Norden,", .linjeslutt = true},
                                {.linje = 5, .feil = "påvirka", .rett = "påverka"},
                                {.linje = 5, .feil = "nye tankene, og", .rett = "nye tankane, og", .linjeslutt = true},
                                {.linje = 8, .feil = "ble han prega", .rett = "blei han prega"},
                            }},
                    },
                    // Alexander Kielland: humorist and social critic, later in the civil service.
                    Portrett{
                        .linjer =
                            {{
                                {"Alexander Kielland (1849–1906) dreiv eit"},
                                {"teglverk før han byrja på ein forfatterkarriere.",
                                 "teglverk før han byrja på ein forfattarkarriere."},
                                {"I bøkene skriv han med ironi og er hele tiden",
                                 "I bøkene skriv han med ironi og er heile tida"},
                                {"både humorist og skarp kritikar av samfunnet."},
                                {"Han gjer narr av prestar, embetsmenn og rike"},
                                {"handelsfolk, og han tek parti for dei svake."},
                                {"Etter ein kort og intens periode slutta han å"},
                                {"skrive. Då han vart borgarmeister i Stavanger"},
                                {"i 1890-åra gjorde han sjølv karriere i det",
                                 "i 1890-åra, gjorde han sjølv karriere i det"},
                                {"embetsverket han tidlegare hadde kritisera.",
                                 "embetsverket han tidlegare hadde kritisert."},
                            }},
                        .feil =
                            {{
                                {.linje = 2, .feil = "forfatterkarriere.", .rett = "forfattarkarriere."},
                                {.linje = 3, .feil = "er hele", .rett = "er heile"},
                                {.linje = 3, .feil = "tiden", .rett = "tida", .linjeslutt = true},
                                {.linje = 9, .feil = "1890-åra gjorde", .rett = "1890-åra, gjorde"},
                                {.linje = 10, .feil = "hadde kritisera", .rett = "hadde kritisert"},
                            }},
                    },
                }},
            .flytta = {{"cmdPortrett2", {10320, 5145, 1000, 400}}},
        },
        Portrettoppgåve{
            .namn = "frmE16",
            .portrett =
                {{
                    // Arne Garborg: from Jæren to the capital, Nynorsk, realism and neo-romanticism.
                    Portrett{
                        .linjer =
                            {{
                                {"Arne Garborg (1851–1924) voks opp på Jæren"},
                                {"og studerte i Kristiania. Han tok tidleg"},
                                {"landsmålet i bruk, og det kjempa han for siden,",
                                 "landsmålet i bruk, og det kjempa han for sidan,"},
                                {"mellom anna i bladet Fedraheimen. Disse",
                                 "mellom anna i bladet Fedraheimen. Desse"},
                                {"åra gav han ut realistiske og naturalistiske"},
                                {"romanar, og han meinte at kunsten til ein kvar",
                                 "romanar, og han meinte at kunsten til ei kvar"},
                                {"tid skulle vise livet slik det er. Seinare vart"},
                                {"han nyromantikar. Han skrev diktsyklusen",
                                 "han nyromantikar. Han skreiv diktsyklusen"},
                                {"Haugtussa, som Edvard Grieg sette tonar til, og"},
                                {"han skrev også dagbøker og mange essay.",
                                 "han skreiv også dagbøker og mange essay."},
                            }},
                        .feil =
                            {{
                                {.linje = 3, .feil = "for siden,", .rett = "for sidan,"},
                                {.linje = 4, .feil = "Disse", .rett = "Desse", .linjeslutt = true},
                                {.linje = 6, .feil = "til ein kvar", .rett = "til ei kvar", .linjeslutt = true},
                                {.linje = 8, .feil = "Han skrev", .rett = "Han skreiv"},
                                {.linje = 10, .feil = "han skrev også", .rett = "han skreiv også"},
                            }},
                    },
                    // Amalie Skram: married young; the family saga in four books.
                    Portrett{
                        .linjer =
                            {{
                                {"Amalie Skram (1846–1905) er ein av dei fremste"},
                                {"naturalistane blant norske forfattare. Ho",
                                 "naturalistane blant norske forfattarar. Ho"},
                                {"vart gift allerede som attenåring, og ekteskapet",
                                 "vart gift allereie som attenåring, og ekteskapet"},
                                {"med ein ni år eldre skipsførar var ulukkeleg."},
                                {"Det satte tydeleg spor i det ho skreiv seinare.",
                                 "Det sette tydeleg spor i det ho skreiv seinare."},
                                {"Kvinnene i bøkene hennar er sjelden lukkelege,",
                                 "Kvinnene i bøkene hennar er sjeldan lukkelege,"},
                                {"og mange av dei blir fanga i vonde ekteskap."},
                                {"Hovudverket er Hellemyrsfolket, der ho følger",
                                 "Hovudverket er Hellemyrsfolket, der ho følgjer"},
                                {"ein fattig familie gjennom fire bøker og fleire"},
                                {"generasjonar, frå Nordhordland og inn til Bergen."},
                            }},
                        .feil =
                            {{
                                {.linje = 2, .feil = "norske forfattare.", .rett = "norske forfattarar."},
                                {.linje = 3, .feil = "allerede", .rett = "allereie"},
                                {.linje = 5, .feil = "satte tydeleg", .rett = "sette tydeleg"},
                                {.linje = 6, .feil = "sjelden", .rett = "sjeldan"},
                                {.linje = 8, .feil = "ho følger", .rett = "ho følgjer"},
                            }},
                    },
                }},
        },
        Portrettoppgåve{
            .namn = "frmE17",
            .portrett =
                {{
                    // Knut Hamsun: a wandering life, the novels of the 1890s and the later satires.
                    Portrett{
                        .linjer =
                            {{
                                {"Knut Hamsun levde lenge eit omflakkende liv",
                                 "Knut Hamsun levde lenge eit omflakkande liv"},
                                {"før han fekk skrive de kjende romanane frå",
                                 "før han fekk skrive dei kjende romanane frå"},
                                {"1890-åra, som Sult og Pan. Han gjekk til åtak"},
                                {"på dei eldre diktarane og hevdet at dei berre",
                                 "på dei eldre diktarane og hevda at dei berre"},
                                {"skildra typar. Sjelelivet og det ubevisste skulle"},
                                {"i staden for samfunnsspørsmåla stå i høy-",
                                 "i staden for samfunnsspørsmåla stå i høg-"},
                                {"setet. Seinare kom satiriske skildringer",
                                 "setet. Seinare kom satiriske skildringar"},
                                {"av det moderne samfunnet, der han spottar"},
                                {"byane, handelen og jaget etter pengar. Han"},
                                {"fekk Nobelprisen i 1920 for Markens grøde."},
                            }},
                        .feil =
                            {{
                                {.linje = 1, .feil = "eit omflakkende liv", .rett = "eit omflakkande liv", .linjeslutt = true},
                                {.linje = 2, .feil = "skrive de kjende", .rett = "skrive dei kjende"},
                                {.linje = 4, .feil = "og hevdet at", .rett = "og hevda at"},
                                {.linje = 6, .feil = "stå i høy-", .rett = "stå i høg-", .linjeslutt = true},
                                {.linje = 7, .feil = "satiriske skildringer", .rett = "satiriske skildringar", .linjeslutt = true},
                            }},
                    },
                    // Herman Wildenvey: the first collection of 1907, love, summer and nature.
                    Portrett{
                        .linjer =
                            {{
                                {"Herman Wildenvey (1885–1959) gav ut den"},
                                {"første diktsamlinga si, Nyinger, i 1907, og han"},
                                {"vart med ein gong eit stort navn. Dikta om",
                                 "vart med ein gong eit stort namn. Dikta om"},
                                {"kjærleik, sommar og natur fekk mange lesarar. Dei"},
                                {"ser enkle og lette ut, men dei er nok samman-",
                                 "ser enkle og lette ut, men dei er nok saman-"},
                                {"sette med stor kunst. Wildenvey voks opp"},
                                {"på Østlandet og skreiv med ein optimistisk",
                                 "på Austlandet og skreiv med ei optimistisk"},
                                {"tru på livet og ein leikande, musikalsk rytme."},
                                {"Han nytta ofte kvardagslege ord, og motiva"},
                                {"fant han i naturen og i livet rundt seg.",
                                 "fann han i naturen og i livet rundt seg."},
                            }},
                        .feil =
                            {{
                                {.linje = 3, .feil = "eit stort navn.", .rett = "eit stort namn."},
                                {.linje = 5, .feil = "nok samman-", .rett = "nok saman-", .linjeslutt = true},
                                {.linje = 7, .feil = "på Østlandet", .rett = "på Austlandet"},
                                {.linje = 7, .feil = "med ein optimistisk", .rett = "med ei optimistisk"},
                                {.linje = 10, .feil = "fant han", .rett = "fann han"},
                            }},
                    },
                }},
            .flytta = {{"Text1", {705, 1080, 4900, 360}}, {"Text6", {705, 3100, 4900, 360}}},
        },
    };
}
