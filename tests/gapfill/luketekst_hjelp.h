#pragma once
// Small gap-fill records of the tests' own, one per section, layout and cleaning mode, and a run
// of the program with them registered beside the real windows.

#include "exercises/gapfill/luketekst_innhald.h"
#include "exercises/gapfill/luketekst_sjekk.h"
#include "exercises/gapfill/luketekst_vindauge.h"
#include "support/harness.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace luketekst {

using Former = std::array<std::vector<const char*>, 10>;

// Ten gaps, one to a line, each at the start of its line with one run of text after it.
inline Luketekst grunnlag(const char* namn, Oppsett oppsett, Normalisering modus, const Former& sett1,
                          const Former& sett2 = {})
{
    Luketekst r;
    r.namn = namn;
    r.oppsett = oppsett;
    r.normalisering = modus;
    r.instruksjon = "Skriv dei rette formene i rutene.";
    for (int i = 0; i < 10; ++i) {
        Luke& l = r.luker[std::size_t(i)];
        l.linje = i + 1;
        l.left = 1200;
        l.top = 670 + 370 * i;
        l.sett1 = sett1[std::size_t(i)];
        l.sett2 = sett2[std::size_t(i)];
        r.tekst.push_back({.linje = i + 1, .left = 2880, .width = 1500, .tekst = "står i teksten."});
    }
    for (const char* ord : {"ord", "namn", "verk", "rune", "salme", "soge"})
        r.ordliste.push_back({.tekst = ord});
    return r;
}

// Section A, the standard layout, lower-casing, one set; the answers have æ, ø, å and é in them.
inline const Luketekst& små()
{
    static const Luketekst r = grunnlag(
        "frmProveA", Oppsett::Standard, Normalisering::TrimOgSmå,
        {{{"åra"}, {"lærebøker"}, {"forskarane", "forskarar"}, {"verka"}, {"runer", "runene"},
          {"krefter"}, {"namna"}, {"salmar", "salmane"}, {"soger"}, {"kafé"}}});
    return r;
}

// Section B, the wide list, lower-casing, two sets that differ in Text3 and Text8, and the
// failure title without "!".
inline const Luketekst& brei()
{
    static const Luketekst r = [] {
        Luketekst l = grunnlag("frmProveB", Oppsett::BreiListe, Normalisering::TrimOgSmå,
                               {{{"kasta"}, {"dømde"}, {"las"}, {"talde"}, {"nådde"}, {"skreiv"},
                                 {"gjekk"}, {"bar"}, {"sette"}, {"drog"}}},
                               {{{"kasta"}, {"dømde"}, {"lesa", "leste"}, {"talde"}, {"nådde"},
                                 {"skreiv"}, {"gjekk"}, {"bore"}, {"sette"}, {"drog"}}});
        l.feiltittel = "Kontroller svaret";
        return l;
    }();
    return r;
}

// Section C, the narrow panel, spaces trimmed but case kept, two sets, with the pronoun windows'
// deviations: a wider Text2, a grey instruction and "Hovudmenyen" named Command1.
inline const Luketekst& trim()
{
    static const Luketekst r = [] {
        Luketekst l = grunnlag("frmProveC", Oppsett::SmalFlate, Normalisering::BerreTrim,
                               {{{"De"}, {"Dykk"}, {"han"}, {"dei"}, {"si"}, {"oss"}, {"vår"},
                                 {"hennar"}, {"ho"}, {"Dykkar"}}},
                               {{{"De"}, {"Dykk"}, {"honom"}, {"dei"}, {"si"}, {"oss"}, {"vår"},
                                 {"henne"}, {"ho"}, {"Dykkar"}}});
        l.luker[1].width = 1635;
        l.label25Bakgrunn = 0xC0C0C0;
        return l;
    }();
    return r;
}

// Section D, the standard layout, compared as typed, with the deviations of that section's
// windows: OK named cmdOK, small buttons moved, Text10 upright, a moved panel and instruction,
// taller text runs and a word placed off the column.
inline const Luketekst& ingen()
{
    static const Luketekst r = [] {
        Luketekst l = grunnlag("frmProveD", Oppsett::Standard, Normalisering::Ingen,
                               {{{"Bergen"}, {"kvifor"}, {"ikkje"}, {"noko"}, {"si"}, {"berre"},
                                 {"mykje"}, {"heim"}, {"kven", "kva"}, {"no"}}});
        l.okNamn = "cmdOK";
        l.knappPt = 9.75;
        l.knappar = TwipRect{8400, 6300, 2000, 400};
        l.uprettLuke = 10;
        l.tekstflate = TwipRect{1005, 600, 7005, 5400};
        l.label25 = TwipRect{1000, 6250, 7005, 1400};
        l.tekstbitHøgd = 405;
        for (int i = 0; i < 12; ++i)
            l.ordliste.push_back({.tekst = "ord"});
        l.ordliste[17] = {.tekst = "slutt", .left = 8500, .top = 5800, .width = 1400, .height = 300,
                          .justering = Alignment::Right};
        return l;
    }();
    return r;
}

inline const std::vector<const Luketekst*>& alle()
{
    static const std::vector<const Luketekst*> v = {&små(), &brei(), &trim(), &ingen()};
    return v;
}

// The fixture windows as the registry would declare them; the real ones as it does.
inline const Oppgåveinfo& info(const Luketekst& r)
{
    static const std::vector<Oppgåveinfo> infos = {
        {"frmProveA", "frmProveA", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmProveB", "frmProveB", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmProveC", "frmProveC", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "Command1"},
        {"frmProveD", "frmProveD", Seksjon::D, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
    };
    const QString namn = QString::fromUtf8(r.namn);
    for (const Oppgåveinfo& i : infos)
        if (QString::fromUtf8(i.namn) == namn)
            return i;
    if (const Oppgåveinfo* i = finnOppgåve(namn))
        return *i;
    qFatal("no window %s", r.namn);
}
inline Seksjon seksjon(const Luketekst& r) { return info(r).seksjon; }
inline QString hovud(const Luketekst& r) { return QString::fromUtf8(info(r).hovud); }

inline const Luketekst* finn(const QString& namn)
{
    for (const Luketekst* l : alle())
        if (namn == QString::fromUtf8(l->namn))
            return l;
    return finnPost<Luketekst>(namn);
}

// The whole program, with the fixture windows registered as well.
struct Køyring : Harness {
    Køyring()
    {
        for (const Luketekst* l : alle())
            nav.add(std::make_unique<Luketekstvindauge>(info(*l), *l));
    }
};

}  // namespace luketekst
