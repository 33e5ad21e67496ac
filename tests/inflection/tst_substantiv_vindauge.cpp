// The two noun drill windows as designed, their task buttons, "Ny oppgåve" and the ways back.
#include "inflection/substantiv_hjelp.h"

#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(TwipRect)

using namespace boying;
using namespace substantiv;

namespace {
constexpr Farge Std = Systemfarge::Vindaugstekst;
constexpr Farge Flate = Systemfarge::Knappeflate;
constexpr Farge Grå = 0xC0C0C0;

const QString Instruksjon = QStringLiteral(
    "Flytt med tabulatortasten (eller musa). Klikk 'OK' - eller flytt til 'OK' med tabu- latoren og "
    "trykk return for kvart substantiv. Du får berre eitt forsøk, men det kan komme ein ny sjanse om "
    "kjønnet er gale. Vel berre ei form om det finst fleire alternativ, og fyll ut alle rutene.  Du tek "
    "med deg poenga frå alle opp- gåvene, også om du går tilbake for å sjå på mønsteret for "
    "substantivbøying.");

QList<int> felt(Harness& h)
{
    const Substantivvindauge& w = vindauge(h, h.open());
    return {w.poeng, w.akkPoeng, w.muligPoeng, w.akkMuligPoeng};
}

const std::array<Substantivoppgåve, 10>& oppgåver(const QString& vindauge)
{
    return vindauge == "frmAA" ? substantivoppgåver1til10() : substantivoppgåver11til20();
}
}  // namespace

