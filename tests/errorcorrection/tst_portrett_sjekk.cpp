// The "OK" check of a portrait. The verdict on values: the solved refusal, then the exact
// comparison of the ten lines as typed. The window around it: each portrait judged on its own
// boxes, the solved colours before the message, nothing marked on a failure, edits after a
// success never checked, and a window opened again in its designed state.
#include "portrett_hjelp.h"

#include "exercises/errorcorrection/portrett_sjekk.h"
#include "support/harness.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

const QString Klart = QStringLiteral("Melding|16|Du veit jo at du har klart det. Finn på noko anna å gjere!");
const QString Rett = QStringLiteral("Gratulerer!|64|Du har klart det!");
const QString Feil = QStringLiteral(
    "Kontroller svaret!|48|Du får halde fram. Gjer dei endringane som trengst for at du \r"
    "ikkje skal få sjå denne meldinga meir når du klikkar 'OK'!");
QString melding(const QString& kva) { return kva == "rett" ? Rett : kva == "klart" ? Klart : Feil; }

using portrett::finn;

// "start" or "rett": every line as first shown or as expected; "N=text": line N is text;
// "N+text": text added at the end of line N; "N/a/b": the first a in line N becomes b.
Portrettlinjer linjer(const Portrett& p, const QStringList& steg)
{
    Portrettlinjer l;
    for (const QString& s : steg) {
        if (s == "start" || s == "rett") {
            for (std::size_t k = 0; k < 10; ++k)
                l.at(k) = u8(s == "start" ? p.linjer.at(k).tekst : p.linjer.at(k).forventa());
            continue;
        }
        static const QRegularExpression mønster(QStringLiteral("^(\\d+)([=+/])(.*)$"));
        const auto m = mønster.match(s);
        if (!m.hasMatch())
            qFatal("bad step %s", qPrintable(s));
        QString& linje = l.at(std::size_t(m.captured(1).toInt() - 1));
        const QString resten = m.captured(3);
        if (m.captured(2) == "=")
            linje = resten;
        else if (m.captured(2) == "+")
            linje += resten;
        else {
            const QString frå = resten.section(u'/', 0, 0), til = resten.section(u'/', 1);
            const qsizetype i = linje.indexOf(frå);
            if (i < 0)
                qFatal("step %s: no '%s' in '%s'", qPrintable(s), qPrintable(frå), qPrintable(linje));
            linje.replace(i, frå.size(), til);
        }
    }
    return l;
}

QStringList boksar(int p)
{
    QStringList l;
    for (int k = 1; k <= 10; ++k)
        l << portrettboks(p, k);
    return l;
}

// "løyst" when all ten boxes of the portrait are blue on white, "start" when all are white on
// dark red, else "blanda".
QString merke(const Form& f, int p)
{
    bool løyst = true, start = true;
    for (const QString& b : boksar(p)) {
        løyst = løyst && f[b].foreColor == Rettfarge && f[b].backColor == Kvit;
        start = start && f[b].foreColor == 0xFFFFFF && f[b].backColor == 0x0000C0;
    }
    return løyst ? "løyst" : start ? "start" : "blanda";
}

QStringList tekstar(const Form& f, int p)
{
    QStringList l;
    for (const QString& b : boksar(p))
        l << f[b].text;
    return l;
}

QStringList tekstar(const Portrett& p, bool venta)
{
    QStringList l;
    for (const Portrettlinje& linje : p.linjer)
        l << u8(venta ? linje.forventa() : linje.tekst);
    return l;
}

void skriv(Harness& h, int p, const Portrettlinjer& l)
{
    for (int k = 1; k <= 10; ++k)
        h.type(portrettboks(p, k), l.at(std::size_t(k - 1)));
}

}  // namespace

class TestPortrettkontroll : public QObject {
    Q_OBJECT
private slots:
    // Both colours of the first box must hold.
    void solvedColours_data()
    {
        QTest::addColumn<uint>("tekst");
        QTest::addColumn<uint>("bak");
        QTest::addColumn<bool>("løyst");
        QTest::newRow("blue on white") << uint(0xFF0000) << uint(0xFFFFFF) << true;
        QTest::newRow("as designed") << uint(0xFFFFFF) << uint(0x0000C0) << false;
        QTest::newRow("blue on dark red") << uint(0xFF0000) << uint(0x0000C0) << false;
        QTest::newRow("white on white") << uint(0xFFFFFF) << uint(0xFFFFFF) << false;
        QTest::newRow("red on white") << uint(0x0000FF) << uint(0xFFFFFF) << false;
    }
    void solvedColours()
    {
        QFETCH(uint, tekst);
        QFETCH(uint, bak);
        QFETCH(bool, løyst);
        QCOMPARE(erLøyst(tekst, bak), løyst);
    }

