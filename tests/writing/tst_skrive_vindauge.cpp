// The writing window as built from its record: the controls of both layouts in each section's
// colours with the records' moves, the tab order and focus; and what the three buttons do to
// the boxes, while each message is open and after it, driven as a learner does.
#include "common/farger.h"
#include "skrive_hjelp.h"
#include "support/testing.h"

#include <QtTest>

namespace {

constexpr Farge Knappeflate = Systemfarge::Knappeflate;
constexpr Farge Knappetekst = Systemfarge::Knappetekst;
constexpr Farge Boksbak = Systemfarge::Vindauge;
constexpr Farge Bokstekst = Systemfarge::Vindaugstekst;

// A box as the tables write it: its colour ("-" the desktop's own, "b" blue, "r" red, "k" black),
// "i" for italic, "u" for underlined, then ":" and its text.
QString boks(const Control& c)
{
    QString kode = c.foreColor == Rettfarge   ? QStringLiteral("b")
                   : c.foreColor == Feilfarge  ? QStringLiteral("r")
                   : c.foreColor == Grunnfarge ? QStringLiteral("k")
                   : c.foreColor == Bokstekst  ? QStringLiteral("-")
                                               : QStringLiteral("?");
    if (c.italic)
        kode += u'i';
    if (c.underline)
        kode += u'u';
    return kode + u':' + c.text;
}

QStringList boksar(const Form& f, int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << boks(f[skriveboks(i)]);
    return l;
}

// Every box as fresh, then: "alle=CODE:text" for every box, "rett=CODE" every box its first
// accepted answer, "nøkkel=CODE" every box its key text, "N=CODE:text" box N.
QStringList venta(const Skriveinnhald& r, const QStringList& merke)
{
    QStringList l;
    for (std::size_t i = 0; i < r.punkt.size(); ++i)
        l << QStringLiteral("-:");
    for (const QString& m : merke) {
        const QString kva = m.section(u'=', 0, 0), verdi = m.section(u'=', 1);
        for (std::size_t i = 0; i < r.punkt.size(); ++i) {
            QString& b = l[qsizetype(i)];
            if (kva == "alle")
                b = verdi;
            else if (kva == "rett")
                b = verdi + u':' + okSvar(r.punkt[i]).first();
            else if (kva == "nøkkel")
                b = verdi + u':' + fasittekst(r.punkt[i]);
        }
        if (kva.toInt() > 0)
            l[kva.toInt() - 1] = verdi;
    }
    return l;
}

QString meldingskode(const Melding& m)
{
    if (m.tittel == u8("Gratulerer!"))
        return QStringLiteral("rett");
    if (m.prompt.startsWith(u8("Klikk 'Repetisjon'")))
        return QStringLiteral("tips");
    static const QRegularExpression tal(QStringLiteral("^Du har til no klart (\\d+)"));
    const auto t = tal.match(m.prompt);
    return t.hasMatch() ? t.captured(1) : m.prompt;
}

// One step of a learner: "ok", "fasit" and "rep" click the buttons, "opne" leaves by "Tilbake"
// and opens the window again, anything else is typed as fyll describes it, into the boxes that
// change.
void steg1(Harness& h, const Skriveinnhald& r, const QString& s)
{
    const int n = int(r.punkt.size());
    if (s == "ok") {
        h.click("Command1");
    } else if (s == "fasit") {
        h.click("Command2");
    } else if (s == "rep") {
        h.click("Command3");
    } else if (s == "opne") {
        const QString w = h.open();
        h.click("Command4");
        h.goTo(w);
    } else {
        QStringList før, t;
        for (int i = 1; i <= n; ++i)
            før << h[skriveboks(i)].text;
        t = før;
        skrive::steg(t, r, s);
        for (int i = 1; i <= n; ++i)
            if (t[i - 1] != før[i - 1])
                h.type(skriveboks(i), t[i - 1]);
    }
}

const char* O = "frmProveOrd";
const char* S = "frmProveSetning";
const char* G = "frmProveG";
const char* I = "frmProveIngen";

}  // namespace

