// The Nynorsk of the noun drills: every headword, form and explanation passes the spelling
// dictionary.
#include "exercises/inflection/substantivoppgaver.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {
// The endings the explanations name ("Hankjønnsord på -nad ...").
const QSet<QString> Endingar = {"a", "ing", "ium", "nad", "um"};
// Forms the drills prescribe that the old dictionary lacks: the Apertium analyser knows dalane and
// the -a nouns' forms with -en, -er, -ene; bølje is the drill's headword, inflected as a regular
// feminine noun.
const QSet<QString> Former = {
    "bøljer", "bøljene", "dalane", "ligaen", "ligaer", "ligaene", "saunaen", "saunaer", "saunaene",
    "skalaen", "skalaer", "skalaene", "bautaen", "bautaer", "bautaene", "operaen", "operaer", "operaene",
    "kollegaen", "kollegaer", "kollegaene", "pizzaen", "pizzaer", "pizzaene", "tubaen", "tubaer", "tubaene",
};
}  // namespace

class TestStaving : public QObject {
    Q_OBJECT
private slots:
    void nouns_data()
    {
        QTest::addColumn<int>("oppgåve");
        for (int n = 1; n <= 20; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void nouns()
    {
        QFETCH(int, oppgåve);
        const auto& oppgåver = oppgåve <= 10 ? substantivoppgåver1til10() : substantivoppgåver11til20();
        QStringList tekstar;
        for (const Substantivrad& r : oppgåver.at(std::size_t((oppgåve - 1) % 10)).rader)
            tekstar << forklaring(r);
        const auto feil = spelling::misspelt(tekstar, spelling::Nynorsk, Endingar + Former);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_staving.moc"
