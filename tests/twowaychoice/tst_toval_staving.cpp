// The Nynorsk of the two-way choice exercises: every line read with its key in its gap (a da
// line with both spellings) passes the spelling dictionary. The instructions are the program's
// given texts and are not checked here.
#include "toval_hjelp.h"

#include "support/spelling.h"

#include <QtTest>

using namespace toval;

namespace {

// The dictionary knows every name of the texts; the word splitter cuts the abbreviation "t.d."
// (til dømes) into its two letters.
const QSet<QString> Forkorting = {"t", "d"};
// Good Nynorsk that the dictionary does not know; the Apertium analyser has it: "temaet", the
// definite singular of the neuter "tema".
const QSet<QString> Ukjende = {"temaet"};

// The lines with the key in each gap; a da line twice, once with each spelling.
QStringList utfylt(const Tovalsoppgåve& r)
{
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    QStringList l;
    for (int k = 1; k <= 30; ++k) {
        const QString tekst = u8(linje(r, k).tekst);
        for (const QString& ord : godtekne(r.art, linje(r, k))) {
            QString t = tekst;
            const auto m = run.match(t);
            if (m.hasMatch())
                t.replace(m.capturedStart(), m.capturedLength(), u' ' + ord + u' ');
            else
                t += ord;
            l << t;
        }
    }
    return l;
}

}  // namespace

class TestTovalsstaving : public QObject {
    Q_OBJECT
private slots:
    void spelling_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const QString& v : Alle)
            QTest::newRow(qPrintable(v)) << v;
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const auto feil = spelling::misspelt(utfylt(record(vindauge)), spelling::Nynorsk, Forkorting + Ukjende);
        QVERIFY2(feil, "hunspell with the nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }

    // The checker takes the keys in place and rejects a Bokmål form.
    void checker()
    {
        const auto feil = spelling::misspelt({u8("Eg likar å lese når eg kjem heim, ikke"), u8("då eg kom")},
                                             spelling::Nynorsk);
        QVERIFY(feil);
        QCOMPARE(*feil, QStringList{"ikke"});
    }
};

QTEST_GUILESS_MAIN(TestTovalsstaving)
#include "tst_toval_staving.moc"
