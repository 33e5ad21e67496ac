// The ten tasks of "Substantiv 11 - 20": regular nouns beside nouns with deviant inflection.
#include "substantiv_innhald.h"

namespace {
// The lead-ins of the explanations, each a whole text of its own.
constexpr const char* RegelrettHan = "Dette er eit regelrett hankjønnsord";
constexpr const char* AvvikandeHan = "Dette er eit hankjønnsord med avvikande bøying";
constexpr const char* SamandragingHan = "Dette er eit hankjønnsord med samandraging i fleirtal";
constexpr const char* Nad = "Hankjønnsord på -nad får avvikande bøying";
constexpr const char* HanA = "Hankjønnsord på -a får avvikande bøying";
constexpr const char* HanAGjerne = "Hankjønnsord på -a får gjerne avvikande bøying";
constexpr const char* RegelrettHo = "Dette er eit regelrett hokjønnsord";
constexpr const char* AvvikandeHo = "Dette er eit hokjønnsord med avvikande bøying";
constexpr const char* OmlydHo = "Dette er eit hokjønnsord med omlyd i fleirtal";
constexpr const char* Ing = "Hokjønnsord på -ing får avvikande bøying";
constexpr const char* RegelrettInkje = "Dette er eit regelrett inkjekjønnsord";
constexpr const char* Um = "Inkjekjønnsord på -um får gjerne avvikande bøying";
constexpr const char* Ium = "Inkjekjønnsord på -ium får gjerne avvikande bøying";
constexpr const char* IumHar = "Inkjekjønnsord på -ium har gjerne avvikande bøying";
}  // namespace

