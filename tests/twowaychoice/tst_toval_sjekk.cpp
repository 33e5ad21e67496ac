// The all-at-once check on values, and the words the choices write: which message "OK" shows for
// a solved exercise, an unfinished gap, a score and a success, and what the da/då switch does.
#include "exercises/twowaychoice/toval_sjekk.h"
#include "support/testing.h"

#include <QtTest>

namespace {

const QString Klart = QStringLiteral("Melding|16|Du veit jo at du har klart det.\rFinn på noko anna å gjere!");
const QString Ferdig = QStringLiteral("Melding|16|Gjer deg ferdig med oppgåva først!");
const QString Rett = QStringLiteral("Gratulerer|64|Du har klart det!");
QString poeng(int n, int ikon)
{
    return QStringLiteral("Kontroller svaret|%1|No har du til saman %2 poeng. Prøv igjen!").arg(ikon).arg(n);
}

// Thirty gaps from a pattern: every line right ("r"), wrong ("g") or unfinished ("u") unless a
// "line=state" entry says otherwise, e.g. "r 3=g 20=u"; "R" puts the key in capitals.
std::array<QString, 30> svar(const QString& mønster, const QString& nøkkel, const QString& annan,
                             const QString& uferdig)
{
    const QStringList delar = mønster.split(u' ');
    std::array<QString, 30> s;
    auto tekst = [&](const QString& st) {
        if (st == "r") return nøkkel;
        if (st == "R") return nøkkel.toUpper();
        if (st == "g") return annan;
        return uferdig;
    };
    s.fill(tekst(delar.first()));
    for (const QString& d : delar.mid(1))
        s[std::size_t(d.section(u'=', 0, 0).toInt() - 1)] = tekst(d.section(u'=', 1));
    return s;
}

}  // namespace

class TestSamlesjekk : public QObject {
    Q_OBJECT
private slots:
    void samlesjekk_data()
    {
        QTest::addColumn<QString>("art");  // "og" (key "og", other "å"), "komma" (key ",", other "")
        QTest::addColumn<bool>("løyst");
        QTest::addColumn<QString>("mønster");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<bool>("merk");
        QTest::newRow("solved: refused, whatever the gaps hold") << "og" << true << "u" << Klart << false;
        QTest::newRow("nothing filled") << "og" << false << "u" << Ferdig << false;
        QTest::newRow("29 right, line 30 unfinished") << "og" << false << "r 30=u" << Ferdig << false;
        QTest::newRow("line 3 wrong, line 20 unfinished") << "og" << false << "r 3=g 20=u" << Ferdig << false;
        QTest::newRow("all wrong") << "og" << false << "g" << poeng(0, 64) << false;
        QTest::newRow("one wrong") << "og" << false << "r 17=g" << poeng(29, 64) << false;
        QTest::newRow("capitals count as wrong") << "og" << false << "r 1=R" << poeng(29, 64) << false;
        QTest::newRow("all right") << "og" << false << "r" << Rett << true;
        QTest::newRow("comma: nothing decided") << "komma" << false << "u" << Ferdig << false;
        QTest::newRow("comma: no comma where one belongs") << "komma" << false << "g" << poeng(0, 48) << false;
        QTest::newRow("comma: place 30 still open") << "komma" << false << "r 30=u" << Ferdig << false;
        QTest::newRow("comma: all right") << "komma" << false << "r" << Rett << true;
    }
    void samlesjekk()
    {
        QFETCH(QString, art);
        QFETCH(bool, løyst);
        QFETCH(QString, mønster);
        QFETCH(QString, melding);
        QFETCH(bool, merk);
        const bool komma = art == "komma";
        const QString nøkkel = komma ? QStringLiteral(",") : QStringLiteral("og");
        const QString u = komma ? QStringLiteral("?") : QString();
        std::array<QStringList, 30> nøklar;
        nøklar.fill({nøkkel});
        const Samledom s = ::samlesjekk(løyst, svar(mønster, nøkkel, komma ? QString() : QStringLiteral("å"), u),
                                        nøklar, u, komma ? Meldingsikon::Åtvaring : Meldingsikon::Info);
        QCOMPARE(messageText(s.melding), melding);
        QCOMPARE(s.merk, merk);
    }

