// The "OK" check of a noun row: refusals, the gender second chance, marks, scoring, the result
// line, and which task and which tally a check works against.
#include "inflection/substantiv_hjelp.h"

#include <QtTest>

using namespace boying;
using namespace substantiv;

namespace {
const QString Skåra = QStringLiteral(
    "Melding|16|Du må klikke 'Ny oppgåve' for å gjere den same oppgåva om igjen!\r"
    "Da tek du med deg poenga du alt har oppnådd for denne oppgåva.");
const QString Uferdig =
    QStringLiteral("Melding|16|Skal du ikkje gjere deg ferdig med dette substantivet først?");
const QString Kjønn = QStringLiteral(
    "Kontroller svaret!|48|Har du valt gale kjønn for substantivet? Du kan prøve igjen, \r"
    "men du får -2 poeng for kvar gong denne meldinga dukkar opp.");
QString forkl(const char* tekst) { return QStringLiteral("Kontroller svaret!|48|") + QString::fromUtf8(tekst); }
const char* Båt = "Dette er eit regelrett hankjønnsord: ein båt-båten-båtar-båtane";
const QStringList BåtRett = {"ein", "båten", "båtar", "båtane"};

QString fekk(int poeng, int akk, int mogleg)
{
    return QStringLiteral("Du fekk %1 %2 svar av 4 moglege og har i alt %3 poeng av %4 moglege.")
        .arg(poeng)
        .arg(poeng == 1 ? "rett" : "rette")
        .arg(akk)
        .arg(mogleg);
}
QString harNo(int akk) { return QStringLiteral("Du har no %1 poeng.").arg(akk); }

QString tekst(const Melding& m)
{
    return m.tittel + u'|' + QString::number(int(m.ikon)) + u'|' + m.prompt;
}

QString under(Harness& h, int rad)
{
    const Substantivvindauge& w = vindauge(h, h.open());
    return underMelding(h["Label6"], merke(h.form(), rad), w.akkPoeng, w.akkMuligPoeng);
}

// "frmAA"/"frmAB" opens the window, "R=a|b|c|d" types row R; the other steps as boying::køyr.
void køyr(Harness& h, const QStringList& steg) { boying::køyr(h, steg, opne, oppgåve, skriv); }
}  // namespace

