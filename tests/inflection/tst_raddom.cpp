// The verdict on one noun row, on values: the refusals and what they leave, the cleaning, the
// gender's second chance, the points and the explanation.
#include "exercises/inflection/radkontroll.h"
#include "support/testing.h"

#include <QtTest>

namespace {
const QStringList Båt = {"ein", "båten", "båtar", "båtane"};
const QString Forklaring = QStringLiteral("Dette er eit regelrett hankjønnsord: ein båt-båten-båtar-båtane");
const QString Kjønn = QStringLiteral(
    "Kontroller svaret!|48|Har du valt gale kjønn for substantivet? Du kan prøve igjen, \r"
    "men du får -2 poeng for kvar gong denne meldinga dukkar opp.");
}  // namespace

Q_DECLARE_METATYPE(Radutfall)

class TestRaddom : public QObject {
    Q_OBJECT
private slots:
    void noun_data()
    {
        QTest::addColumn<QStringList>("boksar");
        QTest::addColumn<bool>("kontrollert");
        QTest::addColumn<QStringList>("fasit");
        QTest::addColumn<Radutfall>("utfall");
        QTest::addColumn<QStringList>("tekstar");  // as written back
        QTest::addColumn<QString>("rett");         // "1" right, "0" wrong, box by box
        QTest::addColumn<int>("poeng");
        QTest::addColumn<int>("mogleg");
        QTest::addColumn<QString>("melding");
        const auto V = Radutfall::Vurdert;

        QTest::newRow("all right") << Båt << false << Båt << V << Båt << "1111" << 4 << 4 << "";
        QTest::newRow("trimmed and lower-cased, Å too")
            << QStringList{" EIN ", "Båten", "båtar  ", "BÅTANE"} << false << Båt << V << Båt << "1111" << 4 << 4
            << "";
        QTest::newRow("an inner space is wrong") << QStringList{"ein", "bå ten", "båtar", "båtane"} << false << Båt
                                                 << V << QStringList{"ein", "bå ten", "båtar", "båtane"} << "1011"
                                                 << 3 << 4 << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("wrong article, right bunden eintal: judged")
            << QStringList{"ei", "båten", "båtar", "båtane"} << false << Båt << V
            << QStringList{"ei", "båten", "båtar", "båtane"} << "0111" << 3 << 4 << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("right article only") << QStringList{"ein", "båt", "båt", "båt"} << false << Båt << V
                                            << QStringList{"ein", "båt", "båt", "båt"} << "1000" << 1 << 4
                                            << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("article and bunden eintal wrong: second chance")
            << QStringList{"EI", "Båta", "båtar", "båtane"} << false << Båt << Radutfall::Kjønnssjanse
            << QStringList{"ei", "båta", "båtar", "båtane"} << "" << -2 << 0 << Kjønn;
        QTest::newRow("a box of spaces passes and is wrong")
            << QStringList{"ein", "båten", "   ", "båtane"} << false << Båt << V
            << QStringList{"ein", "båten", "", "båtane"} << "1101" << 3 << 4 << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("an article of spaces is a wrong article")
            << QStringList{"  ", "båt", "båtar", "båtane"} << false << Båt << Radutfall::Kjønnssjanse
            << QStringList{"", "båt", "båtar", "båtane"} << "" << -2 << 0 << Kjønn;
        QTest::newRow("an empty box refuses, nothing cleaned")
            << QStringList{" EIN ", "Båten", "", "båtane"} << false << Båt << Radutfall::Uferdig
            << QStringList{" EIN ", "Båten", "", "båtane"} << "" << 0 << 0
            << "Melding|16|Skal du ikkje gjere deg ferdig med dette substantivet først?";
        QTest::newRow("a scored row refuses before anything")
            << QStringList{" EIN ", "", "", ""} << true << Båt << Radutfall::AllereieKontrollert
            << QStringList{" EIN ", "", "", ""} << "" << 0 << 0
            << "Melding|16|Du må klikke 'Ny oppgåve' for å gjere den same oppgåva om igjen!\r"
               "Da tek du med deg poenga du alt har oppnådd for denne oppgåva.";
        QTest::newRow("no task loaded: a row of spaces never matches the empty table")
            << QStringList{" ", " ", " ", " "} << false << QStringList{"", "", "", ""} << Radutfall::Kjønnssjanse
            << QStringList{"", "", "", ""} << "" << -2 << 0 << Kjønn;
    }
    void noun()
    {
        QFETCH(QStringList, boksar);
        QFETCH(bool, kontrollert);
        QFETCH(QStringList, fasit);
        QFETCH(Radutfall, utfall);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, rett);
        QFETCH(int, poeng);
        QFETCH(int, mogleg);
        QFETCH(QString, melding);
        const Raddom dom = vurderSubstantivrad(boksar, kontrollert, fasit, Forklaring);
        QCOMPARE(dom.utfall, utfall);
        QCOMPARE(dom.tekstar, tekstar);
        QString r;
        for (bool b : dom.rett)
            r += b ? u'1' : u'0';
        QCOMPARE(r, rett);
        QCOMPARE(dom.poeng, poeng);
        QCOMPARE(dom.mogleg, mogleg);
        QCOMPARE(dom.melding.prompt.isEmpty() ? QString() : messageText(dom.melding), melding);
    }
};

QTEST_GUILESS_MAIN(TestRaddom)
#include "tst_raddom.moc"
