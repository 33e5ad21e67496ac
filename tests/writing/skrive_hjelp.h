#pragma once
// Small writing records of the tests' own, one for each way the window is used: a word list, a
// sentence list with a Fasit list of its own, one in section G's colours with the wide buttons,
// and one that compares the boxes as typed; a run of the program with them registered; and boxes
// filled as a test describes them.

#include "exercises/writing/skrive_innhald.h"
#include "exercises/writing/skrive_sjekk.h"
#include "exercises/writing/skrive_vindauge.h"
#include "support/harness.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace skrive {

// Twenty words; item 2 accepts three, item 3 two with a joined key, item 4 two with a key that is
// only one of them; the answers hold æ, ø and å.
inline const Skriveinnhald& ord()
{
    static const Skriveinnhald r = [] {
        Skriveinnhald s{.namn = "frmProveOrd",
                        .type = Skrivetype::Ordoppgåve,
                        .normalisering = Normalisering::TrimOgSmå,
                        .instruksjon = "Skriv orda på nynorsk.",
                        .punkt = {
                            {.prompt = "kilde", .svar = {"kjelde"}},
                            {.prompt = "skjønn", .svar = {"fin", "ven", "vakker"}},
                            {.prompt = "antrukket", .svar = {"kledt", "kledd"}, .fasittekst = "kledd/kledt"},
                            {.prompt = "godhet", .svar = {"godheit", "godleik"}, .fasittekst = "godleik"},
                            {.prompt = "gave", .svar = {"gåve"}},
                            {.prompt = "forberede", .svar = {"førebu"}},
                            {.prompt = "likegyldighet", .svar = {"likesæle"}},
                        }};
        for (const char* o : {"bord", "hus", "tak", "dør", "vegg", "golv", "stol", "seng", "lampe", "bilde",
                              "kopp", "fat", "gryte"})
            s.punkt.push_back({.prompt = o, .svar = {o}});
        return s;
    }();
    return r;
}

// Ten sentences, spaces trimmed; item 2's Fasit list takes a form that "OK" does not, and item
// 3's key is the second of its sentences.
inline const Skriveinnhald& setning()
{
    static const Skriveinnhald r = [] {
        Skriveinnhald s{.namn = "frmProveSetning",
                        .type = Skrivetype::Omskrivingsoppgåve,
                        .normalisering = Normalisering::BerreTrim,
                        .instruksjon = "Skriv setningane på nynorsk.",
                        .punkt = {
                            {.prompt = "Jeg er her.", .svar = {"Eg er her."}},
                            {.prompt = "Det er i hvert fall bra.",
                             .svar = {"Det er iallfall bra."},
                             .fasitliste = {"Det er iallfall bra.", "Det er i alle fall bra."}},
                            {.prompt = "Vi vet det.", .svar = {"Vi veit det.", "Me veit det."},
                             .fasittekst = "Me veit det."},
                        }};
        for (int i = 4; i <= 10; ++i)
            s.punkt.push_back({.prompt = "Det er bra.", .svar = {"Det er bra."}});
        return s;
    }();
    return r;
}

// Section G: labels white on dark blue, a grey instruction, the wide "Fasit" and "OK".
inline const Skriveinnhald& omskriving()
{
    static const Skriveinnhald r = [] {
        Skriveinnhald s = setning();
        s.namn = "frmProveG";
        s.instruksjon = "Skriv om frå bokmål til nynorsk.";
        s.fargar = {.hovud = 0x800000, .hovudTekst = 0xFFFFFF, .prompt = 0x800000, .promptTekst = 0xFFFFFF,
                    .instruksjon = 0xC0C0C0};
        s.flyttingar = BreieKnappar;
        return s;
    }();
    return r;
}

// Compared exactly as typed, with the genitive window's colours.
inline const Skriveinnhald& somSkrive()
{
    static const Skriveinnhald r = [] {
        Skriveinnhald s = setning();
        s.namn = "frmProveIngen";
        s.normalisering = Normalisering::Ingen;
        s.fargar = {.hovud = 0x000000, .hovudTekst = 0xFFFFFF, .prompt = 0xFFFFFF, .promptTekst = 0x000000};
        return s;
    }();
    return r;
}

inline const std::vector<const Skriveinnhald*>& alle()
{
    static const std::vector<const Skriveinnhald*> v = {&ord(), &setning(), &omskriving(), &somSkrive()};
    return v;
}

// The fixture windows as the registry would declare them; the real ones as it does.
inline const Oppgåveinfo& info(const QString& namn)
{
    static const std::vector<Oppgåveinfo> infos = {
        {"frmProveOrd", "Prøve ord", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmProveSetning", "Prøve setning", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmProveG", "Prøve omskriving", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmProveIngen", "Prøve genitiv", Seksjon::C, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
    };
    for (const Oppgåveinfo& i : infos)
        if (QString::fromUtf8(i.namn) == namn)
            return i;
    if (const Oppgåveinfo* i = finnOppgåve(namn))
        return *i;
    qFatal("no window %s", qPrintable(namn));
}

inline const Skriveinnhald* finn(const QString& namn)
{
    for (const Skriveinnhald* r : alle())
        if (namn == QString::fromUtf8(r->namn))
            return r;
    return finnPost<Skriveinnhald>(namn);
}

// The whole program, with the fixture windows registered as well.
struct Køyring : Harness {
    Køyring()
    {
        for (const Skriveinnhald* r : alle())
            nav.add(std::make_unique<Skrivevindauge>(info(QString::fromUtf8(r->namn)), *r));
    }
};

// Boxes filled as a test describes them: "rett" gives every box its item's first accepted answer,
// "sist" its last, "stor" the first in capitals with spaces round it, "nøkkel" the key text;
// "N=text" sets box N.
inline void steg(QStringList& t, const Skriveinnhald& r, const QString& s)
{
    auto alle = [&](auto tekst) {
        for (std::size_t i = 0; i < r.punkt.size(); ++i)
            t[qsizetype(i)] = tekst(r.punkt[i]);
    };
    if (s == "rett")
        alle([](const Skrivepunkt& p) { return okSvar(p).first(); });
    else if (s == "sist")
        alle([](const Skrivepunkt& p) { return okSvar(p).last(); });
    else if (s == "stor")
        alle([](const Skrivepunkt& p) { return QStringLiteral("  ") + okSvar(p).first().toUpper() + u' '; });
    else if (s == "nøkkel")
        alle([](const Skrivepunkt& p) { return fasittekst(p); });
    else
        t[s.section(u'=', 0, 0).toInt() - 1] = s.section(u'=', 1);
}

inline QStringList fylt(const Skriveinnhald& r, const QStringList& stega)
{
    QStringList t;
    for (std::size_t i = 0; i < r.punkt.size(); ++i)
        t << QString();
    for (const QString& s : stega)
        steg(t, r, s);
    return t;
}

}  // namespace skrive
