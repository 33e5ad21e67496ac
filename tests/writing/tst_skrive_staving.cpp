// The spelling of the writing exercises: every text a box may show as right (each accepted form,
// each Fasit list, each key) is Nynorsk that the nn_NO dictionary knows, and every prompt is
// Bokmål that the nb_NO dictionary knows, but for a few words each dictionary lacks.
#include "exercises/writing/skrive_innhald.h"
#include "exercises/writing/skrive_sjekk.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {

// Bokmål forms that the exercises accept on purpose beside the Nynorsk ones, as a learner may keep
// them; the Apertium analyser reads them as forms of "noko", "nokon" and "gjere". And "keier", the
// present tense of "keie seg" that frmD9 asks for; the analyser knows the verb "keie" (its own
// present is "keiar"). And "heildagsprøver", which frmG15 asks for: "heildag" (the analyser knows
// it) and "prøver" joined by the s of compounds, as in the "heldagsprøver" of its source.
const QSet<QString> Nynorsk = {"noe", "Noen", "noen", "gjøre", "keier", "heildagsprøver"};

// Common pronouns that the nb_NO list lacks; the analyser reads them as indefinite pronouns, and
// "mi" as the feminine possessive ("dattera mi").
const QSet<QString> Bokmål = {"noe", "noen", "Noen", "mi"};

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

// The words of every record that hunspell does not know, asked once per language for all records
// together; nullopt when it could not be asked.
struct Ukjende {
    std::optional<QStringList> nn, nb;
};

const Ukjende& ukjende()
{
    static const Ukjende u = [] {
        QStringList nn, nb;
        for (const Skriveinnhald& r : postar<Skriveinnhald>()) {
            nn << rette(r);
            nb << prompts(r);
        }
        return Ukjende{spelling::misspelt(nn, spelling::Nynorsk, Nynorsk),
                       spelling::misspelt(nb, spelling::Bokmal, Bokmål)};
    }();
    return u;
}

// Those of the words of the texts.
QStringList av(const QStringList& ukjende, const QStringList& tekstar)
{
    QSet<QString> ord;
    for (const QString& t : tekstar)
        for (const QString& o : spelling::words(t))
            ord.insert(o);
    QStringList l;
    for (const QString& o : ukjende)
        if (ord.contains(o))
            l << o;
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
        for (const Skriveinnhald& r : postar<Skriveinnhald>())
            QTest::newRow(r.namn) << u8(r.namn);
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald* r = finnPost<Skriveinnhald>(vindauge);
        QVERIFY(r);
        const Ukjende& u = ukjende();
        QVERIFY2(u.nn, "hunspell with its nn_NO dictionary could not be asked");
        const QStringList nn = av(*u.nn, rette(*r));
        QVERIFY2(nn.isEmpty(), qPrintable("Nynorsk: " + nn.join(u' ')));
        QVERIFY2(u.nb, "hunspell with its nb_NO dictionary could not be asked");
        const QStringList nb = av(*u.nb, prompts(*r));
        QVERIFY2(nb.isEmpty(), qPrintable("Bokmål: " + nb.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_skrive_staving.moc"
