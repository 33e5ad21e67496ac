// The "OK" check of the ticking windows: the solved test first, then the refusal of no tick,
// then the score from the ticks of this click alone; the success marking before its message;
// the reveal of each Feilord once it is red; and every exercise solved by its faultless set.
#include "common/farger.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "markering_hjelp.h"
#include "support/harness.h"

#include <QtTest>

namespace {

const QString Klart = u8("Melding|16|Du veit jo at du har klart det.\rFinn på noko anna å gjere!");
const QString Ingen = u8("Melding|16|Du må markere dei rette svara før du klikkar 'OK'!");
const QString ToLinjer = u8("Du har klart det! Klikk på dei orda som er skrivne\rmed raud skrift om du vil sjå kva "
                            "som er rett.");

const Markeringsoppgåve& record(const QString& namn) { return *finnPost<Markeringsoppgåve>(namn); }
const Markeringsoppgåve& record(const char* namn) { return record(u8(namn)); }

// "klart", "ingen", "rett" or "poeng N", as the window's message.
QString melding(const Markeringsoppgåve& r, const QString& kort)
{
    if (kort == "klart")
        return Klart;
    if (kort == "ingen")
        return Ingen;
    if (kort == "rett")
        return u8("Gratulerer|64|") + u8(r.gratulasjon);
    return u8(r.poengtittel) + u'|' + QString::number(int(r.poengikon)) + u8("|No har du til saman ") +
           kort.section(u' ', 1) + u8(" poeng. Prøv igjen!");
}

Avkryssing kryssa(const Form& f)
{
    Avkryssing k{};
    for (int i = 1; i <= Setningstal; ++i)
        k[std::size_t(i - 1)] = f[avkryssingsnamn(i)].checked;
    return k;
}

// Every sentence blue and underlined and every Feilord red: "løyst"; all as designed: "start".
QString merke(const Form& f, const Markeringsoppgåve& r)
{
    bool løyst = true, start = true;
    for (int i = 1; i <= Setningstal; ++i) {
        const Control& c = f[setningsnamn(i)];
        løyst = løyst && c.underline && c.foreColor == Rettfarge;
        start = start && !c.underline && c.foreColor != Rettfarge;
    }
    for (std::size_t k = 0; k < r.feilord.size(); ++k) {
        const Control& c = f[feilordnamn(k)];
        const Farge raud = erBlank(r.feilord[k]) ? c.backColor : c.foreColor;
        løyst = løyst && raud == Feilfarge;
        start = start && c.foreColor == r.feilord[k].tekstfarge && c.backColor == r.feilord[k].bakgrunn && c.visible;
    }
    return løyst ? "løyst" : start ? "start" : "blanda";
}

// Steps: "feilfri" ticks exactly the faultless sentences, "alle" every box, "tom" none;
// "+N" and "-N" tick and untick box N, "+F" ticks the first faulty sentence and "-T" unticks
// the first faultless one; "ok" clicks OK; "opne" leaves by "Tilbake" and opens the
// window again.
void steg(Harness& h, const Markeringsoppgåve& r, const QString& s)
{
    auto set = [&](int i, bool på) { h.nav.check(avkryssingsnamn(i), på); };
    if (s == "ok") {
        h.click(QStringLiteral("cmdOk"));
    } else if (s == "opne") {
        h.click(QStringLiteral("cmdTilbake"));
        QCOMPARE(h.open(), QStringLiteral("frmE"));
        h.goTo(u8(r.namn));
    } else if (s == "feilfri" || s == "alle" || s == "tom") {
        for (int i = 1; i <= Setningstal; ++i)
            set(i, s == "alle" || (s == "feilfri" && erFeilfri(r, i)));
    } else if (s == "+F" || s == "-T") {
        int i = 1;
        while (erFeilfri(r, i) != (s == "-T"))
            ++i;
        set(i, s == "+F");
    } else {
        set(s.mid(1).toInt(), s.startsWith(u'+'));
    }
}

}  // namespace

