// The three verb drill windows' layouts and instructions, and what a verb row's texts are made of.
#include "verb_innhald.h"

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr const char* Instruksjon =
    "Flytt med tabulatortasten (eller musa). Klikk 'OK', eller flytt til 'OK' med tabula- toren og trykk "
    "return. Du får berre eitt forsøk. Er det fleire alternative former, må du velje ei. Om ei rute ikkje "
    "er utfylt, får du ikkje sjå rett svar. Du tek med deg poenga frå alle oppgåvene, også dersom du går "
    "tilbake for å sjå på mønsteret for bøying av verb.";
// The windows with strong and irregular verbs also ask for the short present forms.
constexpr const char* InstruksjonKortformer =
    "Flytt med tabulatortasten (eller musa). Klikk 'OK', eller flytt til 'OK' med tabula- toren og trykk "
    "return. Du får berre eitt forsøk. Bruk berre kortformer i presens. Er det fleire alternative former, "
    "må du velje ei. Om ei rute ikkje er utfylt, får du ikkje sjå rett svar. Du tek med deg poenga frå alle "
    "oppgåvene, også dersom du går tilbake for å sjå på mønsteret for bøying av verb.";

// Headers, boxes and buttons of the windows with wider boxes.
constexpr std::array<Kolonne, 4> BreieOverskrifter = {{{1000, 1800}, {2900, 2100}, {5100, 2100}, {7300, 2950}}};
constexpr std::array<Kolonne, 3> BreieBoksar = {{{2900, 2100}, {5100, 2100}, {7750, 2500}}};
constexpr Kolonne SmalOk = {10400, 600};
constexpr Kolonne BreiInstruksjon = {1005, 8050};

constexpr std::array<const char*, 4> Overskrifter = {"Infinitiv", "Presens", "Preteritum", "Perfektum"};
constexpr std::array<const char*, Bøyingsrader> KnapparIRekkjefølgje = {
    "cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8", "cmd9", "cmd10"};
}  // namespace

template <> const std::vector<Verboppsett>& postar<Verboppsett>()
{
    static const std::vector<Verboppsett> oppsett = {
        {.namn = "frmB1",
         .høgd = 8595,
         .overskrifter = Overskrifter,
         .overskriftkolonnar = {{{1000, 1800}, {2975, 2000}, {5150, 2000}, {7300, 2475}}},
         .boksar = {{{2975, 2000}, {5150, 2000}, {7800, 2000}}},
         .ok = {10000, 1000},
         .label5Topp = 1100,
         .instruksjon = {1000, 8055},
         .instruksjonHøgd = 1245,
         .instruksjonstekst = Instruksjon,
         .knappar = KnapparIRekkjefølgje,
         .oppgåver = verboppgåver1til10},
        {.namn = "frmB11",
         .høgd = 8175,
         .overskrifter = Overskrifter,
         .overskriftkolonnar = BreieOverskrifter,
         .boksar = BreieBoksar,
         .ok = SmalOk,
         .label5Topp = 1080,
         .instruksjon = BreiInstruksjon,
         .instruksjonHøgd = 1250,
         .instruksjonstekst = InstruksjonKortformer,
         .knappar = KnapparIRekkjefølgje,
         .oppgåver = verboppgåver11til20},
        {.namn = "frmB21",
         .høgd = 8595,
         .overskrifter = {"Infinitiv:", "Presens:", "Preteritum:", "Perfektum:"},
         .overskriftkolonnar = BreieOverskrifter,
         .boksar = BreieBoksar,
         .ok = SmalOk,
         .label5Topp = 1080,
         .instruksjon = BreiInstruksjon,
         .instruksjonHøgd = 1250,
         .instruksjonstekst = InstruksjonKortformer,
         // Their names do not follow their captions; each loads the task its caption names.
         .knappar = {"cmd10", "cmd6", "cmd1", "cmd9", "cmd2", "cmd8", "cmd3", "cmd7", "cmd4", "cmd5"},
         .oppgåver = verboppgåver21til30},
    };
    return oppsett;
}

QString infinitivlabel(const Verbrad& rad) { return QStringLiteral("(å) ") + u8(rad.infinitiv); }

QStringList stavingar(const Verbform& form)
{
    if (!form.godteke.front())
        return {u8(form.vis)};
    QStringList l;
    for (const char* s : form.godteke)
        if (s)
            l << u8(s);
    return l;
}

QString forklaring(const Verbrad& rad)
{
    if (*rad.forklaring)
        return u8(rad.forklaring);
    QStringList delar = {u8(rad.infinitiv), u8(rad.presens.vis), u8(rad.preteritum.vis), u8(rad.perfektum.vis)};
    for (QString& d : delar)
        d.remove(u' ');
    return QStringLiteral("Dette er eit ") + u8(rad.klasse) + QStringLiteral(": ") + delar.join(u'-');
}
