// The portrait window as built from its record: its controls and their looks, the few controls
// that stand off their usual place in some windows, tab order and focus, and the ways out.
#include "portrett_hjelp.h"

#include "support/harness.h"

#include <QtTest>

namespace {
constexpr Farge Knappeflate = Systemfarge::Knappeflate;
constexpr Farge Knappetekst = Systemfarge::Knappetekst;
constexpr Farge Vindaugstekst = Systemfarge::Vindaugstekst;
}  // namespace

class TestPortrettvindauge : public QObject {
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        auto row = [](const char* w, const char* c, TwipRect r, Farge bak, Farge tekst, double pt, bool ramme,
                      const char* cap) {
            QTest::newRow(qPrintable(u8(w) + "/" + u8(c)))
                << u8(w) << u8(c)
                << Design{.rect = r, .back = bak, .fore = tekst, .pt = pt, .text = u8(cap), .border = ramme};
        };
        auto boks = [&](const char* w, int nr, TwipRect r) {
            const QString namn = QStringLiteral("Text%1").arg(nr);
            const Portrett& p = portrett::finn(u8(w), nr <= 10 ? 1 : 2);
            const char* tekst = p.linjer.at(std::size_t((nr - 1) % 10)).tekst;
            row(w, qPrintable(namn), r, 0x0000C0, 0xFFFFFF, 9.75, false, tekst);
        };
        const char* instr = InstruksjonPortrett;

        row("frmE11", "Label1", {600, 1000, 5100, 4700}, 0xFFFFFF, Vindaugstekst, 9.75, true, "");
        row("frmE11", "Label2", {6300, 1000, 5100, 4695}, 0xFFFFFF, Vindaugstekst, 9.75, true, "");
        boks("frmE11", 1, {700, 1100, 4900, 360});
        boks("frmE11", 4, {700, 2300, 4900, 360});
        boks("frmE11", 5, {700, 2700, 4900, 380});
        boks("frmE11", 10, {700, 4700, 4900, 360});
        boks("frmE11", 11, {6400, 1100, 4900, 360});
        boks("frmE11", 15, {6400, 2700, 4900, 360});
        boks("frmE11", 16, {6405, 3100, 4900, 360});
        boks("frmE11", 20, {6400, 4700, 4900, 360});
        row("frmE11", "cmdPortrett1", {4600, 5150, 1000, 400}, Knappeflate, Knappetekst, 12, false, "OK");
        row("frmE11", "cmdPortrett2", {10300, 5150, 1000, 400}, Knappeflate, Knappetekst, 12, false, "OK");
        row("frmE11", "cmdTilbake", {9400, 6000, 2000, 495}, Knappeflate, Knappetekst, 12, false, "Tilbake");
        row("frmE11", "cmdHovud", {9400, 6700, 2000, 495}, Knappeflate, Knappetekst, 12, false, "Hovudmenyen");
        row("frmE11", "Label3", {600, 6000, 8500, 1200}, Knappeflate, Knappetekst, 9.75, false, instr);

        // The windows whose controls stand off the usual places.
        boks("frmE13", 1, {720, 1095, 4900, 360});
        boks("frmE13", 2, {700, 1500, 4900, 360});
        row("frmE15", "cmdPortrett2", {10320, 5145, 1000, 400}, Knappeflate, Knappetekst, 12, false, "OK");
        row("frmE15", "cmdPortrett1", {4600, 5150, 1000, 400}, Knappeflate, Knappetekst, 12, false, "OK");
        boks("frmE17", 1, {705, 1080, 4900, 360});
        boks("frmE17", 6, {705, 3100, 4900, 360});
        boks("frmE17", 7, {700, 3500, 4900, 360});
        boks("frmE17", 16, {6405, 3100, 4900, 360});
        boks("frmE20", 5, {700, 2700, 4900, 380});
        row("frmE19", "Label3", {600, 6000, 8500, 1200}, Knappeflate, Knappetekst, 9.75, false,
            finnPost<Portrettoppgåve>("frmE19")->instruksjon);
    }
    void controls()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        Harness h;
        h.goTo(vindauge);
        const QStringList avvik = deviations(h[kontroll], design);
        QVERIFY2(avvik.isEmpty(), qPrintable(avvik.join(u' ')));
    }

    // Every window: its caption and colour, the twenty boxes and their tab order, the focus in
    // Text1, the boxes that select nothing when reached by Tab, and nothing beyond the design.
    void window_data()
    {
        portrett::radPerVindauge();
    }
    void window()
    {
        QFETCH(QString, vindauge);
        Harness h;
        h.goTo(vindauge);
        Form& f = h.form();
        QCOMPARE(f.caption, QStringLiteral("Retting ") + vindauge.mid(4));
        QCOMPARE(f.backColor, Farge(0xC00000));
        QCOMPARE(f.clientWidth, 11880);
        QCOMPARE(f.clientHeight, 8595);
        QVERIFY(!f.position);

        QStringList tab, namn = {"Label1", "Label2"};
        for (int k = 1; k <= 20; ++k) {
            tab << QStringLiteral("Text%1").arg(k);
            if (k == 10 || k == 20)
                tab << QStringLiteral("cmdPortrett%1").arg(k / 10);
        }
        tab << "cmdTilbake" << "cmdHovud";
        namn << tab << "Label3";
        QStringList kjede, alle;
        for (Control* c : f.focusChain())
            kjede << c->name;
        for (const auto& c : f.controls())
            alle << c->name;
        QCOMPARE(kjede, tab);
        std::sort(namn.begin(), namn.end());
        std::sort(alle.begin(), alle.end());
        QCOMPARE(alle, namn);
        QCOMPARE(f.initialFocus()->name, QStringLiteral("Text1"));
        for (int k = 1; k <= 20; ++k) {
            const Control& c = f[QStringLiteral("Text%1").arg(k)];
            QCOMPARE(c.kind, ControlKind::TextBox);
            QVERIFY(!c.selectAllOnTab);
        }
    }

    void waysOut()
    {
        Harness h;
        h.goTo("frmE14");
        h.click("cmdTilbake");
        QCOMPARE(h.open(), QStringLiteral("frmE"));
        h.click("Command20");
        QCOMPARE(h.open(), QStringLiteral("frmE20"));
        h.click("cmdHovud");
        QCOMPARE(h.open(), QStringLiteral("frmHovudmeny"));
        QCOMPARE(h.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPortrettvindauge)
#include "tst_portrett_vindauge.moc"
