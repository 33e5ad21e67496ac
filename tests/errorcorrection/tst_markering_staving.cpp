// The Nynorsk of the ticking exercises. Each sentence is stored in its right form, with the
// faulty forms only in the Feilords over it; so every sentence text passes the spelling
// dictionary but for the one fault that frmE2 keeps in its own text, and a few words it lacks.
// A faulty sentence read with its Feilord's form differs from the stored text only there.
#include "exercises/errorcorrection/markering_vindauge.h"
#include "markering_hjelp.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {

// Good Nynorsk that the dictionary does not know: "Ekspertutsegner" is a regular compound of
// "ekspert" and "utsegner" (the plural of the feminine noun "utsegn"), both of which it knows;
// "he" is the English pronoun, quoted as an example beside "him".
const QSet<QString> Fagord = {"Ekspertutsegner", "he"};

QStringList utan(QStringList ord, const QString& feil)
{
    ord.removeAll(feil);
    return ord;
}

}  // namespace

class TestMarkeringStaving : public QObject {
    Q_OBJECT
private slots:
    // The checker itself knows good Nynorsk and rejects Bokmål.
    void checker()
    {
        QCOMPARE(spelling::unknown({"setningane", "ikkje", "veljarar"}, spelling::Nynorsk), QStringList());
        QCOMPARE(spelling::unknown({"ikke", "setningene"}, spelling::Nynorsk), QStringList({"ikke", "setningene"}));
    }

    void spelling_data()
    {
        markering::radPerOppgåve();
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        QStringList ord;
        for (int i = 1; i <= Setningstal; ++i) {
            const QStringList o = spelling::words(u8(r.setningar[std::size_t(i - 1)]));
            // frmE2's sentence 22 carries its fault in its own text.
            ord << (vindauge == u8("frmE2") && i == 22 ? utan(o, u8("ikke")) : o);
        }
        const auto feil = spelling::misspelt({ord.join(u' ')}, spelling::Nynorsk, Fagord);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }

    // The one fault in a sentence's own text is the Bokmål "ikke".
    void theFaultInItsOwnText()
    {
        const QString s = u8(finnPost<Markeringsoppgåve>(u8("frmE2"))->setningar[21]);
        QCOMPARE(spelling::misspelt({s}, spelling::Nynorsk), QStringList({"ikke"}));
    }
};

QTEST_GUILESS_MAIN(TestMarkeringStaving)
#include "tst_markering_staving.moc"
