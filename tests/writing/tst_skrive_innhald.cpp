// The content of the writing exercises of sections D and G and of the genitive exercise: one
// record per window of the kind, the items and answers each exercise has, every accepted form
// accepted by "OK", the key texts and Fasit lists, and the form the answers are written in.
#include "skrive_hjelp.h"
#include "support/testing.h"

#include <QtTest>

namespace {

struct Venta {
    Skrivetype type;
    QList<int> svar;  // the number of accepted answers of each item
};

QList<int> eitt(int n) { return QList<int>(n, 1); }

QList<int> med(QList<int> l, std::initializer_list<std::pair<int, int>> fleire)
{
    for (auto [punkt, tal] : fleire)
        l[punkt - 1] = tal;
    return l;
}

const std::map<QString, Venta>& venta()
{
    const auto O = Skrivetype::Ordoppgåve, S = Skrivetype::Omskrivingsoppgåve;
    static const std::map<QString, Venta> v = {
        {"frmD1", {O, eitt(20)}},
        {"frmD2", {O, eitt(20)}},
        {"frmD3", {O, med(eitt(20), {{11, 2}})}},
        {"frmD4", {O, eitt(20)}},
        {"frmD5", {O, eitt(20)}},
        {"frmD6", {O, med(eitt(20), {{1, 2}, {4, 2}, {7, 2}, {15, 3}, {16, 2}})}},
        {"frmD7", {O, med(eitt(20), {{3, 2}, {9, 3}, {11, 2}, {13, 2}, {15, 2}, {17, 3}})}},
        {"frmD8", {S, {2, 4, 2, 2, 8, 1, 1, 1, 4, 2}}},
        {"frmD9", {S, {1, 1, 2, 1, 2, 1, 4, 1, 1, 2}}},
        {"frmD10", {S, {3, 1, 1, 2, 1, 2, 2, 1, 1, 2}}},
        {"frmD11", {S, {1, 4, 1, 2, 2, 2, 2, 1, 2, 1}}},
        {"frmD12", {S, {4, 2, 1, 2, 2, 1, 1, 1, 4, 8}}},
        {"frmG1", {S, {1, 2, 1, 3, 2, 1, 1, 1, 1, 1}}},
        {"frmG2", {S, {1, 2, 1, 2, 2, 1, 1, 1, 1, 2}}},
        {"frmG3", {S, {1, 2, 2, 1, 2, 1, 1, 1, 1, 1}}},
        {"frmG4", {S, {1, 1, 1, 3, 2, 1, 1, 1, 1, 1}}},
        {"frmG5", {S, {1, 2, 2, 1, 2, 1, 1, 1, 1, 1}}},
        {"frmG6", {S, {1, 1, 1, 1, 1, 2, 2, 2, 2, 1}}},
        {"frmG7", {S, {1, 1, 1, 1, 1, 1, 1, 2, 2, 2}}},
        {"frmG8", {S, {2, 1, 2, 1, 1, 1, 4, 1, 2, 1}}},
        {"frmG9", {S, {1, 1, 4, 1, 2, 1, 1, 1, 4, 4}}},
        {"frmG10", {S, {1, 1, 2, 1, 1, 1, 1, 2, 1, 1}}},
        {"frmG11", {S, {2, 1, 6, 4, 4, 2, 1, 2, 1, 4}}},
        // Item 4 takes every pairing of "henne" or "ho" with "leilegheita" or "husværet".
        {"frmG12", {S, {1, 3, 1, 4, 1, 2, 4, 2, 2, 2}}},
        {"frmG13", {S, {2, 2, 1, 2, 2, 1, 1, 2, 2, 4}}},
        {"frmG14", {S, {1, 4, 1, 1, 1, 1, 1, 3, 2, 1}}},
        {"frmG15", {S, {1, 1, 1, 1, 1, 1, 1, 1, 2, 2}}},
        // Item 10 takes every pairing of its four wordings with "vart" or "blei".
        {"frmCgenitiv", {S, {2, 2, 2, 4, 2, 2, 1, 4, 4, 8}}},
    };
    return v;
}

// The mode, the instruction and the look that each group of windows has.
struct Gruppe {
    Normalisering normalisering;
    const char* instruksjon;
    Skrivefargar fargar;
};

Gruppe gruppe(const QString& vindauge, Skrivetype type)
{
    const Skrivefargar d{};
    if (vindauge == "frmCgenitiv")
        return {Normalisering::Ingen, InstruksjonGenitiv,
                {.hovud = 0x000000, .hovudTekst = 0xFFFFFF, .prompt = 0xFFFFFF, .promptTekst = 0x000000,
                 .instruksjon = Systemfarge::Knappeflate}};
    if (vindauge.startsWith("frmG"))
        return {Normalisering::BerreTrim, InstruksjonSetningG,
                {.hovud = 0x800000, .hovudTekst = 0xFFFFFF, .prompt = 0x800000, .promptTekst = 0xFFFFFF,
                 .instruksjon = 0xC0C0C0}};
    if (type == Skrivetype::Ordoppgåve)
        return {Normalisering::TrimOgSmå, InstruksjonOrd, d};
    return {Normalisering::BerreTrim, InstruksjonSetningD, d};
}

// Every record there is.
void vindauge_data()
{
    QTest::addColumn<QString>("vindauge");
    for (const Skriveinnhald& r : postar<Skriveinnhald>())
        QTest::newRow(r.namn) << u8(r.namn);
}

}  // namespace

