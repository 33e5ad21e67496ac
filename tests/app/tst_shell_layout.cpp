// The main menu and the section menus as designed: places, colours, fonts, captions, tab orders.
#include "support/harness.h"

#include <QtTest>

Q_DECLARE_METATYPE(TwipRect)

namespace {
constexpr Farge Std = Systemfarge::Vindaugstekst;
constexpr Farge Knapp = Systemfarge::Knappeflate;

QStringList names(const std::vector<Control*>& chain)
{
    QStringList l;
    for (Control* c : chain)
        l << c->name;
    return l;
}
QStringList commands(int a, int b)
{
    QStringList l;
    for (int i = a; i <= b; ++i)
        l << QStringLiteral("Command%1").arg(i);
    return l;
}
}  // namespace

class TestShellLayout : public QObject {
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        auto row = [](const char* w, const char* c, TwipRect r, Farge bak, Farge tekst, double pt,
                      const char* cap) {
            QTest::newRow(qPrintable(QString("%1/%2").arg(w, c)))
                << QString(w) << QString(c)
                << Design{.rect = r, .back = bak, .fore = tekst, .pt = pt, .text = u8(cap), .border = false};
        };
        row("frmHovudmeny", "cmdA", {8000, 600, 2500, 600}, Knapp, Systemfarge::Knappetekst, 12, "Substantiv");
        row("frmHovudmeny", "cmdG", {8000, 4200, 2500, 600}, Knapp, Systemfarge::Knappetekst, 12, "Omskriving");
        row("frmHovudmeny", "cmdAvslutt", {8000, 6900, 2500, 600}, Knapp, Systemfarge::Knappetekst, 12, "Avslutt");
        row("frmHovudmeny", "Label4", {1250, 3300, 5500, 800}, 0x66CC66, 0xCC0000, 9.75,
            "Dette er oppgåver der du kan trene på ulike ord og uttrykk, ikkje minst erstatte typiske "
            "bokmålsord. Det er mogleg å øve på enkeltord og med tekstar. ");
        row("frmHovudmeny", "Label7", {1250, 4200, 5500, 800}, 0xC0C000, 0x800000, 9.75,
            "Her er det 15 oppgåver med setningar som skal omskrivast frå bokmål til nynorsk. Det er "
            "lagt vekt vanlege ord og former som er ulike i dei to måla.");
        row("frmHovudmeny", "Label5", {1250, 5100, 5500, 800}, 0xFF0000, 0xFFFFFF, 9.75,
            "Her kan du velje mellom to typar oppgåver, anten merkje av dei feilfrie blant 30 setningar, "
            "eller finne fem feil i litt lengre tekstar med forfattarportrett.");
        row("frmHovudmeny", "Label6", {1250, 6000, 5500, 800}, 0xCC66CC, 0x000000, 9.75,
            "Her kan du velje mellom ulike kryssord på nynorsk, slik at det er mogleg å arbeide med "
            "grammatikk og ordtilfang på ein annan måte.");
        row("frmA", "Label1", {1000, 1000, 6200, 2300}, 0xFFFFFF, 0x000000, 9.75,
            "Bøying av substantiv av alle kjønn etter hovudreglane:\rein gut - guten - gutar - gutane\r"
            "ei kvinne - kvinna - kvinner - kvinnene\reit svar - svaret - svar - svara");
        row("frmA", "Label2", {1005, 4100, 6195, 3600}, 0xFFFFFF, Std, 9.75,
            "Bøying av substantiv av alle kjønn - hovudreglar og unntak:\r"
            "ein månad - månaden - månader - månadene (-nad)\r"
            "ein villa - villaen - villaer - villaene (hankjønn: -a)\r"
            "ei kjerring - kjerringa - kjerringar - kjerringane (-ing)\r"
            "ei rot - rota - røter - røtene (omlyd)\reit medium - mediet - medium - media\r"
            "(Framandord på -(i)um har gjerne avvikande form.)\r"
            "ein himmel - himmelen - himlar - himlane\r(Det kan vere samandraging i alle kjønn.)");
        row("frmA", "Command11", {1350, 6600, 5500, 600}, Knapp, Systemfarge::Knappetekst, 12,
            "Oppgåve 11-12-13-14-15-16-17-18-19-20");
        row("frmA", "Command27", {8250, 6100, 1000, 400}, Knapp, Systemfarge::Knappetekst, 12, "27");
        row("frmA", "Command28", {9750, 1900, 1000, 400}, Knapp, Systemfarge::Knappetekst, 12, "28");
        row("frmA", "cmdHovud", {8000, 7100, 3000, 600}, Knapp, Systemfarge::Knappetekst, 12, "Hovudmenyen");
        row("frmB", "Label1", {1000, 1000, 4600, 2750}, 0x80FFFF, Std, 9.75,
            "Svake verb:\r1. klasse: kaste-kastar-kasta-har kasta\r2. klasse: dømme-dømmer-dømde-har dømt\r"
            "lyse-lyser-lyste-har lyst\r3. klasse: telje-tel-talde-har talt\r4. klasse: nå-når-nådde-har nådd");
        row("frmB", "Label4", {1000, 3950, 4600, 1800}, 0x80FFFF, 0x000000, 9.75,
            "Sterke verb: vokalendring - og einstavingsform - i preteritum");
        row("frmB", "Command45", {6750, 1300, 1250, 600}, Knapp, Systemfarge::Knappetekst, 9.75, "Samsvars- bøying");
        row("frmB", "Command36", {6750, 4000, 600, 600}, Knapp, Systemfarge::Knappetekst, 12, "36");
        row("frmB", "Command44", {9300, 4900, 600, 600}, Knapp, Systemfarge::Knappetekst, 12, "44");
        row("frmC", "Label1", {1000, 500, 10005, 6350}, 0xFFFFFF, Std, 9.75, "");
        row("frmC", "Command14", {2000, 6100, 3000, 550}, Knapp, Systemfarge::Knappetekst, 9.75, "da(då )/ når");
        row("frmC", "cmdCog4", {7000, 6100, 3000, 550}, Knapp, Systemfarge::Knappetekst, 9.75, "og/å 4");
        row("frmC", "Command17", {7000, 7000, 3000, 600}, Knapp, Systemfarge::Knappetekst, 12, "Hovudmenyen");
        row("frmD", "Label3", {4500, 1000, 3000, 4500}, 0xCC0000, 0xFFFFFF, 9.75,
            "I desse oppgåvene skal du skrive om heile setningar frå bokmål til nynorsk:");
        row("frmD", "Command4", {1750, 4100, 1500, 400}, Knapp, Systemfarge::Knappetekst, 9.75, "4");
        row("frmD", "Command5", {1750, 4800, 1500, 400}, Knapp, Systemfarge::Knappetekst, 8.25, "5");
        row("frmD", "Command12", {5250, 4800, 1500, 400}, Knapp, Systemfarge::Knappetekst, 9.75, "12");
        row("frmD", "Command13", {8750, 2000, 1500, 400}, Knapp, Systemfarge::Knappetekst, 9.75, "13");
        row("frmD", "cmdHovud", {8250, 6600, 2500, 600}, Knapp, Systemfarge::Knappetekst, 12, "Hovudmenyen");
        row("frmE", "Command10", {3500, 4800, 1000, 400}, Knapp, Systemfarge::Knappetekst, 9.75, "10");
        row("frmE", "Command16", {8500, 2000, 1000, 400}, Knapp, Systemfarge::Knappetekst, 9.75, "16");
        row("frmE", "cmdHovud", {8520, 6600, 2500, 600}, Knapp, Systemfarge::Knappetekst, 12, "Hovudmenyen");
        row("frmF", "Label1", {1000, 1000, 10000, 5000}, 0x000000, 0xFFFFFF, 9.75,
            "Her har du 12 kryssord å velje mellom:\r"
            "I dei 4 første får du hjelp ved at galne bokstavar forsvinn når du klikkar 'OK'.\r"
            "I dei 8 siste får du inga hjelp på denne måten, slik det til vanleg er når du løyser kryssord.");
        row("frmF", "Command8", {6000, 5000, 2000, 500}, Knapp, Systemfarge::Knappetekst, 9.75, "8");
        row("frmF", "Command13", {8000, 6700, 2500, 900}, Knapp, Systemfarge::Knappetekst, 12, "Hovudmenyen");
        row("frmG", "Command15", {7000, 5000, 2000, 750}, Knapp, Systemfarge::Knappetekst, 12, "Oppgåve 15");
        row("frmG", "Command16", {8000, 6500, 2000, 750}, Knapp, Systemfarge::Knappetekst, 12, "Hovudmenyen");
        row("frmG", "Label1", {1000, 6500, 5500, 750}, 0x800000, 0xFFFFFF, 9.75,
            "I alle desse oppgåvene er det 10 setningar som skal skrivast om frå bokmål til nynorsk. Det "
            "er vanlege ord og uttrykk som er ulike i dei to måla.");
    }
    void controls()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        Harness h(vindauge);
        const QStringList a = deviations(h[kontroll], design);
        QVERIFY2(a.isEmpty(), qPrintable(a.join(", ")));
    }

    void windows_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("bak");
        QTest::addColumn<bool>("sentrert");
        auto row = [](const char* w, const char* cap, Farge bak, bool c) {
            QTest::newRow(w) << QString(w) << QString::fromUtf8(cap) << uint(bak) << c;
        };
        row("frmHovudmeny", "Hovudmeny for øvingar i nynorsk", 0xFFFFFF, true);
        row("frmA", "Substantivbøying", 0x0000C0, true);
        row("frmB", "Bøying av verb", 0x0080FF, true);
        row("frmC", "Ulike grammatiske emne", 0x80FFFF, true);
        row("frmD", "Ord og uttrykk", 0x66CC66, true);
        row("frmE", "Retting", 0xC00000, true);
        row("frmF", "Kryssord", 0x993399, true);
        row("frmG", "Omskriving frå bokmål til nynorsk", 0xC0C000, false);
    }
    void windows()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, caption);
        QFETCH(uint, bak);
        QFETCH(bool, sentrert);
        Harness h(vindauge);
        QCOMPARE(h.form().caption, caption);
        QCOMPARE(uint(h.form().backColor), bak);
        QCOMPARE(h.form().clientWidth, 11880);
        QCOMPARE(h.form().clientHeight, 8595);
        QCOMPARE(!h.form().position.has_value(), sentrert);
        if (!sentrert)
            QCOMPARE(*h.form().position, (TwipPoint{60, 345}));
        // Labels never take focus; every button does.
        for (auto& c : h.form().controls())
            QCOMPARE(c->focusable, c->kind != ControlKind::Label);
    }

    void tabOrders_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("rekkjefølgje");
        QTest::newRow("frmHovudmeny") << "frmHovudmeny"
                                      << QStringList{"cmdA", "cmdB", "cmdC", "cmdD", "cmdE", "cmdF", "cmdAvslutt", "cmdG"};
        QTest::newRow("frmA") << "frmA"
                              << QStringList{"Command1", "Command11"} + commands(21, 30) + QStringList{"cmdHovud"} +
                                     commands(31, 34);
        QTest::newRow("frmB") << "frmB"
                              << QStringList{"Command1", "Command11", "Command21", "Command31", "Command32", "cmdHovud"} +
                                     commands(33, 47);
        QTest::newRow("frmC") << "frmC"
                              << QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                             "Command7", "Command8", "Command9", "Command13", "Command14", "Command15",
                                             "Command16", "Command17", "cmdCog2", "cmdCog3", "cmdCog4", "cmdKomma6",
                                             "Command11", "Command12", "cmdKomma5"};
        QTest::newRow("frmD") << "frmD" << commands(1, 15) + QStringList{"cmdHovud", "Command16", "Command17"};
        QTest::newRow("frmE") << "frmE" << commands(1, 20) + QStringList{"cmdHovud"};
        QTest::newRow("frmF") << "frmF" << commands(1, 10) + QStringList{"Command13", "Command11", "Command12"};
        QTest::newRow("frmG") << "frmG" << commands(1, 16);
    }
    void tabOrders()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, rekkjefølgje);
        Harness h(vindauge);
        QCOMPARE(names(h.form().focusChain()), rekkjefølgje);
        QCOMPARE(h.form().initialFocus()->name, rekkjefølgje.first());
    }

    // Labels stand behind the buttons that lie on them.
    void buttonsLieOnPanels_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("panel");
        QTest::newRow("A1") << "frmA" << "Command1" << "Label1";
        QTest::newRow("A11") << "frmA" << "Command11" << "Label2";
        QTest::newRow("A34") << "frmA" << "Command34" << "Label3";
        QTest::newRow("B47") << "frmB" << "Command47" << "Label5";
        QTest::newRow("B44") << "frmB" << "Command44" << "Label3";
        QTest::newRow("D17") << "frmD" << "Command17" << "Label2";
        QTest::newRow("E20") << "frmE" << "Command20" << "Label2";
        QTest::newRow("F12") << "frmF" << "Command12" << "Label1";
        QTest::newRow("C13") << "frmC" << "Command13" << "Label1";
    }
    void buttonsLieOnPanels()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, knapp);
        QFETCH(QString, panel);
        Harness h(vindauge);
        const TwipRect k = h[knapp].rect, p = h[panel].rect;
        QVERIFY(k.left >= p.left && k.right() <= p.right() && k.top >= p.top && k.bottom() <= p.bottom());
    }
};

QTEST_GUILESS_MAIN(TestShellLayout)
#include "tst_shell_layout.moc"
