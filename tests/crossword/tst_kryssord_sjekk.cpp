// The "OK" check of the crosswords: every box cleaned and written back first, then judged in
// order, wrong boxes emptied in one mode and the check stopped at the first in the other; the
// message first, the marks once it is closed, and no guard on a solved grid.
#include "common/farger.h"
#include "exercises/crossword/kryssord_sjekk.h"
#include "kryssord_hjelp.h"

#include <QtTest>

namespace {


const QString Rett = u8("Gratulerer|64|Du har gjort alt rett! Klikk 'OK' i meldingsboksen for å sjå det endeleg stadfesta!");
const QString Feil = u8("Kontroller svaret|48|Det er framleis noko å gjere før alt er rett!");

// "rett": the solution; "små": the solution in small letters with spaces round some of them;
// "N=text": box N. Starts from what the boxes hold.
void fyll(QStringList& t, const QStringList& løysing, const QString& steg)
{
    if (steg == "rett") {
        t = løysing;
    } else if (steg == "små") {
        for (qsizetype i = 0; i < løysing.size(); ++i)
            t[i] = (i % 3 == 0 ? QStringLiteral("  ") : QString()) + løysing[i].toLower() +
                   (i % 2 == 0 ? QStringLiteral(" ") : QString());
    } else {
        t[steg.section(u'=', 0, 0).toInt() - 1] = steg.section(u'=', 1);
    }
}

// Every box blue on yellow: "løyst"; every box in the text box's own colours: "start".
QString merke(const Form& f, int n)
{
    bool løyst = true, start = true;
    for (int i = 1; i <= n; ++i) {
        const Control& c = f[rutenamn(i)];
        løyst = løyst && c.foreColor == Rettfarge && c.backColor == Merkefarge;
        start = start && c.foreColor == Systemfarge::Vindaugstekst && c.backColor == Systemfarge::Vindauge;
    }
    return løyst ? "løyst" : start ? "start" : "blanda";
}

}  // namespace

class TestKryssordsjekk : public QObject {
    Q_OBJECT
private slots:
    // The check on values alone, over three boxes Å, R, E.
    void verdict_data()
    {
        QTest::addColumn<bool>("fjernGalne");
        QTest::addColumn<QStringList>("inn");
        QTest::addColumn<QStringList>("ut");
        QTest::addColumn<bool>("løyst");
        auto begge = [](const char* namn, QStringList inn, QStringList fjern, QStringList alt, bool løyst) {
            QTest::newRow(qPrintable(QStringLiteral("FjernGalne: ") + namn)) << true << inn << fjern << løyst;
            QTest::newRow(qPrintable(QStringLiteral("AltEllerIngenting: ") + namn)) << false << inn << alt << løyst;
        };
        begge("all empty", {"", "", ""}, {"", "", ""}, {"", "", ""}, false);
        begge("right", {u8("Å"), "R", "E"}, {u8("Å"), "R", "E"}, {u8("Å"), "R", "E"}, true);
        begge("small letters, spaces round them", {u8("  å"), "r ", " e "}, {u8("Å"), "R", "E"},
              {u8("Å"), "R", "E"}, true);
        begge("the worked example", {u8("  å"), "rr", ""}, {u8("Å"), "", ""}, {u8("Å"), "RR", ""}, false);
        begge("first wrong: later boxes cleaned all the same", {"a", " r", "e "}, {"", "R", "E"},
              {"A", "R", "E"}, false);
        begge("only the last wrong", {u8("å"), "r", "x"}, {u8("Å"), "R", ""}, {u8("Å"), "R", "X"}, false);
        begge("A where Å belongs", {"a", "r", "e"}, {"", "R", "E"}, {"A", "R", "E"}, false);
        begge("aa is no Å", {"aa", "r", "e"}, {"", "R", "E"}, {"AA", "R", "E"}, false);
        begge("right letter twice", {u8("Å"), "rr", "E"}, {u8("Å"), "", "E"}, {u8("Å"), "RR", "E"}, false);
        begge("spaces only", {u8("Å"), "   ", "E"}, {u8("Å"), "", "E"}, {u8("Å"), "", "E"}, false);
        begge("inner space kept and wrong", {u8("Å"), "r r", "E"}, {u8("Å"), "", "E"}, {u8("Å"), "R R", "E"},
              false);
        begge("tab is no space", {u8("Å"), "\tr", "E"}, {u8("Å"), "", "E"}, {u8("Å"), "\tR", "E"}, false);
        begge("no-break space is no space", {u8("Å"), u8("r\u00a0"), "E"}, {u8("Å"), "", "E"},
              {u8("Å"), u8("R\u00a0"), "E"}, false);
        begge("digits and marks are wrong", {u8("Å"), "1", "e."}, {u8("Å"), "", ""}, {u8("Å"), "1", "E."}, false);
    }
    void verdict()
    {
        QFETCH(bool, fjernGalne);
        QFETCH(QStringList, inn);
        QFETCH(QStringList, ut);
        QFETCH(bool, løyst);
        const Kryssorddom svar = kryssordsjekk(inn, {u8("Å"), "R", "E"},
                                               fjernGalne ? Kontrollmåte::FjernGalne : Kontrollmåte::AltEllerIngenting);
        QCOMPARE(svar.tekstar, ut);
        QCOMPARE(svar.løyst, løyst);
    }

