// The choice-list windows driven as a learner drives them: the pick check in its order, with the
// result line and the list as they stand while each message is open and after it; the limits
// reached from prepared totals; the totals of a window across visits and apart from the other
// windows; the designed state, the tab order, and a solve of every exercise.
#include "choicelist/val_hjelp.h"
#include "support/testing.h"

#include <QtTest>
#include <map>

using namespace val;

namespace {

struct Meny {
    const char* seksjon;
    const char* knapp;
};
// The menu and button that open each window.
const std::map<QString, Meny> Menyknapp = {
    {"frmCadjektiv", {"cmdC", "Command1"}}, {"frmCubund", {"cmdC", "Command7"}},
    {"frmB45", {"cmdB", "Command45"}},      {"frmCKomma1", {"cmdC", "Command15"}},
    {"frmCKomma2", {"cmdC", "Command16"}},
};

// Opens the window from the main menu through its section menu.
void opne(Harness& h, const QString& vindauge)
{
    const Meny& m = Menyknapp.at(vindauge);
    if (h.open() != "frmHovudmeny")
        h.goTo(QStringLiteral("frmHovudmeny"));
    h.click(QString::fromLatin1(m.seksjon));
    h.click(QString::fromLatin1(m.knapp));
}

// Steps: "K=text" picks the entry of that text in list K, "K#i" picks entry i (from 0), "K:text"
// types the text into list K, "igjen" closes the window with "Tilbake" and opens it again.
void køyr(Harness& h, const QString& vindauge, const QStringList& steg)
{
    static const QRegularExpression s(QStringLiteral("^(\\d+)([=#:])(.*)$"));
    for (const QString& st : steg) {
        if (st == "igjen") {
            h.click(QStringLiteral("cmdTilbake"));
            h.click(QString::fromLatin1(Menyknapp.at(vindauge).knapp));
            continue;
        }
        const auto m = s.match(st);
        QVERIFY2(m.hasMatch(), qPrintable("unknown step " + st));
        const int k = m.captured(1).toInt();
        if (m.captured(2) == "=")
            vel(h, k, m.captured(3));
        else if (m.captured(2) == "#")
            h.nav.pick(listenamn(k), m.captured(3).toInt());
        else
            h.type(listenamn(k), m.captured(3));
    }
}

struct Totalar {
    qint64 poeng, mogleg;
};
// The window's totals, read through its tally without changing them.
Totalar totalar(Harness& h, const QString& namn)
{
    Valvindauge& w = vindauge(h, namn);
    return {w.Akkumuler(0), w.AkkumulerMulig(0)};
}

const QString Gratulerer = QStringLiteral("Gratulerer med rett svar! No har du til saman %1 poeng av %2 moglege.");
const QString Tilsaman = QStringLiteral("No har du til saman %1 poeng av %2 moglege.");
const QString Rett = QStringLiteral("Svaret er rett! Du fekk 5 poeng og har til saman %1 poeng av %2 moglege.");
const QString Gale = QStringLiteral("Kontroller svaret!|48|Svaret er gale! Du fekk -1 poeng, men prøv igjen!");
const QString HarNo = QStringLiteral("Du har no %1 poeng.");
const QString Nok = QStringLiteral("Melding|16|No har du øvd nok på denne oppgåva!");
QString prøv(const char* hint) { return QStringLiteral("Prøv igjen!|48|Svaret er gale! Det skal vere ") + u8(hint); }

const char* const Innskoten = "Etter innskoten nødvendig leddsetning";
const char* const Unødvendig = "Framfor og etter innskoten unødvendig leddsetning";

}  // namespace

