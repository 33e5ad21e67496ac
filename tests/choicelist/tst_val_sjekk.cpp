// The verdict on a checked pick, on values: the limits on the totals as they stand after the
// pick, the marks, the result line while the message is open and after it, and the messages.
#include "common/farger.h"
#include "exercises/choicelist/val_sjekk.h"
#include "support/testing.h"

#include <QtTest>

namespace {

QString linje(const std::optional<Linjestand>& l)
{
    return l ? QString::number(l->bakgrunn, 16) + u'|' + l->tekst : QStringLiteral("-");
}

const QString Hint = QStringLiteral("Svaret er gale! Det skal vere hokjønnsform i samsvar med 'tid'.");

}  // namespace

Q_DECLARE_METATYPE(Valmerke)

class TestValdom : public QObject {
    Q_OBJECT
private slots:
    // kind: "tekst" for the 30-item lists (waiting colour light yellow), "tekst18" for an item
    // whose waiting colour is light red, "komma" for the comma-rule lists; "løyst" a solved list.
    void verdict_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("rett");
        QTest::addColumn<qint64>("poeng");
        QTest::addColumn<qint64>("mogleg");
        QTest::addColumn<Valmerke>("merke");
        QTest::addColumn<QString>("under");  // the result line while the message is open
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("etter");  // the result line after
        const auto R = Valmerke::Rett, F = Valmerke::Feil, I = Valmerke::Ingen;
        const QString Nok = QStringLiteral("Melding|16|No har du øvd nok på denne oppgåva!");
        const QString Prøv = QStringLiteral("Prøv igjen!|48|") + Hint;

        QTest::newRow("text, first right pick") << "tekst" << true << qint64(1) << qint64(1) << R << "-" << ""
            << "80ff80|Gratulerer med rett svar! No har du til saman 1 poeng av 1 moglege.";
        QTest::newRow("text, right at exactly 360") << "tekst" << true << qint64(360) << qint64(400) << R << "-" << ""
            << "80ff80|Gratulerer med rett svar! No har du til saman 360 poeng av 400 moglege.";
        QTest::newRow("text, right at 361 is refused, unmarked") << "tekst" << true << qint64(361) << qint64(361) << I
            << "-" << Nok << "-";
        QTest::newRow("text, first wrong pick") << "tekst" << false << qint64(0) << qint64(1) << F << "80ffff|"
            << Prøv << "8080ff|No har du til saman 0 poeng av 1 moglege.";
        QTest::newRow("text, wrong above the limit is reported") << "tekst" << false << qint64(361) << qint64(370)
            << F << "80ffff|" << Prøv << "8080ff|No har du til saman 361 poeng av 370 moglege.";
        QTest::newRow("text, wrong with a light red wait") << "tekst18" << false << qint64(4) << qint64(9) << F
            << "8080ff|" << Prøv << "8080ff|No har du til saman 4 poeng av 9 moglege.";
        QTest::newRow("text, a solved list") << "tekst løyst" << true << qint64(0) << qint64(0) << I << "-"
            << "Melding|16|Denne setninga har du allereie gjort! Finn ei anna!" << "-";

        QTest::newRow("comma, first right pick") << "komma" << true << qint64(5) << qint64(5) << R << "-" << ""
            << "80ff80|Svaret er rett! Du fekk 5 poeng og har til saman 5 poeng av 5 moglege.";
        QTest::newRow("comma, right at exactly 400") << "komma" << true << qint64(400) << qint64(400) << R << "-" << ""
            << "80ff80|Svaret er rett! Du fekk 5 poeng og har til saman 400 poeng av 400 moglege.";
        QTest::newRow("comma, right at 405 is refused, unmarked") << "komma" << true << qint64(405) << qint64(405)
            << I << "-" << Nok << "-";
        QTest::newRow("comma, right below the floor counts") << "komma" << true << qint64(-46) << qint64(5) << R << "-"
            << "" << "80ff80|Svaret er rett! Du fekk 5 poeng og har til saman -46 poeng av 5 moglege.";
        QTest::newRow("comma, first wrong pick") << "komma" << false << qint64(-1) << qint64(0) << F << "80ffff|"
            << "Kontroller svaret!|48|Svaret er gale! Du fekk -1 poeng, men prøv igjen!" << "8080ff|Du har no -1 poeng.";
        QTest::newRow("comma, wrong at exactly -50") << "komma" << false << qint64(-50) << qint64(0) << F << "80ffff|"
            << "Kontroller svaret!|48|Svaret er gale! Du fekk -1 poeng, men prøv igjen!" << "8080ff|Du har no -50 poeng.";
        QTest::newRow("comma, wrong at -51: marked, told off, line kept") << "komma" << false << qint64(-51)
            << qint64(0) << F << "-" << "Melding|16|No har du fått nok minuspoeng!" << "-";
        QTest::newRow("comma, wrong above the upper limit is reported") << "komma" << false << qint64(404)
            << qint64(405) << F << "80ffff|" << "Kontroller svaret!|48|Svaret er gale! Du fekk -1 poeng, men prøv igjen!"
            << "8080ff|Du har no 404 poeng.";
        QTest::newRow("comma, a solved list") << "komma løyst" << true << qint64(0) << qint64(0) << I << "-"
            << "Melding|16|Denne setninga har du klart! Finn ei anna!" << "-";
        QTest::newRow("comma, totals far beyond 16 bits") << "komma" << false << qint64(40000) << qint64(40400) << F
            << "80ffff|" << "Kontroller svaret!|48|Svaret er gale! Du fekk -1 poeng, men prøv igjen!"
            << "8080ff|Du har no 40000 poeng.";
    }
    void verdict()
    {
        QFETCH(QString, kind);
        QFETCH(bool, rett);
        QFETCH(qint64, poeng);
        QFETCH(qint64, mogleg);
        QFETCH(Valmerke, merke);
        QFETCH(QString, under);
        QFETCH(QString, melding);
        QFETCH(QString, etter);
        Valdom d;
        if (kind == "tekst løyst")
            d = løystVal();
        else if (kind == "komma løyst")
            d = løystKommaregel();
        else if (kind == "komma")
            d = kommaregelsjekk(rett, poeng, mogleg);
        else
            d = valtekstsjekk(rett, poeng, mogleg, kind == "tekst18" ? Feilbakgrunn : Ventebakgrunn, Hint);
        QCOMPARE(d.merke, merke);
        QCOMPARE(linje(d.underMelding), under);
        QCOMPARE(d.melding ? messageText(*d.melding) : QString(), melding);
        QCOMPARE(linje(d.etter), etter);
    }
};

QTEST_GUILESS_MAIN(TestValdom)
#include "tst_val_sjekk.moc"