class TestInnhald : public QObject {
    Q_OBJECT
private slots:
    // Every window of the kind has its record, and the kind has no other; none is left unbuilt.
    void records()
    {
        QStringList iTabellen, ventar;
        for (const Oppgåveinfo& o : alleOppgåver())
            if (o.type == Oppgåvetype::Skriveoppgåve)
                (finnPost<Skriveinnhald>(u8(o.namn)) ? iTabellen : ventar) << u8(o.namn);
        QStringList alle;
        for (const auto& [namn, v] : venta())
            alle << namn;
        alle.sort();
        iTabellen.sort();
        QCOMPARE(iTabellen, alle);
        QCOMPARE(ventar, QStringList());
        QStringList postar = postnamn<Skriveinnhald>();
        postar.sort();
        QCOMPARE(postar, alle);
    }

    // The kind, the mode, the instruction, the colours and the count of each item's forms.
    void shape_data() { vindauge_data(); }
    void shape()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnPost<Skriveinnhald>(vindauge);
        QVERIFY2(venta().count(vindauge), "no counts for this window");
        const Venta& v = venta().at(vindauge);
        QCOMPARE(r.type, v.type);
        const Gruppe g = gruppe(vindauge, r.type);
        QCOMPARE(r.normalisering, g.normalisering);
        QCOMPARE(u8(r.instruksjon), u8(g.instruksjon));
        const Skrivefargar& f = r.fargar;
        QCOMPARE(QList<Farge>({f.hovud, f.hovudTekst, f.prompt, f.promptTekst, f.instruksjon}),
                 QList<Farge>({g.fargar.hovud, g.fargar.hovudTekst, g.fargar.prompt, g.fargar.promptTekst,
                               g.fargar.instruksjon}));
        QCOMPARE(int(r.punkt.size()), punkttal(r.type));
        QList<int> tal;
        for (const Skrivepunkt& p : r.punkt)
            tal << int(p.svar.size());
        QCOMPARE(tal, v.svar);
    }

    // What "OK" accepts is written as "OK" leaves a box: normalised, and never empty; no two
    // forms of an item are the same, and no item takes its own prompt. The key texts: in the
    // sentence lists always one of the accepted sentences; in the word lists an accepted word or
    // some of them joined with "/" or ", ", which is then no answer.
    void answers_data() { vindauge_data(); }
    void answers()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnPost<Skriveinnhald>(vindauge);
        QStringList feil;
        int n = 0;
        for (const Skrivepunkt& p : r.punkt) {
            ++n;
            const QStringList svar = okSvar(p);
            auto kva = [&](const QString& s, const char* kvifor) {
                feil << QStringLiteral("item %1 \"%2\": %3").arg(n).arg(s, u8(kvifor));
            };
            if (QSet<QString>(svar.begin(), svar.end()).size() != svar.size())
                kva(svar.join(" | "), "a form twice");
            if (svar.contains(normaliser(u8(p.prompt), r.normalisering)))
                kva(u8(p.prompt), "takes its own prompt");
            for (const QString& s : svar) {
                if (s.isEmpty() || normaliser(s, r.normalisering) != s)
                    kva(s, "not as OK leaves a box");
                if (s.contains(QStringLiteral("  ")))
                    kva(s, "two spaces");
            }
            const QString k = fasittekst(p);
            static const QRegularExpression skil(QStringLiteral("/|, "));
            const QStringList delar = k.split(skil);
            bool sett = svar.contains(k) || (r.type == Skrivetype::Ordoppgåve && delar.size() > 1);
            for (const QString& d : delar)
                sett = sett && (svar.contains(k) || svar.contains(d));
            if (!sett)
                kva(k, "key is no accepted form nor a join of them");
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
    }

    // Every accepted form of every item is right in a window where all else is right.
    void everyFormAccepted_data() { vindauge_data(); }
    void everyFormAccepted()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnPost<Skriveinnhald>(vindauge);
        QStringList feil;
        for (std::size_t i = 0; i < r.punkt.size(); ++i)
            for (const QString& s : okSvar(r.punkt[i])) {
                QStringList t = skrive::fylt(r, {"rett"});
                t[qsizetype(i)] = s;
                if (!skrivesjekk(r, t, false).alleRette())
                    feil << s;
            }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
    }

    // Solved through the window, every box its first form (with spaces round it where "OK" trims
    // them): all blue, the success message.
    void solve_data() { vindauge_data(); }
    void solve()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnPost<Skriveinnhald>(vindauge);
        Harness h;
        h.goTo(vindauge);
        QCOMPARE(h.open(), vindauge);
        const QStringList t = skrive::fylt(r, {"rett"});
        const QString rom = r.normalisering == Normalisering::Ingen ? QString() : QStringLiteral(" ");
        for (int i = 1; i <= int(r.punkt.size()); ++i)
            h.type(skriveboks(i), rom + t[i - 1] + rom);
        h.click("Command1");
        QCOMPARE(h.count(), 1);
        QCOMPARE(h.last().tittel, u8("Gratulerer!"));
        for (int i = 1; i <= int(r.punkt.size()); ++i) {
            QCOMPARE(h[skriveboks(i)].text, t[i - 1]);
            QCOMPARE(h[skriveboks(i)].foreColor, Farge(0xFF0000));
        }
    }

    // Only frmD9's item 2 has a Fasit list of its own: its accepted sentence and the same with
    // "i alle fall" in three words.
    void fasitLists()
    {
        for (const Skriveinnhald& r : postar<Skriveinnhald>())
            for (std::size_t i = 0; i < r.punkt.size(); ++i) {
                const bool eiga = u8(r.namn) == "frmD9" && i == 1;
                QCOMPARE(!r.punkt[i].fasitliste.empty(), eiga);
            }
        const Skrivepunkt& p = finnPost<Skriveinnhald>("frmD9")->punkt[1];
        QCOMPARE(okSvar(p), QStringList{u8("Det er iallfall ikkje mangel på tilbod.")});
        QCOMPARE(fasitliste(p), QStringList({u8("Det er iallfall ikkje mangel på tilbod."),
                                             u8("Det er i alle fall ikkje mangel på tilbod.")}));
        QCOMPARE(fasittekst(p), okSvar(p).first());
    }

    // The forms the exercises name: the items' accepted forms and their keys.
    void namedForms()
    {
        auto svar = [](const char* w, int punkt) { return okSvar(finnPost<Skriveinnhald>(u8(w))->punkt[std::size_t(punkt - 1)]); };
        auto nøkkel = [](const char* w, int punkt) { return fasittekst(finnPost<Skriveinnhald>(u8(w))->punkt[std::size_t(punkt - 1)]); };
        QCOMPARE(svar("frmD1", 1), QStringList{"kjelde"});
        QCOMPARE(svar("frmD3", 11), QStringList({"kledt", "kledd"}));
        QCOMPARE(nøkkel("frmD3", 11), u8("kledd/kledt"));
        QCOMPARE(svar("frmD6", 15), QStringList({"fin", "ven", "vakker"}));
        QCOMPARE(nøkkel("frmD6", 15), u8("vakker, ven, fin"));
        QCOMPARE(nøkkel("frmD7", 11), u8("nase, nos"));
        QCOMPARE(nøkkel("frmD8", 2), u8("Hugs at vilkåret var følgjande:"));
        QCOMPARE(nøkkel("frmD10", 9), u8("I røynda er personlegdomen viktigare."));
        QCOMPARE(svar("frmD11", 1), QStringList{u8("Einsemd er ei vond kjensle.")});
        QCOMPARE(nøkkel("frmD12", 10), u8("Vi kan jo sjå på kva vi gjer i bustaden vår."));
        QCOMPARE(svar("frmG1", 4), QStringList({u8("Læraren forklara grammatiske problem."),
                                                u8("Læraren forklarde grammatiske problem."),
                                                u8("Læraren forklarte grammatiske problem.")}));
        QCOMPARE(nøkkel("frmG1", 4), u8("Læraren forklarte grammatiske problem."));
        QCOMPARE(u8(finnPost<Skriveinnhald>("frmG1")->punkt[3].prompt), u8("Læreren forklarte grammatiske problemer."));
        QVERIFY(svar("frmG12", 4).contains(u8("Dei hjelpte ho med leilegheita.")));
        QCOMPARE(nøkkel("frmG12", 4), u8("Dei hjelpte henne med husværet."));
        QCOMPARE(nøkkel("frmG14", 2), u8("Desse hendingane ser vi tilbake på kvar 17. mai."));
        QCOMPARE(nøkkel("frmCgenitiv", 10), u8("Partileiaren blei statsminister."));
    }

    // The sentences: a capital first letter, single spaces, and one end mark, the source's: a full
    // stop or a question mark (frmD8's item 2 ends in a colon and takes a full stop as well); no
    // other stop inside but a date's ("17. mai"); as many commas as the source.
    void sentences()
    {
        QStringList feil;
        int alle = 0;
        static const QRegularExpression dato(QStringLiteral("\\d+\\.(?= ?mai)"));
        static const QRegularExpression merke(QStringLiteral("[.?!:]"));
        for (const Skriveinnhald& r : postar<Skriveinnhald>()) {
            if (r.type != Skrivetype::Omskrivingsoppgåve)
                continue;
            for (std::size_t i = 0; i < r.punkt.size(); ++i) {
                const Skrivepunkt& p = r.punkt[i];
                const QString kjelde = u8(p.prompt);
                QStringList tekstar = fasitliste(p) + okSvar(p);
                tekstar << kjelde;
                alle += int(p.svar.size());
                const bool kolon = u8(r.namn) == "frmD8" && i == 1;
                for (const QString& s : tekstar) {
                    QString kropp = s.chopped(1);
                    kropp.remove(dato);
                    const bool slutt = s.back() == kjelde.back() || (kolon && s.endsWith(u'.'));
                    if (!s.at(0).isUpper() || !slutt || !QStringLiteral(".?:").contains(s.back()) ||
                        s.contains("  ") || s.trimmed() != s || kropp.contains(merke) ||
                        s.count(u',') != kjelde.count(u','))
                        feil << u8(r.namn) + ": " + s;
                }
            }
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
        QCOMPARE(alle, 372);
    }

    // Exercise 4's items 4 to 10 are exercise 1's, the same data, not a copy of it.
    void sharedItems()
    {
        const Skriveinnhald& g1 = *finnPost<Skriveinnhald>("frmG1");
        const Skriveinnhald& g4 = *finnPost<Skriveinnhald>("frmG4");
        for (std::size_t i = 3; i < 10; ++i) {
            QCOMPARE(static_cast<const void*>(g4.punkt[i].prompt), static_cast<const void*>(g1.punkt[i].prompt));
            QCOMPARE(okSvar(g4.punkt[i]), okSvar(g1.punkt[i]));
            QCOMPARE(fasittekst(g4.punkt[i]), fasittekst(g1.punkt[i]));
        }
        QVERIFY(u8(g4.punkt[2].prompt) != u8(g1.punkt[2].prompt));
    }

    // In frmD11 each accepted sentence replaces words of its source one for one.
    void oneForOne()
    {
        for (const Skrivepunkt& p : finnPost<Skriveinnhald>("frmD11")->punkt)
            for (const QString& s : okSvar(p))
                QCOMPARE(s.split(u' ').size(), u8(p.prompt).split(u' ').size());
    }

    // The word lists: single lower-case words (frmD3's "for øvrig" and the hints in brackets are
    // prompts, not answers).
    void words()
    {
        for (const Skriveinnhald& r : postar<Skriveinnhald>()) {
            if (r.type != Skrivetype::Ordoppgåve)
                continue;
            for (const Skrivepunkt& p : r.punkt)
                for (const QString& s : okSvar(p)) {
                    static const QRegularExpression ord(QStringLiteral("^\\p{Ll}+$"));
                    QVERIFY2(ord.match(s).hasMatch(), qPrintable(s));
                }
        }
    }
};

QTEST_GUILESS_MAIN(TestInnhald)
#include "tst_skrive_innhald.moc"
