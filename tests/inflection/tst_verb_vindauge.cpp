// The three verb drill windows as designed, their task buttons, "Ny oppgåve" and the ways back.
#include "inflection/verb_hjelp.h"

#include <QSet>
#include <QtTest>

using namespace verb;

namespace {
constexpr Farge Std = Systemfarge::Vindaugstekst;
constexpr Farge Flate = Systemfarge::Knappeflate;
constexpr Farge Knapp = Systemfarge::Knappetekst;
constexpr Farge Boks = Systemfarge::Vindauge;
constexpr Farge Gul = 0x80FFFF;
constexpr Farge Grå = 0xC0C0C0;

const QString Instruksjon = QStringLiteral(
    "Flytt med tabulatortasten (eller musa). Klikk 'OK', eller flytt til 'OK' med tabula- toren og trykk return. "
    "Du får berre eitt forsøk. Er det fleire alternative former, må du velje ei. Om ei rute ikkje er utfylt, får "
    "du ikkje sjå rett svar. Du tek med deg poenga frå alle oppgåvene, også dersom du går tilbake for å sjå på "
    "mønsteret for bøying av verb.");
const QString InstruksjonKortformer = QString(Instruksjon).replace(
    QStringLiteral("forsøk. "), QStringLiteral("forsøk. Bruk berre kortformer i presens. "));

const QStringList Vindauge = {"frmB1", "frmB11", "frmB21"};

// The task buttons of each window from left to right, and the task each loads.
QList<std::pair<QString, int>> knappar(const QString& vindauge)
{
    QList<std::pair<QString, int>> l;
    if (vindauge == "frmB21") {
        const int namn[] = {10, 6, 1, 9, 2, 8, 3, 7, 4, 5};
        for (int k = 0; k < 10; ++k)
            l.append({QStringLiteral("cmd%1").arg(namn[k]), 21 + k});
    } else {
        for (int k = 1; k <= 10; ++k)
            l.append({QStringLiteral("cmd%1").arg(k), (vindauge == "frmB1" ? 0 : 10) + k});
    }
    return l;
}

int første(const QString& vindauge) { return vindauge == "frmB1" ? 1 : vindauge == "frmB11" ? 11 : 21; }

// Every control but the task number and the infinitive labels, as the window shows it.
QStringList utanOppgåvetekst(const Form& f)
{
    QStringList l;
    for (const QString& s : snapshot(f)) {
        const int n = s.section(u' ', 0, 0).mid(5).toInt();
        if (!(s.startsWith("Label") && (n == 27 || (n >= 5 && n <= 23 && n % 2 == 1))))
            l << s;
    }
    return l;
}
}  // namespace