class TestVindauge : public QObject {
    Q_OBJECT
private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        auto row = [](const char* w, const char* c, Design d) {
            QTest::newRow(qPrintable(u8(w) + "/" + u8(c))) << u8(w) << u8(c) << d;
        };
        const auto V = Alignment::Left, M = Alignment::Center;
        auto hovud = [&](TwipRect r, Farge bak, Farge tekst, const char* t) {
            return Design{r, bak, tekst, 12, true, u8(t), false, M};
        };
        auto prompt = [&](TwipRect r, Farge bak, Farge tekst, const char* t) {
            return Design{r, bak, tekst, 9.75, false, u8(t), false, V};
        };
        auto tekstboks = [&](TwipRect r, Farge bak) { return Design{r, bak, Bokstekst, 9.75, false, {}, true, V}; };
        auto knapp = [&](TwipRect r, const char* t) {
            return Design{r, Knappeflate, Knappetekst, 12, false, u8(t), std::nullopt, M};
        };
        auto instruksjon = [&](TwipRect r, Farge bak, const char* t) {
            return Design{r, bak, 0x000000, 9.75, false, u8(t), false, V};
        };
        const Farge D = 0xCC0000, K = 0xFFFFFF;

        // The word layout, section D.
        row(O, "Label21", hovud({1000, 600, 1800, 360}, D, K, "Bokmål:"));
        row(O, "Label22", hovud({3000, 600, 1800, 360}, D, K, "Nynorsk:"));
        row(O, "Label11", hovud({6000, 600, 1800, 360}, D, K, "Bokmål:"));
        row(O, "Label12", hovud({8000, 600, 1800, 360}, D, K, "Nynorsk:"));
        row(O, "Label1", prompt({1000, 1050, 1800, 360}, D, K, "kilde"));
        row(O, "Label10", prompt({1000, 5100, 1800, 360}, D, K, "tak"));
        row(O, "Label13", prompt({6000, 1050, 1800, 360}, D, K, "dør"));
        row(O, "Label20", prompt({6000, 4200, 1800, 360}, D, K, "kopp"));
        row(O, "Label23", prompt({6000, 4650, 1800, 360}, D, K, "fat"));
        row(O, "Label24", prompt({6000, 5100, 1800, 360}, D, K, "gryte"));
        row(O, "Text1", tekstboks({3000, 1050, 1800, 360}, 0xFFFFFF));
        row(O, "Text2", tekstboks({3000, 1500, 1800, 360}, Boksbak));
        row(O, "Text10", tekstboks({3000, 5100, 1800, 360}, Boksbak));
        row(O, "Text11", tekstboks({8000, 1050, 1800, 360}, Boksbak));
        row(O, "Text20", tekstboks({8000, 5100, 1800, 360}, Boksbak));
        row(O, "Label25", instruksjon({1005, 5520, 6550, 1755}, Knappeflate, "Skriv orda på nynorsk."));
        row(O, "Command2", knapp({7800, 5550, 975, 400}, "Fasit"));
        row(O, "Command1", knapp({8825, 5550, 975, 400}, "OK"));
        row(O, "Command3", knapp({7800, 6000, 2000, 400}, "Repetisjon"));
        row(O, "Command4", knapp({7800, 6450, 2000, 400}, "Tilbake"));
        row(O, "Command5", knapp({7800, 6900, 2000, 400}, "Hovudmenyen"));