    // A gap whose key is empty is answered, not unfinished, in the comma exercises.
    void emptyKeyIsAnAnswer()
    {
        std::array<QStringList, 30> nøklar;
        nøklar.fill({QString()});
        std::array<QString, 30> s;
        QVERIFY(::samlesjekk(false, s, nøklar, QStringLiteral("?"), Meldingsikon::Åtvaring).merk);
        s[4] = QStringLiteral("?");
        QCOMPARE(messageText(::samlesjekk(false, s, nøklar, QStringLiteral("?"), Meldingsikon::Åtvaring).melding),
                 Ferdig);
    }

    // The words each choice writes, by kind, by the line's case and by the spelling switch, and
    // what a line accepts.
    void words_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("nøkkel");
        QTest::addColumn<bool>("då");
        QTest::addColumn<QString>("venstre");
        QTest::addColumn<QString>("høgre");
        QTest::addColumn<QStringList>("godteke");
        QTest::newRow("og/å") << "og" << "å" << false << "og" << "å" << QStringList{"å"};
        QTest::newRow("og/å, a line that begins a sentence") << "og" << "Å" << false << "Og" << "Å" << QStringList{"Å"};
        QTest::newRow("da line") << "da" << "da" << false << "da" << "når" << QStringList{"da", "då"};
        QTest::newRow("da line, då chosen") << "da" << "da" << true << "då" << "når" << QStringList{"da", "då"};
        QTest::newRow("capital da line") << "da" << "Da" << true << "Då" << "Når" << QStringList{"Da", "Då"};
        QTest::newRow("capital når line") << "da" << "Når" << false << "Da" << "Når" << QStringList{"Når"};
        QTest::newRow("når line") << "da" << "når" << true << "då" << "når" << QStringList{"når"};
        QTest::newRow("comma place") << "komma" << "," << false << "," << "" << QStringList{","};
        QTest::newRow("no comma") << "komma" << "" << false << "," << "" << QStringList{""};
    }
    void words()
    {
        QFETCH(QString, art);
        QFETCH(QString, nøkkel);
        QFETCH(bool, då);
        QFETCH(QString, venstre);
        QFETCH(QString, høgre);
        QFETCH(QStringList, godteke);
        const Tovalsart a = art == "og" ? Tovalsart::OgÅ : art == "da" ? Tovalsart::DaNår : Tovalsart::Komma;
        const QByteArray k = nøkkel.toUtf8();
        const Valline l{.tekst = "", .luke = 0, .nøkkel = k.constData()};
        QCOMPARE(valord(a, l, true, då), venstre);
        QCOMPARE(valord(a, l, false, då), høgre);
        QCOMPARE(godtekne(a, l), godteke);
    }

    // The spelling switch rewrites the da word of either case and nothing else.
    void switchRewrites_data()
    {
        QTest::addColumn<QString>("før");
        QTest::addColumn<bool>("då");
        QTest::addColumn<QString>("etter");
        QTest::newRow("da to då") << "da" << true << "då";
        QTest::newRow("Da to Då") << "Da" << true << "Då";
        QTest::newRow("då back to da") << "då" << false << "da";
        QTest::newRow("Då back to Da") << "Då" << false << "Da";
        QTest::newRow("då stays då") << "då" << true << "då";
        QTest::newRow("når stays") << "når" << true << "når";
        QTest::newRow("Når stays") << "Når" << false << "Når";
        QTest::newRow("empty stays") << "" << true << "";
    }
    void switchRewrites()
    {
        QFETCH(QString, før);
        QFETCH(bool, då);
        QFETCH(QString, etter);
        QCOMPARE(skrivemåte(før, då), etter);
    }
};

QTEST_GUILESS_MAIN(TestSamlesjekk)
#include "tst_toval_sjekk.moc"