class TestRadkontroll : public QObject {
    Q_OBJECT
private slots:
    void rowCheck_data()
    {
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");
        QTest::addColumn<QStringList>("underMelding");  // one per message
        QTest::addColumn<int>("rad");
        QTest::addColumn<QStringList>("tekstar");
        QTest::addColumn<QString>("merke");
        QTest::addColumn<QString>("linje");
        QTest::addColumn<uint>("linjefarge");
        QTest::addColumn<QList<int>>("felt");  // poeng, akkPoeng, muligPoeng, akkMuligPoeng

        const uint grønt = Rettbakgrunn, raudt = Feilbakgrunn, standard = Systemfarge::Knappeflate;

        QTest::newRow("four right after trimming and lower-casing")
            << QStringList{"frmAA", "oppg 1", "1= EIN |Båten|båtar |BÅTANE", "ok 1"} << QStringList{}
            << QStringList{} << 1 << BåtRett << "rrrr" << fekk(4, 4, 4) << grønt << QList<int>{4, 4, 4, 4};
        QTest::newRow("three right: a space inside a word is wrong")
            << QStringList{"frmAA", "oppg 1", "1=ein|bå ten|båtar|båtane", "ok 1"} << QStringList{forkl(Båt)}
            << QStringList{"80ffff:rfrr:3/4"} << 1 << BåtRett << "rwrr" << fekk(3, 3, 4) << raudt
            << QList<int>{3, 3, 4, 4};
        QTest::newRow("two right")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båter|båtene", "ok 1"} << QStringList{forkl(Båt)}
            << QStringList{"80ffff:rrff:2/4"} << 1 << BåtRett << "rrww" << fekk(2, 2, 4) << raudt
            << QList<int>{2, 2, 4, 4};
        QTest::newRow("one right: rett svar")
            << QStringList{"frmAA", "oppg 1", "1=ein|båt|båt|båt", "ok 1"} << QStringList{forkl(Båt)}
            << QStringList{"80ffff:rfff:1/4"} << 1 << BåtRett << "rwww" << fekk(1, 1, 4) << raudt
            << QList<int>{1, 1, 4, 4};
        QTest::newRow("article wrong, bunden eintal right: no second chance")
            << QStringList{"frmAA", "oppg 1", "1=ei|båten|båtar|båtane", "ok 1"} << QStringList{forkl(Båt)}
            << QStringList{"80ffff:frrr:3/4"} << 1 << BåtRett << "wrrr" << fekk(3, 3, 4) << raudt
            << QList<int>{3, 3, 4, 4};
        QTest::newRow("a box of spaces passes, is emptied and judged wrong")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|   |båtane", "ok 1"} << QStringList{forkl(Båt)}
            << QStringList{"80ffff:rrfr:3/4"} << 1 << BåtRett << "rrwr" << fekk(3, 3, 4) << raudt
            << QList<int>{3, 3, 4, 4};
        QTest::newRow("an empty box refuses the row, nothing normalised")
            << QStringList{"frmAA", "oppg 1", "1= EIN |Båten||båtane", "ok 1"} << QStringList{Uferdig}
            << QStringList{"8000000f:oooo:0/0"} << 1 << QStringList{" EIN ", "Båten", "", "båtane"} << "oooo"
            << "" << standard << QList<int>{0, 0, 0, 0};
        QTest::newRow("a scored row is refused and keeps everything")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båtar|båtane", "ok 1", "ok 1"} << QStringList{Skåra}
            << QStringList{"80ff80+:rrrr:4/4"} << 1 << BåtRett << "rrrr" << fekk(4, 4, 4) << grønt
            << QList<int>{4, 4, 4, 4};
        QTest::newRow("second chance: normalised, unmarked, -2")
            << QStringList{"frmAA", "oppg 1", "1=EI|Båta|båtar|båtane", "ok 1"} << QStringList{Kjønn}
            << QStringList{"80ffff:oooo:-2/0"} << 1 << QStringList{"ei", "båta", "båtar", "båtane"} << "oooo"
            << harNo(-2) << raudt << QList<int>{-2, -2, 0, 0};
        QTest::newRow("an article of spaces is a wrong article")
            << QStringList{"frmAA", "oppg 1", "1=   |båt|båtar|båtane", "ok 1"} << QStringList{Kjønn}
            << QStringList{"80ffff:oooo:-2/0"} << 1 << QStringList{"", "båt", "båtar", "båtane"} << "oooo"
            << harNo(-2) << raudt << QList<int>{-2, -2, 0, 0};
        QTest::newRow("second chance, then four right")
            << QStringList{"frmAA", "oppg 1", "1=ei|båta|båtar|båtane", "ok 1", "1=ein|båten|båtar|båtane", "ok 1"}
            << QStringList{Kjønn} << QStringList{"80ffff:oooo:-2/0"} << 1 << BåtRett << "rrrr" << fekk(4, 2, 4)
            << grønt << QList<int>{4, 2, 4, 4};
        QTest::newRow("repeated second chances go below zero")
            << QStringList{"frmAA", "oppg 1", "1=ei|båta|båter|båtene", "ok 1", "ok 1", "ok 1"}
            << QStringList{Kjønn, Kjønn, Kjønn}
            << QStringList{"80ffff:oooo:-2/0", "80ffff:oooo:-4/0", "80ffff:oooo:-6/0"} << 1
            << QStringList{"ei", "båta", "båter", "båtene"} << "oooo" << harNo(-6) << raudt
            << QList<int>{-2, -6, 0, 0};
        QTest::newRow("repeated second chances, then one right")
            << QStringList{"frmAA", "oppg 1", "1=ei|båta|båter|båtene", "ok 1", "ok 1", "1=ein|båta|båter|båtene",
                           "ok 1"}
            << QStringList{Kjønn, Kjønn, forkl(Båt)}
            << QStringList{"80ffff:oooo:-2/0", "80ffff:oooo:-4/0", "80ffff:rfff:-3/4"} << 1 << BåtRett << "rwww"
            << fekk(1, -3, 4) << raudt << QList<int>{1, -3, 4, 4};
        QTest::newRow("no task loaded: a row of spaces never scores")
            << QStringList{"frmAA", "1=   | |  |    ", "ok 1"} << QStringList{Kjønn} << QStringList{"80ffff:oooo:-2/0"}
            << 1 << QStringList{"", "", "", ""} << "oooo" << harNo(-2) << raudt << QList<int>{-2, -2, 0, 0};
        QTest::newRow("no task loaded: a filled row takes the second chance")
            << QStringList{"frmAA", "1=ein|båten|båtar|båtane", "ok 1"} << QStringList{Kjønn}
            << QStringList{"80ffff:oooo:-2/0"} << 1 << BåtRett << "oooo" << harNo(-2) << raudt
            << QList<int>{-2, -2, 0, 0};
        QTest::newRow("a row scored under task 1 is refused under task 2")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båtar|båtane", "ok 1", "oppg 2", "ok 1"}
            << QStringList{Skåra} << QStringList{"80ff80+:rrrr:4/4"} << 1 << BåtRett << "rrrr" << fekk(4, 4, 4)
            << grønt << QList<int>{4, 4, 4, 4};
        QTest::newRow("a row left open under task 1 scores under task 2")
            << QStringList{"frmAA", "oppg 1", "1=ei|argumentet|argument|argumenta", "ok 1", "oppg 2",
                           "1=eit|argumentet|argument|argumenta", "ok 1"}
            << QStringList{Kjønn} << QStringList{"80ffff:oooo:-2/0"} << 1
            << QStringList{"eit", "argumentet", "argument", "argumenta"} << "rrrr" << fekk(4, 2, 4) << grønt
            << QList<int>{4, 2, 4, 4};
        QTest::newRow("after Ny oppgåve the row checks against the task loaded last")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båtar|båtane", "ok 1", "oppg 3", "ny",
                           "10=ei|åtgjerda|åtgjerder|åtgjerdene", "ok 10"}
            << QStringList{} << QStringList{} << 10 << QStringList{"ei", "åtgjerda", "åtgjerder", "åtgjerdene"}
            << "rrrr" << fekk(4, 8, 8) << grønt << QList<int>{4, 8, 4, 8};
        QTest::newRow("after Ny oppgåve a scored row is open again")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båtar|båtane", "ok 1", "ny", "1=ein|båten|båtar|båter",
                           "ok 1"}
            << QStringList{forkl(Båt)} << QStringList{"80ffff:rrrf:7/8"} << 1 << BåtRett << "rrrw"
            << fekk(3, 7, 8) << raudt << QList<int>{3, 7, 4, 8};
        QTest::newRow("after reopening: the task loaded last and the totals go on")
            << QStringList{"frmAA", "oppg 5", "1=ei|akta|akter|aktene", "ok 1", "frmAA",
                           "10=eit|åtaket|åtak|åtakene", "ok 10"}
            << QStringList{forkl("Dette er eit regelrett inkjekjønnsord: eit åtak-åtaket-åtak-åtaka")}
            << QStringList{"80ffff:rrrf:7/8"} << 10 << QStringList{"eit", "åtaket", "åtak", "åtaka"} << "rrrw"
            << fekk(3, 7, 8) << raudt << QList<int>{3, 7, 4, 8};
        QTest::newRow("frmAB has its own empty table and its own tally")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båtar|båtane", "ok 1", "frmAB", "1=ein|båten|båtar|båtane",
                           "ok 1"}
            << QStringList{Kjønn} << QStringList{"80ffff:oooo:-2/0"} << 1 << BåtRett << "oooo" << harNo(-2) << raudt
            << QList<int>{-2, -2, 0, 0};
        QTest::newRow("frmAA keeps its table and tally while frmAB loads task 11")
            << QStringList{"frmAA", "oppg 1", "1=ein|båten|båtar|båtane", "ok 1", "frmAB", "oppg 11",
                           "1=ein|astronauten|astronautar|astronautane", "ok 1", "frmAA", "2=ei|dama|damer|damene",
                           "ok 2"}
            << QStringList{} << QStringList{} << 2 << QStringList{"ei", "dama", "damer", "damene"} << "rrrr"
            << fekk(4, 8, 8) << grønt << QList<int>{4, 8, 4, 8};
    }

    void rowCheck()
    {
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QStringList, underMelding);
        QFETCH(int, rad);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, merke);
        QFETCH(QString, linje);
        QFETCH(uint, linjefarge);
        QFETCH(QList<int>, felt);

        Harness h;
        QStringList sett;
        h.underMelding = [&](const Melding&, Form*) { sett << under(h, rad); };
        køyr(h, steg);

        QStringList fått;
        for (const Melding& m : h.meldingar)
            fått << tekst(m);
        QCOMPARE(fått, meldingar);
        QCOMPARE(sett, underMelding);
        QCOMPARE(substantiv::tekstar(h, rad), tekstar);
        QCOMPARE(substantiv::merke(h.form(), rad), merke);
        QCOMPARE(h["Label6"].text, linje);
        QCOMPARE(uint(h["Label6"].backColor), linjefarge);
        const Substantivvindauge& w = vindauge(h, h.open());
        QCOMPARE((QList<int>{w.poeng, w.akkPoeng, w.muligPoeng, w.akkMuligPoeng}), felt);
    }

    // A check reads and writes its own row only, whatever it ends in.
    void checkTouchesOwnRowOnly_data()
    {
        QTest::addColumn<QStringList>("svar");
        QTest::newRow("second chance") << QStringList{"ei", "båta", "x", "x"};
        QTest::newRow("explanation") << QStringList{"ein", "x", "x", "x"};
        QTest::newRow("all right") << BåtRett;
        QTest::newRow("unfinished") << QStringList{"ein", "", "x", "x"};
    }
    void checkTouchesOwnRowOnly()
    {
        QFETCH(QStringList, svar);
        Harness h;
        opne(h, "frmAA");
        oppgåve(h, 1);
        skriv(h, 2, {"ei", "dama", "damer", "damene"});
        h.click(ok(2));
        const QString linje2 = h["Label6"].text;
        skriv(h, 3, {" Ein", "x", "", ""});
        skriv(h, 1, svar);
        h.click(ok(1));
        h.click(ok(1));  // a second check, refused or not, touches no other row either
        QCOMPARE(tekstar(h, 2), QStringList({"ei", "dama", "damer", "damene"}));
        QCOMPARE(substantiv::merke(h.form(), 2), QString("rrrr"));
        QCOMPARE(tekstar(h, 3), QStringList({" Ein", "x", "", ""}));
        QCOMPARE(substantiv::merke(h.form(), 3), QString("oooo"));
        for (int r = 4; r <= 10; ++r) {
            QCOMPARE(tekstar(h, r), QStringList({"", "", "", ""}));
            QCOMPARE(substantiv::merke(h.form(), r), QString("oooo"));
        }
        for (int r = 1; r <= 10; ++r)
            QCOMPARE(h[QStringLiteral("lbl%1").arg(r)].text,
                     QString::fromUtf8(substantivoppgåver1til10()[0].rader[r - 1].ord));
        QVERIFY(svar[1].isEmpty() ? h["Label6"].text == linje2 : h["Label6"].text != linje2);
    }

    // The possible-points total passes 32767 at the 8192nd scored row: the result line still
    // shows the exact total and the 16-bit field stays at its limit instead of turning negative.
    void possibleTotalPast16Bits()
    {
        Harness h;
        opne(h, "frmAA");
        oppgåve(h, 1);
        for (int i = 0; i < 8193; ++i) {
            h.click("Command1");
            skriv(h, 1, BåtRett);
            h.click(ok(1));
        }
        QCOMPARE(h.count(), 0);
        QCOMPARE(h["Label6"].text, fekk(4, 32772, 32772));
        const Substantivvindauge& w = vindauge(h, "frmAA");
        QCOMPARE((QList<int>{w.poeng, w.akkPoeng, w.muligPoeng, w.akkMuligPoeng}),
                 (QList<int>{4, 32767, 4, 32767}));
    }

    // The points total falls by 2 with every second chance, below -32768 after 16385 of them.
    void pointsTotalBelow16Bits()
    {
        Harness h;
        opne(h, "frmAA");
        oppgåve(h, 1);
        skriv(h, 1, {"ei", "båta", "båtar", "båtane"});
        for (int i = 0; i < 16385; ++i)
            h.click(ok(1));
        QCOMPARE(h["Label6"].text, harNo(-32770));
        QCOMPARE(tekst(h.last()), Kjønn);
        const Substantivvindauge& w = vindauge(h, "frmAA");
        QCOMPARE((QList<int>{w.poeng, w.akkPoeng, w.muligPoeng, w.akkMuligPoeng}), (QList<int>{-2, -32768, 0, 0}));
        skriv(h, 1, BåtRett);
        h.click(ok(1));
        QCOMPARE(h["Label6"].text, fekk(4, -32766, 4));
        QCOMPARE((QList<int>{w.poeng, w.akkPoeng, w.muligPoeng, w.akkMuligPoeng}), (QList<int>{4, -32766, 4, 4}));
    }
};

QTEST_GUILESS_MAIN(TestRadkontroll)
#include "tst_substantiv_sjekk.moc"
