// The "OK" check of a verb row in its window: refusals, marks while the explanation is open,
// the reveal into wrong boxes, scoring, the result line, and which task and which tally a check
// works against.
#include "inflection/verb_hjelp.h"

#include <QtTest>

using namespace verb;

namespace {
const QString Skåra = QStringLiteral(
    "Melding|16|Du må klikke 'Ny oppgåve' for å gjere den same oppgåva om igjen!\r"
    "Da tek du med deg poenga du alt har oppnådd for denne oppgåva.");
const QString Uferdig = QStringLiteral("Melding|16|Skal du ikkje gjere deg ferdig med dette verbet først?");
QString forkl(const char* tekst) { return QStringLiteral("Kontroller svaret!|48|") + QString::fromUtf8(tekst); }
const char* Bringe = "Dette er eit regelrett a-verb (1. klasse): bringe-bringar-bringa-bringa";
const char* Lære = "Dette er eit regelrett e-verb (2. klasse): lære-lærer-lærte/lærde-lært";
const QStringList BringeRett = {"bringar", "bringa", "bringa"};
const uint Grønt = Rettbakgrunn, Raudt = Feilbakgrunn, Standard = Systemfarge::Knappeflate;

// While a message is open, with the marks of the case's row.
QString under(Harness& h, int rad)
{
    const Verbvindauge& w = vindauge(h, h.open());
    return boying::underMelding(h["Label26"], merke(h.form(), rad), w.akkPoeng, w.akkMuligPoeng);
}

// "frmB1"/"frmB11"/"frmB21" opens the window, "oppg N" clicks the button of task N, "R=a|b|c"
// types row R; the other steps as boying::køyr.
void køyr(Harness& h, const QStringList& steg) { boying::køyr(h, steg, opne, oppgåve, skriv); }
}  // namespace

class TestVerbradkontroll : public QObject {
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

