// The Nynorsk of the crossword clues: every clue line passes the spelling dictionary, but for a
// few names and terms it lacks.
#include "exercises/crossword/kryssord_innhald.h"
#include "exercises/crossword/kryssord_vindauge.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {

// The people the clues name.
const QSet<QString> Namn = {"Nordraak", "Degas", "Sidon", "Noah", "Montanus"};
// Good Nynorsk that the dictionary does not know: a regular compound of objekt and form, both
// of which it knows; the grammar term for a word such as "at", which the analyser of the
// Nynorsk translator knows as a masculine noun.
const QSet<QString> Fagord = {"objektform", "Subjunksjon"};

}  // namespace

class TestStaving : public QObject {
    Q_OBJECT
private slots:
    void spelling_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Kryssordoppgåve& r : postar<Kryssordoppgåve>())
            QTest::newRow(r.namn) << u8(r.namn);
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        QStringList tekstar;
        for (Retning retning : {Retning::Vassrett, Retning::Loddrett})
            for (const Panellinje& l : linjer(r, retning))
                tekstar << u8(l.tekst);
        const auto feil = spelling::misspelt(tekstar, spelling::Nynorsk, Namn + Fagord);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_kryssord_staving.moc"