class TestSubstantivvindauge : public QObject {
    Q_OBJECT
private slots:
    void window_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("caption");
        QTest::newRow("frmAA") << "frmAA" << "Substantiv 1 - 10";
        QTest::newRow("frmAB") << "frmAB" << "Substantiv 11 - 20";
    }
    void window()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, caption);
        Harness h;
        opne(h, vindauge);
        QCOMPARE(h.open(), vindauge);
        QCOMPARE(h.form().caption, caption);
        QCOMPARE(uint(h.form().backColor), 0x0000C0u);
        QCOMPARE(h.form().clientWidth, 11880);
        QCOMPARE(h.form().clientHeight, 8595);
        QVERIFY(!h.form().position);  // centred

        QSet<QString> namn;
        for (auto& c : h.form().controls())
            namn << c->name;
        QSet<QString> venta = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label25",
                               "Command1", "cmdTilbake", "CMDhOVUD"};
        for (int i = 1; i <= 40; ++i)
            venta << QStringLiteral("Text%1").arg(i);
        for (int i = 1; i <= 10; ++i)
            venta << QStringLiteral("lbl%1").arg(i) << QStringLiteral("cmd%1").arg(i) << ok(i);
        QCOMPARE(namn, venta);
        QCOMPARE(int(h.form().controls().size()), 80);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        auto rad = [](const char* w, const char* c, TwipRect r, Farge bak, Farge tekst, double pt, bool kursiv,
                      bool ramme, const QString& cap) {
            const QString namn(c);
            const bool sentrert = namn == "Label5" || namn.startsWith("cmd") || namn.startsWith("Command") ||
                                  namn == "CMDhOVUD";
            Design d{.rect = r, .back = bak, .fore = tekst, .pt = pt, .italic = kursiv, .text = cap,
                     .alignment = sentrert ? Alignment::Center : Alignment::Left};
            if (namn.startsWith("Label") || namn.startsWith("lbl"))
                d.border = ramme;
            QTest::newRow(qPrintable(QString("%1/%2").arg(w, c))) << QString(w) << namn << d;
        };
        const Farge Knapp = Systemfarge::Knappetekst, Boks = Systemfarge::Vindauge;
        for (const char* w : {"frmAA", "frmAB"}) {
            rad(w, "Label1", {1695, 540, 1605, 600}, Grå, Std, 12, true, false, "Ubunden form eintal");
            rad(w, "Label2", {3495, 540, 1800, 600}, Grå, Std, 12, true, false, "Bunden form eintal");
            rad(w, "Label3", {5505, 540, 1800, 600}, Grå, Std, 12, true, false, "Ubunden form fleirtal");
            rad(w, "Label4", {7500, 540, 1800, 600}, Grå, Std, 12, true, false, "Bunden form fleirtal");
            rad(w, "Label5", {9500, 540, 800, 600}, Flate, Std, 12, true, false, "");
            rad(w, "Command1", {9150, 6150, 1850, 500}, Flate, Knapp, 12, false, false, QString::fromUtf8("Ny oppgåve"));
            rad(w, "cmdTilbake", {9150, 6705, 1850, 500}, Flate, Knapp, 12, false, false, "Tilbake");
            rad(w, "CMDhOVUD", {9150, 7260, 1850, 500}, Flate, Knapp, 12, false, false, "Hovudmenyen");
            rad(w, "Text1", {1000, 1250, 600, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text2", {3495, 1250, 1800, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text6", {3500, 1700, 1800, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text10", {3500, 2150, 1800, 360}, 0xFFFFFF, Std, 9.75, false, true, "");
            rad(w, "Text40", {7500, 5300, 1800, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "lbl1", {1700, 1250, 1600, 360}, Grå, Std, 9.75, false, true, "");
            rad(w, "lbl10", {1700, 5300, 1605, 360}, Grå, Std, 9.75, false, true, "");
            rad(w, "cmdA", {9500, 1250, 1500, 360}, Flate, Knapp, 9.75, false, false, "OK");
            rad(w, "cmdJ", {9500, 5300, 1500, 360}, Flate, Knapp, 9.75, false, false, "OK");
        }
        rad("frmAA", "Label25", {1005, 6150, 8065, 1250}, Grå, Std, 9.75, false, false, Instruksjon);
        rad("frmAB", "Label25", {1005, 6150, 8050, 1250}, Grå, Std, 9.75, false, false, Instruksjon);
        rad("frmAA", "Label6", {1000, 7400, 8065, 360}, Flate, Std, 9.75, false, true, "");
        rad("frmAB", "Label6", {1000, 7400, 8050, 360}, Flate, Std, 9.75, false, true, "");
        rad("frmAA", "cmd1", {1000, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.1");
        rad("frmAA", "cmd4", {4005, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.4");
        rad("frmAA", "cmd5", {5000, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.5");
        rad("frmAA", "cmd10", {10000, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.10");
        rad("frmAB", "cmd1", {1000, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.11");
        rad("frmAB", "cmd4", {4000, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.14");
        rad("frmAB", "cmd10", {10000, 5750, 1000, 360}, Flate, Knapp, 9.75, false, false, "oppg.20");
    }
    void controls()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        Harness h;
        opne(h, vindauge);
        const QStringList a = deviations(h[kontroll], design);
        QVERIFY2(a.isEmpty(), qPrintable(a.join(", ")));
    }

    // The ten rows lie on one grid; the exceptions are in the table above.
    void rowGrid()
    {
        for (const char* w : {"frmAA", "frmAB"}) {
            Harness h;
            opne(h, w);
            for (int rad = 1; rad <= 10; ++rad) {
                const int top = 1250 + 450 * (rad - 1);
                auto sjå = [&](const QString& namn, ControlKind kind, int left, int breidd) {
                    const Control& c = h[namn];
                    QCOMPARE(c.kind, kind);
                    QCOMPARE(c.rect, (TwipRect{left, top, breidd, 360}));
                    QCOMPARE(c.fontPt, 9.75);
                };
                sjå(boks(rad, 1), ControlKind::TextBox, 1000, 600);
                sjå(QStringLiteral("lbl%1").arg(rad), ControlKind::Label, 1700, rad == 10 ? 1605 : 1600);
                sjå(boks(rad, 2), ControlKind::TextBox, rad == 1 ? 3495 : 3500, 1800);
                sjå(boks(rad, 3), ControlKind::TextBox, 5500, 1800);
                sjå(boks(rad, 4), ControlKind::TextBox, 7500, 1800);
                sjå(ok(rad), ControlKind::Button, 9500, 1500);
            }
        }
    }

    void tabOrder()
    {
        for (const char* w : {"frmAA", "frmAB"}) {
            Harness h;
            opne(h, w);
            QStringList venta;
            for (int rad = 1; rad <= 10; ++rad)
                venta << boks(rad, 1) << boks(rad, 2) << boks(rad, 3) << boks(rad, 4) << ok(rad);
            venta << "cmdTilbake" << "CMDhOVUD";
            for (int k = 1; k <= 10; ++k)
                venta << QStringLiteral("cmd%1").arg(k);
            venta << "Command1";
            QStringList kjede;
            for (Control* c : h.form().focusChain())
                kjede << c->name;
            QCOMPARE(kjede, venta);
            QCOMPARE(h["cmdJ"].tabIndex, 49);
            QCOMPARE(h["cmdTilbake"].tabIndex, 50);
            QCOMPARE(h["CMDhOVUD"].tabIndex, 51);
            QCOMPARE(h["cmd1"].tabIndex, 68);
            QCOMPARE(h["cmd10"].tabIndex, 77);
            QCOMPARE(h["Command1"].tabIndex, 78);
            QCOMPARE(h.form().initialFocus()->name, QString("Text1"));
        }
    }

    void waysInAndBack_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("mål");
        QTest::newRow("frmAA Tilbake") << "frmAA" << "cmdTilbake" << "frmA";
        QTest::newRow("frmAA Hovudmenyen") << "frmAA" << "CMDhOVUD" << "frmHovudmeny";
        QTest::newRow("frmAB Tilbake") << "frmAB" << "cmdTilbake" << "frmA";
        QTest::newRow("frmAB Hovudmenyen") << "frmAB" << "CMDhOVUD" << "frmHovudmeny";
    }
    void waysInAndBack()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, knapp);
        QFETCH(QString, mål);
        Harness h;
        h.click("cmdA");
        h.click(vindauge == "frmAA" ? "Command1" : "Command11");
        QCOMPARE(h.open(), vindauge);
        oppgåve(h, vindauge == "frmAA" ? 1 : 11);
        h.click(knapp);
        QCOMPARE(h.open(), mål);
        QCOMPARE(h.nav.openCount(), 1);
        QCOMPARE(h.count(), 0);
    }

    // Each button loads its own task into the heading and the word labels, moves the focus to
    // the first box, and leaves the boxes, the result line and the tally alone.
    void taskButtons_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("knapp");
        for (const char* w : {"frmAA", "frmAB"})
            for (int k = 1; k <= 10; ++k)
                QTest::newRow(qPrintable(QString("%1/cmd%2").arg(w).arg(k))) << QString(w) << k;
    }
    void taskButtons()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, knapp);
        const int nummer = (vindauge == "frmAA" ? 0 : 10) + knapp;
        const Substantivoppgåve& venta = oppgåver(vindauge)[knapp - 1];
        QCOMPARE(venta.nummer, nummer);

        Harness h;
        opne(h, vindauge);
        // Some answers typed, one row scored and one left on a second chance, under another task.
        oppgåve(h, knapp == 1 ? nummer + 1 : nummer - 1);
        const Substantivrad& r = oppgåver(vindauge)[knapp == 1 ? 1 : knapp - 2].rader[0];
        skriv(h, 1, {r.artikkel, r.bundenEintal, r.ubundenFleirtal, "x"});
        h.click(ok(1));
        skriv(h, 2, {"x", "x", "x", "x"});
        h.click(ok(2));
        skriv(h, 3, {" A ", "", "B", ""});
        h.form().focusRequest.clear();
        const QStringList før = snapshot(h.form());
        const QList<int> feltFør = felt(h);

        h.click(QStringLiteral("cmd%1").arg(knapp));
        QCOMPARE(h[QStringLiteral("cmd%1").arg(knapp)].text, QStringLiteral("oppg.%1").arg(nummer));
        QCOMPARE(h["Label5"].text, QStringLiteral("Oppg. %1").arg(nummer));
        for (int rad = 1; rad <= 10; ++rad)
            QCOMPARE(h[QStringLiteral("lbl%1").arg(rad)].text, QString::fromUtf8(venta.rader[rad - 1].ord));
        QCOMPARE(h.form().focusRequest, QString("Text1"));
        QCOMPARE(felt(h), feltFør);

        QStringList etter = snapshot(h.form()), utan = før;
        auto ikkjeOppgåvetekst = [](const QString& s) { return !s.startsWith("Label5 ") && !s.startsWith("lbl"); };
        QStringList a, b;
        for (const QString& s : etter)
            if (ikkjeOppgåvetekst(s)) a << s;
        for (const QString& s : utan)
            if (ikkjeOppgåvetekst(s)) b << s;
        QCOMPARE(a, b);

        // Twice is the same as once.
        h.click(QStringLiteral("cmd%1").arg(knapp));
        QCOMPARE(snapshot(h.form()), etter);
        QCOMPARE(felt(h), feltFør);
        QCOMPARE(h.count(), 2);  // the explanation of row 1 and the second chance of row 2, nothing more
    }

    void nyOppgave()
    {
        for (const char* w : {"frmAA", "frmAB"}) {
            Harness h;
            opne(h, w);
            oppgåve(h, QString(w) == "frmAA" ? 1 : 11);
            const Substantivrad& r = oppgåver(w)[0].rader[0];
            skriv(h, 1, {r.artikkel, r.bundenEintal, "x", r.bundenFleirtal});
            h.click(ok(1));
            skriv(h, 2, {r.artikkel, "y", "y", "y"});
            skriv(h, 3, {" Ein", "x", "", ""});
            const QList<int> feltFør = felt(h);
            h.form().focusRequest = "cmdC";
            h.click("Command1");

            QCOMPARE(h["Label5"].text, QString());
            for (int rad = 1; rad <= 10; ++rad) {
                QCOMPARE(h[QStringLiteral("lbl%1").arg(rad)].text, QString());
                for (int k = 1; k <= 4; ++k) {
                    const Control& b = h[boks(rad, k)];
                    QCOMPARE(b.text, QString());
                    QCOMPARE(uint(b.foreColor), uint(Grunnfarge));
                    QVERIFY(!b.italic && !b.underline);
                }
            }
            QCOMPARE(h["Label6"].text, QString());
            QCOMPARE(uint(h["Label6"].backColor), uint(Startbakgrunn));
            QCOMPARE(uint(h["Text10"].backColor), 0xFFFFFFu);
            QCOMPARE(felt(h), feltFør);
            QCOMPARE(h.form().focusRequest, QString("cmdC"));
            QCOMPARE(h.count(), 1);
        }
    }

    // On a window just opened, only the result line's colour and the boxes' text colour change.
    void nyOppgaveOnFreshWindow()
    {
        Harness h, fersk;
        opne(h, "frmAA");
        opne(fersk, "frmAA");
        h.click("Command1");
        QStringList a = snapshot(h.form()), b = snapshot(fersk.form());
        QCOMPARE(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            const QString namn = a[i].section(u' ', 0, 0);
            const Control& c = h[namn];
            if (namn == "Label6")
                QCOMPARE(uint(c.backColor), 0xC0C0C0u);
            else if (c.kind == ControlKind::TextBox)
                QCOMPARE(uint(c.foreColor), 0x000000u);
            else
                QCOMPARE(a[i], b[i]);
        }
    }

    // Closing and opening again shows the designed state, whatever was shown before.
    void reopenShowsDesignedState()
    {
        for (const char* w : {"frmAA", "frmAB"}) {
            Harness h, fersk;
            opne(fersk, w);
            opne(h, w);
            oppgåve(h, QString(w) == "frmAA" ? 2 : 12);
            skriv(h, 1, {"ei", "x", "x", "x"});
            h.click(ok(1));
            skriv(h, 2, {"eit", "x", "x", "x"});
            h.click(ok(2));
            opne(h, w);
            QCOMPARE(snapshot(h.form()), snapshot(fersk.form()));
            QCOMPARE(h.form().initialFocus()->name, QString("Text1"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSubstantivvindauge)
#include "tst_substantiv_vindauge.moc"