class TestVerbvindauge : public QObject {
    Q_OBJECT
private slots:
    void window_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("høgd");
        QTest::newRow("frmB1") << "frmB1" << "Verb 1-10  (svake verb)" << 8595;
        QTest::newRow("frmB11") << "frmB11" << "Verb 11-20  (sterke verb)" << 8175;
        QTest::newRow("frmB21") << "frmB21" << "Verb 21-30  (svake, sterke og uregelrette verb)" << 8595;
    }
    void window()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, caption);
        QFETCH(int, høgd);
        Harness h;
        opne(h, vindauge);
        QCOMPARE(h.open(), vindauge);
        QCOMPARE(h.form().caption, caption);
        QCOMPARE(uint(h.form().backColor), 0x0080FFu);
        QCOMPARE(h.form().clientWidth, 11880);
        QCOMPARE(h.form().clientHeight, høgd);
        QVERIFY(!h.form().position);  // centred

        QSet<QString> namn, venta = {"Label25", "Label26", "Label27", "Command1", "cmdTilbake", "cmdHovud"};
        for (auto& c : h.form().controls())
            namn << c->name;
        for (int i = 1; i <= 24; ++i)
            venta << QStringLiteral("Label%1").arg(i);
        for (int i = 1; i <= 30; ++i)
            venta << QStringLiteral("Text%1").arg(i);
        for (int i = 1; i <= 10; ++i)
            venta << QStringLiteral("cmd%1").arg(i) << ok(i);
        QCOMPARE(namn, venta);
        QCOMPARE(int(h.form().controls().size()), 80);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        auto rad = [](const QString& w, const QString& c, TwipRect r, Farge bak, Farge tekst, double pt, bool kursiv,
                      std::optional<bool> ramme, const QString& cap, Alignment a = Alignment::Left) {
            const Design d{.rect = r, .back = bak, .fore = tekst, .pt = pt, .italic = kursiv, .text = cap,
                           .border = ramme, .alignment = a};
            QTest::newRow(qPrintable(w + u'/' + c)) << w << c << d;
        };
        const auto Midt = Alignment::Center;
        auto overskrift = [&](const QString& w, const char* c, TwipRect r, const QString& cap) {
            rad(w, c, r, Gul, Std, 12, true, false, cap, Midt);
        };
        const QString B1 = "frmB1", B11 = "frmB11", B21 = "frmB21";
        overskrift(B1, "Label1", {1000, 600, 1800, 360}, "Infinitiv");
        overskrift(B1, "Label2", {2975, 600, 2000, 360}, "Presens");
        overskrift(B1, "Label3", {5150, 600, 2000, 360}, "Preteritum");
        overskrift(B1, "Label4", {7300, 600, 2475, 360}, "Perfektum");
        overskrift(B1, "Label27", {10000, 600, 1000, 360}, "");
        overskrift(B11, "Label1", {1000, 600, 1800, 360}, "Infinitiv");
        overskrift(B11, "Label2", {2900, 600, 2100, 360}, "Presens");
        overskrift(B11, "Label3", {5100, 600, 2100, 360}, "Preteritum");
        overskrift(B11, "Label4", {7300, 600, 2950, 360}, "Perfektum");
        overskrift(B11, "Label27", {10400, 600, 600, 360}, "");
        overskrift(B21, "Label1", {1000, 600, 1800, 360}, "Infinitiv:");
        overskrift(B21, "Label2", {2900, 600, 2100, 360}, "Presens:");
        overskrift(B21, "Label3", {5100, 600, 2100, 360}, "Preteritum:");
        overskrift(B21, "Label4", {7300, 600, 2950, 360}, "Perfektum:");
        overskrift(B21, "Label27", {10400, 600, 600, 360}, "");

        rad(B1, "Label25", {1000, 6450, 8055, 1245}, Grå, Std, 9.75, false, false, Instruksjon);
        rad(B11, "Label25", {1005, 6450, 8050, 1250}, Grå, Std, 9.75, false, false, InstruksjonKortformer);
        rad(B21, "Label25", {1005, 6450, 8050, 1250}, Grå, Std, 9.75, false, false, InstruksjonKortformer);
        for (const QString& w : Vindauge) {
            const bool b1 = w == B1;
            rad(w, "Label5", {1005, b1 ? 1100 : 1080, 1800, 360}, Gul, Std, 9.75, false, true, "");
            rad(w, "Label7", {1000, 1600, 1800, 360}, Gul, Std, 9.75, false, true, "");
            rad(w, "Label6", {7300, 1100, 400, 360}, Gul, Std, 9.75, false, true, "har");
            rad(w, "Label24", {7300, 5600, 400, 360}, Gul, Std, 9.75, false, true, "har");
            rad(w, "Text1", {b1 ? 2975 : 2900, 1100, b1 ? 2000 : 2100, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text2", {b1 ? 5150 : 5100, 1100, b1 ? 2000 : 2100, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text3", {b1 ? 7800 : 7750, 1100, b1 ? 2000 : 2500, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text10", {b1 ? 2975 : 2900, 2600, b1 ? 2000 : 2100, 360}, 0xFFFFFF, Std, 9.75, false, true, "");
            rad(w, "Text21", {b1 ? 7800 : 7750, 4080, b1 ? 2000 : 2500, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "Text30", {b1 ? 7800 : 7750, 5600, b1 ? 2000 : 2500, 360}, Boks, Std, 9.75, false, true, "");
            rad(w, "cmdA", {b1 ? 10000 : 10400, 1080, b1 ? 1000 : 600, 360}, Flate, Knapp, 9.75, false, {}, "OK", Midt);
            rad(w, "cmdJ", {b1 ? 10000 : 10400, 5600, b1 ? 1000 : 600, 360}, Flate, Knapp, 9.75, false, {}, "OK", Midt);
            rad(w, "Command1", {9150, 6450, 1850, 500}, Flate, Knapp, 12, false, {}, u8("Ny oppgåve"), Midt);
            rad(w, "cmdTilbake", {9150, 7005, 1850, 500}, Flate, Knapp, 12, false, {}, "Tilbake", Midt);
            rad(w, "cmdHovud", {9150, 7560, 1850, 500}, Flate, Knapp, 12, false, {}, "Hovudmenyen", Midt);
            rad(w, "Label26", {1000, 7700, 8050, 360}, Flate, Std, 9.75, false, true, "");
            for (const auto& [knapp, oppgåve] : knappar(w))
                rad(w, knapp, {1000 * (oppgåve - første(w) + 1), 6050, 1000, 360}, Flate, Knapp, 9.75, false, {},
                    QStringLiteral("oppg.%1").arg(oppgåve), Midt);
        }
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

    // The ten rows lie on one grid of 500 twips; the exceptions are in the table above.
    void rowGrid()
    {
        for (const QString& w : Vindauge) {
            Harness h;
            opne(h, w);
            const bool b1 = w == "frmB1";
            for (int r = 1; r <= 10; ++r) {
                const int top = 1100 + 500 * (r - 1);
                auto sjå = [&](const QString& namn, ControlKind kind, int left, int breidd) {
                    const Control& c = h[namn];
                    QCOMPARE(c.kind, kind);
                    const bool unntak = (r == 1 && (namn == "Label5" || namn == "cmdA")) || namn == "Text21";
                    if (!unntak)
                        QCOMPARE(c.rect, (TwipRect{left, top, breidd, 360}));
                    QCOMPARE(c.fontPt, 9.75);
                    QVERIFY(c.bold && !c.italic && !c.underline);
                };
                sjå(infinitiv(r), ControlKind::Label, 1000, 1800);
                sjå(boks(r, 1), ControlKind::TextBox, b1 ? 2975 : 2900, b1 ? 2000 : 2100);
                sjå(boks(r, 2), ControlKind::TextBox, b1 ? 5150 : 5100, b1 ? 2000 : 2100);
                sjå(QStringLiteral("Label%1").arg(2 * r + 4), ControlKind::Label, 7300, 400);
                sjå(boks(r, 3), ControlKind::TextBox, b1 ? 7800 : 7750, b1 ? 2000 : 2500);
                sjå(ok(r), ControlKind::Button, b1 ? 10000 : 10400, b1 ? 1000 : 600);
            }
        }
    }

    // Row by row through the three boxes and "OK", the ways back, "Ny oppgåve", and the task
    // buttons in the order of their names with cmd1 last, whatever their captions.
    void tabOrder()
    {
        for (const QString& w : Vindauge) {
            Harness h;
            opne(h, w);
            QStringList venta;
            for (int r = 1; r <= 10; ++r)
                venta << boks(r, 1) << boks(r, 2) << boks(r, 3) << ok(r);
            venta << "cmdTilbake" << "cmdHovud" << "Command1";
            for (int k = 2; k <= 10; ++k)
                venta << QStringLiteral("cmd%1").arg(k);
            venta << "cmd1";
            QStringList kjede, oppgåver;
            for (Control* c : h.form().focusChain()) {
                kjede << c->name;
                if (c->text.startsWith("oppg."))
                    oppgåver << c->text.mid(5);
            }
            QCOMPARE(kjede, venta);
            QCOMPARE(h.form().initialFocus()->name, QString("Text1"));
            if (w == "frmB21")
                QCOMPARE(oppgåver.join(u' '), QString("25 27 29 30 22 28 26 24 21 23"));
        }
    }

    void waysBack_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<QString>("mål");
        for (const QString& w : Vindauge) {
            QTest::newRow(qPrintable(w + " Tilbake")) << w << "cmdTilbake" << "frmB";
            QTest::newRow(qPrintable(w + " Hovudmenyen")) << w << "cmdHovud" << "frmHovudmeny";
        }
    }
    void waysBack()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, knapp);
        QFETCH(QString, mål);
        Harness h;
        opne(h, vindauge);
        oppgåve(h, første(vindauge));
        h.click(knapp);
        QCOMPARE(h.open(), mål);
        QCOMPARE(h.nav.openCount(), 1);
        QCOMPARE(h.count(), 0);
    }

    // Each button, found by its name, loads the task its caption names into the task number and
    // the infinitive labels, moves the focus to the first box, and leaves the boxes, the result
    // line and the tally alone.
    void taskButtons_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<int>("oppgåve");
        for (const QString& w : Vindauge)
            for (const auto& [knapp, oppgåve] : knappar(w))
                QTest::newRow(qPrintable(QString("%1/%2").arg(w, knapp))) << w << knapp << oppgåve;
    }
    void taskButtons()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, knapp);
        QFETCH(int, oppgåve);
        Harness h;
        opne(h, vindauge);
        // Another task, one row scored and one revealed, and answers typed in a third.
        const int annan = oppgåve == første(vindauge) ? oppgåve + 1 : oppgåve - 1;
        verb::oppgåve(h, annan);
        const Verbrad& r = rad(annan, 1);
        skriv(h, 1, {stavingar(r.presens)[0], stavingar(r.preteritum)[0], stavingar(r.perfektum)[0]});
        h.click(ok(1));
        skriv(h, 2, {"x", "x", "x"});
        h.click(ok(2));
        skriv(h, 3, {" A ", "", "B"});
        h.form().focusRequest.clear();
        const QStringList før = utanOppgåvetekst(h.form());
        const QList<int> feltFør = felt(h);

        h.click(knapp);
        QCOMPARE(h["Label27"].text, QString::number(oppgåve));
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(h[infinitiv(i)].text, QStringLiteral("(å) ") + u8(rad(oppgåve, i).infinitiv));
        QCOMPARE(h.form().focusRequest, QString("Text1"));
        QCOMPARE(utanOppgåvetekst(h.form()), før);
        QCOMPARE(felt(h), feltFør);

        // Twice is the same as once.
        const QStringList etter = snapshot(h.form());
        h.click(knapp);
        QCOMPARE(snapshot(h.form()), etter);
        QCOMPARE(felt(h), feltFør);
        QCOMPARE(h.count(), 1);  // the explanation of row 2, nothing more
    }

    // A task load replaces every text of the table: spellings of the task before, in any slot,
    // are no longer accepted.
    void loadReplacesTable_data()
    {
        QTest::addColumn<int>("først");
        QTest::addColumn<int>("så");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QStringList>("svar");
        QTest::addColumn<QString>("merke");  // after the check
        QTest::addColumn<QStringList>("tekstar");
        QTest::newRow("lærde of task 1 in row 6 of task 2")
            << 1 << 2 << 6 << QStringList{"møter", "lærde", "møtt"} << "rwr" << QStringList{"møter", "møtte", "møtt"};
        QTest::newRow("fær of task 11 in row 3 of task 12")
            << 11 << 12 << 3 << QStringList{"fær", "flaut", "floti"} << "wrr" << QStringList{"flyt", "flaut", "floti"};
        QTest::newRow("slot 4 of task 14 in row 1 of task 11")
            << 14 << 11 << 1 << QStringList{"blæs", "bles", "bedt"} << "rrw" << QStringList{"blæs", "bles", "blåse/blåsi"};
        QTest::newRow("slots 3 and 4 of task 20 in rows of task 16")
            << 20 << 16 << 2 << QStringList{"et", "åt", "glidt"} << "rrw" << QStringList{"et", "åt", "ete/eti"};
        QTest::newRow("task 16's second perfektum of row 9 in task 17")
            << 16 << 17 << 9 << QStringList{"ser", "såg", "toggi"} << "rrw" << QStringList{"ser", "såg", "sett"};
        QTest::newRow("latt of task 24 in row 3 of task 25")
            << 24 << 25 << 3 << QStringList{"etablerer", "etablerte", "latt"} << "rrw"
            << QStringList{"etablerer", "etablerte", "etablert"};
        QTest::newRow("vorti of task 24 in row 1 of task 25")
            << 24 << 25 << 1 << QStringList{"bind", "batt", "vorti"} << "rrw" << QStringList{"bind", "batt", "bunde/bundi"};
        QTest::newRow("the same task again: its spellings still count")
            << 24 << 24 << 1 << QStringList{"blir", "vart", "vorti"} << "rrr" << QStringList{"blir", "vart", "vorti"};
    }
    void loadReplacesTable()
    {
        QFETCH(int, først);
        QFETCH(int, så);
        QFETCH(int, rad);
        QFETCH(QStringList, svar);
        QFETCH(QString, merke);
        QFETCH(QStringList, tekstar);
        Harness h;
        opne(h, vindaugeFor(så));
        oppgåve(h, først);
        oppgåve(h, så);
        skriv(h, rad, svar);
        h.click(ok(rad));
        QCOMPARE(verb::merke(h.form(), rad), merke);
        QCOMPARE(verb::tekstar(h, rad), tekstar);
        QCOMPARE(h.count(), merke == "rrr" ? 0 : 1);
        if (h.count())
            QCOMPARE(h.last().prompt, forklaring(verb::rad(så, rad)));
    }

    void nyOppgave()
    {
        for (const QString& w : Vindauge) {
            Harness h;
            opne(h, w);
            oppgåve(h, første(w));
            const Verbrad& r = rad(første(w), 1);
            skriv(h, 1, {stavingar(r.presens)[0], "x", stavingar(r.perfektum)[0]});
            h.click(ok(1));
            skriv(h, 2, {"y", "y", "y"});
            skriv(h, 3, {" Ein", "x", ""});
            const QList<int> feltFør = felt(h);
            h.form().focusRequest = "cmdC";
            h.click("Command1");

            QCOMPARE(h["Label27"].text, QString());
            for (int i = 1; i <= 10; ++i) {
                QCOMPARE(h[infinitiv(i)].text, QString());
                for (int k = 1; k <= 3; ++k) {
                    const Control& b = h[boks(i, k)];
                    QCOMPARE(b.text, QString());
                    QCOMPARE(uint(b.foreColor), uint(Grunnfarge));
                    QVERIFY(!b.italic && !b.underline);
                }
            }
            QCOMPARE(h["Label26"].text, QString());
            QCOMPARE(uint(h["Label26"].backColor), uint(Startbakgrunn));
            QCOMPARE(uint(h["Text10"].backColor), 0xFFFFFFu);
            QCOMPARE(felt(h), feltFør);
            QCOMPARE(h.form().focusRequest, QString("cmdC"));
            QCOMPARE(h.count(), 1);

            // The table is kept: the row checks against the task loaded before.
            skriv(h, 1, {stavingar(r.presens)[0], stavingar(r.preteritum)[0], stavingar(r.perfektum)[0]});
            h.click(ok(1));
            QCOMPARE(h.count(), 1);
            QCOMPARE(verb::merke(h.form(), 1), QString("rrr"));
        }
    }

    // On a window just opened, only the result line's colour and the boxes' text colour change.
    void nyOppgaveOnFreshWindow()
    {
        for (const QString& w : Vindauge) {
            Harness h, fersk;
            opne(h, w);
            opne(fersk, w);
            h.click("Command1");
            const QStringList a = snapshot(h.form()), b = snapshot(fersk.form());
            QCOMPARE(a.size(), b.size());
            for (qsizetype i = 0; i < a.size(); ++i) {
                const Control& c = h[a[i].section(u' ', 0, 0)];
                if (c.name == "Label26")
                    QCOMPARE(uint(c.backColor), 0xC0C0C0u);
                else if (c.kind == ControlKind::TextBox)
                    QCOMPARE(uint(c.foreColor), 0x000000u);
                else
                    QCOMPARE(a[i], b[i]);
            }
        }
    }

    // Closing and opening again shows the designed state, whatever was shown before.
    void reopenShowsDesignedState()
    {
        for (const QString& w : Vindauge) {
            Harness h, fersk;
            opne(fersk, w);
            opne(h, w);
            oppgåve(h, første(w) + 1);
            skriv(h, 1, {"x", "x", "x"});
            h.click(ok(1));
            skriv(h, 2, {"a", "", "b"});
            opne(h, w);
            QCOMPARE(snapshot(h.form()), snapshot(fersk.form()));
            QCOMPARE(h.form().initialFocus()->name, QString("Text1"));
        }
    }
};

QTEST_GUILESS_MAIN(TestVerbvindauge)
#include "tst_verb_vindauge.moc"
