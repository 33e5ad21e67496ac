// The gap-fill window as built from its record: the controls of every layout, the colours of
// every section, the record's deviations, tab order and focus, and the ways in and out.
#include "luketekst_hjelp.h"

#include <QtTest>


namespace {
constexpr Farge Knappeflate = Systemfarge::Knappeflate;
constexpr Farge Knappetekst = Systemfarge::Knappetekst;
}  // namespace

class TestLuketekstvindauge : public QObject {
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        auto row = [](const char* w, const char* c, TwipRect r, Farge bak, Farge tekst, double pt,
                      bool kursiv, bool ramme, Alignment j, const char* cap) {
            QTest::newRow(qPrintable(u8(w) + "/" + u8(c)))
                << u8(w) << u8(c)
                << Design{.rect = r, .back = bak, .fore = tekst, .pt = pt, .italic = kursiv, .text = u8(cap),
                          .border = ramme, .alignment = j};
        };
        const auto V = Alignment::Left, M = Alignment::Center;
        const char* instr = "Skriv dei rette formene i rutene.";
        const char* bit = "står i teksten.";

        // Section A, standard layout.
        row("frmProveA", "Label11", {1000, 600, 7000, 5400}, 0xFFFFFF, 0x000000, 9.75, false, true, V, "");
        row("frmProveA", "lblTekst1", {2880, 730, 1500, 375}, 0xFFFFFF, 0x000000, 9.75, false, false, V, bit);
        row("frmProveA", "lblTekst10", {2880, 4060, 1500, 375}, 0xFFFFFF, 0x000000, 9.75, false, false, V, bit);
        row("frmProveA", "Text1", {1200, 670, 1600, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        row("frmProveA", "Text10", {1200, 4000, 1600, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        row("frmProveA", "lblOrd1", {8400, 600, 1600, 360}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "ord");
        row("frmProveA", "lblOrd6", {8400, 3400, 1600, 360}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "soge");
        row("frmProveA", "Label25", {1000, 6300, 7000, 1300}, Knappeflate, 0x000000, 9.75, false, false, V, instr);
        row("frmProveA", "cmdOk", {8100, 6300, 1900, 400}, Knappeflate, Knappetekst, 12, false, false, M, "OK");
        row("frmProveA", "cmdTilbake", {8100, 6750, 1900, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmProveA", "cmdHovud", {8100, 7200, 1900, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Hovudmenyen");

        // Section B, wide list.
        row("frmProveB", "Label11", {1000, 600, 7005, 5400}, 0x80FFFF, 0x000000, 9.75, false, true, V, "");
        row("frmProveB", "lblTekst3", {2880, 1470, 1500, 375}, 0x80FFFF, 0x000000, 9.75, false, false, V, bit);
        row("frmProveB", "Text2", {1200, 1040, 1600, 360}, 0x0080FF, 0x80FFFF, 9.75, true, true, M, "");
        row("frmProveB", "lblOrd2", {8100, 1160, 2200, 360}, 0x80FFFF, 0x000000, 9.75, false, false, V, "namn");
        row("frmProveB", "Label25", {1005, 6100, 7005, 1500}, Knappeflate, 0x000000, 9.75, false, false, V, instr);
        row("frmProveB", "cmdOk", {8100, 6100, 2200, 400}, Knappeflate, Knappetekst, 12, false, false, M, "OK");
        row("frmProveB", "cmdTilbake", {8100, 6650, 2200, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmProveB", "cmdHovud", {8100, 7200, 2200, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Hovudmenyen");

        // Section C, narrow panel; Text2 wider, grey instruction, "Hovudmenyen" named Command1.
        row("frmProveC", "Label11", {1000, 600, 6600, 5400}, 0xFFFFFF, 0x000000, 9.75, false, true, V, "");
        row("frmProveC", "Text2", {1200, 1040, 1635, 360}, 0x80FFFF, 0x000000, 9.75, true, true, M, "");
        row("frmProveC", "Text3", {1200, 1410, 1600, 360}, 0x80FFFF, 0x000000, 9.75, true, true, M, "");
        row("frmProveC", "lblOrd1", {7800, 600, 3200, 300}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "ord");
        row("frmProveC", "lblOrd2", {7800, 1025, 3200, 300}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "namn");
        row("frmProveC", "Label25", {1005, 6100, 6600, 1500}, 0xC0C0C0, 0x000000, 9.75, false, false, V, instr);
        row("frmProveC", "cmdOk", {9000, 6100, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M, "OK");
        row("frmProveC", "cmdTilbake", {9000, 6650, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmProveC", "Command1", {9000, 7200, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Hovudmenyen");

        // Section D, standard layout with moved panel, instruction and buttons, small buttons,
        // cmdOK, taller text runs, Text10 upright and a word off the column.
        row("frmProveD", "Label11", {1005, 600, 7005, 5400}, 0xCC0000, 0xFFFFFF, 9.75, false, true, V, "");
        row("frmProveD", "lblTekst2", {2880, 1100, 1500, 405}, 0xCC0000, 0xFFFFFF, 9.75, false, false, V, bit);
        row("frmProveD", "Text1", {1200, 670, 1600, 360}, 0x66CC66, 0xC00000, 9.75, true, true, M, "");
        row("frmProveD", "Text10", {1200, 4000, 1600, 360}, 0x66CC66, 0xC00000, 9.75, false, true, M, "");
        row("frmProveD", "lblOrd1", {8400, 600, 1600, 255}, 0xCC0000, 0xFFFFFF, 9.75, false, false, V, "ord");
        row("frmProveD", "lblOrd17", {8400, 5400, 1600, 255}, 0xCC0000, 0xFFFFFF, 9.75, false, false, V, "ord");
        row("frmProveD", "lblOrd18", {8500, 5800, 1400, 300}, 0xCC0000, 0xFFFFFF, 9.75, false, false,
            Alignment::Right, "slutt");
        row("frmProveD", "Label25", {1000, 6250, 7005, 1400}, Knappeflate, 0x000000, 9.75, false, false, V, instr);
        row("frmProveD", "cmdOK", {8400, 6300, 2000, 400}, Knappeflate, Knappetekst, 9.75, false, false, M, "OK");
        row("frmProveD", "cmdTilbake", {8400, 6750, 2000, 400}, Knappeflate, Knappetekst, 9.75, false, false, M,
            "Tilbake");
        row("frmProveD", "cmdHovud", {8400, 7200, 2000, 400}, Knappeflate, Knappetekst, 9.75, false, false, M,
            "Hovudmenyen");

        // The real windows, where they exist.
        row("frmA21", "Label11", {1000, 600, 7000, 5400}, 0xFFFFFF, 0x000000, 9.75, false, true, V, "");
        row("frmA21", "Text1", {4000, 670, 1600, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        row("frmA21", "Text10", {4900, 5110, 1600, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        row("frmA21", "lblOrd1", {8400, 600, 1600, 360}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "forfattar");
        row("frmA21", "lblOrd10", {8400, 5640, 1600, 360}, 0xFFFFFF, 0x000000, 9.75, false, false, V,
            "verkemiddel");
        row("frmA21", "cmdOk", {8100, 6300, 1900, 400}, Knappeflate, Knappetekst, 12, false, false, M, "OK");
        row("frmA22", "cmdOk", {8400, 6300, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M, "OK");
        row("frmA22", "cmdTilbake", {8400, 6750, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmA22", "cmdHovud", {8400, 7200, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Hovudmenyen");
        row("frmA27", "Label11", {960, 600, 7005, 5400}, 0xFFFFFF, 0x000000, 9.75, false, true, V, "");
        row("frmA27", "Text3", {3270, 2895, 1600, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        row("frmA29", "Label11", {1000, 600, 7005, 5400}, 0xFFFFFF, 0x000000, 9.75, false, true, V, "");
        row("frmA34", "Text1", {1200, 1040, 2000, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        row("frmA34", "Text10", {4800, 4740, 2000, 360}, 0x0000C0, 0xFFFFFF, 9.75, true, true, M, "");
        const auto H = Alignment::Right;
        row("frmCpers1", "Text2", {2200, 1410, 1635, 360}, 0x80FFFF, 0x000000, 9.75, true, true, M, "");
        row("frmCpers1", "lblOrd13", {7800, 5700, 3200, 300}, 0xFFFFFF, 0x000000, 9.75, false, false, V,
            "dei, dei, deira [deires]");
        row("frmCpers1", "Command1", {9000, 7200, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Hovudmenyen");
        row("frmCpers3", "cmdTilbake", {9000, 6645, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmCgrad", "cmdTilbake", {9000, 6645, 2000, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmCgrad", "lblOrd1", {8200, 600, 2800, 300}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "få");
        row("frmCgrad", "lblOrd2", {8200, 900, 2800, 300}, 0xFFFFFF, 0x000000, 9.75, false, false, M, "færre");
        row("frmCgrad", "lblOrd18", {8200, 5700, 2800, 300}, 0xFFFFFF, 0x000000, 9.75, false, false, H, "verst");
        row("frmCspør", "lblOrd6", {8100, 3400, 2200, 360}, 0xFFFFFF, 0x000000, 9.75, false, false, V, "kvifor");
        row("frmCspør", "cmdTilbake", {8100, 6650, 2200, 400}, Knappeflate, Knappetekst, 12, false, false, M,
            "Tilbake");
        row("frmD13", "cmdOK", {8100, 6300, 1900, 400}, Knappeflate, Knappetekst, 9.75, false, false, M, "OK");
        const char* ordOgUttrykk =
            "10 av dei 18 orda skal plasserast rett i denne teksten. Klikk i ruta og skriv. Du kan i tillegg bruke "
            "tabulatortasten for å flytte til neste rute. Det speler inga rolle om du ikkje tar orda i rekkjefølgje. "
            "Små eller store bokstavar kan nyttast etter val. Klikk 'OK' for å kontrollere. Du får ikkje vite kva "
            "som rett før du har klart alt sjølv!";
        row("frmD13", "Label25", {1000, 6300, 7000, 1300}, Knappeflate, 0x000000, 9.75, false, false, V,
            ordOgUttrykk);
        row("frmD14", "Text10", {5830, 5110, 1600, 360}, 0x66CC66, 0xC00000, 9.75, false, true, M, "");
        row("frmD14", "Text9", {4140, 3630, 1600, 360}, 0x66CC66, 0xC00000, 9.75, true, true, M, "");
        row("frmD15", "Label11", {1000, 600, 7005, 5400}, 0xCC0000, 0xFFFFFF, 9.75, false, true, V, "");
        row("frmD15", "cmdOk", {8100, 6300, 1900, 400}, Knappeflate, Knappetekst, 12, false, false, M, "OK");
        row("frmD16", "Label11", {1005, 600, 7000, 5400}, 0xCC0000, 0xFFFFFF, 9.75, false, true, V, "");
        row("frmD16", "lblOrd18", {8400, 5700, 1600, 255}, 0xCC0000, 0xFFFFFF, 9.75, false, false, V, "verknad");
        row("frmD17", "Label25", {1000, 6300, 7000, 1300}, 0xC0C0C0, 0x000000, 9.75, false, false, V,
            ordOgUttrykk);
    }

    void controls()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        QVERIFY2(luketekst::finn(vindauge), qPrintable("no record for " + vindauge));
        luketekst::Køyring h;
        h.goTo(vindauge);
        const Control* c = h.form().find(kontroll);
        QVERIFY(c);
        const QStringList a = deviations(*c, design);
        QVERIFY2(a.isEmpty(), qPrintable(a.join(", ")));
    }

    // Every window of a record: caption, colour, size, the controls and nothing else, each
    // Tekstbit and word showing its record's text, ten empty gaps.
    void window_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Luketekst* r : luketekst::alle())
            QTest::newRow(r->namn) << QString::fromUtf8(r->namn);
        for (const Luketekst& r : postar<Luketekst>())
            QTest::newRow(r.namn) << QString::fromUtf8(r.namn);
    }
    void window()
    {
        QFETCH(QString, vindauge);
        const Luketekst& r = *luketekst::finn(vindauge);
        luketekst::Køyring h;
        h.goTo(vindauge);
        const Form& f = h.form();
        QCOMPARE(f.caption, u8(luketekst::info(r).caption));
        QCOMPARE(f.backColor, seksjonsfarge(luketekst::seksjon(r)));
        QCOMPARE(f.clientWidth, 11880);
        QCOMPARE(f.clientHeight, 8595);
        QVERIFY(!f.position);

        QStringList venta = {"Label11"};
        for (std::size_t i = 0; i < r.tekst.size(); ++i)
            venta << QStringLiteral("lblTekst%1").arg(i + 1);
        for (std::size_t i = 0; i < r.ordliste.size(); ++i)
            venta << QStringLiteral("lblOrd%1").arg(i + 1);
        for (int i = 1; i <= 10; ++i)
            venta << lukenamn(i);
        venta << "Label25" << QString::fromUtf8(r.okNamn) << "cmdTilbake" << luketekst::hovud(r);
        QStringList fekk;
        for (const auto& c : f.controls())
            fekk << c->name;
        QCOMPARE(fekk, venta);  // the panel first, so that it lies behind the text

        for (std::size_t i = 0; i < r.tekst.size(); ++i) {
            const Control& c = f[QStringLiteral("lblTekst%1").arg(i + 1)];
            QCOMPARE(c.text, QString::fromUtf8(r.tekst[i].tekst));
            QCOMPARE(c.rect, tekstbitRect(r, r.tekst.at(i)));
            QVERIFY(!c.border && !c.italic && c.bold && c.fontPt == 9.75);
            QVERIFY(!c.onClick);
        }
        for (std::size_t i = 0; i < r.ordliste.size(); ++i) {
            const Control& c = f[QStringLiteral("lblOrd%1").arg(i + 1)];
            QCOMPARE(c.text, QString::fromUtf8(r.ordliste[i].tekst));
            QVERIFY(!c.onClick);
        }
        for (int i = 1; i <= 10; ++i)
            QVERIFY(f[lukenamn(i)].text.isEmpty());
        QCOMPARE(f["Label25"].text, QString::fromUtf8(r.instruksjon));
    }

    void tabOrder_data() { window_data(); }
    void tabOrder()
    {
        QFETCH(QString, vindauge);
        const Luketekst& r = *luketekst::finn(vindauge);
        luketekst::Køyring h;
        h.goTo(vindauge);
        QStringList venta, fekk;
        for (int i = 1; i <= 10; ++i)
            venta << lukenamn(i);
        venta << QString::fromUtf8(r.okNamn) << "cmdTilbake" << luketekst::hovud(r);
        for (const Control* c : h.form().focusChain())
            fekk << c->name;
        QCOMPARE(fekk, venta);
        QCOMPARE(h.form().initialFocus()->name, QStringLiteral("Text1"));
    }

    // "Tilbake" to the section's menu, "Hovudmenyen" to the main menu; the menu button opens
    // the window; a click on the text or the list does nothing.
    void navigation_data() { window_data(); }
    void navigation()
    {
        QFETCH(QString, vindauge);
        const Luketekst& r = *luketekst::finn(vindauge);
        luketekst::Køyring h;
        h.goTo(vindauge);
        for (const QString& label : {QStringLiteral("Label11"), QStringLiteral("lblTekst1"),
                                     QStringLiteral("lblOrd1"), QStringLiteral("Label25")}) {
            h.type(QStringLiteral("Text4"), QStringLiteral("noko"));
            h.click(label);
            QCOMPARE(h.open(), vindauge);
            QCOMPARE(h["Text4"].text, QStringLiteral("noko"));
        }
        QCOMPARE(h.count(), 0);
        h.click(QStringLiteral("cmdTilbake"));
        QCOMPARE(h.open(), seksjonsmeny(luketekst::seksjon(r)));
        h.goTo(vindauge);
        h.click(luketekst::hovud(r));
        QCOMPARE(h.open(), Hovudmeny);
        QCOMPARE(h.count(), 0);

        if (vindauge.startsWith("frmA")) {
            h.click(QStringLiteral("cmdA"));
            h.click(QStringLiteral("Command") + vindauge.mid(4));
            QCOMPARE(h.open(), vindauge);
            QVERIFY(dynamic_cast<Luketekstvindauge*>(h.nav.window(vindauge)));
        }
    }

    // A window exists for every record and only for those.
    void factory()
    {
        for (const Oppgåveinfo& info : alleOppgåver()) {
            const Luketekst* r = finnPost<Luketekst>(QString::fromUtf8(info.namn));
            auto w = lagVindauge<Luketekstvindauge>(info);
            QCOMPARE(bool(w), bool(r));
            if (w)
                QCOMPARE(&static_cast<Luketekstvindauge*>(w.get())->record(), r);
        }
        QVERIFY(!finnPost<Luketekst>(QStringLiteral("frmAA")));
        QCOMPARE(&postar<Luketekst>(), &postar<Luketekst>());
    }
};

QTEST_GUILESS_MAIN(TestLuketekstvindauge)
#include "tst_luketekst_vindauge.moc"
