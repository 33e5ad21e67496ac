// Moving between windows: every menu button, every way back, and the end of the program.
#include "common/oppgaveliste.h"
#include "common/seksjon.h"
#include "support/harness.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

namespace {
struct Menyknapp {
    QString meny, knapp, mål;
};

// Which button of which menu opens each exercise window.
QList<Menyknapp> menyknappar()
{
    QList<Menyknapp> l;
    auto nummer = [&](const char* meny, QList<int> nr) {
        for (int n : nr)
            l << Menyknapp{meny, QStringLiteral("Command%1").arg(n), QStringLiteral("%1%2").arg(meny).arg(n)};
    };
    l << Menyknapp{"frmA", "Command1", "frmAA"} << Menyknapp{"frmA", "Command11", "frmAB"};
    QList<int> a, b, d, e, f, g;
    for (int i = 21; i <= 34; ++i) a << i;
    b << 1 << 11 << 21;
    for (int i = 31; i <= 47; ++i) b << i;
    for (int i = 1; i <= 17; ++i) d << i;
    for (int i = 1; i <= 20; ++i) e << i;
    for (int i = 1; i <= 12; ++i) f << i;
    for (int i = 1; i <= 15; ++i) g << i;
    nummer("frmA", a);
    nummer("frmB", b);
    nummer("frmD", d);
    nummer("frmE", e);
    nummer("frmF", f);
    nummer("frmG", g);
    const char* c[][2] = {
        {"Command3", "frmCpers1"},   {"Command5", "frmCpers2"},   {"Command6", "frmCpers3"},
        {"Command7", "frmCubund"},   {"Command9", "frmCspør"},    {"Command8", "frmCandre"},
        {"Command1", "frmCadjektiv"}, {"Command2", "frmCgrad"},   {"Command4", "frmCgenitiv"},
        {"Command14", "frmCda"},     {"Command15", "frmCKomma1"}, {"Command16", "frmCKomma2"},
        {"Command11", "frmCKomma3"}, {"Command12", "frmCKomma4"}, {"cmdKomma5", "frmCKomma5"},
        {"cmdKomma6", "frmCKomma6"}, {"Command13", "frmCog1"},    {"cmdCog2", "frmCog2"},
        {"cmdCog3", "frmCog3"},      {"cmdCog4", "frmCog4"},
    };
    for (auto& k : c)
        l << Menyknapp{"frmC", QString::fromUtf8(k[0]), QString::fromUtf8(k[1])};
    return l;
}

const char* hovudknapp(const QString& meny)
{
    if (meny == "frmC") return "Command17";
    if (meny == "frmF") return "Command13";
    if (meny == "frmG") return "Command16";
    return "cmdHovud";
}
}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void startsOnMainMenu()
    {
        Harness h;
        QCOMPARE(h.open(), QString("frmHovudmeny"));
        QCOMPARE(h.nav.openCount(), 1);
        QVERIFY(h.nav.running());
        QCOMPARE(h.form().initialFocus()->name, QString("cmdA"));
    }

    void mainMenuOpensSections_data()
    {
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("meny");
        for (auto [k, m] : {std::pair{"cmdA", "frmA"}, {"cmdB", "frmB"}, {"cmdC", "frmC"}, {"cmdD", "frmD"},
                            {"cmdE", "frmE"}, {"cmdF", "frmF"}, {"cmdG", "frmG"}})
            QTest::newRow(k) << QString(k) << QString(m);
    }
    void mainMenuOpensSections()
    {
        QFETCH(QString, knapp);
        QFETCH(QString, meny);
        Harness h;
        h.click(knapp);
        QCOMPARE(h.open(), meny);
        QCOMPARE(h.nav.openCount(), 1);
        // Back again: the main menu as at start, focus included.
        h.click(hovudknapp(meny));
        QCOMPARE(h.open(), QString("frmHovudmeny"));
        QCOMPARE(h.form().initialFocus()->name, QString("cmdA"));
    }

    void everyExerciseButtonOpensItsWindow()
    {
        const QList<Menyknapp> knappar = menyknappar();
        QSet<QString> nådd;
        Harness h;
        for (const Menyknapp& k : knappar) {
            h.goTo(k.meny);
            h.click(k.knapp);
            QVERIFY2(h.open() == k.mål, qPrintable(k.meny + "/" + k.knapp + " opened " + h.open()));
            QCOMPARE(h.nav.openCount(), 1);
            QVERIFY(!nådd.contains(k.mål));
            nådd << k.mål;
        }
        QCOMPARE(nådd.size(), 120);
        for (const Oppgåveinfo& o : alleOppgåver())
            QVERIFY2(nådd.contains(QString::fromUtf8(o.namn)), o.namn);
        const int perMeny[] = {16, 20, 20, 17, 20, 12, 15};
        for (int s = 0; s < 7; ++s) {
            const QString meny = seksjonsmeny(Seksjon(s));
            QCOMPARE(int(std::count_if(knappar.begin(), knappar.end(),
                                       [&](const Menyknapp& k) { return k.meny == meny; })),
                     perMeny[s]);
        }
    }

    void everyExerciseLeadsBack()
    {
        Harness h;
        for (const Oppgåveinfo& o : alleOppgåver()) {
            const QString namn = QString::fromUtf8(o.namn);
            h.goTo(namn);
            QCOMPARE(h.form().caption, QString::fromUtf8(o.caption));
            QCOMPARE(h.form().backColor, seksjonsfarge(o.seksjon));
            QCOMPARE(h[o.tilbake].text, QString("Tilbake"));
            QCOMPARE(h[o.hovud].text, QString("Hovudmenyen"));
            h.click(o.tilbake);
            QVERIFY2(h.open() == seksjonsmeny(o.seksjon), o.namn);
            QVERIFY(h.form().initialFocus());
            h.goTo(namn);
            h.click(o.hovud);
            QVERIFY2(h.open() == "frmHovudmeny", o.namn);
        }
    }

    void avsluttEndsTheProgram()
    {
        Harness h;
        h.click("cmdAvslutt");
        QCOMPARE(h.nav.openCount(), 0);
        QVERIFY(!h.nav.running());
        QCOMPARE(h.count(), 0);
    }

    void closingThroughTheFrameEnds_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const char* w : {"frmHovudmeny", "frmA", "frmG", "frmA21", "frmAA", "frmF12", "frmCspør"})
            QTest::newRow(w) << QString::fromUtf8(w);
    }
    void closingThroughTheFrameEnds()
    {
        QFETCH(QString, vindauge);
        Harness h;
        if (vindauge != "frmHovudmeny")
            h.goTo(vindauge);
        QCOMPARE(h.open(), vindauge);
        h.nav.closeCurrent();
        QCOMPARE(h.nav.openCount(), 0);
        QVERIFY(!h.nav.running());
    }

    void theMomentInsideSkjermbyteDoesNotEnd()
    {
        struct Vakt : NavigatorObserver {
            int endar = 0;
            void ended() override { ++endar; }
        } vakt;
        Harness h;
        h.nav.setObserver(&vakt);
        h.click("cmdA");
        h.click("Command21");
        h.click("cmdTilbake");
        QCOMPARE(vakt.endar, 0);
        QVERIFY(h.nav.running());
    }

    // Any sequence of clicks leaves exactly one window open.
    void randomWalkKeepsOneWindow()
    {
        Harness h;
        QRandomGenerator rng(20261221);
        QSet<QString> sett;
        for (int steg = 0; steg < 3000; ++steg) {
            QStringList knappar;
            for (auto& c : h.form().controls())
                if (c->kind == ControlKind::Button && c->name != "cmdAvslutt")
                    knappar << c->name;
            QVERIFY(!knappar.isEmpty());
            h.click(knappar.at(rng.bounded(int(knappar.size()))));
            QCOMPARE(h.nav.openCount(), 1);
            QVERIFY(h.nav.running());
            sett << h.open();
        }
        QVERIFY(sett.size() > 40);
    }

    void reopenedWindowShowsDesignedState()
    {
        Harness h;
        h.goTo("frmA");
        h["Command21"].text = "endra";
        h.click("cmdHovud");
        h.click("cmdA");
        QCOMPARE(h["Command21"].text, QString("21"));
    }
};

QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
