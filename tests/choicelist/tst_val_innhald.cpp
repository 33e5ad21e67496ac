// The content of the choice-list exercises and the windows they make: every list's right entry
// among its entries, every gap on its list's line and in reading order, the columns' lines, the
// comma rules and how often each is right, the designed controls and the tab order.
#include "choicelist/val_hjelp.h"
#include "exercises/choicelist/val_innhald.h"
#include "support/testing.h"

#include <QRegularExpression>
#include <QtTest>
#include <set>

using namespace val;

namespace {

using Systemfarge::Knappeflate;
using Systemfarge::Knappetekst;
using Systemfarge::Vindaugstekst;

// The top a list has on its line; the three that stand a little off it.
int listetopp(const QString& vindauge, int nummer, int linje)
{
    if ((vindauge == "frmCadjektiv" && nummer == 6) || (vindauge == "frmCubund" && nummer == 12))
        return 500 + 300 * (linje - 1) - 5;
    if (vindauge == "frmB45" && nummer == 1)
        return 480;
    return 500 + 300 * (linje - 1);
}

struct Tal {
    int venstre;      // gaps in the left column
    int oppføringar;  // entries per list
    std::set<int> lysraud;  // items that wait on light red
};
const std::map<QString, Tal> Venta = {
    {"frmCadjektiv", {16, 4, {18}}},
    {"frmB45", {14, 3, {13, 18}}},
    {"frmCubund", {16, 4, {18}}},
};

}  // namespace