const std::array<Substantivoppgåve, 10>& substantivoppgåver11til20()
{
    static const std::array<Substantivoppgåve, 10> oppgåver = {{
        {.nummer = 11,
         .rader = {{
            {"astronaut", "ein", "astronauten", "astronautar", "astronautane", RegelrettHan},
            {"bunad", "ein", "bunaden", "bunader", "bunadene", Nad},
            {"dyr", "eit", "dyret", "dyr", "dyra", RegelrettInkje},
            {"hotell", "eit", "hotellet", "hotell", "hotella", RegelrettInkje},
            {"høgd", "ei", "høgda", "høgder", "høgdene", RegelrettHo},
            {"mor", "ei", "mora", "mødrer", "mødrene", AvvikandeHo},
            {"namn", "eit", "namnet", "namn", "namna", RegelrettInkje},
            {"setning", "ei", "setninga", "setningar", "setningane", Ing},
            {"soge", "ei", "soga", "soger", "sogene", RegelrettHo},
            {"styre", "eit", "styret", "styre", "styra", RegelrettInkje},
         }}},
        {.nummer = 12,
         .rader = {{
            {"almisse", "ei", "almissa", "almisser", "almissene", RegelrettHo},
            {"busetnad", "ein", "busetnaden", "busetnader", "busetnadene", Nad},
            {"egg", "eit", "egget", "egg", "egga", RegelrettInkje},
            {"far", "ein", "faren", "fedrar", "fedrane", AvvikandeHan},
            {"flagg", "eit", "flagget", "flagg", "flagga", RegelrettInkje},
            {"hage", "ein", "hagen", "hagar", "hagane", RegelrettHan},
            {"heim", "ein", "heimen", "heimar", "heimane", RegelrettHan},
            {"liga", "ein", "ligaen", "ligaer", "ligaene", HanA},
            {"ulykke", "ei", "ulykka", "ulykker", "ulykkene", RegelrettHo},
            {"veg", "ein", "vegen", "vegar", "vegane", RegelrettHan},
         }}},
        {.nummer = 13,
         .rader = {{
            {"adresse", "ei", "adressa", "adresser", "adressene", RegelrettHo},
            {"belte", "eit", "beltet", "belte", "belta", RegelrettInkje},
            {"danske", "ein", "dansken", "danskar", "danskane", RegelrettHan},
            {"form", "ei", "forma", "former", "formene", RegelrettHo},
            {"lag", "eit", "laget", "lag", "laga", RegelrettInkje},
            {"museum", "eit", "museet", "museum", "musea", Um},
            {"sauna", "ein", "saunaen", "saunaer", "saunaene", HanA},
            {"son", "ein", "sonen", "søner", "sønene", AvvikandeHan},
            {"suppe", "ei", "suppa", "supper", "suppene", RegelrettHo},
            {"søknad", "ein", "søknaden", "søknader", "søknadene", Nad},
         }}},
        {.nummer = 14,
         .rader = {{
            {"agnostikar", "ein", "agnostikaren", "agnostikarar", "agnostikarane", RegelrettHan},
            {"celle", "ei", "cella", "celler", "cellene", RegelrettHo},
            {"dotter", "ei", "dottera", "døtrer", "døtrene", AvvikandeHo},
            {"handling", "ei", "handlinga", "handlingar", "handlingane", Ing},
            {"hund", "ein", "hunden", "hundar", "hundane", RegelrettHan},
            {"kostnad", "ein", "kostnaden", "kostnader", "kostnadene", Nad},
            {"skala", "ein", "skalaen", "skalaer", "skalaene", HanA},
            {"skap", "eit", "skapet", "skap", "skapa", RegelrettInkje},
            {"tal", "eit", "talet", "tal", "tala", RegelrettInkje},
            {"tunge", "ei", "tunga", "tunger", "tungene", RegelrettHo},
         }}},
        {.nummer = 15,
         .rader = {{
            {"akkord", "ein", "akkorden", "akkordar", "akkordane", RegelrettHan},
            {"bauta", "ein", "bautaen", "bautaer", "bautaene", HanA},
            {"duft", "ei", "dufta", "dufter", "duftene", RegelrettHo},
            {"flagg", "eit", "flagget", "flagg", "flagga", RegelrettInkje},
            {"gjerning", "ei", "gjerninga", "gjerningar", "gjerningane", Ing},
            {"kontor", "eit", "kontoret", "kontor", "kontora", RegelrettInkje},
            {"lovnad", "ein", "lovnaden", "lovnader", "lovnadene", Nad},
            {"lærar", "ein", "læraren", "lærarar", "lærarane", RegelrettHan},
            {"vatn", "eit", "vatnet", "vatn", "vatna", RegelrettInkje},
            {"vogn", "ei", "vogna", "vogner", "vognene", RegelrettHo},
         }}},
        {.nummer = 16,
         .rader = {{
            {"bok", "ei", "boka", "bøker", "bøkene", OmlydHo},
            {"bygd", "ei", "bygda", "bygder", "bygdene", RegelrettHo},
            {"diktar", "ein", "diktaren", "diktarar", "diktarane", RegelrettHan},
            {"fotball", "ein", "fotballen", "fotballar", "fotballane", RegelrettHan},
            {"frakk", "ein", "frakken", "frakkar", "frakkane", RegelrettHan},
            {"mysterium", "eit", "mysteriet", "mysterium", "mysteria", IumHar},
            {"opera", "ein", "operaen", "operaer", "operaene", HanAGjerne},
            {"skilje", "eit", "skiljet", "skilje", "skilja", RegelrettInkje},
            {"snikkar", "ein", "snikkaren", "snikkarar", "snikkarane", RegelrettHan},
            {"tre", "eit", "treet", "tre", "trea", RegelrettInkje},
         }}},
        {.nummer = 17,
         .rader = {{
            {"dikt", "eit", "diktet", "dikt", "dikta", RegelrettInkje},
            {"ferje", "ei", "ferja", "ferjer", "ferjene", RegelrettHo},
            {"fugl", "ein", "fuglen", "fuglar", "fuglane", RegelrettHan},
            {"kollega", "ein", "kollegaen", "kollegaer", "kollegaene", HanA},
            {"ku", "ei", "kua", "kyr", "kyrne", OmlydHo},
            {"merknad", "ein", "merknaden", "merknader", "merknadene", Nad},
            {"rekning", "ei", "rekninga", "rekningar", "rekningane", Ing},
            {"stong", "ei", "stonga", "stenger", "stengene", OmlydHo},
            {"studium", "eit", "studiet", "studium", "studia", Ium},
            {"verk", "eit", "verket", "verk", "verka", RegelrettInkje},
         }}},
        {.nummer = 18,
         .rader = {{
            {"aksjon", "ein", "aksjonen", "aksjonar", "aksjonane", RegelrettHan},
            {"drift", "ei", "drifta", "drifter", "driftene", RegelrettHo},
            {"evangelium", "eit", "evangeliet", "evangelium", "evangelia", Ium},
            {"likning", "ei", "likninga", "likningar", "likningane", Ing},
            {"pizza", "ein", "pizzaen", "pizzaer", "pizzaene", HanA},
            {"stol", "ein", "stolen", "stolar", "stolane", RegelrettHan},
            {"strand", "ei", "stranda", "strender", "strendene", OmlydHo},
            {"tilbod", "eit", "tilbodet", "tilbod", "tilboda", RegelrettInkje},
            {"verksemd", "ei", "verksemda", "verksemder", "verksemdene", RegelrettHo},
            {"vinter", "ein", "vinteren", "vintrar", "vintrane", SamandragingHan},
         }}},
        {.nummer = 19,
         .rader = {{
            {"batteri", "eit", "batteriet", "batteri", "batteria", RegelrettInkje},
            {"gate", "ei", "gata", "gater", "gatene", RegelrettHo},
            {"gjeng", "ein", "gjengen", "gjengar", "gjengane", RegelrettHan},
            {"hand", "ei", "handa", "hender", "hendene", OmlydHo},
            {"marknad", "ein", "marknaden", "marknader", "marknadene", Nad},
            {"ord", "eit", "ordet", "ord", "orda", RegelrettInkje},
            {"samling", "ei", "samlinga", "samlingar", "samlingane", Ing},
            {"sjel", "ei", "sjela", "sjeler", "sjelene", RegelrettHo},
            {"skipsreiar", "ein", "skipsreiaren", "skipsreiarar", "skipsreiarane", RegelrettHan},
            {"sommar", "ein", "sommaren", "somrar", "somrane", SamandragingHan},
         }}},
        {.nummer = 20,
         .rader = {{
            {"blad", "eit", "bladet", "blad", "blada", RegelrettInkje},
            {"jakke", "ei", "jakka", "jakker", "jakkene", RegelrettHo},
            {"løysing", "ei", "løysinga", "løysingar", "løysingane", Ing},
            {"minne", "eit", "minnet", "minne", "minna", RegelrettInkje},
            {"pipe", "ei", "pipa", "piper", "pipene", RegelrettHo},
            {"rumenar", "ein", "rumenaren", "rumenarar", "rumenarane", RegelrettHan},
            {"soldat", "ein", "soldaten", "soldatar", "soldatane", RegelrettHan},
            {"stolpe", "ein", "stolpen", "stolpar", "stolpane", RegelrettHan},
            {"tuba", "ein", "tubaen", "tubaer", "tubaene", HanA},
            {"tå", "ei", "tåa", "tær", "tærne", OmlydHo},
         }}},
    }};
    return oppgåver;
}
