#include "portrett_innhald.h"

// Section E, portrait exercises 18 to 20: two portraits of Norwegian authors in each window, ten
// lines a portrait, each line of a portrait running on from the one before. A line with errors
// gives its text as first shown and then the one text the check accepts; the errors are listed
// under the lines, each fragment as first shown and as expected.

namespace {
// The instruction of frmE19, which reads "ei anna som som er rett" where the others read "ei anna
// form som er rett".
constexpr const char* InstruksjonE19 =
    "I kvar av desse tekstane skal du finne fem feil. Bruk musa, piltastar og rettetastar på vanleg "
    "måte. Det kan vere feil av alle slag. Det må vere noko som er direkte gale. Du skal med andre ord "
    "ikkje gjere noko med det som er rett, heller ikkje om du endrar til ei anna som som er rett. I "
    "fasiten er det berre eitt alternativ. Pass på at du heller ikkje legg til mellomrom. Klikk til "
    "slutt 'OK'.";
}  // namespace

std::vector<Portrettoppgåve> portrettoppgåverE18E20()
{
    return {
        Portrettoppgåve{
            .namn = "frmE18",
            .portrett =
                {{
                    // Olav Duun: the novel series in a Nynorsk of his own.
                    Portrett{
                        .linjer =
                            {{
                                {"Olav Duun (1876–1939) debuterte i 1907 med ei"},
                                {"samling forteljingar. Han var fødd på Jøa og"},
                                {"var lærar i mange år før han kunne leve av for-"},
                                {"fattarskapet. Mest kjend er romanserien",
                                 "fattarskapen. Mest kjend er romanserien"},
                                {"Juvikfolke i seks band, der vi følgjer ei slekt"},
                                {"gjennom fleire generasjonar. Språket hans har"},
                                {"mange ord frå Namdalen og ein personleg form.",
                                 "mange ord frå Namdalen og ei personleg form."},
                                // the correction adds a space
                                {"Han døydde omlag samstundes som den andre",
                                 "Han døydde om lag samstundes som den andre"},
                                {"verdskrigen brøt ut, og mange meiner at den",
                                 "verdskrigen braut ut, og mange meiner at den"},
                                {"siste romanen hans spådde ei katastrofe.",
                                 "siste romanen hans spådde ein katastrofe."},
                            }},
                        .feil =
                            {{
                                {.linje = 4, .feil = "fattarskapet.", .rett = "fattarskapen."},
                                {.linje = 7, .feil = "og ein personleg form", .rett = "og ei personleg form"},
                                {.linje = 8, .feil = "døydde omlag samstundes", .rett = "døydde om lag samstundes"},
                                {.linje = 9, .feil = "verdskrigen brøt ut", .rett = "verdskrigen braut ut"},
                                {.linje = 10, .feil = "spådde ei katastrofe", .rett = "spådde ein katastrofe"},
                            }},
                    },
                    // Sigrid Undset: the historical novels.
                    Portrett{
                        .linjer =
                            {{
                                {"Sigrid Undset hadde sansen for historie fra far",
                                 "Sigrid Undset hadde sansen for historie frå far"},
                                {"sin, som var arkeolog. Ho debuterte i 1907, og"},
                                // the correction takes a comma away
                                {"det var dei realistiske romanane, som gav henne",
                                 "det var dei realistiske romanane som gav henne"},
                                {"eit namn. Men ho hadde lese mykje om fortida,"},
                                {"og alt to år etter debuten prøvde ho seg"},
                                {"med ei historisk roman frå sogetida. Seinare",
                                 "med ein historisk roman frå sogetida. Seinare"},
                                {"kom fleire store romanar frå mellomalderen."},
                                {"Ho fekk Nobelprisen i litteratur i 1928,"},
                                {"og hovedverket er Kristin Lavransdatter. Ho",
                                 "og hovudverket er Kristin Lavransdatter. Ho"},
                                {"skreiv likevel òg mykje om kvinner i samtiden.",
                                 "skreiv likevel òg mykje om kvinner i samtida."},
                            }},
                        .feil =
                            {{
                                {.linje = 1, .feil = "historie fra far", .rett = "historie frå far"},
                                {.linje = 3, .feil = "romanane, som gav", .rett = "romanane som gav"},
                                {.linje = 6, .feil = "med ei historisk roman", .rett = "med ein historisk roman"},
                                {.linje = 9, .feil = "og hovedverket er", .rett = "og hovudverket er"},
                                {.linje = 10, .feil = "kvinner i samtiden.", .rett = "kvinner i samtida."},
                            }},
                    },
                }},
        },
        Portrettoppgåve{
            .namn = "frmE19",
            .instruksjon = InstruksjonE19,
            .portrett =
                {{
                    // Johan Falkberget: the mining town and the working people.
                    Portrett{
                        .linjer =
                            {{
                                {"Johan Falkberget regna 1907 som året då han",
                                 "Johan Falkberget rekna 1907 som året då han"},
                                {"debuterte. Han vokste opp på Røros der han",
                                 "debuterte. Han voks opp på Røros, der han"},
                                {"arbeidde i gruvene alt som barn. Han kjende"},
                                {"livet til arbeidsfolket frå innsida, og han"},
                                // ends in "for-" although the next line begins with the whole word; expected as shown
                                {"skreiv om slitet deira betre enn mange av for-"},
                                {"forfattarne på den tida. Godt kjende er romanane",
                                 "forfattarane på den tida. Godt kjende er romanane"},
                                {"om An-Magritt, ei ung jente som køyrer malm"},
                                {"til smeltehytta. Falkberget var også politikar og"},
                                {"satt på Stortinget for Arbeidarpartiet frå 1931",
                                 "sat på Stortinget for Arbeidarpartiet frå 1931"},
                                {"til 1933, og han døydde i 1967, 87 år gamal."},
                            }},
                        .feil =
                            {{
                                {.linje = 1, .feil = "regna 1907 som", .rett = "rekna 1907 som"},
                                {.linje = 2, .feil = "Han vokste opp", .rett = "Han voks opp"},
                                {.linje = 2, .feil = "på Røros der han", .rett = "på Røros, der han"},
                                {.linje = 6, .feil = "forfattarne på den tida", .rett = "forfattarane på den tida"},
                                {.linje = 9, .feil = "satt på Stortinget", .rett = "sat på Stortinget"},
                            }},
                    },
                    // Arnulf Øverland: poet and social critic between and after the wars.
                    Portrett{
                        .linjer =
                            {{
                                {"Arnulf Øverland var diktar og samfunnsrefser.",
                                 "Arnulf Øverland var diktar og samfunnsrefsar."},
                                {"Han hadde ein lang og omfattende forfattar",
                                 "Han hadde ein lang og omfattande forfattar-"},
                                {"karriere og satte eit sterkt preg på den norske",
                                 "karriere og sette eit sterkt preg på den norske"},
                                {"debatten både mellom krigane og etter 1945. I"},
                                {"1920- og 1930-åra var han sosialist, og han"},
                                {"vart skulda for gudsspotting i 1933. Mange såg på"},
                                {"han som ein farleg radikaler med skarp penn.",
                                 "han som ein farleg radikalar med skarp penn."},
                                {"Under krigen sat han i tysk fangeleir, og etter"},
                                {"krigen kjempa han mot kommunismen og mot"},
                                {"samnorsken, som leiar i Riksmålsforbundet."},
                            }},
                        .feil =
                            {{
                                {.linje = 1, .feil = "og samfunnsrefser.", .rett = "og samfunnsrefsar."},
                                {.linje = 2, .feil = "lang og omfattende", .rett = "lang og omfattande"},
                                {.linje = 2, .feil = "forfattar", .rett = "forfattar-", .linjeslutt = true},
                                {.linje = 3, .feil = "karriere og satte eit", .rett = "karriere og sette eit"},
                                {.linje = 7, .feil = "farleg radikaler med", .rett = "farleg radikalar med"},
                            }},
                    },
                }},
        },
        Portrettoppgåve{
            .namn = "frmE20",
            .portrett =
                {{
                    // Johan Borgen: novelist and journalist from the capital.
                    Portrett{
                        .linjer =
                            {{
                                {"Johan Borgen (1902–1979) voks opp i Kristiania"},
                                {"og var både romanforfattar og journalist men",
                                 "og var både romanforfattar og journalist, men"},
                                // the doubled "han" is expected as shown
                                {"det var som kåsør i Dagbladet at han han blei"},
                                {"kjend for folk flest. Under namnet Mumle Gåsegg"},
                                {"skreiv han ei lang rekkje skisser og kåserier.",
                                 "skreiv han ei lang rekkje skisser og kåseri."},
                                {"Han var ein sterk motstandar av nazismen, og"},
                                {"han stod på venstresida, uten eigentleg å vere",
                                 "han stod på venstresida, utan eigentleg å vere"},
                                {"med i noko parti. Under krigen sat han på Grini."},
                                {"Det litterære hovedverket hans er trilogien",
                                 "Det litterære hovudverket hans er trilogien"},
                                {"om Wilfred Sagen, kalla Lillelord, fra 1950-åra.",
                                 "om Wilfred Sagen, kalla Lillelord, frå 1950-åra."},
                            }},
                        .feil =
                            {{
                                {.linje = 2, .feil = "og journalist men", .rett = "og journalist, men"},
                                {.linje = 5, .feil = "og kåserier.", .rett = "og kåseri."},
                                {.linje = 7, .feil = "venstresida, uten eigentleg", .rett = "venstresida, utan eigentleg"},
                                {.linje = 9, .feil = "Det litterære hovedverket", .rett = "Det litterære hovudverket"},
                                {.linje = 10, .feil = "fra 1950-åra.", .rett = "frå 1950-åra."},
                            }},
                    },
                    // Tarjei Vesaas: novelist and poet from a rural district.
                    Portrett{
                        .linjer =
                            {{
                                {"Tarjei Vesaas (1897–1970) voks opp i Vinje og"},
                                {"las tidleg mange utanlandske forfattarar så",
                                 "las tidleg mange utanlandske forfattarar, så"},
                                {"det skulle ikkje være mangel på impulsar med",
                                 "det skulle ikkje vere mangel på impulsar med"},
                                {"omsyn til temavalg og form. Han skreiv romanar,",
                                 "omsyn til temaval og form. Han skreiv romanar,"},
                                {"noveller, dikt og skodespel, og han var ein av"},
                                {"dei fremste modernistane i norsk prosa. Han"},
                                {"skildra kjensler og indre liv med stor kraft,"},
                                {"men noken politisk forfattar var han ikkje. Han",
                                 "men nokon politisk forfattar var han ikkje. Han"},
                                {"fekk mange prisar og budde på garden Midtbø i"},
                                {"Vinje saman med kona Halldis. Han døyde i 1970.",
                                 "Vinje saman med kona Halldis. Han døydde i 1970."},
                            }},
                        .feil =
                            {{
                                {.linje = 2, .feil = "forfattarar så", .rett = "forfattarar, så"},
                                {.linje = 3, .feil = "ikkje være mangel", .rett = "ikkje vere mangel"},
                                {.linje = 4, .feil = "til temavalg og", .rett = "til temaval og"},
                                {.linje = 8, .feil = "men noken politisk", .rett = "men nokon politisk"},
                                {.linje = 10, .feil = "Han døyde i 1970.", .rett = "Han døydde i 1970."},
                            }},
                    },
                }},
        },
    };
}