        // The sentence layout, section D.
        row(S, "Label21", hovud({1000, 600, 4500, 360}, D, K, "Bokmål:"));
        row(S, "Label22", hovud({6500, 600, 4500, 360}, D, K, "Nynorsk:"));
        row(S, "Label1", prompt({1000, 1050, 4500, 360}, D, K, "Jeg er her."));
        row(S, "Label10", prompt({1000, 5100, 4500, 360}, D, K, "Det er bra."));
        row(S, "Text1", tekstboks({6500, 1050, 4500, 360}, 0xFFFFFF));
        row(S, "Text10", tekstboks({6500, 5100, 4500, 360}, Boksbak));
        row(S, "Label25", instruksjon({1000, 5550, 7270, 1755}, Knappeflate, "Skriv setningane på nynorsk."));
        row(S, "Command2", knapp({9000, 5550, 800, 400}, "Fasit"));
        row(S, "Command1", knapp({10200, 5550, 800, 400}, "OK"));
        row(S, "Command3", knapp({9000, 6000, 2000, 400}, "Repetisjon"));
        row(S, "Command4", knapp({9000, 6450, 2000, 400}, "Tilbake"));
        row(S, "Command5", knapp({9000, 6900, 2000, 400}, "Hovudmenyen"));

        // Section G: dark blue labels, a grey instruction, the wide pair of buttons.
        row(G, "Label21", hovud({1000, 600, 4500, 360}, 0x800000, K, "Bokmål:"));
        row(G, "Label3", prompt({1000, 1950, 4500, 360}, 0x800000, K, "Vi vet det."));
        row(G, "Label25", instruksjon({1000, 5550, 7270, 1755}, 0xC0C0C0, "Skriv om frå bokmål til nynorsk."));
        row(G, "Command2", knapp({9000, 5550, 975, 400}, "Fasit"));
        row(G, "Command1", knapp({10025, 5550, 975, 400}, "OK"));
        // The genitive window's colours.
        row(I, "Label22", hovud({6500, 600, 4500, 360}, 0x000000, K, "Nynorsk:"));
        row(I, "Label2", prompt({1000, 1500, 4500, 360}, 0xFFFFFF, 0x000000, "Det er i hvert fall bra."));
        row(I, "Label25", instruksjon({1000, 5550, 7270, 1755}, Knappeflate, "Skriv setningane på nynorsk."));

        // The real windows and their moves.
        row("frmD1", "Label5", prompt({1000, 2850, 1800, 360}, D, K, "kjedelig"));
        row("frmD1", "Text19", tekstboks({8000, 4650, 1800, 360}, Boksbak));
        row("frmD1", "Label24", prompt({6000, 5100, 1800, 360}, D, K, "selvstendighet"));
        for (const char* w : {"frmD2", "frmD7"}) {
            row(w, "Text19", tekstboks({7995, 4650, 1800, 360}, Boksbak));
            row(w, "Label25", instruksjon({1000, 5550, 6550, 1750}, Knappeflate, InstruksjonOrd));
        }
        row("frmD2", "Label5", prompt({1005, 2850, 1800, 360}, D, K, "menighet"));
        row("frmD7", "Label5", prompt({1005, 2850, 1800, 360}, D, K, "senere"));
        for (const char* w : {"frmD3", "frmD4", "frmD5"}) {
            row(w, "Label25", instruksjon({1000, 5550, 6550, 1750}, Knappeflate, InstruksjonOrd));
            row(w, "Text19", tekstboks({8000, 4650, 1800, 360}, Boksbak));
        }
        row("frmD1", "Label25", instruksjon({1005, 5520, 6550, 1755}, Knappeflate, InstruksjonOrd));
        row("frmD6", "Label25", instruksjon({1000, 5520, 6550, 1755}, Knappeflate, InstruksjonOrd));
        row("frmD4", "Label20", prompt({6000, 4200, 1800, 360}, D, K, "leder (subst.)"));
        for (const char* w : {"frmD8", "frmD9"}) {
            row(w, "Command2", knapp({9000, 5550, 800, 400}, "Fasit"));
            row(w, "Command1", knapp({10200, 5550, 800, 400}, "OK"));
            row(w, "Label25", instruksjon({1000, 5550, 7270, 1755}, Knappeflate, InstruksjonSetningD));
        }
        for (const char* w : {"frmD10", "frmD11", "frmD12"}) {
            row(w, "Command2", knapp({9000, 5550, 975, 400}, "Fasit"));
            row(w, "Command1", knapp({10025, 5550, 975, 400}, "OK"));
            row(w, "Command3", knapp({9000, 6000, 2000, 400}, "Repetisjon"));
        }
        row("frmD10", "Label9", prompt({1000, 4650, 4500, 360}, D, K, "I virkeligheten er personligheten viktigere."));