class TestValvindauge : public QObject {
    Q_OBJECT
private slots:
    void pickCheck_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<qint64>("startPoeng");  // prepared through the window's tally
        QTest::addColumn<qint64>("startMogleg");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");
        QTest::addColumn<QStringList>("underMelding");  // the last list touched, one per message
        QTest::addColumn<QString>("etter");             // the same list at the end
        QTest::addColumn<qint64>("poeng");
        QTest::addColumn<qint64>("mogleg");
        const QString A = "frmCadjektiv", K1 = "frmCKomma1", K2 = "frmCKomma2";
        const QString tid = prøv("hokjønnsform i samsvar med 'tid'.");

        // The 30-item lists.
        QTest::newRow("first pick of the run, right") << A << 0ll << 0ll << QStringList{"3=greitt"} << QStringList{}
            << QStringList{} << "r 'greitt' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("first pick of the run, wrong: the hint over light yellow")
            << A << 0ll << 0ll << QStringList{"2=liten"} << QStringList{tid} << QStringList{"f 'liten' 80ffff|"}
            << "f 'liten' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("three wrong, then right: blue and still underlined")
            << A << 0ll << 0ll << QStringList{"2=liten", "2=lite", "2=liten", "2=lita"} << QStringList{tid, tid, tid}
            << QStringList{"f 'liten' 80ffff|", "f 'lite' 80ffff|", "f 'liten' 80ffff|"}
            << "u 'lita' 80ff80|" + Gratulerer.arg(1).arg(4) << 1ll << 4ll;
        QTest::newRow("a solved list refuses any pick and shows it in blue")
            << A << 0ll << 0ll << QStringList{"3=greitt", "3=grei"}
            << QStringList{"Melding|16|Denne setninga har du allereie gjort! Finn ei anna!"}
            << QStringList{"r 'grei' 80ff80|" + Gratulerer.arg(1).arg(1)}
            << "r 'grei' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("item 18 waits on light red")
            << A << 0ll << 0ll << QStringList{"18=høg"}
            << QStringList{prøv("fleirtalsform i samsvar med 'forventningar'.")} << QStringList{"f 'høg' 8080ff|"}
            << "f 'høg' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("the second of two equal entries is right") << A << 0ll << 0ll << QStringList{"1#1"}
            << QStringList{} << QStringList{} << "r 'open' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("the third of three equal entries is right") << A << 0ll << 0ll << QStringList{"12#2"}
            << QStringList{} << QStringList{} << "r 'pinleg' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("both 'liten' of item 6 are wrong") << A << 0ll << 0ll << QStringList{"6#0", "6#1"}
            << QStringList{prøv("inkjekjønnsform i samsvar med 'lokale'."),
                           prøv("inkjekjønnsform i samsvar med 'lokale'.")}
            << QStringList{"f 'liten' 80ffff|", "f 'liten' 80ffff|"}
            << "f 'liten' 8080ff|" + Tilsaman.arg(0).arg(2) << 0ll << 2ll;
        QTest::newRow("a right pick at exactly 360 is marked") << A << 359ll << 380ll << QStringList{"1=open"}
            << QStringList{} << QStringList{} << "r 'open' 80ff80|" + Gratulerer.arg(360).arg(381) << 360ll << 381ll;
        QTest::newRow("above 360 a right pick is refused, unmarked, both totals grown")
            << A << 360ll << 400ll << QStringList{"2=liten", "2=lita"} << QStringList{tid, Nok}
            << QStringList{"f 'liten' 80ffff|", "f 'lita' 8080ff|" + Tilsaman.arg(360).arg(401)}
            << "f 'lita' 8080ff|" + Tilsaman.arg(360).arg(401) << 361ll << 402ll;
        QTest::newRow("above 360 a wrong pick is marked and reported") << A << 361ll << 361ll << QStringList{"1=ope"}
            << QStringList{prøv("hankjønnsform i samsvar med 'butikk'.")} << QStringList{"f 'ope' 80ffff|"}
            << "f 'ope' 8080ff|" + Tilsaman.arg(361).arg(362) << 361ll << 362ll;
        QTest::newRow("typing the right text checks nothing") << A << 0ll << 0ll << QStringList{"3:greitt"}
            << QStringList{} << QStringList{} << "o 'greitt' c0c0c0|" << 0ll << 0ll;
        QTest::newRow("typing into a solved list leaves it solved") << A << 0ll << 0ll
            << QStringList{"3=greitt", "3:greitt!"} << QStringList{} << QStringList{}
            << "r 'greitt!' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("a pick after typing is checked on the entry picked") << A << 0ll << 0ll
            << QStringList{"3:greitt", "3=grei"} << QStringList{prøv("inkjekjønnsform i samsvar med 'det'.")}
            << QStringList{"f 'grei' 80ffff|"} << "f 'grei' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("reopened, the totals go on") << A << 0ll << 0ll << QStringList{"3=greitt", "igjen", "4=eiga"}
            << QStringList{} << QStringList{} << "r 'eiga' 80ff80|" + Gratulerer.arg(2).arg(2) << 2ll << 2ll;
        QTest::newRow("participles: item 13 waits on light red")
            << "frmB45" << 0ll << 0ll << QStringList{"13=valt"} << QStringList{prøv("hokjønnsform i samsvar med 'ho'.")}
            << QStringList{"f 'valt' 8080ff|"} << "f 'valt' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("participles: item 4, the same hint, waits on light yellow")
            << "frmB45" << 0ll << 0ll << QStringList{"4=kjøpte"} << QStringList{prøv("hokjønnsform i samsvar med 'ho'.")}
            << QStringList{"f 'kjøpte' 80ffff|"} << "f 'kjøpte' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("participles: item 11 takes either 'funne'") << "frmB45" << 0ll << 0ll << QStringList{"11#2"}
            << QStringList{} << QStringList{} << "r 'funne' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("participles: item 15 takes 'funnen' only") << "frmB45" << 0ll << 0ll << QStringList{"15#1"}
            << QStringList{prøv("hokjønnsform i samsvar med 'ho'.")} << QStringList{"f 'funne' 80ffff|"}
            << "f 'funne' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("pronouns: 'anna' in the hokjønn place is right in item 5")
            << "frmCubund" << 0ll << 0ll << QStringList{"5#1"} << QStringList{} << QStringList{}
            << "r 'anna' 80ff80|" + Gratulerer.arg(1).arg(1) << 1ll << 1ll;
        QTest::newRow("pronouns: the last 'ingen' is right in item 9") << "frmCubund" << 0ll << 0ll
            << QStringList{"9#3"} << QStringList{} << QStringList{} << "r 'ingen' 80ff80|" + Gratulerer.arg(1).arg(1)
            << 1ll << 1ll;
        QTest::newRow("pronouns: 'ingen' is wrong in item 11") << "frmCubund" << 0ll << 0ll << QStringList{"11#3"}
            << QStringList{prøv("inkjekjønnsform.")} << QStringList{"f 'ingen' 80ffff|"}
            << "f 'ingen' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;
        QTest::newRow("pronouns: item 18's hint has no full stop and waits on light red")
            << "frmCubund" << 0ll << 0ll << QStringList{"18=nokon"} << QStringList{prøv("inkjekjønnsform")}
            << QStringList{"f 'nokon' 8080ff|"} << "f 'nokon' 8080ff|" + Tilsaman.arg(0).arg(1) << 0ll << 1ll;