    // The verdict of one click: the lines typed (as in linjer()), whether the first box shows the
    // solved colours, and the message: "rett", "feil" or "klart".
    void verdict_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<bool>("løyst");
        QTest::addColumn<QString>("melding");
        auto row = [](const char* namn, const char* w, int p, QStringList steg, bool løyst, const char* m) {
            QTest::newRow(qPrintable(QStringLiteral("%1/%2: %3").arg(u8(w)).arg(p).arg(u8(namn))))
                << u8(w) << p << steg << løyst << u8(m);
        };
        row("untouched", "frmE11", 1, {"start"}, false, "feil");
        row("all corrected", "frmE11", 1, {"rett"}, false, "rett");
        row("a space added at the end", "frmE11", 1, {"rett", "3+ "}, false, "feil");
        row("a space added at the start", "frmE11", 1, {"rett", "1= " + u8(finn("frmE11", 1).linjer[0].tekst)},
            false, "feil");
        row("a space doubled", "frmE11", 1, {"rett", "4/, og/,  og"}, false, "feil");
        row("a fragment's case changed", "frmE11", 1, {"rett", "3/historikaren/Historikaren"}, false, "feil");
        row("one of a line's two corrections missing", "frmE11", 1, {"rett", "3/historikaren/historikeren"}, false,
            "feil");
        row("nine lines right, one as first shown", "frmE11", 1, {"rett", "9/tillegg/tilleg"}, false, "feil");
        row("a divided word joined on one line", "frmE11", 2,
            {"rett", "5/opplysnings-/opplysningstida", "6/tida i Norden/i Norden"}, false, "feil");
        row("the added comma followed by a space", "frmE13", 1, {"rett", "6+ "}, false, "feil");
        row("the added comma at the end of a name", "frmE13", 2, {"rett"}, false, "rett");
        row("the noun changed instead of the adjective", "frmE13", 1, {"rett", "10/klar bodskap/klart budskap"},
            false, "feil");
        row("another right form than the key's", "frmE14", 2, {"rett", "6/blei han/vart han"}, false, "feil");
        row("a line without errors changed", "frmE16", 1, {"rett", "1+."}, false, "feil");
        row("the space of \"om lag\" doubled", "frmE18", 1, {"rett", "8/om lag/om  lag"}, false, "feil");
        row("\"omlag\" left as first shown", "frmE18", 1, {"rett", "8/om lag/omlag"}, false, "feil");
        row("the comma taken away: a shorter line", "frmE18", 2, {"rett"}, false, "rett");
        row("the doubled \"for-\" kept", "frmE19", 1, {"rett"}, false, "rett");
        row("the doubled \"for-\" taken away", "frmE19", 1, {"rett", "5/ av for-/ av"}, false, "feil");
        row("the added hyphen with a space after it", "frmE19", 2, {"rett", "2+ "}, false, "feil");
        row("the hyphen not added", "frmE19", 2, {"rett", "2/forfattar-/forfattar"}, false, "feil");
        row("the doubled \"han\" kept", "frmE20", 1, {"rett"}, false, "rett");
        row("the doubled \"han\" made single", "frmE20", 1, {"rett", "3/han han/han"}, false, "feil");
        row("solved, lines right", "frmE11", 1, {"rett"}, true, "klart");
        row("solved, lines as first shown", "frmE11", 2, {"start"}, true, "klart");
        row("solved, lines empty", "frmE20", 2, {"rett", "1=", "7="}, true, "klart");
    }
    void verdict()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, nr);
        QFETCH(QStringList, steg);
        QFETCH(bool, løyst);
        QFETCH(QString, melding);
        const Portrett& p = finn(vindauge, nr);
        const Portrettdom dom = portrettsjekk(p, linjer(p, steg), løyst);
        QCOMPARE(messageText(dom.melding), ::melding(melding));
        QCOMPARE(dom.løyst, melding == "rett");
    }

    // Every portrait, as a learner who knows the answers solves it: the message comes with its ten
    // boxes already blue on white, the texts stay as typed, and the other portrait is left as it
    // was and still checks its own boxes. A second click answers only the refusal.
    void solve_data()
    {
        portrett::radPerPortrett();
    }
    void solve()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, nr);
        const Portrett& p = finn(vindauge, nr);
        const int annan = 3 - nr;
        Harness h;
        h.goTo(vindauge);
        QCOMPARE(h.open(), vindauge);
        h.snapshotNames = boksar(nr);

        skriv(h, nr, linjer(p, {"rett"}));
        h.click(portrettknapp(nr));
        QCOMPARE(messageTexts(h.meldingar), QStringList{Rett});
        QCOMPARE(h.snapshots.size(), 1);
        for (const QString& s : h.snapshots.first())
            QVERIFY2(s.endsWith(QLatin1String(" ff0000/ffffff ")), qPrintable(s));
        QCOMPARE(merke(h.form(), nr), QStringLiteral("løyst"));
        QCOMPARE(tekstar(h.form(), nr), tekstar(p, true));
        QCOMPARE(merke(h.form(), annan), QStringLiteral("start"));
        QCOMPARE(tekstar(h.form(), annan), tekstar(finn(vindauge, annan), false));

        h.click(portrettknapp(annan));
        QCOMPARE(messageText(h.last()), Feil);
        QCOMPARE(merke(h.form(), annan), QStringLiteral("start"));

        h.click(portrettknapp(nr));
        QCOMPARE(messageText(h.last()), Klart);
        QCOMPARE(h.count(), 3);
        QCOMPARE(merke(h.form(), nr), QStringLiteral("løyst"));
    }

    // "OK" on a window as it opens: each portrait holds errors, and nothing in the window changes.
    void untouched_data()
    {
        portrett::radPerVindauge();
    }
    void untouched()
    {
        QFETCH(QString, vindauge);
        Harness h;
        h.goTo(vindauge);
        const QStringList før = snapshot(h.form());
        h.click("cmdPortrett1");
        h.click("cmdPortrett2");
        QCOMPARE(messageTexts(h.meldingar), QStringList({Feil, Feil}));
        QCOMPARE(snapshot(h.form()), før);
    }

    // A wrong portrait is marked nowhere: the learner's text stays for further editing.
    void failureMarksNothing()
    {
        Harness h;
        h.goTo("frmE12");
        skriv(h, 2, linjer(finn("frmE12", 2), {"rett", "4/Welhaven, hadde/Welhaven hadde"}));
        const QStringList før = snapshot(h.form());
        h.click("cmdPortrett2");
        QCOMPARE(messageText(h.last()), Feil);
        QCOMPARE(snapshot(h.form()), før);
    }

    // After a success the boxes stay editable, but an edit is never checked: the refusal comes,
    // and the edited text and the colours stay.
    void editAfterSuccess()
    {
        Harness h;
        h.goTo("frmE17");
        const Portrett& p = finn("frmE17", 2);
        skriv(h, 2, linjer(p, {"rett"}));
        h.click("cmdPortrett2");
        QCOMPARE(messageText(h.last()), Rett);
        h.type("Text13", "noko heilt anna");
        h.click("cmdPortrett2");
        QCOMPARE(messageText(h.last()), Klart);
        QCOMPARE(h["Text13"].text, QStringLiteral("noko heilt anna"));
        QCOMPARE(merke(h.form(), 2), QStringLiteral("løyst"));
        QCOMPARE(merke(h.form(), 1), QStringLiteral("start"));
    }

    // Leaving a solved window and opening it again shows both portraits as first shown.
    void reopenedAsDesigned()
    {
        Harness h;
        h.goTo("frmE15");
        skriv(h, 1, linjer(finn("frmE15", 1), {"rett"}));
        h.click("cmdPortrett1");
        skriv(h, 2, linjer(finn("frmE15", 2), {"rett"}));
        h.click("cmdPortrett2");
        QCOMPARE(messageTexts(h.meldingar), QStringList({Rett, Rett}));
        h.click("cmdTilbake");
        QCOMPARE(h.open(), QStringLiteral("frmE"));
        h.click("Command15");
        QCOMPARE(h.open(), QStringLiteral("frmE15"));
        for (int nr = 1; nr <= 2; ++nr) {
            QCOMPARE(merke(h.form(), nr), QStringLiteral("start"));
            QCOMPARE(tekstar(h.form(), nr), tekstar(finn("frmE15", nr), false));
        }
        h.click("cmdPortrett1");
        QCOMPARE(messageText(h.last()), Feil);
    }
};

QTEST_GUILESS_MAIN(TestPortrettkontroll)
#include "tst_portrett_sjekk.moc"
