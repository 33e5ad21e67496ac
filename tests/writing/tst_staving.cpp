// The spelling of the writing exercises: every text a box may show as right (each accepted form,
// each Fasit list, each key) is Nynorsk that the nn_NO dictionary knows, and every prompt is
// Bokmål that the nb_NO dictionary knows, but for a few words each dictionary lacks.
#include "exercises/writing/innhald.h"
#include "exercises/writing/skrivekontroll.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {

// Forms the exercises accept beside the main forms, as a learner may keep them from Bokmål; the
// Apertium analyser reads them as forms of "noko" and "gjere". And "keier", the present tense of
// "keie seg", a weak verb like "greie" (greier); the analyser knows "keie" as a verb.
const QSet<QString> Nynorsk = {"noe", "Noen", "gjøre", "keier"};

// Common pronouns that the nb_NO list lacks; the analyser reads them as indefinite pronouns.
const QSet<QString> Bokmål = {"noe", "noen", "Noen"};

QStringList rette(const Skriveinnhald& r)
{
    QStringList l;
    for (const Skrivepunkt& p : r.punkt)
        l << okSvar(p) << fasitliste(p) << fasittekst(p);
    return l;
}

QStringList prompts(const Skriveinnhald& r)
{
    QStringList l;
    for (const Skrivepunkt& p : r.punkt)
        l << u8(p.prompt);
    return l;
}

}  // namespace

class TestStaving : public QObject {
    Q_OBJECT
private slots:
    // The checkers themselves: each knows its own language and rejects the other's forms.
    void checkers()
    {
        QCOMPARE(spelling::unknown({"ikkje", "kvifor", "oppgåve"}, spelling::Nynorsk), QStringList());
        QCOMPARE(spelling::unknown({"ikke", "hvorfor", "oppgave"}, spelling::Nynorsk),
                 QStringList({"ikke", "hvorfor", "oppgave"}));
        QCOMPARE(spelling::unknown({"ikke", "hvorfor", "oppgave"}, spelling::Bokmal), QStringList());
        QCOMPARE(spelling::unknown({"ikkje", "kvifor", "oppgåve"}, spelling::Bokmal),
                 QStringList({"ikkje", "kvifor", "oppgåve"}));
    }

    void spelling_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Skriveinnhald& r : alleSkriveoppgåver())
            QTest::newRow(r.namn) << u8(r.namn);
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald* r = finnSkriveoppgåve(vindauge);
        QVERIFY(r);
        const auto nn = spelling::misspelt(rette(*r), spelling::Nynorsk, Nynorsk);
        QVERIFY2(nn, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(nn->isEmpty(), qPrintable("Nynorsk: " + nn->join(u' ')));
        const auto nb = spelling::misspelt(prompts(*r), spelling::Bokmal, Bokmål);
        QVERIFY2(nb, "hunspell with its nb_NO dictionary could not be asked");
        QVERIFY2(nb->isEmpty(), qPrintable("Bokmål: " + nb->join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_staving.moc"