        // Section G: the sentence layout in its colours with the wide buttons; some exercises
        // widen the answer column to the left, one the prompts too.
        const Farge B = 0x800000;
        for (const char* w : {"frmG1", "frmG5", "frmG9"}) {
            row(w, "Label21", hovud({1000, 600, 4500, 360}, B, K, "Bokmål:"));
            row(w, "Label22", hovud({6500, 600, 4500, 360}, B, K, "Nynorsk:"));
            row(w, "Text1", tekstboks({6500, 1050, 4500, 360}, 0xFFFFFF));
            row(w, "Text10", tekstboks({6500, 5100, 4500, 360}, Boksbak));
            row(w, "Label25", instruksjon({1000, 5550, 7270, 1755}, 0xC0C0C0, InstruksjonSetningG));
            row(w, "Command2", knapp({9000, 5550, 975, 400}, "Fasit"));
            row(w, "Command1", knapp({10025, 5550, 975, 400}, "OK"));
            row(w, "Command3", knapp({9000, 6000, 2000, 400}, "Repetisjon"));
        }
        row("frmG1", "Label4", prompt({1000, 2400, 4500, 360}, B, K, "Læreren forklarte grammatiske problemer."));
        for (const char* w : {"frmG6", "frmG10", "frmG11", "frmG12", "frmG13", "frmG15"}) {
            row(w, "Label22", hovud({6250, 600, 4750, 360}, B, K, "Nynorsk:"));
            row(w, "Text1", tekstboks({6250, 1050, 4750, 360}, 0xFFFFFF));
            row(w, "Text10", tekstboks({6250, 5100, 4750, 360}, Boksbak));
            row(w, "Command1", knapp({10025, 5550, 975, 400}, "OK"));
        }
        row("frmG12", "Label10", prompt({1000, 5100, 4500, 360}, B, K, "Det var hjemmet mitt de første årene."));
        row("frmG13", "Label21", hovud({1000, 600, 4600, 360}, B, K, "Bokmål:"));
        row("frmG13", "Label1", prompt({1000, 1050, 4600, 360}, B, K, "Hvem leter etter meningen med livet?"));
        row("frmG13", "Label10",
            prompt({1000, 5100, 4600, 360}, B, K, "Mange ganger sitter jeg bare, sier filosofene."));
        row("frmG14", "Label22", hovud({6100, 600, 4900, 360}, B, K, "Nynorsk:"));
        row("frmG14", "Text1", tekstboks({6100, 1050, 4900, 360}, 0xFFFFFF));
        row("frmG14", "Text5", tekstboks({6100, 2850, 4900, 360}, Boksbak));
        row("frmG14", "Label5", prompt({1000, 2850, 4500, 360}, B, K, "De var ikke patrioter, alle sammen."));

