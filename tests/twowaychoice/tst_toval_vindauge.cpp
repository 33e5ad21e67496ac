// The two-way choice windows driven as a learner drives them: the designed state, the picks, the
// da/då switch, the comma pairs, and "OK" with its messages and marks, in all nine exercises.
#include "toval_hjelp.h"

#include "common/farger.h"
#include "exercises/twowaychoice/toval_innhald.h"

#include <QtTest>

using namespace toval;

namespace {

const QString Klart = QStringLiteral("Melding|16|Du veit jo at du har klart det.\rFinn på noko anna å gjere!");
const QString Ferdig = QStringLiteral("Melding|16|Gjer deg ferdig med oppgåva først!");
const QString Rett = QStringLiteral("Gratulerer|64|Du har klart det!");
QString poeng(int n, int ikon)
{
    return QStringLiteral("Kontroller svaret|%1|No har du til saman %2 poeng. Prøv igjen!").arg(ikon).arg(n);
}

// "lbl1 'og' ff0000/..." for the gaps: text colour and background of each.
QStringList merke(Harness& h)
{
    QStringList l;
    for (int k = 1; k <= 30; ++k)
        l << QStringLiteral("%1/%2").arg(h[luke(k)].foreColor, 0, 16).arg(h[luke(k)].backColor, 0, 16);
    return l;
}

bool løyst(Harness& h)
{
    for (int k = 1; k <= 30; ++k)
        if (h[luke(k)].foreColor != Rettfarge)
            return false;
    return true;
}

bool urørt(Harness& h)
{
    for (int k = 1; k <= 30; ++k)
        if (h[luke(k)].foreColor != Systemfarge::Vindaugstekst || h[luke(k)].backColor != Systemfarge::Vindauge)
            return false;
    return true;
}

}  // namespace