    void messages()
    {
        QCOMPARE(messageText(kryssordsjekk({"E"}, {"E"}, Kontrollmåte::FjernGalne).melding), Rett);
        QCOMPARE(messageText(kryssordsjekk({""}, {"E"}, Kontrollmåte::AltEllerIngenting).melding), Feil);
    }

    // The window as the learner meets it: frmF3 empties wrong boxes, the fixture stops at the
    // first. Steps as in fyll(), and "ok" and "opne" (leave by "Tilbake" and open again).
    // Marks are taken while each message is open and at the end.
    void window_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");  // "rett", "feil"
        QTest::addColumn<QStringList>("under");      // the marks while each message is open
        QTest::addColumn<QStringList>("tekstar");    // the boxes at the end, by the steps of fyll()
        QTest::addColumn<QString>("merke");
        auto row = [](const char* w, const char* namn, QStringList steg, QStringList meld, QStringList under,
                      QStringList t, const char* m) {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn)))
                << u8(w) << steg << meld << under << t << u8(m);
        };
        const char* F = "frmF3";  // Text7 Ø, Text68 Å
        const char* A = "frmProveF";  // Text2 Ø, Text4 Å

        row(F, "empty grid", {"ok"}, {"feil"}, {"start"}, {}, "start");
        row(A, "empty grid", {"ok"}, {"feil"}, {"start"}, {}, "start");
        row(F, "solution in small letters", {"små", "ok"}, {"rett"}, {"start"}, {"rett"}, "løyst");
        row(A, "solution in small letters", {"små", "ok"}, {"rett"}, {"start"}, {"rett"}, "løyst");
        row(F, "one wrong letter emptied", {"rett", "40=x", "ok"}, {"feil"}, {"start"}, {"rett", "40="},
            "start");
        row(A, "one wrong letter kept", {"rett", "5=x", "ok"}, {"feil"}, {"start"}, {"rett", "5=X"}, "start");
        row(F, "o where Ø belongs", {"rett", "7=o", "ok"}, {"feil"}, {"start"}, {"rett", "7="}, "start");
        row(A, "o where Ø belongs", {"rett", "2=o", "ok"}, {"feil"}, {"start"}, {"rett", "2=O"}, "start");
        row(F, "small ø between spaces", {"rett", u8("7= ø "), "ok"}, {"rett"}, {"start"}, {"rett"}, "løyst");
        row(A, "small å between spaces", {"rett", u8("4= å "), "ok"}, {"rett"}, {"start"}, {"rett"}, "løyst");
        row(F, "two letters in a box", {"rett", "1=ii", "ok"}, {"feil"}, {"start"}, {"rett", "1="}, "start");
        row(A, "two letters in a box", {"rett", "1=bb", "ok"}, {"feil"}, {"start"}, {"rett", "1=BB"}, "start");
        row(A, "stopped early, every box cleaned", {"små", "1=x", "ok"}, {"feil"}, {"start"}, {"rett", "1=X"},
            "start");
        row(F, "second OK after success", {"rett", "ok", "ok"}, {"rett", "rett"}, {"start", "løyst"}, {"rett"},
            "løyst");
        row(A, "second OK after success", {"rett", "ok", "ok"}, {"rett", "rett"}, {"start", "løyst"}, {"rett"},
            "løyst");
        row(F, "wrong after success: emptied, colours kept", {"rett", "ok", "3=x", "ok"}, {"rett", "feil"},
            {"start", "løyst"}, {"rett", "3="}, "løyst");
        row(A, "wrong after success: kept, colours kept", {"rett", "ok", "3=x", "ok"}, {"rett", "feil"},
            {"start", "løyst"}, {"rett", "3=X"}, "løyst");
        row(F, "mended after a failure", {"rett", "9=x", "ok", "9=a", "ok"}, {"feil", "rett"}, {"start", "start"},
            {"rett"}, "løyst");
        row(F, "reopened: empty, default colours", {"rett", "ok", "opne"}, {"rett"}, {"start"}, {}, "start");
        row(A, "reopened: empty, default colours", {"rett", "ok", "opne"}, {"rett"}, {"start"}, {}, "start");

        // Puzzles 5 and 11 solved from their whole solution in small letters; puzzle 8's backwards
        // answer typed forwards is wrong.
        row("frmF5", "solution in small letters", {"små", "ok"}, {"rett"}, {"start"}, {"rett"}, "løyst");
        row("frmF11", "solution in small letters", {"små", "ok"}, {"rett"}, {"start"}, {"rett"}, "løyst");
        row("frmF8", "I2 typed forwards", {"rett", "14=o", "23=p", "32=n", "40=e", "ok"}, {"feil"}, {"start"},
            {"rett", "14=O", "23=P", "32=N", "40=E"}, "start");
        row("frmF8", "I2 typed backwards", {"små", "14=e", "23=n", "32=p", "40=o", "ok"}, {"rett"}, {"start"},
            {"rett"}, "løyst");
    }
    void window()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QStringList, under);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, merke);

        const Kryssordoppgåve& r = *kryssord::finn(vindauge);
        const QStringList løysing = bokstavar(r);
        const int n = int(løysing.size());
        kryssord::Køyring k;
        QStringList sett;
        k.underMelding = [&](const Melding&, Form* f) { sett << ::merke(*f, n); };
        k.goTo(vindauge);

        QStringList inne(n, QString());
        for (const QString& s : steg) {
            if (s == "ok") {
                k.click(u8(r.okNamn));
                for (int i = 0; i < n; ++i)
                    inne[i] = k[rutenamn(i + 1)].text;
            } else if (s == "opne") {
                k.click(QStringLiteral("cmdTilbake"));
                QCOMPARE(k.open(), QStringLiteral("frmF"));
                k.goTo(vindauge);
                inne = QStringList(n, QString());
            } else {
                QStringList før = inne;
                fyll(inne, løysing, s);
                for (int i = 0; i < n; ++i)
                    if (inne[i] != før[i])
                        k.type(rutenamn(i + 1), inne[i]);
            }
        }

        QStringList venta;
        for (const QString& m : meldingar)
            venta << (m == "rett" ? Rett : Feil);
        QCOMPARE(messageTexts(k.meldingar), venta);
        QCOMPARE(sett, under);

        QStringList vent(n, QString());
        for (const QString& s : tekstar)
            fyll(vent, løysing, s);
        QStringList vist;
        for (int i = 1; i <= n; ++i)
            vist << k[rutenamn(i)].text;
        QCOMPARE(vist, vent);
        QCOMPARE(::merke(k.form(), n), merke);
    }

    // The marks go on after the message is closed, box by box, and touch nothing else.
    void marksTouchOnlyTheBoxes()
    {
        kryssord::Køyring k;
        k.goTo(QStringLiteral("frmF1"));
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(QStringLiteral("frmF1"));
        std::vector<std::tuple<QString, Farge, Farge, bool, bool>> før;
        for (auto& c : k.form().controls())
            før.emplace_back(c->name, c->foreColor, c->backColor, c->bold, c->italic);
        const QStringList løysing = bokstavar(r);
        for (int i = 1; i <= løysing.size(); ++i)
            k.type(rutenamn(i), løysing[i - 1].toLower());
        k.click(QStringLiteral("cmdOK"));
        QCOMPARE(k.count(), 1);
        std::size_t i = 0;
        for (auto& c : k.form().controls()) {
            const auto& [namn, fore, back, bold, italic] = før[i++];
            QCOMPARE(c->name, namn);
            QCOMPARE(c->bold, bold);
            QCOMPARE(c->italic, italic);
            if (namn.startsWith("Text")) {
                QCOMPARE(c->foreColor, Rettfarge);
                QCOMPARE(c->backColor, Merkefarge);
            } else {
                QCOMPARE(c->foreColor, fore);
                QCOMPARE(c->backColor, back);
            }
        }
        QCOMPARE(k.open(), QStringLiteral("frmF1"));
    }
};

QTEST_GUILESS_MAIN(TestKryssordsjekk)
#include "tst_kryssord_sjekk.moc"
