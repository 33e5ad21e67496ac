// The Nynorsk of the inflection drills: every headword, form and explanation passes the
// spelling dictionary.
#include "exercises/inflection/substantiv_innhald.h"
#include "exercises/inflection/verb_innhald.h"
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

// What the verb drills show that the old dictionary lacks. The letters that an infinitive or a
// form may leave out, written in brackets ("kom(m)e", "fly(ge)", "ta(ke)", "syng(j)e", "lei(d)",
// "g(j)aldt"), and the class letters of "a-verb", "e-verb" and "je-verb", are pieces of words.
const QSet<QString> Verbbitar = {"a", "aldt", "d", "e", "g", "ge", "j", "je", "ke", "m"};
// Forms the drills accept that the dictionary lacks: the Apertium analyser knows fær (presens of
// få), grini and mali (participles of grine and male) and gjøre (infinitive, beside gjere); førde
// is the -de preteritum of føre as lærde is of lære, slær the second presens of slå, and sprukke,
// sprukki the participle of sprekke as drukke, drukki is of drikke.
const QSet<QString> Verbformer = {"fær", "grini", "mali", "gjøre", "førde", "slær", "sprukke", "sprukki"};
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

    void verbs_data()
    {
        QTest::addColumn<int>("oppgåve");
        for (int n = 1; n <= 30; ++n)
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void verbs()
    {
        QFETCH(int, oppgåve);
        const auto& oppgåver = oppgåve <= 10 ? verboppgåver1til10() : oppgåve <= 20 ? verboppgåver11til20()
                                                                                    : verboppgåver21til30();
        QStringList tekstar;
        for (const Verbrad& r : oppgåver.at(std::size_t((oppgåve - 1) % 10)).rader) {
            tekstar << infinitivlabel(r) << forklaring(r);
            for (const Verbform* f : {&r.presens, &r.preteritum, &r.perfektum})
                tekstar << QString::fromUtf8(f->vis) << stavingar(*f);
        }
        const auto feil = spelling::misspelt(tekstar, spelling::Nynorsk, Verbbitar + Verbformer);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_boying_staving.moc"
