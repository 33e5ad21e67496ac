// The Nynorsk of the portraits: every portrait as the check expects it, read as one running text
// with its divided words joined, passes the spelling dictionary, but for a few names and words it
// lacks. The lines as first shown hold the errors on purpose and are not read.
#include "portrett_hjelp.h"

#include "support/spelling.h"

#include <QtTest>

namespace {

// Proper names: the authors, their works and places.
const QSet<QString> Namn = {
    "Aasmund", "Amtmandens", "Collett", "Duun", "Døttre", "Fedraheimen", "Hellemyrsfolket", "Juvikfolke",
    "Lavransdatter", "Lillelord", "Markens", "Nyinger", "Peer", "Sagen", "Sturlason", "Sult", "Trold", "Vesaas",
};
// Good Nynorsk that the dictionary does not know: "idédramaa" and "samtidsdramaa" are in the
// Apertium analyser's lexicon; "forfattarkarriere" and "opplysningsskrift" are regular compounds of
// words that are (forfattar + karriere, opplysning + s + skrift). "forforfattarane" is frmE19's
// Text5 and Text6 joined: the line ends in "for-" before the whole word, as the exercise has it.
const QSet<QString> Fagord = {
    "forfattarkarriere", "forforfattarane", "idédramaa", "opplysningsskrift", "samtidsdramaa",
};

// The portrait as one text: a line that ends in a hyphen runs on into the next without it.
QString løpandeTekst(const Portrett& p)
{
    QString t;
    for (const Portrettlinje& l : p.linjer) {
        if (!t.isEmpty() && !t.endsWith(u'-'))
            t += u' ';
        else if (t.endsWith(u'-'))
            t.chop(1);
        t += u8(l.forventa());
    }
    return t;
}

}  // namespace

class TestPortrettstaving : public QObject {
    Q_OBJECT
private slots:
    void joinsDividedWords()
    {
        const Portrett& p = portrett::finn("frmE11", 2);
        QVERIFY(løpandeTekst(p).contains(QLatin1String(" heile opplysningstida i Norden ")));
        QVERIFY(spelling::words(løpandeTekst(p)).contains(QLatin1String("dansk")));
    }

    void spelling_data()
    {
        portrett::radPerVindauge();
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        const Portrettoppgåve* r = finnPost<Portrettoppgåve>(vindauge);
        QVERIFY(r);
        QStringList tekstar;
        for (const Portrett& p : r->portrett)
            tekstar << løpandeTekst(p);
        const auto feil = spelling::misspelt(tekstar, spelling::Nynorsk, Namn + Fagord);
        QVERIFY2(feil, "hunspell with its nn_NO dictionary could not be asked");
        QVERIFY2(feil->isEmpty(), qPrintable(feil->join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestPortrettstaving)
#include "tst_portrett_staving.moc"
