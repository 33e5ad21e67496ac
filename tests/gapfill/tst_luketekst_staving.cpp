// The Nynorsk of the gap-fill exercises: every run of text, every accepted form and every word
// of the lists passes the spelling dictionary, but for a few names and terms it lacks.
#include "exercises/gapfill/luketekst_innhald.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {

// Proper names of the texts: authors, works, societies and places.
const QSet<QString> Namn = {
    "Aasen", "Brandes", "Duun", "Émile", "Hoel", "Krohg", "Obstfelder", "Paal", "Selskab", "Sult", "Vesaas", "Zola",
    "Ørstavik",
};
// Good Nynorsk that the dictionary does not know (each is in the Apertium analyser's lexicon, or
// a regular compound of words that are).
const QSet<QString> Fagord = {
    "gudedikt", "høgtone", "indoeuropeiske", "innsamlar", "innsamlarar", "innsamlarane", "kollegaene", "kollegaer",
    "krevjas", "krevs", "nyrealist", "nyrealistar", "ordpar", "poetiske", "utbreie",
};
// A letter named as a sound: the thick l of the dialects ("tjukk l").
const QSet<QString> Bokstavar = {"l"};
// Forms an exercise lists or accepts as the learner's alternative that neither dictionary has:
// the -s infinitives of two st-verbs, made as the analyser's "krevjas" and "trivas" are, and
// "utbreidt", which frmB44 takes beside "utbreidd" (the norm spells it "utbreitt").
const QSet<QString> Godtekne = {"drøftas", "granskas", "utbreidt"};

QStringList tekstar(const Luketekst& r)
{
    QStringList alle;
    for (const Tekstbit& b : r.tekst)
        alle << u8(b.tekst);
    for (const Luke& l : r.luker)
        alle << u8(l.sett1) << u8(l.sett2);
    // A listed verb with letters in brackets, "kom(m)e", stands for both its spellings.
    static const QRegularExpression valfritt(QStringLiteral("\\((\\p{L}+)\\)"));
    for (const Ordlisteord& o : r.ordliste) {
        const QString ord = u8(o.tekst);
        alle << QString(ord).replace(valfritt, QString()) << QString(ord).replace(valfritt, QStringLiteral("\\1"));
    }
    return alle;
}

}  // namespace

class TestStaving : public QObject {
    Q_OBJECT
private slots:
    // The checker itself: it knows good Nynorsk and rejects Bokmål.
    void checker()
    {
        QCOMPARE(spelling::unknown({"forfattarane", "lærebøker", "åra", "ikkje"}, spelling::Nynorsk), QStringList());
        QCOMPARE(spelling::unknown({"forfatterne", "ikke", "Émile"}, spelling::Nynorsk),
                 QStringList({"forfatterne", "ikke", "Émile"}));
    }

    void spelling_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Luketekst& r : postar<Luketekst>())
            QTest::newRow(r.namn) << u8(r.namn);
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const Luketekst* r = finnPost<Luketekst>(vindauge);
        QVERIFY(r);
        const auto feil = spelling::misspelt(tekstar(*r), spelling::Nynorsk, Namn + Fagord + Godtekne + Bokstavar);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_luketekst_staving.moc"