        QTest::newRow("three right once trimmed and lower-cased, no message")
            << QStringList{"frmB11", "oppg 11", "1= BLÆS |Bles|BLÅSI ", "ok 1"} << QStringList{} << QStringList{} << 1
            << QStringList{"blæs", "bles", "blåsi"} << "rrr" << fekk(3, 3, 3) << Grønt << QList<int>{3, 3, 3, 3};
        QTest::newRow("two right: the wrong box shows its form, a right one keeps the learner's spelling")
            << QStringList{"frmB1", "oppg 1", "6=lærer|Lærde|lærd", "ok 6"} << QStringList{forkl(Lære)}
            << QStringList{"80ffff:rrf:2/3"} << 6 << QStringList{"lærer", "lærde", "lært"} << "rrw" << fekk(2, 2, 3)
            << Raudt << QList<int>{2, 2, 3, 3};
        QTest::newRow("one right: rett svar")
            << QStringList{"frmB1", "oppg 1", "1=bringar|bringe|bringe", "ok 1"} << QStringList{forkl(Bringe)}
            << QStringList{"80ffff:rff:1/3"} << 1 << BringeRett << "rww" << fekk(1, 1, 3) << Raudt
            << QList<int>{1, 1, 3, 3};
        QTest::newRow("none right: no second chance, 0 points scored")
            << QStringList{"frmB1", "oppg 1", "1=bringer|bringte|bringt", "ok 1"} << QStringList{forkl(Bringe)}
            << QStringList{"80ffff:fff:0/3"} << 1 << BringeRett << "www" << fekk(0, 0, 3) << Raudt
            << QList<int>{0, 0, 3, 3};
        QTest::newRow("a box of blanks passes, is emptied, judged wrong and revealed")
            << QStringList{"frmB1", "oppg 1", "1=bringar|   |bringa", "ok 1"} << QStringList{forkl(Bringe)}
            << QStringList{"80ffff:rfr:2/3"} << 1 << BringeRett << "rwr" << fekk(2, 2, 3) << Raudt
            << QList<int>{2, 2, 3, 3};
        QTest::newRow("a space inside a word is wrong")
            << QStringList{"frmB1", "oppg 1", "1=bringar|brin ga|bringa", "ok 1"} << QStringList{forkl(Bringe)}
            << QStringList{"80ffff:rfr:2/3"} << 1 << BringeRett << "rwr" << fekk(2, 2, 3) << Raudt
            << QList<int>{2, 2, 3, 3};
        QTest::newRow("an empty box refuses the row, nothing normalised or counted")
            << QStringList{"frmB1", "oppg 1", "1= BRINGAR ||bringa", "ok 1"} << QStringList{Uferdig}
            << QStringList{"8000000f:ooo:0/0"} << 1 << QStringList{" BRINGAR ", "", "bringa"} << "ooo" << ""
            << Standard << QList<int>{0, 0, 0, 0};
        QTest::newRow("a checked row is refused and keeps everything")
            << QStringList{"frmB1", "oppg 1", "1=bringar|bringa|bringa", "ok 1", "ok 1"} << QStringList{Skåra}
            << QStringList{"80ff80+:rrr:3/3"} << 1 << BringeRett << "rrr" << fekk(3, 3, 3) << Grønt
            << QList<int>{3, 3, 3, 3};
        QTest::newRow("a revealed row is refused")
            << QStringList{"frmB1", "oppg 1", "1=x|x|x", "ok 1", "ok 1"} << QStringList{forkl(Bringe), Skåra}
            << QStringList{"80ffff:fff:0/3", "8080ff+:www:0/3"} << 1 << BringeRett << "www" << fekk(0, 0, 3)
            << Raudt << QList<int>{0, 0, 3, 3};
        QTest::newRow("a row checked under task 1 is refused under task 2")
            << QStringList{"frmB1", "oppg 1", "1=bringar|bringa|bringa", "ok 1", "oppg 2", "ok 1"}
            << QStringList{Skåra} << QStringList{"80ff80+:rrr:3/3"} << 1 << BringeRett << "rrr" << fekk(3, 3, 3)
            << Grønt << QList<int>{3, 3, 3, 3};
        QTest::newRow("no task loaded: every box wrong, an empty explanation, the boxes emptied")
            << QStringList{"frmB1", "1=bringar|bringa|bringa", "ok 1"} << QStringList{"Kontroller svaret!|48|"}
            << QStringList{"80ffff:fff:0/3"} << 1 << QStringList{"", "", ""} << "www" << fekk(0, 0, 3) << Raudt
            << QList<int>{0, 0, 3, 3};
        QTest::newRow("after Ny oppgåve the row checks against the task loaded last")
            << QStringList{"frmB1", "oppg 1", "oppg 3", "ny", "10=tykkjer|tykte|tykt", "ok 10"} << QStringList{}
            << QStringList{} << 10 << QStringList{"tykkjer", "tykte", "tykt"} << "rrr" << fekk(3, 3, 3) << Grønt
            << QList<int>{3, 3, 3, 3};
        QTest::newRow("after Ny oppgåve a checked row is open again")
            << QStringList{"frmB1", "oppg 1", "1=bringar|bringa|bringa", "ok 1", "ny", "1=bringar|bringa|bringe",
                           "ok 1"}
            << QStringList{forkl(Bringe)} << QStringList{"80ffff:rrf:5/6"} << 1 << BringeRett << "rrw"
            << fekk(2, 5, 6) << Raudt << QList<int>{2, 5, 3, 6};
        QTest::newRow("after reopening: the task loaded last and the totals go on")
            << QStringList{"frmB1", "oppg 5", "1=arbeider|arbeidde|arbeidt", "ok 1", "frmB1", "10=vel|valte|valde",
                           "ok 10"}
            << QStringList{forkl("Dette er eit regelrett je-verb (3. klasse): velje-vel-valde[valte]-valt")}
            << QStringList{"80ffff:rrf:5/6"} << 10 << QStringList{"vel", "valte", "valt"} << "rrw" << fekk(2, 5, 6)
            << Raudt << QList<int>{2, 5, 3, 6};
        QTest::newRow("3, 1 and 0 right in a fresh run: 4 of 9")
            << QStringList{"frmB11", "oppg 11", "1=blæs|bles|blåse", "ok 1", "2=drikk|drikka|drukka", "ok 2",
                           "3=fåt|fikke|fatt", "ok 3"}
            << QStringList{forkl("Dette er eit viktig sterkt verb: drikke-drikk-drakk-drukke/drukki"),
                           forkl("Dette er eit viktig sterkt verb: få-får-fekk[fikk]-fått")}
            << QStringList{"80ffff:ooo:4/6", "80ffff:fff:4/9"} << 3 << QStringList{"får", "fekk [fikk]", "fått"}
            << "www" << fekk(0, 4, 9) << Raudt << QList<int>{0, 4, 3, 9};
        QTest::newRow("each window its own table: frmB21 has none loaded")
            << QStringList{"frmB1", "oppg 1", "1=bringar|bringa|bringa", "ok 1", "frmB21", "1=bringar|bringa|bringa",
                           "ok 1"}
            << QStringList{"Kontroller svaret!|48|"} << QStringList{"80ffff:fff:0/3"} << 1 << QStringList{"", "", ""}
            << "www" << fekk(0, 0, 3) << Raudt << QList<int>{0, 0, 3, 3};
        QTest::newRow("each window its own tally: frmB1 goes on after frmB21 and frmB11 score")
            << QStringList{"frmB1", "oppg 1", "1=bringar|bringa|bringa", "ok 1", "frmB21", "oppg 21",
                           "1=arbeider|arbeidde|arbeidd", "ok 1", "frmB11", "oppg 20", "5=slær|slo|slegi", "ok 5",
                           "frmB1", "2=endrar|endra|endra", "ok 2"}
            << QStringList{} << QStringList{} << 2 << QStringList{"endrar", "endra", "endra"} << "rrr"
            << fekk(3, 6, 6) << Grønt << QList<int>{3, 6, 3, 6};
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

