// The Nynorsk of the choice-list exercises: each running text read with its right answers in
// the gaps, and every comma sentence, passes the spelling dictionary, but for a name and two
// words it lacks. The instructions are the program's given texts and are not checked here.
#include "exercises/choicelist/val_vindauge.h"
#include "support/spelling.h"
#include "support/testing.h"

#include <QtTest>

namespace {

// The people that the sentences name.
const QSet<QString> Namn = {"Vesaas"};
// Good Nynorsk that the dictionary does not know; the Apertium analyser has both: "halden", the
// past participle of "halde" in the masculine and feminine singular, and "temaet", the definite
// singular of the neuter "tema".
const QSet<QString> Fagord = {"halden", "temaet"};

// A running text with each gap filled by its list's right answer.
QString utfylt(const Valtekst& r)
{
    QString t;
    int nummer = 0;
    for (const auto* linjer : {&r.venstre, &r.høgre})
        for (const char* l : *linjer) {
            const QStringList bitar = u8(l).split(u8(Lukemerke));
            t += bitar.first();
            for (int b = 1; b < bitar.size(); ++b)
                t += u' ' + u8(r.punkt.at(std::size_t(nummer++)).rettsvar) + u' ' + bitar.at(b);
            t += u' ';
        }
    return t;
}

}  // namespace

class TestStaving : public QObject {
    Q_OBJECT
private slots:
    void spelling_data()
    {
        QTest::addColumn<QStringList>("tekstar");
        for (const Valtekst& r : postar<Valtekst>())
            QTest::newRow(r.namn) << QStringList{utfylt(r)};
        for (const Kommaoppgåve& r : postar<Kommaoppgåve>()) {
            QStringList l;
            for (const Kommapunkt& p : r.punkt)
                l << u8(p.setning);
            QTest::newRow(r.namn) << l;
        }
    }
    void spelling()
    {
        QFETCH(QStringList, tekstar);
        const auto feil = spelling::misspelt(tekstar, spelling::Nynorsk, Namn + Fagord);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }

    // The filled-in text reads as the sentence it is: the gaps' words in their places.
    void filledIn()
    {
        const QString t = utfylt(*finnPost<Valtekst>(QStringLiteral("frmCadjektiv")));
        QVERIFY2(t.startsWith(QStringLiteral("Butikken var open til klokka ni,")), qPrintable(t.left(60)));
        QVERIFY(t.contains(u8("mjuke – eller blaute – pakker.")));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_val_staving.moc"