class TestMarkering : public QObject {
    Q_OBJECT
private slots:
    // The verdict on values alone, over frmE1 (14 faultless sentences) and frmE7 (16).
    void verdict_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<bool>("løyst");
        QTest::addColumn<QList<int>>("kryss");  // the ticked boxes; -1 for the faultless set
        QTest::addColumn<int>("utfall");
        QTest::addColumn<int>("poeng");
        const int K = int(Markeringsutfall::AllereieKlart), N = int(Markeringsutfall::IngenKryss),
                  P = int(Markeringsutfall::Poengstatus), B = int(Markeringsutfall::Bestått);
        QList<int> alle;
        for (int i = 1; i <= Setningstal; ++i)
            alle << i;
        QList<int> feilE1;
        for (int i : alle)
            if (!erFeilfri(record("frmE1"), i))
                feilE1 << i;
        QTest::newRow("no tick: refused, not scored") << "frmE1" << false << QList<int>{} << N << 0;
        QTest::newRow("every box: 14 - 16") << "frmE1" << false << alle << P << -2;
        QTest::newRow("every box: 16 - 14") << "frmE7" << false << alle << P << 2;
        QTest::newRow("the faultless set") << "frmE1" << false << QList<int>{-1} << B << 30;
        QTest::newRow("the faultless set of frmE7") << "frmE7" << false << QList<int>{-1} << B << 30;
        QTest::newRow("one faultless left out") << "frmE1" << false << QList<int>{-1, -30} << P << 28;
        QTest::newRow("one faulty besides") << "frmE1" << false << QList<int>{-1, 2} << P << 28;
        QTest::newRow("only the faulty ones") << "frmE1" << false << feilE1 << P << -30;
        QTest::newRow("only sentence 1") << "frmE1" << false << QList<int>{1} << P << 4;
        QTest::newRow("only a faulty sentence") << "frmE1" << false << QList<int>{2} << P << 0;
        QTest::newRow("solved: refused before the ticks") << "frmE1" << true << QList<int>{} << K << 0;
        QTest::newRow("solved, right ticks: refused") << "frmE1" << true << QList<int>{-1} << K << 0;
    }
    void verdict()
    {
        QFETCH(QString, vindauge);
        QFETCH(bool, løyst);
        QFETCH(QList<int>, kryss);
        QFETCH(int, utfall);
        QFETCH(int, poeng);
        const Markeringsoppgåve& r = record(vindauge);
        Avkryssing k{};
        for (int i : kryss) {
            if (i == -1)
                k = feilfriAvkryssing(r);
            else
                k[std::size_t(std::abs(i) - 1)] = i > 0;
        }
        const Markeringsdom v = markeringssjekk(r, løyst, k);
        QCOMPARE(int(v.utfall), utfall);
        QCOMPARE(v.poeng, poeng);
    }

    void messages()
    {
        const Markeringsoppgåve& e1 = record("frmE1");
        const Markeringsoppgåve& e7 = record("frmE7");
        const Markeringsoppgåve& e9 = record("frmE9");
        auto tekst = [](const Markeringsoppgåve& r, Markeringsutfall u, int p) {
            return messageText(markeringsmelding(r, {u, p}));
        };
        QCOMPARE(tekst(e1, Markeringsutfall::AllereieKlart, 0), Klart);
        QCOMPARE(tekst(e7, Markeringsutfall::IngenKryss, 0), Ingen);
        QCOMPARE(tekst(e1, Markeringsutfall::Poengstatus, -2),
                 u8("Kontroller svaret|48|No har du til saman -2 poeng. Prøv igjen!"));
        QCOMPARE(tekst(e9, Markeringsutfall::Poengstatus, 0), u8("Melding|64|No har du til saman 0 poeng. Prøv igjen!"));
        QCOMPARE(tekst(e1, Markeringsutfall::Bestått, 30), u8("Gratulerer|64|") + ToLinjer);
        QCOMPARE(tekst(e9, Markeringsutfall::Bestått, 30), u8("Gratulerer|64|") + ToLinjer);
        QCOMPARE(tekst(e7, Markeringsutfall::Bestått, 30), u8("Gratulerer|64|Du har klart det!"));
    }

    // The check in the window, click by click: each message, the marks while it is open and at
    // the end, and the ticks left as they were.
    void check_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");
        QTest::addColumn<QStringList>("under");  // the marks while each message is open
        auto row = [](const char* w, const char* namn, QStringList s, QStringList m, QStringList u) {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn))) << u8(w) << s << m << u;
        };
        for (const char* w : {"frmE1", "frmE7", "frmE9"}) {
            row(w, "nothing ticked", {"ok"}, {"ingen"}, {"start"});
            row(w, "the faultless set", {"feilfri", "ok"}, {"rett"}, {"løyst"});
            row(w, "one wrong tick", {"feilfri", "+F", "ok"}, {"poeng 28"}, {"start"});
            row(w, "second OK after a pass", {"feilfri", "ok", "ok"}, {"rett", "klart"}, {"løyst", "løyst"});
            row(w, "changed ticks after a pass", {"feilfri", "ok", "tom", "ok", "alle", "ok"},
                {"rett", "klart", "klart"}, {"løyst", "løyst", "løyst"});
            const QString alle = QStringLiteral("poeng %1").arg(2 * int(record(u8(w)).feilfrie.size()) - 30);
            row(w, "the same ticks, the same score", {"alle", "ok", "ok", "ok"}, {alle, alle, alle},
                {"start", "start", "start"});
            row(w, "mended after a failure", {"feilfri", "-T", "ok", "feilfri", "ok"}, {"poeng 28", "rett"},
                {"start", "løyst"});
            row(w, "reopened after a pass: unsolved again", {"feilfri", "ok", "opne", "ok", "feilfri", "ok"},
                {"rett", "ingen", "rett"}, {"løyst", "start", "løyst"});
        }
        row("frmE1", "every box ticked", {"alle", "ok"}, {"poeng -2"}, {"start"});
        row("frmE1", "one fewer", {"feilfri", "-30", "ok"}, {"poeng 28"}, {"start"});
        row("frmE7", "every box ticked", {"alle", "ok"}, {"poeng 2"}, {"start"});
        row("frmE9", "only sentence 1", {"+1", "ok"}, {"poeng 2"}, {"start"});
        row("frmE2", "every box ticked", {"alle", "ok"}, {"poeng 0"}, {"start"});
        row("frmE3", "only sentence 1", {"+1", "ok"}, {"poeng 2"}, {"start"});
        row("frmE5", "only sentence 1", {"+1", "ok"}, {"poeng 4"}, {"start"});
        row("frmE5", "every box ticked", {"alle", "ok"}, {"poeng -2"}, {"start"});
        row("frmE6", "every box ticked", {"alle", "ok"}, {"poeng 0"}, {"start"});
        row("frmE8", "every box ticked", {"alle", "ok"}, {"poeng -2"}, {"start"});
        row("frmE10", "only sentence 1", {"+1", "ok"}, {"poeng -2"}, {"start"});
        row("frmE10", "the faulty ones", {"alle", "-3", "-4", "-6", "-7", "-9", "-10", "-11", "-13", "-14", "-15",
                                          "-18", "-20", "-23", "-27", "-29", "ok"},
            {"poeng -30"}, {"start"});
    }
    void check()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QStringList, under);
        const Markeringsoppgåve& r = record(vindauge);
        Harness h;
        QStringList sett;
        Avkryssing førMelding{};
        h.underMelding = [&](const Melding&, Form* f) {
            sett << merke(*f, r);
            førMelding = kryssa(*f);
        };
        h.goTo(vindauge);
        Avkryssing kryss{};
        for (const QString& s : steg) {
            ::steg(h, r, s);
            if (s != "ok")
                kryss = kryssa(h.form());
            else  // the check leaves the ticks as they are
                QCOMPARE(førMelding, kryss);
        }
        QStringList venta;
        for (const QString& m : meldingar)
            venta << melding(r, m);
        QCOMPARE(messageTexts(h.meldingar), venta);
        QCOMPARE(sett, under);
        QCOMPARE(kryssa(h.form()), kryss);
    }

    void everyRecord_data()
    {
        markering::radPerOppgåve();
    }

    // Each exercise passes with its faultless set, and with any one tick changed scores 28 and
    // changes nothing on the window.
    void everyRecord_passesOnlyWithItsFaultlessSet_data() { everyRecord_data(); }
    void everyRecord_passesOnlyWithItsFaultlessSet()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = record(vindauge);
        Harness h;
        h.goTo(vindauge);
        const QStringList designa = snapshot(h.form());
        for (int i = 1; i <= Setningstal; ++i) {
            steg(h, r, "feilfri");
            steg(h, r, (erFeilfri(r, i) ? "-" : "+") + QString::number(i));
            const QStringList før = snapshot(h.form());
            steg(h, r, "ok");
            QCOMPARE(messageText(h.last()), melding(r, "poeng 28"));
            QCOMPARE(snapshot(h.form()), før);
        }
        steg(h, r, "tom");
        QCOMPARE(snapshot(h.form()), designa);
        steg(h, r, "feilfri");
        steg(h, r, "ok");
        QCOMPARE(messageText(h.last()), melding(r, "rett"));
        QCOMPARE(merke(h.form(), r), u8("løyst"));
    }

    // The success marking: each sentence underlined in Rettfarge with its font and background
    // kept; a captioned Feilord takes red text, a blank one a red background, and neither is
    // underlined; nothing else on the window changes.
    void successMarking_data() { everyRecord_data(); }
    void successMarking()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = record(vindauge);
        Harness h;
        h.goTo(vindauge);
        steg(h, r, "feilfri");
        std::vector<Control> før;
        for (const auto& c : h.form().controls())
            før.push_back(*c);
        steg(h, r, "ok");
        QStringList feil;
        for (const Control& a : før) {
            const Control& b = h[a.name];
            Control venta = a;
            if (a.name.startsWith(u8("Label")) && a.name.mid(5).toInt() <= Setningstal) {
                venta.underline = true;
                venta.foreColor = Rettfarge;
            }
            for (std::size_t k = 0; k < r.feilord.size(); ++k)
                if (a.name == feilordnamn(k))
                    (erBlank(r.feilord[k]) ? venta.backColor : venta.foreColor) = Feilfarge;
            if (looks(b) != looks(venta) || b.bold != venta.bold || b.fontPt != venta.fontPt || b.checked != venta.checked)
                feil << looks(b);
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // A click on a Feilord does nothing before success; after it, each click hides that one
    // Feilord for good, one at a time, and a click on a sentence label does nothing.
    void reveal_data() { everyRecord_data(); }
    void reveal()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = record(vindauge);
        Harness h;
        h.goTo(vindauge);
        const QStringList designa = snapshot(h.form());
        for (std::size_t k = 0; k < r.feilord.size(); ++k)
            h.click(feilordnamn(k));
        steg(h, r, "feilfri");
        steg(h, r, "ok");
        for (std::size_t k = 0; k < r.feilord.size(); ++k)
            QVERIFY(h[feilordnamn(k)].visible);
        // The learner clicks them all, the last one twice and a sentence label between.
        for (std::size_t k = 0; k < r.feilord.size(); ++k) {
            const QStringList før = snapshot(h.form());
            h.click(feilordnamn(k));
            h.click(setningsnamn(r.feilord[k].setning));
            if (k + 1 == r.feilord.size())
                h.click(feilordnamn(k));
            QStringList venta = før;
            for (QString& s : venta)
                if (s.startsWith(feilordnamn(k) + u' '))
                    s += QStringLiteral(" hidden");
            QCOMPARE(snapshot(h.form()), venta);
        }
        QCOMPARE(h.count(), 1);
        steg(h, r, "opne");
        QCOMPARE(snapshot(h.form()), designa);
    }

    // A blank Feilord goes only once its background is red; a captioned one only once its text
    // is, whatever its background.
    void revealReadsTheRightColour()
    {
        const Feilord blank{.setning = 5, .dekt = ","};
        const Feilord ord{.setning = 2, .vist = "galt", .dekt = "gale"};
        QVERIFY(kanFjernast(blank, Systemfarge::Vindaugstekst, Feilfarge));
        QVERIFY(!kanFjernast(blank, Feilfarge, Systemfarge::Vindauge));
        QVERIFY(kanFjernast(ord, Feilfarge, Systemfarge::Vindauge));
        QVERIFY(!kanFjernast(ord, Systemfarge::Vindaugstekst, Feilfarge));
        // frmE10's blank one has white text; frmE5's comma one has a caption.
        const Feilord kvit{.setning = 17, .dekt = ",", .width = 100, .tekstfarge = Kvit};
        QVERIFY(!kanFjernast(kvit, Kvit, Systemfarge::Vindauge));
        QVERIFY(kanFjernast(kvit, Kvit, Feilfarge));
        QVERIFY(!erBlank(Feilord{.setning = 2, .vist = ",", .dekt = "  "}));
    }

    // The solved test reads Label1's text colour and nothing else.
    void solvedIsLabel1sColour()
    {
        Harness h;
        h.goTo(QStringLiteral("frmE9"));
        h[setningsnamn(1)].foreColor = Rettfarge;
        h.click(QStringLiteral("cmdOk"));
        QCOMPARE(messageText(h.last()), Klart);
        h.goTo(QStringLiteral("frmE9"));
        h[setningsnamn(2)].foreColor = Rettfarge;
        h[setningsnamn(1)].underline = true;
        h.click(QStringLiteral("cmdOk"));
        QCOMPARE(messageText(h.last()), Ingen);
    }
};

QTEST_GUILESS_MAIN(TestMarkering)
#include "tst_markering_sjekk.moc"