        QCOMPARE(messageTexts(h.meldingar), meldingar);
        QCOMPARE(sett, underMelding);
        QCOMPARE(verb::tekstar(h, rad), tekstar);
        QCOMPARE(verb::merke(h.form(), rad), merke);
        QCOMPARE(h["Label26"].text, linje);
        QCOMPARE(uint(h["Label26"].backColor), linjefarge);
        QCOMPARE(verb::felt(h), felt);
    }

    // A check reads and writes its own row only, whatever it ends in.
    void checkTouchesOwnRowOnly_data()
    {
        QTest::addColumn<QStringList>("svar");
        QTest::newRow("explanation") << QStringList{"bringar", "x", "x"};
        QTest::newRow("all right") << BringeRett;
        QTest::newRow("unfinished") << QStringList{"bringar", "", "x"};
    }
    void checkTouchesOwnRowOnly()
    {
        QFETCH(QStringList, svar);
        Harness h;
        opne(h, "frmB1");
        oppgåve(h, 1);
        skriv(h, 2, {"endrar", "endra", "x"});
        h.click(ok(2));
        skriv(h, 3, {" Hjelper", "x", ""});
        skriv(h, 1, svar);
        const QStringList før = snapshot(h.form());
        h.click(ok(1));
        h.click(ok(1));  // a second check, refused or not, touches no other row either
        QStringList etter = snapshot(h.form());
        QCOMPARE(etter.size(), før.size());
        QStringList endra;
        for (qsizetype i = 0; i < etter.size(); ++i)
            if (etter[i] != før[i])
                endra << etter[i].section(u' ', 0, 0);
        const QStringList venta =
            svar[1].isEmpty() ? QStringList{} : QStringList{"Text1", "Text2", "Text3", "Label26"};
        QCOMPARE(endra, venta);
    }

    // The possible-points total passes 32767 at the 10923rd checked row: the result line shows
    // the exact totals and the 16-bit fields stay at their limit instead of turning negative.
    void totalsPast16Bits()
    {
        Harness h;
        opne(h, "frmB21");
        oppgåve(h, 28);
        for (int i = 0; i < 10923; ++i) {
            h.click("Command1");
            skriv(h, 9, {"ser", "såg", "sett"});
            h.click(ok(9));
        }
        QCOMPARE(h.count(), 0);
        QCOMPARE(h["Label26"].text, fekk(3, 32769, 32769));
        QCOMPARE(verb::felt(h), (QList<int>{3, 32767, 3, 32767}));
        h.click("Command1");
        skriv(h, 9, {"ser", "såg", "x"});
        h.click(ok(9));
        QCOMPARE(h["Label26"].text, fekk(2, 32771, 32772));
        QCOMPARE(verb::felt(h), (QList<int>{2, 32767, 3, 32767}));
    }
};

QTEST_GUILESS_MAIN(TestVerbradkontroll)
#include "tst_verb_sjekk.moc"