        // The comma-rule lists.
        QTest::newRow("comma: first pick of the run, wrong: one space more, red, italic")
            << K1 << 0ll << 0ll << QStringList{"1=Ved oppramsing"} << QStringList{Gale}
            << QStringList{"i 'Ved oppramsing ' 80ffff|"} << "i 'Ved oppramsing ' 8080ff|" + HarNo.arg(-1) << -1ll
            << 0ll;
        QTest::newRow("comma: the same wrong rule again gathers no second space")
            << K1 << 0ll << 0ll << QStringList{"1=Ved oppramsing", "1=Ved oppramsing"} << QStringList{Gale, Gale}
            << QStringList{"i 'Ved oppramsing ' 80ffff|", "i 'Ved oppramsing ' 80ffff|"}
            << "i 'Ved oppramsing ' 8080ff|" + HarNo.arg(-2) << -2ll << 0ll;
        QTest::newRow("comma: right after wrong is blue and upright, with no space")
            << K1 << 0ll << 0ll << QStringList{QStringLiteral("4=") + u8(Innskoten), QStringLiteral("4=") + u8(Unødvendig)}
            << QStringList{Gale} << QStringList{"i '" + u8(Innskoten) + " ' 80ffff|"}
            << "r '" + u8(Unødvendig) + "' 80ff80|" + Rett.arg(4).arg(5) << 4ll << 5ll;
        QTest::newRow("comma: a solved list refuses in its own words")
            << K1 << 0ll << 0ll << QStringList{QStringLiteral("1=") + u8(Innskoten), "1=Ved apposisjon"}
            << QStringList{"Melding|16|Denne setninga har du klart! Finn ei anna!"}
            << QStringList{"r 'Ved apposisjon' 80ff80|" + Rett.arg(5).arg(5)}
            << "r 'Ved apposisjon' 80ff80|" + Rett.arg(5).arg(5) << 5ll << 5ll;
        QTest::newRow("comma: -50 is warned, -51 is told off and keeps the line")
            << K1 << -49ll << 0ll << QStringList{"2=Ved apposisjon", "2=Ved apposisjon"}
            << QStringList{Gale, "Melding|16|No har du fått nok minuspoeng!"}
            << QStringList{"i 'Ved apposisjon ' 80ffff|", "i 'Ved apposisjon ' 8080ff|" + HarNo.arg(-50)}
            << "i 'Ved apposisjon ' 8080ff|" + HarNo.arg(-50) << -51ll << 0ll;
        QTest::newRow("comma: below the floor a right pick counts")
            << K1 << -51ll << 0ll << QStringList{"2=Ved oppramsing"} << QStringList{} << QStringList{}
            << "r 'Ved oppramsing' 80ff80|" + Rett.arg(-46).arg(5) << -46ll << 5ll;
        QTest::newRow("comma: 400 is marked, 405 refused, unmarked, possible points grown")
            << K1 << 395ll << 395ll << QStringList{QStringLiteral("1=") + u8(Innskoten), QStringLiteral("7=") + u8(Innskoten)}
            << QStringList{Nok} << QStringList{"o '" + u8(Innskoten) + "' 80ff80|" + Rett.arg(400).arg(400)}
            << "o '" + u8(Innskoten) + "' 80ff80|" + Rett.arg(400).arg(400) << 405ll << 405ll;
        QTest::newRow("comma: a wrong pick at 405 is reported as usual")
            << K1 << 405ll << 405ll << QStringList{"1=Ved oppramsing"} << QStringList{Gale}
            << QStringList{"i 'Ved oppramsing ' 80ffff|"} << "i 'Ved oppramsing ' 8080ff|" + HarNo.arg(404) << 404ll
            << 405ll;
        QTest::newRow("comma: a refused right pick leaves a red list red, without the space")
            << K1 << 400ll << 400ll << QStringList{"3=Ved oppramsing", "3=Ved apposisjon"} << QStringList{Gale, Nok}
            << QStringList{"i 'Ved oppramsing ' 80ffff|", "i 'Ved apposisjon' 8080ff|" + HarNo.arg(399)}
            << "i 'Ved apposisjon' 8080ff|" + HarNo.arg(399) << 404ll << 405ll;
        QTest::newRow("comma: typing the right rule checks nothing")
            << K1 << 0ll << 0ll << QStringList{QStringLiteral("1:") + u8(Innskoten)} << QStringList{} << QStringList{}
            << "o '" + u8(Innskoten) + "' c0c0c0|" << 0ll << 0ll;
        QTest::newRow("comma 2: rule 4 is wrong in Combo15, rule 1 right")
            << K2 << 0ll << 0ll
            << QStringList{"15=Mellom to eller fleire hovudsetningar", "15=Etter leddsetning framfor hovudsetning"}
            << QStringList{Gale} << QStringList{"i 'Mellom to eller fleire hovudsetningar ' 80ffff|"}
            << "r 'Etter leddsetning framfor hovudsetning' 80ff80|" + Rett.arg(4).arg(5) << 4ll << 5ll;
        QTest::newRow("comma 2: one comma after the clause is rule 2, not rule 3")
            << K2 << 0ll << 0ll << QStringList{QStringLiteral("2=") + u8(Unødvendig), QStringLiteral("2=") + u8(Innskoten)}
            << QStringList{Gale} << QStringList{"i '" + u8(Unødvendig) + " ' 80ffff|"}
            << "r '" + u8(Innskoten) + "' 80ff80|" + Rett.arg(4).arg(5) << 4ll << 5ll;
    }
    void pickCheck()
    {
        QFETCH(QString, vindauge);
        QFETCH(qint64, startPoeng);
        QFETCH(qint64, startMogleg);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QStringList, underMelding);
        QFETCH(QString, etter);
        QFETCH(qint64, poeng);
        QFETCH(qint64, mogleg);

        Harness h;
        opne(h, vindauge);
        QCOMPARE(h.open(), vindauge);
        Valvindauge& w = val::vindauge(h, vindauge);
        w.Akkumuler(std::int16_t(startPoeng));
        w.AkkumulerMulig(std::int16_t(startMogleg));
        int siste = 0;
        QStringList sett;
        h.underMelding = [&](const Melding&, Form* f) { sett << stand(*f, siste); };
        for (const QString& s : steg) {
            if (s != "igjen")
                siste = s.section(QRegularExpression(QStringLiteral("[=#:]")), 0, 0).toInt();
            køyr(h, vindauge, {s});
        }
        QCOMPARE(messageTexts(h.meldingar), meldingar);
        QCOMPARE(sett, underMelding);
        QCOMPARE(stand(h.form(), siste), etter);
        const Totalar t = totalar(h, vindauge);
        QCOMPARE(t.poeng, poeng);
        QCOMPARE(t.mogleg, mogleg);
    }

    // Right picks in every list, in order, from a fresh run: no message, every list blue, and
    // the last caption reports every pick; one more pick is refused as solved.
    void solve_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const auto& [namn, meny] : Menyknapp)
            QTest::newRow(qPrintable(namn)) << namn;
    }
    void solve()
    {
        QFETCH(QString, vindauge);
        Harness h;
        opne(h, vindauge);
        const int n = lister(vindauge);
        for (int k = 1; k <= n; ++k)
            vel(h, k, rettsvar(h, k));
        QCOMPARE(messageTexts(h.meldingar), QStringList());
        QString merker;
        for (int k = 1; k <= n; ++k)
            merker += merke(h[listenamn(k)]);
        QCOMPARE(merker, QString(n, u'r'));
        const Control& l = h[linje(vindauge)];
        QCOMPARE(l.backColor, Rettbakgrunn);
        QCOMPARE(l.text, erKomma(vindauge) ? Rett.arg(5 * n).arg(5 * n) : Gratulerer.arg(n).arg(n));
        vel(h, n, rettsvar(h, n));
        QCOMPARE(h.count(), 1);
        QCOMPARE(h.last().tittel, QStringLiteral("Melding"));
        QCOMPARE(l.text, erKomma(vindauge) ? Rett.arg(5 * n).arg(5 * n) : Gratulerer.arg(n).arg(n));
    }

    // A window opens in its designed state at every visit; only the totals carry over, and each
    // window keeps its own.
    void reopen_data() { solve_data(); }
    void reopen()
    {
        QFETCH(QString, vindauge);
        Harness h;
        opne(h, vindauge);
        const QStringList designed = snapshot(h.form());
        const int n = lister(vindauge);
        for (int k = 1; k <= n; ++k)
            vel(h, k, h[listenamn(k)].items.first());
        h.type(listenamn(n), QStringLiteral("skrive inn"));
        QVERIFY(snapshot(h.form()) != designed);
        const Totalar før = totalar(h, vindauge);
        h.click(u8(finnOppgåve(vindauge)->hovud));
        QCOMPARE(h.open(), QStringLiteral("frmHovudmeny"));
        opne(h, vindauge);
        QCOMPARE(snapshot(h.form()), designed);
        const Totalar etter = totalar(h, vindauge);
        QCOMPARE(etter.poeng, før.poeng);
        QCOMPARE(etter.mogleg, før.mogleg);
        QVERIFY(før.mogleg > 0);
        // The other windows' totals are untouched.
        for (const auto& [annan, meny] : Menyknapp)
            if (annan != vindauge) {
                const Totalar t = totalar(h, annan);
                QCOMPARE(t.poeng, 0);
                QCOMPARE(t.mogleg, 0);
            }
    }

    // Sixteen right picks in each of five visits reach 400 of 400; the first right pick of a
    // sixth visit is refused, and the other comma window still starts from nothing.
    void commaVisits()
    {
        Harness h;
        for (int besøk = 1; besøk <= 5; ++besøk) {
            opne(h, QStringLiteral("frmCKomma1"));
            for (int k = 1; k <= 16; ++k)
                vel(h, k, rettsvar(h, k));
        }
        QCOMPARE(h.count(), 0);
        QCOMPARE(h[QStringLiteral("Label18")].text, Rett.arg(400).arg(400));
        opne(h, QStringLiteral("frmCKomma1"));
        vel(h, 1, rettsvar(h, 1));
        QCOMPARE(messageText(h.last()), Nok);
        QCOMPARE(merke(h[QStringLiteral("Combo1")]), u'o');
        opne(h, QStringLiteral("frmCKomma2"));
        vel(h, 1, rettsvar(h, 1));
        QCOMPARE(h[QStringLiteral("Label18")].text, Rett.arg(5).arg(5));
    }

    // The public integers of a comma-rule window after each kind of pick.
    void commaIntegers()
    {
        Harness h;
        opne(h, QStringLiteral("frmCKomma2"));
        auto& w = static_cast<Kommaregelvindauge&>(vindauge(h, QStringLiteral("frmCKomma2")));
        vel(h, 1, rettsvar(h, 1));
        QCOMPARE((QList<int>{w.poeng, w.muligPoeng, w.akkPoeng, w.akkMuligPoeng}), (QList<int>{5, 5, 5, 5}));
        vel(h, 2, QStringLiteral("Ved oppramsing"));
        QCOMPARE((QList<int>{w.poeng, w.muligPoeng, w.akkPoeng, w.akkMuligPoeng}), (QList<int>{-1, 5, 4, 5}));
        vel(h, 1, QStringLiteral("Ved oppramsing"));  // solved: refused, nothing set
        QCOMPARE((QList<int>{w.poeng, w.muligPoeng, w.akkPoeng, w.akkMuligPoeng}), (QList<int>{-1, 5, 4, 5}));
        // Beyond 16 bits the fields hold the nearest limit, the caption the exact total.
        w.Akkumuler(std::int16_t(32767));
        vel(h, 3, rettsvar(h, 3));
        QCOMPARE(int(w.akkPoeng), 32767);
        QCOMPARE(messageText(h.last()), Nok);
        QCOMPARE(int(w.akkMuligPoeng), 10);
        vel(h, 4, QStringLiteral("Ved oppramsing"));
        QCOMPARE(h[QStringLiteral("Label18")].text, HarNo.arg(32775));
        QCOMPARE(int(w.akkPoeng), 32767);
    }
};

QTEST_GUILESS_MAIN(TestValvindauge)
#include "tst_val_vindauge.moc"