class TestTovalsvindauge : public QObject {
    Q_OBJECT
private slots:
    void designedState_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const QString& v : Alle)
            QTest::newRow(qPrintable(v)) << v;
    }
    // Every gap empty (a comma place "?"), the right choice of line 30 selected without a word
    // in its gap, the comma boxes clear, "da" chosen in frmCda, the focus on "OK", and the Tab
    // order of the window: the buttons, then the choices.
    void designedState()
    {
        QFETCH(QString, vindauge);
        Harness h;
        h.goTo(vindauge);
        const Tovalsoppgåve& r = record(vindauge);
        const bool komma = r.art == Tovalsart::Komma;
        QCOMPARE(luker(h), QStringList(30, komma ? QStringLiteral("?") : QString()));
        QVERIFY(urørt(h));
        QStringList valt, tab;
        for (Control* c : h.form().focusChain())
            tab << c->name;
        for (const auto& c : h.form().controls())
            if ((c->kind == ControlKind::OptionButton || c->kind == ControlKind::CheckBox) && c->checked)
                valt << c->name;
        QStringList venta = {"cmdOk", "cmdTilbake", komma && vindauge == "frmCKomma3" ? "Command1" : "cmdHovud"};
        if (komma) {
            for (int i = 1; i <= 60; ++i)
                venta << QStringLiteral("Check%1").arg(i);
            QCOMPARE(valt, QStringList());
        } else {
            for (int i = 5; i <= 64; ++i)
                venta << QStringLiteral("Option%1").arg((i - 1) % 60 + 1);
            if (r.art == Tovalsart::DaNår)
                venta << "Check1" << "Check2";
            const QStringList venteValt = r.art == Tovalsart::DaNår ? QStringList{"Option60", "Check2"} : QStringList{"Option60"};
            QCOMPARE(valt, venteValt);
        }
        QCOMPARE(tab, venta);
        QCOMPARE(h.form().initialFocus()->name, QStringLiteral("cmdOk"));
    }

    // The controls whose look the exercises set apart from the grid.
    void looks()
    {
        Harness h;
        h.goTo("frmCog1");
        QCOMPARE(h["Option1"].rect, (TwipRect{645, 600, 250, 250}));
        QCOMPARE(h["Option60"].rect, (TwipRect{6500, 5500, 250, 250}));
        QCOMPARE(h["Option7"].fontPt, 8.25);
        QVERIFY(!h["Option7"].bold);
        QCOMPARE(h["Option7"].text, QStringLiteral(" "));
        QCOMPARE(h["Label15"].rect, (TwipRect{1300, 5505, 4400, 255}));
        QCOMPARE(h["lbl4"].rect, (TwipRect{2920, 1650, 400, 250}));
        QCOMPARE(h["Label32"].text + h["Label33"].text + h["Label34"].text + h["Label35"].text, u8("OGÅOGÅ"));
        QCOMPARE(h["Label33"].rect, (TwipRect{1040, 300, 170, 250}));
        QCOMPARE(h["Label31"].text, u8(InstruksjonOgÅ));
        h.goTo("frmCog4");
        QCOMPARE(h["Label6"].rect, (TwipRect{1300, 2355, 4395, 255}));
        h.goTo("frmCda");
        QCOMPARE(h["Check2"].rect, (TwipRect{600, 6000, 600, 400}));
        QCOMPARE(h["Check1"].text + h["Check2"].text, u8("dåda"));
        QCOMPARE(h["Label35"].rect, (TwipRect{6460, 300, 350, 250}));
        QCOMPARE(h["Label31"].rect, (TwipRect{1300, 6000, 7300, 1305}));
        h.goTo("frmCKomma3");
        QCOMPARE(h["lbl2"].rect, (TwipRect{3280, 945, 195, 255}));
        QCOMPARE(h["Check42"].rect.left, 6480);
        QCOMPARE(h["Check1"].fontPt, 9.75);
        QCOMPARE(h["Label33"].alignment, Alignment::Center);
        QCOMPARE(h["Label31"].rect, (TwipRect{1305, 6000, 6645, 1305}));
        QCOMPARE(h["Command1"].text, QStringLiteral("Hovudmenyen"));
        h.goTo("frmCKomma4");
        QCOMPARE(h["Check23"].backColor, Farge(0x00FFFF));
        QCOMPARE(h["Check24"].backColor, Farge(0x80FFFF));
        h.goTo("frmCKomma5");
        QCOMPARE(h["Label6"].foreColor, Farge(0x00092E));
        QCOMPARE(h["Label6"].rect, (TwipRect{1300, 2350, 4395, 255}));
        QCOMPARE(h["Label26"].rect, (TwipRect{6795, 4100, 4395, 255}));
        QCOMPARE(h["Check58"].rect.width, 255);
        h.goTo("frmCKomma6");
        QCOMPARE(h["Check31"].backColor, Farge(0xC0FFFF));
        QCOMPARE(h["lbl29"].rect, (TwipRect{10240, 5145, 195, 255}));
    }

    // A pick writes its word into its own gap only; the selection moves on, the words stay.
    void picks()
    {
        Harness h;
        h.goTo("frmCog1");
        vel(h, 5, true);
        vel(h, 20, false);
        QStringList venta(30, QString());
        venta[4] = "og";
        venta[19] = u8("å");
        QCOMPARE(luker(h), venta);
        QVERIFY(!h["Option9"].checked);
        QVERIFY(h["Option40"].checked);
        QVERIFY(!h["Option60"].checked);
        vel(h, 5, false);
        vel(h, 5, false);
        venta[4] = u8("å");
        QCOMPARE(luker(h), venta);
        QVERIFY(urørt(h));
        h.goTo("frmCog3");
        vel(h, 20, true);
        QCOMPARE(h["lbl20"].text, QStringLiteral("Og"));
        vel(h, 20, false);
        QCOMPARE(h["lbl20"].text, u8("Å"));
    }

    // "OK" on every kind: nothing filled, the left word everywhere, every key, one line wrong,
    // one unfinished, and a second "OK" after success.
    void check_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("fyll");    // how every line is picked, see fyll()
        QTest::addColumn<QList<int>>("utan");  // lines left untouched
        QTest::addColumn<int>("gale");        // a line picked with its other word, or 0
        QTest::addColumn<QStringList>("meldingar");  // after one "OK", or two where two are given
        QTest::addColumn<bool>("merka");
        const QList<int> ingen;
        for (const QString& v : Alle)
            QTest::newRow(qPrintable(v + ", every key, twice")) << v << "rett" << ingen << 0
                                                               << QStringList{Rett, Klart} << true;
        QTest::newRow("og/å, nothing") << "frmCog1" << "" << ingen << 0 << QStringList{Ferdig} << false;
        QTest::newRow("og/å, all og") << "frmCog1" << "venstre" << ingen << 0 << QStringList{poeng(13, 64)} << false;
        QTest::newRow("og/å, all å") << "frmCog4" << "høgre" << ingen << 0 << QStringList{poeng(15, 64)} << false;
        QTest::newRow("og/å, all wrong") << "frmCog2" << "gale" << ingen << 0 << QStringList{poeng(0, 64)} << false;
        QTest::newRow("og/å, line 1 wrong") << "frmCog1" << "rett" << ingen << 1 << QStringList{poeng(29, 64)} << false;
        QTest::newRow("og/å, line 4 wrong, line 9 open") << "frmCog1" << "rett" << QList<int>{9} << 4
                                                       << QStringList{Ferdig} << false;
        QTest::newRow("og/å, only line 1 open") << "frmCog1" << "rett" << QList<int>{1} << 0 << QStringList{Ferdig}
                                              << false;
        QTest::newRow("og/å, line 20 in small letters") << "frmCog3" << "rett" << ingen << 20
                                                      << QStringList{poeng(29, 64)} << false;
        QTest::newRow("da/når, all da") << "frmCda" << "venstre" << ingen << 0 << QStringList{poeng(16, 64)} << false;
        QTest::newRow("da/når, line 1 da") << "frmCda" << "rett" << ingen << 1 << QStringList{poeng(29, 64)} << false;
        QTest::newRow("da/når, line 12 open") << "frmCda" << "gale" << QList<int>{12} << 0 << QStringList{Ferdig}
                                            << false;
        QTest::newRow("comma, nothing") << "frmCKomma3" << "" << ingen << 0 << QStringList{Ferdig} << false;
        QTest::newRow("comma, all JA") << "frmCKomma3" << "venstre" << ingen << 0 << QStringList{poeng(20, 48)} << false;
        QTest::newRow("comma, all NEI") << "frmCKomma4" << "høgre" << ingen << 0 << QStringList{poeng(10, 48)} << false;
        QTest::newRow("comma, all JA in 5") << "frmCKomma5" << "venstre" << ingen << 0 << QStringList{poeng(21, 48)}
                                          << false;
        QTest::newRow("comma, all NEI in 6") << "frmCKomma6" << "høgre" << ingen << 0 << QStringList{poeng(8, 48)}
                                           << false;
        QTest::newRow("comma, place 28 wrong") << "frmCKomma6" << "rett" << ingen << 28 << QStringList{poeng(29, 48)}
                                             << false;
        QTest::newRow("comma, place 30 open") << "frmCKomma4" << "rett" << QList<int>{30} << 0 << QStringList{Ferdig}
                                            << false;
    }
    void check()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, fyll);
        QFETCH(QList<int>, utan);
        QFETCH(int, gale);
        QFETCH(QStringList, meldingar);
        QFETCH(bool, merka);
        Harness h;
        h.goTo(vindauge);
        if (!fyll.isEmpty())
            toval::fyll(h, fyll, utan);
        if (gale)
            vel(h, gale, !rettVal(record(vindauge), gale));
        const QStringList før = luker(h);
        for (int i = 0; i < meldingar.size(); ++i)
            h.click("cmdOk");
        QCOMPARE(messageTexts(h.meldingar), meldingar);
        QCOMPARE(luker(h), før);
        QCOMPARE(løyst(h), merka);
        if (!merka)
            QVERIFY(urørt(h));
    }

    // On success every gap is blue, and every comma place yellow behind its comma, before the
    // message opens; later picks change words, never colours, and "OK" only refuses.
    void successMarks_data() { designedState_data(); }
    void successMarks()
    {
        QFETCH(QString, vindauge);
        Harness h;
        const Tovalsoppgåve& r = record(vindauge);
        QStringList venta;
        for (int k = 1; k <= 30; ++k)
            venta << QStringLiteral("ff0000/%1")
                         .arg(u8(linje(r, k).nøkkel) == QStringLiteral(",") ? Merkefarge : Systemfarge::Vindauge, 0, 16);
        QStringList underveg;
        h.underMelding = [&](const Melding&, Form*) { underveg = merke(h); };
        h.goTo(vindauge);
        toval::fyll(h, "rett");
        h.click("cmdOk");
        QCOMPARE(underveg, venta);
        toval::fyll(h, "gale");
        QCOMPARE(merke(h), venta);
        h.click("cmdOk");
        QCOMPARE(messageText(h.last()), Klart);
        h.goTo("frmC");
        h.goTo(vindauge);
        QVERIFY(urørt(h));
        h.click("cmdOk");
        QCOMPARE(messageText(h.last()), Ferdig);
    }

    // The da/då switch: each box acts only when the click ticks it, unticks the other, and
    // rewrites every da word already written; "når" and empty gaps stay, and so do the colours.
    void spellingSwitch()
    {
        Harness h;
        h.goTo("frmCda");
        QStringList venta(30, QString());
        auto set = [&](int k, const char* ord) { venta[k - 1] = u8(ord); };
        h.nav.check("Check1", true);  // då before anything is written: no gap changes
        QCOMPARE(luker(h), venta);
        QVERIFY(!h["Check2"].checked);
        vel(h, 6, true), set(6, "då");
        vel(h, 16, true), set(16, "Då");
        vel(h, 7, false), set(7, "når");
        vel(h, 1, false), set(1, "Når");
        QCOMPARE(luker(h), venta);
        h.nav.check("Check2", true);  // back to da: only the da words change
        QVERIFY(!h["Check1"].checked);
        set(6, "da"), set(16, "Da");
        QCOMPARE(luker(h), venta);
        h.nav.check("Check1", true);
        set(6, "då"), set(16, "Då");
        QCOMPARE(luker(h), venta);
        h.nav.check("Check1", false);  // unticked by the learner: neither chosen, nothing rewritten
        QVERIFY(!h["Check1"].checked && !h["Check2"].checked);
        QCOMPARE(luker(h), venta);
        vel(h, 9, true), set(9, "da");  // with neither chosen the da buttons write "da",
        vel(h, 1, true), set(1, "Da");  // line 1 as well
        QCOMPARE(luker(h), venta);
        h.nav.check("Check1", true);  // and the next tick brings every da word to one form
        set(9, "då"), set(1, "Då");
        QCOMPARE(luker(h), venta);
        QVERIFY(urørt(h));
    }

    // Either spelling of a da line counts, mixed as the learner likes; after success the switch
    // still rewrites the blue gaps.
    void eitherSpellingSolves()
    {
        Harness h;
        h.goTo("frmCda");
        toval::fyll(h, "rett");
        h.nav.check("Check2", false);
        for (int k : {2, 6, 30})
            vel(h, k, false), h.nav.check("Check1", k == 6), vel(h, k, true);
        h.click("cmdOk");
        QCOMPARE(messageText(h.last()), Rett);
        h.nav.check("Check2", true);
        QCOMPARE(h["lbl2"].text + h["lbl6"].text, QStringLiteral("Dada"));
        QVERIFY(løyst(h));
    }

    // A comma pair: the box that becomes ticked unticks its partner, every click writes the
    // clicked box's value, and "?" never comes back.
    void commaPairs_data()
    {
        QTest::addColumn<QString>("før");    // JA, NEI, marker as "10," or "01" ...
        QTest::addColumn<bool>("ja");        // the box clicked
        QTest::addColumn<QString>("etter");
        QTest::newRow("open, JA") << "00?" << true << "10,";
        QTest::newRow("open, NEI") << "00?" << false << "01";
        QTest::newRow("JA ticked, NEI") << "10," << false << "01";
        QTest::newRow("NEI ticked, JA") << "01" << true << "10,";
        QTest::newRow("JA ticked, JA again") << "10," << true << "00,";
        QTest::newRow("NEI ticked, NEI again") << "01" << false << "00";
        QTest::newRow("both clear after a comma, NEI") << "00," << false << "01";
        QTest::newRow("both clear after none, JA") << "00" << true << "10,";
    }
    void commaPairs()
    {
        QFETCH(QString, før);
        QFETCH(bool, ja);
        QFETCH(QString, etter);
        Harness h;
        h.goTo("frmCKomma5");
        auto stand = [&] {
            return QString(h["Check13"].checked ? "1" : "0") + (h["Check14"].checked ? "1" : "0") + h["lbl7"].text;
        };
        // Reach the state before by clicks.
        if (før.endsWith(u',') || før == "10,")
            vel(h, 7, true);
        if (før == "01" || før == "00")
            vel(h, 7, false);
        if (før.startsWith("00") && før != "00?")
            vel(h, 7, før.endsWith(u','));  // untick again
        QCOMPARE(stand(), før);
        const QStringList andre = luker(h).mid(0, 6) + luker(h).mid(7);
        vel(h, 7, ja);
        QCOMPARE(stand(), etter);
        QCOMPARE(luker(h).mid(0, 6) + luker(h).mid(7), andre);
    }

    // The check reads the markers, never the boxes: unticking every box by a second click leaves
    // the markers, and the score, as they were.
    void checkReadsMarkers()
    {
        Harness h;
        h.goTo("frmCKomma3");
        toval::fyll(h, "venstre");
        toval::fyll(h, "venstre");
        for (const auto& c : h.form().controls())
            QVERIFY(!c->checked);
        QCOMPARE(luker(h), QStringList(30, QStringLiteral(",")));
        h.click("cmdOk");
        QCOMPARE(messageText(h.last()), poeng(20, 48));
        toval::fyll(h, "rett");
        toval::fyll(h, "rett");
        h.click("cmdOk");
        QCOMPARE(messageText(h.last()), Rett);
    }

    // The ways back work in every state and ask nothing.
    void waysBack()
    {
        Harness h;
        h.goTo("frmCKomma3");
        vel(h, 3, true);
        h.click("Command1");
        QCOMPARE(h.open(), QStringLiteral("frmHovudmeny"));
        h.goTo("frmCog2");
        toval::fyll(h, "rett");
        h.click("cmdOk");
        h.click("cmdTilbake");
        QCOMPARE(h.open(), QStringLiteral("frmC"));
        QCOMPARE(h.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTovalsvindauge)
#include "tst_toval_vindauge.moc"
