// The content of the twelve writing exercises of section D: one record per window of the kind,
// the items and answers each exercise has, every accepted form accepted by "OK", the key texts
// and Fasit lists, and the form the answers are written in.
#include "fixture.h"
#include "fyll.h"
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
    static const std::map<QString, Venta> v = {
        {"frmD1", {Skrivetype::Ordoppgåve, eitt(20)}},
        {"frmD2", {Skrivetype::Ordoppgåve, eitt(20)}},
        {"frmD3", {Skrivetype::Ordoppgåve, med(eitt(20), {{11, 2}})}},
        {"frmD4", {Skrivetype::Ordoppgåve, eitt(20)}},
        {"frmD5", {Skrivetype::Ordoppgåve, eitt(20)}},
        {"frmD6", {Skrivetype::Ordoppgåve, med(eitt(20), {{1, 2}, {4, 2}, {7, 2}, {15, 3}, {16, 2}})}},
        {"frmD7", {Skrivetype::Ordoppgåve, med(eitt(20), {{3, 2}, {9, 3}, {11, 2}, {13, 2}, {15, 2}, {17, 3}})}},
        {"frmD8", {Skrivetype::Omskrivingsoppgåve, {2, 4, 2, 2, 8, 1, 1, 1, 4, 2}}},
        {"frmD9", {Skrivetype::Omskrivingsoppgåve, {1, 1, 2, 1, 2, 1, 4, 1, 1, 2}}},
        {"frmD10", {Skrivetype::Omskrivingsoppgåve, {3, 1, 1, 2, 1, 2, 2, 1, 1, 2}}},
        {"frmD11", {Skrivetype::Omskrivingsoppgåve, {1, 4, 1, 2, 2, 2, 2, 1, 2, 1}}},
        {"frmD12", {Skrivetype::Omskrivingsoppgåve, {4, 2, 1, 2, 2, 1, 1, 1, 4, 8}}},
    };
    return v;
}

void vindauge_data()
{
    QTest::addColumn<QString>("vindauge");
    for (const auto& [namn, v] : venta())
        QTest::newRow(qPrintable(namn)) << namn;
}

}  // namespace

class TestInnhald : public QObject {
    Q_OBJECT
private slots:
    // Every window of the kind has its record, and the kind has no other; none is left unbuilt in
    // section D, and section G's and the genitive window wait for theirs.
    void records()
    {
        QStringList iTabellen, ventar;
        for (const Oppgåveinfo& o : alleOppgåver())
            if (o.type == Oppgåvetype::Skriveoppgåve)
                (finnSkriveoppgåve(u8(o.namn)) ? iTabellen : ventar) << u8(o.namn);
        QStringList d;
        for (const auto& [namn, v] : venta())
            d << namn;
        d.sort();
        iTabellen.sort();
        QCOMPARE(iTabellen, d);
        QCOMPARE(skriveoppgåvePostar().size(), d.size());
        QCOMPARE(ventar.size(), 16);
        for (const QString& w : ventar)
            QVERIFY2(w.startsWith("frmG") || w == "frmCgenitiv", qPrintable(w));
    }

    void shape_data() { vindauge_data(); }
    void shape()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnSkriveoppgåve(vindauge);
        const Venta& v = venta().at(vindauge);
        QCOMPARE(r.type, v.type);
        const bool ord = r.type == Skrivetype::Ordoppgåve;
        QCOMPARE(r.normalisering, ord ? Normalisering::TrimOgSmå : Normalisering::BerreTrim);
        QCOMPARE(u8(r.instruksjon), u8(ord ? InstruksjonOrd : InstruksjonSetningD));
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
        const Skriveinnhald& r = *finnSkriveoppgåve(vindauge);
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
        const Skriveinnhald& r = *finnSkriveoppgåve(vindauge);
        QStringList feil;
        for (std::size_t i = 0; i < r.punkt.size(); ++i)
            for (const QString& s : okSvar(r.punkt[i])) {
                QStringList t = fyll::fylt(r, {"rett"});
                t[qsizetype(i)] = s;
                if (!vurderOk(r, t, false).alleRette())
                    feil << s;
            }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
    }

    // Solved through the window, every box its first form: all blue, the success message.
    void solve_data() { vindauge_data(); }
    void solve()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnSkriveoppgåve(vindauge);
        Harness h;
        h.goTo(vindauge);
        QCOMPARE(h.open(), vindauge);
        const QStringList t = fyll::fylt(r, {"rett"});
        for (int i = 1; i <= int(r.punkt.size()); ++i)
            h.type(skriveboks(i), QStringLiteral(" ") + t[i - 1] + QStringLiteral(" "));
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
        for (const Skriveinnhald& r : alleSkriveoppgåver())
            for (std::size_t i = 0; i < r.punkt.size(); ++i) {
                const bool eiga = u8(r.namn) == "frmD9" && i == 1;
                QCOMPARE(!r.punkt[i].fasitliste.empty(), eiga);
            }
        const Skrivepunkt& p = finnSkriveoppgåve("frmD9")->punkt[1];
        QCOMPARE(okSvar(p), QStringList{u8("Det er iallfall ikkje mangel på tilbod.")});
        QCOMPARE(fasitliste(p), QStringList({u8("Det er iallfall ikkje mangel på tilbod."),
                                             u8("Det er i alle fall ikkje mangel på tilbod.")}));
        QCOMPARE(fasittekst(p), okSvar(p).first());
    }

    // The forms the exercises name: the items' first accepted forms and their keys.
    void namedForms()
    {
        auto svar = [](const char* w, int punkt) { return okSvar(finnSkriveoppgåve(u8(w))->punkt[std::size_t(punkt - 1)]); };
        auto nøkkel = [](const char* w, int punkt) { return fasittekst(finnSkriveoppgåve(u8(w))->punkt[std::size_t(punkt - 1)]); };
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
    }

    // The sentences: a capital first letter, a full stop at the end (frmD8's item 2 takes a
    // colon too, as its source ends in one), single spaces; the sources alike.
    void sentences()
    {
        QStringList feil;
        int alle = 0;
        for (const Skriveinnhald& r : alleSkriveoppgåver()) {
            if (r.type != Skrivetype::Omskrivingsoppgåve)
                continue;
            for (std::size_t i = 0; i < r.punkt.size(); ++i) {
                const Skrivepunkt& p = r.punkt[i];
                QStringList tekstar = fasitliste(p) + okSvar(p);
                tekstar << u8(p.prompt);
                alle += int(p.svar.size());
                const bool kolon = u8(r.namn) == "frmD8" && i == 1;
                for (const QString& s : tekstar) {
                    const bool slutt = s.endsWith(u'.') || (kolon && s.endsWith(u':'));
                    if (!s.at(0).isUpper() || !slutt || s.contains("  ") || s.trimmed() != s ||
                        s.count(u'.') + s.count(u':') != 1)
                        feil << u8(r.namn) + ": " + s;
                }
            }
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
        QCOMPARE(alle, 103);
    }

    // In frmD11 each accepted sentence replaces words of its source one for one.
    void oneForOne()
    {
        for (const Skrivepunkt& p : finnSkriveoppgåve("frmD11")->punkt)
            for (const QString& s : okSvar(p))
                QCOMPARE(s.split(u' ').size(), u8(p.prompt).split(u' ').size());
    }

    // The word lists: single lower-case words (frmD3's "for øvrig" and the hints in brackets are
    // prompts, not answers).
    void words()
    {
        for (const Skriveinnhald& r : alleSkriveoppgåver()) {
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
#include "tst_innhald.moc"