        // The genitive window: black heads, black on white prompts, the default grey instruction.
        row("frmCgenitiv", "Label21", hovud({1000, 600, 4500, 360}, 0x000000, K, "Bokmål:"));
        row("frmCgenitiv", "Label22", hovud({6500, 600, 4500, 360}, 0x000000, K, "Nynorsk:"));
        row("frmCgenitiv", "Label1",
            prompt({1000, 1050, 4500, 360}, 0xFFFFFF, 0x000000, "Januar er årets første måned."));
        row("frmCgenitiv", "Text1", tekstboks({6500, 1050, 4500, 360}, 0xFFFFFF));
        row("frmCgenitiv", "Label25", instruksjon({1000, 5550, 7270, 1755}, Knappeflate, InstruksjonGenitiv));
        row("frmCgenitiv", "Command2", knapp({9000, 5550, 975, 400}, "Fasit"));
        row("frmCgenitiv", "Command1", knapp({10025, 5550, 975, 400}, "OK"));
    }
    void controls()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        skrive::Køyring h;
        h.goTo(vindauge);
        QCOMPARE(h.open(), vindauge);
        const Control* c = h.form().find(kontroll);
        QVERIFY(c);
        const QStringList a = deviations(*c, design);
        QVERIFY2(a.isEmpty(), qPrintable(a.join(", ")));
    }

    // The window itself: caption and section colour from the registry, the client area, what
    // each layout holds and the tab order: the boxes, then "OK" before "Fasit".
    void frame_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<uint>("bak");
        QTest::addColumn<int>("boksar");
        QTest::newRow("word list") << u8(O) << u8("Prøve ord") << 0x66CC66u << 20;
        QTest::newRow("sentences") << u8(S) << u8("Prøve setning") << 0x66CC66u << 10;
        QTest::newRow("section G") << u8(G) << u8("Prøve omskriving") << 0xC0C000u << 10;
        QTest::newRow("section C") << u8(I) << u8("Prøve genitiv") << 0x80FFFFu << 10;
        QTest::newRow("frmD1") << u8("frmD1") << u8("Oppgåve 1 (Ord og uttrykk)") << 0x66CC66u << 20;
        QTest::newRow("frmD6") << u8("frmD6") << u8("Oppgåve 6 (Ord og uttrykk)") << 0x66CC66u << 20;
        QTest::newRow("frmD9") << u8("frmD9") << u8("Oppgåve 9 (ord og uttrykk)") << 0x66CC66u << 10;
        QTest::newRow("frmD12") << u8("frmD12") << u8("Oppgåve 12 (ord og uttrykk)") << 0x66CC66u << 10;
        QTest::newRow("frmG1") << u8("frmG1") << u8("Oppgåve 1 (omskriving)") << 0xC0C000u << 10;
        QTest::newRow("frmG5") << u8("frmG5") << u8("Oppgåve 5 (ord og uttrykk)") << 0xC0C000u << 10;
        QTest::newRow("frmG13") << u8("frmG13") << u8("Oppgåve 13 (omskriving)") << 0xC0C000u << 10;
        QTest::newRow("frmCgenitiv") << u8("frmCgenitiv") << u8("Genitiv (omskriving)") << 0x80FFFFu << 10;
    }
    void frame()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, caption);
        QFETCH(uint, bak);
        QFETCH(int, boksar);
        skrive::Køyring h;
        h.goTo(vindauge);
        const Form& f = h.form();
        QCOMPARE(f.caption, caption);
        QCOMPARE(uint(f.backColor), bak);
        QCOMPARE(f.clientWidth, 11880);
        QCOMPARE(f.clientHeight, 8595);
        QVERIFY(!f.position);

        QStringList tab, venta;
        for (const Control* c : f.focusChain())
            tab << c->name;
        for (int i = 1; i <= boksar; ++i)
            venta << skriveboks(i);
        venta << "Command1" << "Command2" << "Command3" << "Command4" << "Command5";
        QCOMPARE(tab, venta);
        QCOMPARE(f.initialFocus()->name, QStringLiteral("Text1"));

        // Heads, prompts, boxes, the instruction and five buttons; nothing else.
        const int hovud = boksar == 20 ? 4 : 2;
        QCOMPARE(int(f.controls().size()), hovud + 2 * boksar + 1 + 5);
    }

    // The way back leads to the section's menu, the other to the main menu; each a new opening.
    void waysOut_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("meny");
        QTest::newRow("frmD3") << u8("frmD3") << u8("frmD");
        QTest::newRow("frmD10") << u8("frmD10") << u8("frmD");
        QTest::newRow("section G") << u8(G) << u8("frmG");
        QTest::newRow("section C") << u8(I) << u8("frmC");
        QTest::newRow("frmG1") << u8("frmG1") << u8("frmG");
        QTest::newRow("frmG15") << u8("frmG15") << u8("frmG");
        QTest::newRow("frmCgenitiv") << u8("frmCgenitiv") << u8("frmC");
    }
    void waysOut()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, meny);
        skrive::Køyring h;
        h.goTo(vindauge);
        h.click("Command4");
        QCOMPARE(h.open(), meny);
        h.goTo(vindauge);
        h.click("Command5");
        QCOMPARE(h.open(), QStringLiteral("frmHovudmeny"));
        QCOMPARE(h.count(), 0);
    }

    // Steps as steg1 takes them. Then the
    // messages ("rett", "tips" or the count), the boxes while each message was open, the boxes
    // at the end (as venta() reads the marks), and the control the window asked to focus.
    void buttons_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");
        QTest::addColumn<QList<QStringList>>("under");
        QTest::addColumn<QStringList>("etter");
        QTest::addColumn<QString>("fokus");
        auto row = [](const char* namn, const char* w, QStringList steg, QStringList meld,
                      QList<QStringList> under, QStringList etter, const char* fokus = "") {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn)))
                << u8(w) << steg << meld << under << etter << u8(fokus);
        };

        // "OK".
        row("all empty", O, {"ok"}, {"0"}, {{"alle=ri:"}}, {"alle=bi:"});
        row("one right with spaces and capitals", O, {"1= Kjelde ", "ok"}, {"1"}, {{"alle=ri:", "1=b:kjelde"}},
            {"alle=bi:", "1=b:kjelde"});
        row("all right", O, {"rett", "ok"}, {"rett"}, {{"rett=b"}}, {"rett=b"});
        row("all right, twice", O, {"rett", "ok", "ok"}, {"rett", "rett"}, {{"rett=b"}, {"rett=b"}}, {"rett=b"});
        row("wrong, then right: blue, still italic", O, {"rett", "1=kilde", "ok", "1=kjelde", "ok"}, {"19", "rett"},
            {{"rett=b", "1=ri:kilde"}, {"rett=b", "1=bi:kjelde"}}, {"rett=b", "1=bi:kjelde"});
        row("typed into an emptied box", O, {"ok", "2=ven"}, {"0"}, {{"alle=ri:"}}, {"alle=bi:", "2=bi:ven"});
        row("all empty", S, {"ok"}, {"0"}, {{"alle=ri:"}}, {"alle=bi:"});
        row("trimmed, case kept", S, {"rett", "1=  Eg er her. ", "2= det er iallfall bra.", "ok"}, {"9"},
            {{"rett=b", "2=ri:det er iallfall bra."}}, {"rett=b", "2=bi:"});
        row("all right", S, {"rett", "3=Me veit det.", "ok"}, {"rett"}, {{"rett=b", "3=b:Me veit det."}},
            {"rett=b", "3=b:Me veit det."});
        row("a leading space stays, is wrong and goes", I, {"rett", "1= Eg er her.", "ok"}, {"9"},
            {{"rett=b", "1=ri: Eg er her."}}, {"rett=b", "1=bi:"});
        row("all empty", G, {"ok"}, {"0"}, {{"alle=ri:"}}, {"alle=bi:"});

        // "Fasit".
        row("untouched", O, {"fasit"}, {}, {}, {"nøkkel=riu"});
        row("all right", O, {"rett", "fasit"}, {}, {}, {"rett=bu"});
        row("a capital is not lowered", O, {"rett", "1=Kjelde", "fasit"}, {}, {}, {"rett=bu", "1=riu:kjelde"});
        row("twice: the second does nothing", O, {"1=x", "fasit", "2=y", "fasit"}, {}, {},
            {"nøkkel=riu", "2=riu:y"});
        row("after a failed OK: italics stay", O, {"1=kjelde", "ok", "fasit"}, {"1"}, {{"alle=ri:", "1=b:kjelde"}},
            {"nøkkel=riu", "1=bu:kjelde"});
        row("a form only Fasit takes, a key not first", S, {"2=Det er i alle fall bra.", "fasit"}, {}, {},
            {"nøkkel=riu", "2=bu:Det er i alle fall bra.", "3=riu:Me veit det."});
        row("not trimmed", I, {"rett", "1=Eg er her. ", "fasit"}, {}, {}, {"rett=bu", "1=riu:Eg er her."});

        // "OK" after "Fasit": written back, then only the hint.
        row("OK after Fasit", O, {"fasit", "1= KJELDE ", "ok"}, {"tips"}, {{"nøkkel=riu"}}, {"nøkkel=riu"});
        row("OK after Fasit, all right", O, {"rett", "fasit", "ok"}, {"tips"}, {{"rett=bu"}}, {"rett=bu"});
        row("OK after Fasit", S, {"fasit", "1= Eg er her. ", "ok"}, {"tips"}, {{"nøkkel=riu"}}, {"nøkkel=riu"});
        row("OK after Fasit writes nothing back", I, {"fasit", "1= Eg ", "ok"}, {"tips"},
            {{"nøkkel=riu", "1=riu: Eg "}}, {"nøkkel=riu", "1=riu: Eg "});

        // "Repetisjon".
        row("after Fasit", O, {"fasit", "rep"}, {}, {}, {"alle=k:"}, "Text1");
        row("after Fasit, then OK judges again", O, {"fasit", "rep", "rett", "ok"}, {"rett"}, {{"rett=b"}},
            {"rett=b"}, "Text1");
        row("after Fasit, then Fasit again", O, {"fasit", "rep", "fasit"}, {}, {}, {"nøkkel=riu"}, "Text1");
        row("after OK", O, {"1=kjelde", "ok", "rep"}, {"1"}, {{"alle=ri:", "1=b:kjelde"}}, {"alle=k:"}, "Text1");
        row("after success", S, {"rett", "ok", "rep"}, {"rett"}, {{"rett=b"}}, {"alle=k:"}, "Text1");
        row("untouched", S, {"rep"}, {}, {}, {"alle=k:"}, "Text1");

        // A new opening shows the designed state and forgets that the key was shown.
        row("opened again after Fasit", O, {"1=x", "fasit", "opne", "ok"}, {"0"}, {{"alle=ri:"}}, {"alle=bi:"});
        row("opened again after OK", S, {"rett", "ok", "opne"}, {"rett"}, {{"rett=b"}}, {});

        // The real windows.
        row("Kjelde with spaces", "frmD1", {"1= Kjelde ", "ok"}, {"1"}, {{"alle=ri:", "1=b:kjelde"}},
            {"alle=bi:", "1=b:kjelde"});
        row("Fasit on a capital", "frmD1", {"rett", "1=Kjelde", "fasit"}, {}, {}, {"rett=bu", "1=riu:kjelde"});
        row("all right", "frmD8", {"rett", "ok"}, {"rett"}, {{"rett=b"}}, {"rett=b"});
        row("i alle fall: wrong for OK, right for Fasit", "frmD9",
            {"rett", "2=Det er i alle fall ikkje mangel på tilbod.", "ok", "2=Det er i alle fall ikkje mangel på tilbod.",
             "fasit"},
            {"9"}, {{"rett=b", "2=ri:Det er i alle fall ikkje mangel på tilbod."}},
            {"rett=bu", "2=biu:Det er i alle fall ikkje mangel på tilbod."});
        row("Fasit writes item 4's third sentence", "frmG1", {"fasit"}, {}, {},
            {"nøkkel=riu", "4=riu:Læraren forklarte grammatiske problem."});
        row("item 4's second sentence with spaces", "frmG1",
            {"rett", "4=  Læraren forklarde grammatiske problem. ", "ok"}, {"rett"},
            {{"rett=b", "4=b:Læraren forklarde grammatiske problem."}},
            {"rett=b", "4=b:Læraren forklarde grammatiske problem."});
        row("all right", "frmG4", {"rett", "ok"}, {"rett"}, {{"rett=b"}}, {"rett=b"});
        row("a leading space stays, is wrong and goes", "frmCgenitiv",
            {"rett", "1= Januar er den første månaden i året.", "ok"}, {"9"},
            {{"rett=b", "1=ri: Januar er den første månaden i året."}}, {"rett=b", "1=bi:"});
        row("a trailing space stays, is wrong and goes", "frmCgenitiv",
            {"rett", "3=Barnefaren bur i Austerrike. ", "ok"}, {"9"},
            {{"rett=b", "3=ri:Barnefaren bur i Austerrike. "}}, {"rett=b", "3=bi:"});
        row("OK after Fasit writes nothing back", "frmCgenitiv", {"fasit", "2= Skipskapteinen kjem frå Noreg. ", "ok"},
            {"tips"}, {{"nøkkel=riu", "2=riu: Skipskapteinen kjem frå Noreg. "}},
            {"nøkkel=riu", "2=riu: Skipskapteinen kjem frå Noreg. "});
    }
    void buttons()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QList<QStringList>, under);
        QFETCH(QStringList, etter);
        QFETCH(QString, fokus);
        const Skriveinnhald& r = *skrive::finn(vindauge);
        const int n = int(r.punkt.size());
        skrive::Køyring h;
        QList<QStringList> sett;
        h.underMelding = [&](const Melding&, Form* f) { sett << boksar(*f, n); };
        h.goTo(vindauge);
        for (const QString& s : steg) {
            steg1(h, r, s);
            QCOMPARE(h.open(), vindauge);
        }
        QStringList fått;
        for (const Melding& m : h.meldingar)
            fått << meldingskode(m);
        QCOMPARE(fått, meldingar);
        QCOMPARE(sett.size(), under.size());
        for (qsizetype i = 0; i < under.size(); ++i)
            QCOMPARE(sett[i], venta(r, under[i]));
        QCOMPARE(boksar(h.form(), n), venta(r, etter));
        QCOMPARE(h.form().focusRequest, fokus);
    }

    // The messages in full, as "OK" shows them.
    void messages_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QString>("melding");
        QTest::newRow("words, none right") << u8(O) << QStringList{"ok"}
            << u8("Kontroller svaret!|48|Du har til no klart 0 ord! Dei orda som eventuelt forsvinn frå skjermen, er galne.\r"
                  "Prøv så mange gonger du vil, men du kan klikke på 'Fasit' for å få dei rette svara!");
        QTest::newRow("words, one right") << u8(O) << QStringList{"1=kjelde", "ok"}
            << u8("Kontroller svaret!|48|Du har til no klart 1 ord! Dei orda som eventuelt forsvinn frå skjermen, er galne.\r"
                  "Prøv så mange gonger du vil, men du kan klikke på 'Fasit' for å få dei rette svara!");
        QTest::newRow("words, all right") << u8(O) << QStringList{"rett", "ok"}
            << u8("Gratulerer!|64|Du har gjort alt rett og fått 20 rette ord!");
        QTest::newRow("sentences, none right") << u8(S) << QStringList{"ok"}
            << u8("Kontroller svaret!|48|Du har til no klart 0! Dei setningane som eventuelt forsvinn frå skjermen, er galne.\r"
                  "Prøv så mange gonger du vil, men du kan klikke på 'Fasit' for å få dei rette svara!");
        QTest::newRow("sentences, all right") << u8(G) << QStringList{"rett", "ok"}
            << u8("Gratulerer!|64|Du har gjort alt rett og fått 10 rette setningar!");
        QTest::newRow("after the key") << u8(I) << QStringList{"fasit", "ok"}
            << u8("Melding|48|Klikk 'Repetisjon' om du vil arbeide med dei same eksempla!");
    }
    void messages()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, steg);
        QFETCH(QString, melding);
        const Skriveinnhald& r = *skrive::finn(vindauge);
        skrive::Køyring h;
        h.goTo(vindauge);
        for (const QString& s : steg)
            steg1(h, r, s);
        QCOMPARE(h.count(), 1);
        QCOMPARE(messageText(h.last()), melding);
    }
};

QTEST_GUILESS_MAIN(TestVindauge)
#include "tst_skrive_vindauge.moc"