class TestInnhald : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Valtekst& r : postar<Valtekst>())
            QTest::newRow(r.namn) << u8(r.namn);
    }
    void texts()
    {
        QFETCH(QString, vindauge);
        const Valtekst& r = *finnPost<Valtekst>(vindauge);
        const Tal& venta = Venta.at(vindauge);
        QStringList feil;
        QCOMPARE(int(r.venstre.size()), 17);
        QCOMPARE(int(r.høgre.size()), 17);

        // The gaps of each line, in reading order, are the lists on that line, left to right.
        int nummer = 0;
        for (int s = 1; s <= 2; ++s) {
            const auto& linjer = s == 1 ? r.venstre : r.høgre;
            for (std::size_t i = 0; i < linjer.size(); ++i) {
                const int luker = int(u8(linjer[i]).count(u8(Lukemerke)));
                int førre = 0;
                for (int g = 0; g < luker; ++g) {
                    const Valpunkt& p = r.punkt.at(std::size_t(nummer++));
                    if (p.linje != int(i) + 1 || spalteFor(r, nummer) != s || p.left <= førre)
                        feil << QStringLiteral("gap %1 is not on line %2 of column %3 in its order")
                                    .arg(nummer).arg(i + 1).arg(s);
                    førre = p.left;
                }
                if (u8(linjer[i]).trimmed().isEmpty())
                    feil << QStringLiteral("line %1 of column %2 is empty").arg(i + 1).arg(s);
            }
        }
        QCOMPARE(nummer, 30);
        QCOMPARE(spalteFor(r, venta.venstre), 1);
        QCOMPARE(spalteFor(r, venta.venstre + 1), 2);

        for (int k = 1; k <= 30; ++k) {
            const Valpunkt& p = r.punkt[std::size_t(k - 1)];
            const QStringList liste = u8(p.valliste);
            if (!liste.contains(u8(p.rettsvar)))
                feil << QStringLiteral("Combo%1: its right entry is none of its entries").arg(k);
            if (liste.size() != venta.oppføringar)
                feil << QStringLiteral("Combo%1: %2 entries").arg(k).arg(liste.size());
            if (liste.contains(Valstart))
                feil << QStringLiteral("Combo%1: its start text is an entry").arg(k);
            if (p.top != listetopp(vindauge, k, p.linje))
                feil << QStringLiteral("Combo%1: top %2 is not on line %3").arg(k).arg(p.top).arg(p.linje);
            if ((p.ventefarge == Feilbakgrunn) != venta.lysraud.contains(k) ||
                (p.ventefarge != Feilbakgrunn && p.ventefarge != Ventebakgrunn))
                feil << QStringLiteral("Combo%1: waits on %2").arg(k).arg(p.ventefarge, 0, 16);
            if (!u8(p.rettleiing).startsWith(QStringLiteral("Svaret er gale! ")))
                feil << QStringLiteral("Combo%1: hint \"%2\"").arg(k).arg(u8(p.rettleiing));
        }

        // Each gap becomes a run of exactly its list's spaces, and two lists side by side share one.
        int forste = 1;
        for (const auto* linjer : {&r.venstre, &r.høgre})
            for (const char* l : *linjer) {
                const int frå = forste;
                const QString t = linjetekst(r, l, forste);
                QString venta = u8(l);
                for (int k = frå; k < forste; ++k)
                    venta.replace(venta.indexOf(u8(Lukemerke)), 2,
                                  QString(r.punkt[std::size_t(k - 1)].mellomrom, u'\u00A0'));
                venta.replace(u'\u00A0', u' ');
                if (t != venta || t.contains(u8(Lukemerke)))
                    feil << QStringLiteral("line \"%1\" is written \"%2\"").arg(u8(l), t);
            }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The sixteen sentences of each comma-rule exercise and how often each rule is right.
    void commas_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QList<int>>("gonger");  // rule 1 to 8
        QTest::newRow("frmCKomma1") << "frmCKomma1" << QList<int>{3, 2, 1, 4, 1, 2, 1, 2};
        QTest::newRow("frmCKomma2") << "frmCKomma2" << QList<int>{3, 2, 2, 4, 1, 1, 1, 2};
    }
    void commas()
    {
        QFETCH(QString, vindauge);
        QFETCH(QList<int>, gonger);
        const Kommaoppgåve& r = *finnPost<Kommaoppgåve>(vindauge);
        QList<int> tal(8, 0);
        QSet<QString> setningar;
        for (const Kommapunkt& p : r.punkt) {
            QVERIFY2(p.regel >= 1 && p.regel <= 8, p.setning);
            ++tal[p.regel - 1];
            const QString s = u8(p.setning);
            QVERIFY2(s.contains(u','), p.setning);
            setningar.insert(s);
        }
        QCOMPARE(tal, gonger);
        QCOMPARE(int(setningar.size()), 16);
        for (const char* regel : Kommareglar) {
            const QString t = u8(regel);
            QCOMPARE(t.trimmed(), t);
            QVERIFY(t != Kommastart);
        }
    }

    // The controls of each window as it opens, at the places and in the looks it is designed with.
    void design_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        const QString A = "frmCadjektiv", B = "frmB45", U = "frmCubund", K1 = "frmCKomma1", K2 = "frmCKomma2";
        auto rad = [](const QString& v, const char* c, Design d) {
            QTest::addRow("%s %s", qPrintable(v), c) << v << QString::fromLatin1(c) << d;
        };
        for (const QString& v : {A, U}) {
            const Valtekst& r = v == A ? valtekstAdjektiv() : valtekstUbunde();
            rad(v, "Label1", {{1000, 475, 4750, 5200}, Kvit, Vindaugstekst, 12, false, {}, true});
            rad(v, "Label2", {{6250, 475, 4750, 5205}, Kvit, Vindaugstekst, 12, false, {}, true});
            rad(v, "Label3", {{1000, 6000, 7800, 1000}, Knappeflate, Vindaugstekst, 9.75, false, u8(r.instruksjon), false});
            rad(v, "Label4", {{1000, 7000, 7800, 360}, Startbakgrunn, Vindaugstekst, 9.75, false, {}, true});
            rad(v, "cmdTilbake", {{9000, 6000, 2000, 500}, Knappeflate, Knappetekst, 9.75, false, "Tilbake"});
            rad(v, "Command1", {{9000, 6860, 2000, 500}, Knappeflate, Knappetekst, 9.75, false, "Hovudmenyen"});
        }
        rad(A, "Combo6", {{3370, 1995, 1215, 360}, Kvit, Vindaugstekst, 9.75, false, "?"});
        rad(U, "Combo9", {{3560, 2900, 1600, 360}, Kvit, Vindaugstekst, 9.75, false, "?"});
        rad(U, "Combo12", {{3570, 3795, 1215, 360}, Kvit, Vindaugstekst, 9.75, false, "?"});
        rad(B, "Label1", {{1000, 500, 4750, 5200}, 0x80FFFF, Vindaugstekst, 12, false, {}, true});
        rad(B, "Label2", {{6250, 500, 4750, 5205}, 0x80FFFF, Vindaugstekst, 12, false, {}, true});
        rad(B, "Label3", {{1000, 6000, 7770, 1250}, Knappeflate, Vindaugstekst, 9.75, false,
                          u8(valtekstSamsvar().instruksjon), false});
        rad(B, "Label4", {{1000, 7250, 7770, 360}, Startbakgrunn, Vindaugstekst, 9.75, false, {}, true});
        rad(B, "cmdTilbake", {{9000, 6000, 2000, 510}, Knappeflate, Knappetekst, 9.75, false, "Tilbake"});
        rad(B, "cmdHovud", {{9000, 7100, 2000, 510}, Knappeflate, Knappetekst, 9.75, false, "Hovudmenyen"});
        rad(B, "Combo1", {{2760, 480, 1350, 360}, 0x80FFFF, Vindaugstekst, 9.75, false, "?"});
        rad(B, "Combo17", {{6300, 1100, 1800, 360}, 0x80FFFF, Vindaugstekst, 9.75, false, "?"});
        for (const QString& v : {K1, K2}) {
            const Kommaoppgåve& r = postar<Kommaoppgåve>()[v == K1 ? 0 : 1];
            rad(v, "Label1", {{900, 630, 5120, 270}, Kvit, Vindaugstekst, 8.25, false, u8(r.punkt[0].setning), false});
            rad(v, "Label16", {{900, 5880, 5120, 270}, Kvit, Vindaugstekst, 8.25, false, u8(r.punkt[15].setning), false});
            rad(v, "Combo1", {{6200, 600, 4900, 315}, Systemfarge::Vindauge, Vindaugstekst, 8.25, false, Kommastart});
            rad(v, "Combo5", {{6200, 1995, 4900, 315}, Systemfarge::Vindauge, Vindaugstekst, 8.25, false, Kommastart});
            rad(v, "Combo16", {{6200, 5850, 4900, 315}, Systemfarge::Vindauge, Vindaugstekst, 8.25, false, Kommastart});
            rad(v, "Label17", {{900, v == K1 ? 6500 : 6495, 7800, 1000}, Knappeflate, Knappetekst, 9.75, false,
                               u8(r.instruksjon), false});
            rad(v, "Label18", {{900, 7500, 7800, 360}, Startbakgrunn, Vindaugstekst, 9.75, false, {}, true});
            rad(v, "cmdTilbake", {{9000, 6500, 2100, 500}, Knappeflate, Knappetekst, 12, false, "Tilbake"});
        }
        rad(K1, "Command1", {{9000, 7360, 2100, 500}, Knappeflate, Knappetekst, 12, false, "Hovudmenyen"});
        rad(K2, "cmdHovud", {{9000, 7360, 2100, 500}, 0xC0C0C0, Knappetekst, 12, false, "Hovudmenyen"});
    }
    void design()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        Harness h(vindauge);
        const QStringList avvik = deviations(h[kontroll], design);
        QVERIFY2(avvik.isEmpty(), qPrintable(avvik.join(u'\n')));
    }

    // The window itself, its lists and its tab order; the focus starts in Combo1.
    void window_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("farge");
        QTest::addColumn<int>("høgd");
        QTest::addColumn<QStringList>("etter");  // the tab order after the lists that lead it
        QTest::newRow("frmCadjektiv") << "frmCadjektiv" << "Adjektiv" << 0x80FFFF << 8595
                                      << QStringList{"cmdTilbake", "Command1"};
        QTest::newRow("frmB45") << "frmB45" << "Verb 45 (Samsvarsbøying)" << 0x0080FF << 8190
                                << QStringList{"cmdTilbake", "cmdHovud"};
        QTest::newRow("frmCubund") << "frmCubund" << "Ubundne pronomen" << 0x80FFFF << 8595
                                   << QStringList{"cmdTilbake", "Command1"};
        QTest::newRow("frmCKomma1") << "frmCKomma1" << "Komma 1 (reglar)" << 0x80FFFF << 8595
                                    << QStringList{"cmdTilbake", "Combo16", "Command1"};
        QTest::newRow("frmCKomma2") << "frmCKomma2" << "Komma 2 (reglar)" << 0x80FFFF << 8595
                                    << QStringList{"cmdTilbake", "cmdHovud", "Combo16"};
    }
    void window()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, caption);
        QFETCH(int, farge);
        QFETCH(int, høgd);
        QFETCH(QStringList, etter);
        Harness h(vindauge);
        Form& f = h.form();
        QCOMPARE(f.caption, caption);
        QCOMPARE(f.backColor, Farge(farge));
        QCOMPARE(f.clientWidth, 11880);
        QCOMPARE(f.clientHeight, høgd);

        const int n = lister(vindauge);
        QStringList venta;
        for (int k = 1; k <= (erKomma(vindauge) ? 15 : n); ++k)
            venta << listenamn(k);
        venta << etter;
        QStringList kjede;
        for (const Control* c : f.focusChain())
            kjede << c->name;
        QCOMPARE(kjede, venta);
        QCOMPARE(f.initialFocus()->name, QStringLiteral("Combo1"));

        QStringList reglar;
        for (const char* r : Kommareglar)
            reglar << u8(r);
        for (int k = 1; k <= n; ++k) {
            const Control& c = f[listenamn(k)];
            QVERIFY2(c.kind == ControlKind::ComboBox && c.editable && c.listIndex == -1, qPrintable(c.name));
            QCOMPARE(c.text, erKomma(vindauge) ? Kommastart : Valstart);
            if (erKomma(vindauge))
                QCOMPARE(c.items, reglar);
            QVERIFY(!c.italic && !c.underline);
        }
        // The running text lies in lines of its own over the columns' empty frames.
        if (!erKomma(vindauge)) {
            QVERIFY(f[QStringLiteral("Label1")].text.isEmpty());
            for (int s = 1; s <= 2; ++s)
                for (int l = 1; l <= 17; ++l) {
                    const Control& c = f[linjenamn(s, l)];
                    QVERIFY(!c.wordWrap && c.fontPt == 12 && !c.border);
                    QCOMPARE(c.rect.top, 530 + 300 * (l - 1));
                }
        }
    }
};

QTEST_GUILESS_MAIN(TestInnhald)
#include "tst_val_innhald.moc"
