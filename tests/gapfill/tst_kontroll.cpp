// The "OK" check of the gap-fill windows: cleaning and writing back, the solved test on Text1,
// the answer sets judged whole and in order, the success marks and the one message per click.
// Run against the tests' own records and against the real windows that exist.
#include "fixture.h"

#include <QtTest>

namespace {

const QString Klart = QStringLiteral(
    "Melding|16|Du veit jo at du har klart det. Finn på noko anna å gjere!");
const QString Rett = QStringLiteral("Gratulerer!|64|Du har klart det!");
QString feil(const Luketekst& r)
{
    return QString::fromUtf8(r.feiltittel) +
           QStringLiteral("|48|Du får halde fram. Gjer dei endringane som trengst for at du \r"
                          "ikkje skal få sjå denne meldinga meir når du klikkar 'OK'!");
}
QString tekst(const Melding& m) { return m.tittel + u'|' + QString::number(int(m.ikon)) + u'|' + m.prompt; }

// "rett", "rett2", "sist": the first form of every gap in the first or second set, or the last
// form of the first; "stor": the first forms in capitals with spaces round them; "N=text": gap N.
void fyll(std::array<QString, 10>& t, const Luketekst& r, const QString& steg)
{
    auto alle = [&](auto form) {
        for (std::size_t i = 0; i < 10; ++i)
            t[i] = form(r.luker[i]);
    };
    if (steg == "rett")
        alle([](const Luke& l) { return QString::fromUtf8(l.sett1.front()); });
    else if (steg == "rett2")
        alle([](const Luke& l) { return QString::fromUtf8(l.sett2.front()); });
    else if (steg == "sist")
        alle([](const Luke& l) { return QString::fromUtf8(l.sett1.back()); });
    else if (steg == "stor")
        alle([](const Luke& l) { return QStringLiteral("  ") + QString::fromUtf8(l.sett1.front()).toUpper() + u' '; });
    else
        t[std::size_t(steg.section(u'=', 0, 0).toInt() - 1)] = steg.section(u'=', 1);
}

// Every gap in the section's Løystfarge and upright: "løyst"; every gap as designed: "start".
QString merke(const Form& f, const Luketekst& r)
{
    const Luketekstfargar c = luketekstfargar(r.seksjon);
    bool løyst = true, start = true;
    for (int i = 1; i <= 10; ++i) {
        const Control& l = f[lukenamn(i)];
        løyst = løyst && l.backColor == c.løystBak && l.foreColor == c.løystTekst && !l.italic;
        start = start && l.backColor == c.lukeBak && l.foreColor == c.lukeTekst &&
                l.italic == (i != r.uprettLuke);
    }
    return løyst ? "løyst" : start ? "start" : "blanda";
}

QStringList luketekstar(const Form& f)
{
    QStringList l;
    for (int i = 1; i <= 10; ++i)
        l << f[lukenamn(i)].text;
    return l;
}

}  // namespace

class TestKontroll : public QObject {
    Q_OBJECT
private slots:
    void check_data()
    {
        // Steps: typing as in fyll(), "ok" clicks OK, "opne" leaves by "Tilbake" and opens the
        // window again, "merk N=bak|tekst|begge" gives gap N the solved background, text colour
        // or both, as no learner can. Messages: "feil", "rett", "klart". Texts: the gaps' texts at the end, built
        // from empty gaps by the same steps as typing. Marks: "løyst" or "start".
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");
        QTest::addColumn<QStringList>("tekstar");
        QTest::addColumn<QString>("merke");
        auto row = [](const char* namn, const char* w, QStringList steg, QStringList meld, QStringList t,
                      const char* m) {
            QTest::newRow(qPrintable(QString::fromUtf8(w) + ": " + QString::fromUtf8(namn)))
                << QString::fromUtf8(w) << steg << meld << t << QString::fromUtf8(m);
        };
        const char* A = "frmProveA";
        const char* B = "frmProveB";
        const char* C = "frmProveC";
        const char* D = "frmProveD";

        // Cleaning and writing back.
        row("all empty", A, {"ok"}, {"feil"}, {}, "start");
        row("spaces only: emptied, no match", A, {"rett", "4=    ", "ok"}, {"feil"}, {"rett", "4="}, "start");
        row("all ten lowered and trimmed, Æ Ø Å É too", A, {"stor", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("capital first letter and outer spaces", A, {"rett", "3= Forskarane ", "ok"}, {"rett"},
            {"rett"}, "løyst");
        row("all capitals", A, {"rett", "3=FORSKARANE", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("written back also when wrong", A, {"rett", "2= LÆREBOK ", "ok"}, {"feil"},
            {"rett", "2=lærebok"}, "start");
        row("inner space counts and is kept", A, {"rett", "3=fors karane", "ok"}, {"feil"},
            {"rett", "3=fors karane"}, "start");
        row("tab is no space", A, {"rett", "6=\tkrefter", "ok"}, {"feil"}, {"rett", "6=\tkrefter"}, "start");
        row("no-break space is no space", A, {"rett", "6=krefter\u00a0", "ok"}, {"feil"},
            {"rett", "6=krefter\u00a0"}, "start");

        // Partly right.
        row("nine right, one empty", A, {"rett", "10=", "ok"}, {"feil"}, {"rett", "10="}, "start");
        row("only the last right", A, {"10=kafé", "ok"}, {"feil"}, {"10=kafé"}, "start");
        row("listed form where another is asked", A, {"rett", "4=verk", "ok"}, {"feil"}, {"rett", "4=verk"},
            "start");
        row("last forms of every gap", A, {"sist", "ok"}, {"rett"}, {"sist"}, "løyst");
        row("forms of a gap combine freely", A, {"rett", "5=runene", "8=salmane", "ok"}, {"rett"},
            {"rett", "5=runene", "8=salmane"}, "løyst");
        row("corrected after a failure", A, {"rett", "4=verk", "ok", "4=verka", "ok"}, {"feil", "rett"},
            {"rett"}, "løyst");
        row("no limit on attempts", A, {"ok", "ok", "ok", "rett", "ok"}, {"feil", "feil", "feil", "rett"},
            {"rett"}, "løyst");

        // Already solved.
        row("second click: cleaned first, then refused", A, {"rett", "ok", "5=  RUNENE", "ok"},
            {"rett", "klart"}, {"rett", "5=runene"}, "løyst");
        row("second click does not check again", A, {"rett", "ok", "5= Feil ", "1=", "ok"},
            {"rett", "klart"}, {"rett", "5=feil", "1="}, "løyst");
        row("typing into a solved gap keeps its marks", A, {"rett", "ok", "2=noko"}, {"rett"},
            {"rett", "2=noko"}, "løyst");
        row("reopened: designed state, checked again", A, {"rett", "ok", "opne", "ok"}, {"rett", "feil"}, {},
            "start");
        row("reopened and solved again", A, {"rett", "ok", "opne", "rett", "ok"}, {"rett", "rett"}, {"rett"},
            "løyst");

        // Two sets, each judged whole.
        row("first set", B, {"rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("second set", B, {"rett2", "ok"}, {"rett"}, {"rett2"}, "løyst");
        row("second set, last form", B, {"rett2", "3=leste", "ok"}, {"rett"}, {"rett2", "3=leste"}, "løyst");
        row("first set with one gap of the second", B, {"rett", "3=lesa", "ok"}, {"feil"},
            {"rett", "3=lesa"}, "start");
        row("first set with the other gap of the second", B, {"rett", "8=bore", "ok"}, {"feil"},
            {"rett", "8=bore"}, "start");
        row("second set with one gap of the first", B, {"rett2", "8=bar", "ok"}, {"feil"},
            {"rett2", "8=bar"}, "start");
        row("the first set turned into the second", B, {"rett", "3=leste", "8=bore", "ok"}, {"rett"},
            {"rett2", "3=leste"}, "løyst");
        row("second set, cleaned", B, {"rett2", "3= LESA ", "ok"}, {"rett"}, {"rett2"}, "løyst");

        // Spaces only.
        row("small first letter does not match", C, {"rett", "2=dykk", "ok"}, {"feil"}, {"rett", "2=dykk"},
            "start");
        row("outer spaces removed, case kept", C, {"rett", "2= Dykk ", "10=  Dykkar", "ok"}, {"rett"},
            {"rett"}, "løyst");
        row("capital where small is asked", C, {"rett", "3=Han", "ok"}, {"feil"}, {"rett", "3=Han"}, "start");
        row("spaces only: emptied", C, {"rett", "5=   ", "ok"}, {"feil"}, {"rett", "5="}, "start");
        row("second set", C, {"rett2", "ok"}, {"rett"}, {"rett2"}, "løyst");
        row("mixture of both", C, {"rett", "3=honom", "ok"}, {"feil"}, {"rett", "3=honom"}, "start");
        row("second click trims", C, {"rett", "ok", "7= vår ", "ok"}, {"rett", "klart"}, {"rett"}, "løyst");

        // As typed.
        row("as typed", D, {"rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("a leading space does not match and stays", D, {"rett", "5= si", "ok"}, {"feil"},
            {"rett", "5= si"}, "start");
        row("a trailing space does not match", D, {"rett", "9=kva ", "ok"}, {"feil"}, {"rett", "9=kva "},
            "start");
        row("case counts", D, {"rett", "1=bergen", "ok"}, {"feil"}, {"rett", "1=bergen"}, "start");
        row("second click writes nothing back", D, {"rett", "ok", "5= SI ", "ok"}, {"rett", "klart"},
            {"rett", "5= SI "}, "løyst");

        // Only both colours of Text1 mark the exercise as solved.
        row("Text1 in the solved background only", A, {"merk 1=bak", "rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("Text1 in the solved text colour only", A, {"merk 1=tekst", "ok"}, {"feil"}, {}, "blanda");
        row("Text1 in both solved colours", A, {"merk 1=begge", "rett", "ok"}, {"klart"}, {"rett"}, "blanda");
        row("every gap but Text1 in the solved colours", D,
            {"merk 2=begge", "merk 5=begge", "merk 10=begge", "ok"}, {"feil"}, {}, "blanda");
        row("Text1 in both solved colours, section D", D, {"merk 1=begge", "ok"}, {"klart"}, {}, "blanda");

        // The real windows, where they exist.
        row("Forskarane with spaces", "frmA21", {"rett", "10= Forskarane ", "ok"}, {"rett"},
            {"rett", "10=forskarane"}, "løyst");
        row("FORSKARANE", "frmA21", {"rett", "10=FORSKARANE", "ok"}, {"rett"}, {"rett", "10=forskarane"},
            "løyst");
        row("LÆREBØKER with spaces", "frmA21", {"rett", "3= LÆREBØKER ", "ok"}, {"rett"},
            {"rett", "3=lærebøker"}, "løyst");
        row("inner space", "frmA21", {"rett", "10=forsk arane", "ok"}, {"feil"}, {"rett", "10=forsk arane"},
            "start");
        row("solved, then a capital word with spaces", "frmA21", {"rett", "ok", "7=   INNSKRIFTENE", "ok"},
            {"rett", "klart"}, {"rett"}, "løyst");
        row("reopened", "frmA21", {"rett", "ok", "opne"}, {"rett"}, {}, "start");
        row("eddadikt where eddadikta is asked", "frmA22", {"rett", "2=eddadikt", "ok"}, {"feil"},
            {"rett", "2=eddadikt"}, "start");
        row("listed nouns as their own answers", "frmA22", {"rett", "3=gudedikt", "4=heltedikt", "ok"},
            {"rett"}, {"rett"}, "løyst");
        row("verk where verka is asked", "frmA23", {"rett", "6=verk", "ok"}, {"feil"}, {"rett", "6=verk"},
            "start");
        row("HUNDREÅRA, SKØYTENE", "frmA23", {"rett", "2= HUNDREÅRA ", "10= SKØYTENE ", "ok"}, {"rett"},
            {"rett"}, "løyst");
        row("two-form rows combine freely", "frmA24",
            {"rett", "2=forfattarar", "4=kunnskapane", "6=borgarar", "7=bøndene", "10=festtalarane", "ok"},
            {"rett"}, {"rett", "2=forfattarar", "4=kunnskapane", "6=borgarar", "7=bøndene", "10=festtalarane"},
            "løyst");
        row("diktarar, kjenslene, bygder", "frmA25", {"rett", "3=diktarar", "5=kjenslene", "9=bygder", "ok"},
            {"rett"}, {"rett", "3=diktarar", "5=kjenslene", "9=bygder"}, "løyst");
        row("diktarane, kjensler, bygdene", "frmA25", {"rett", "3=diktarane", "5=kjensler", "9=bygdene", "ok"},
            {"rett"}, {"rett", "3=diktarane", "5=kjensler", "9=bygdene"}, "løyst");
        row("TIÅRA", "frmA25", {"rett", "1= TIÅRA ", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("HUNDREÅR", "frmA26", {"rett", "6= HUNDREÅR ", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("ÅRA", "frmA28", {"rett", "1= ÅRA ", "ok"}, {"rett"}, {"rett", "1=åra"}, "løyst");
        row("skilje as listed", "frmA28", {"rett", "9=skilje", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("ÅRA", "frmA31", {"rett", "3= ÅRA ", "ok"}, {"rett"}, {"rett", "3=åra"}, "løyst");
        row("årsaker with problema", "frmA31", {"rett", "6=årsaker", "8=problema", "ok"}, {"rett"},
            {"rett", "6=årsaker", "8=problema"}, "løyst");
        row("årsakene with problem", "frmA31", {"rett", "6=årsakene", "8=problem", "ok"}, {"rett"},
            {"rett", "6=årsakene", "8=problem"}, "løyst");
        row("ÅRA", "frmA32", {"rett", "3= ÅRA ", "ok"}, {"rett"}, {"rett", "3=åra"}, "løyst");
        row("saker where sakene is asked", "frmA32", {"rett", "8=saker", "ok"}, {"feil"}, {"rett", "8=saker"},
            "start");
        row("lesarar, atomvåpen, verkemidla", "frmA33",
            {"rett", "7=lesarar", "9=atomvåpen", "10=verkemidla", "ok"}, {"rett"},
            {"rett", "7=lesarar", "9=atomvåpen", "10=verkemidla"}, "løyst");
        row("merkelapp as listed", "frmA34", {"rett", "1=merkelapp", "ok"}, {"rett"}, {"rett", "1=merkelapp"},
            "løyst");
    }

    void check()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, merke);
        const Luketekst* r = fixtur::finn(vindauge);
        if (!r)
            QSKIP("no record for this window yet");

        fixtur::Køyring h;
        // The window as it stands while each message is open: the marks come before the message.
        QStringList under;
        h.underMelding = [&](const Melding&, Form* f) { under << ::merke(*f, *r); };
        h.goTo(vindauge);
        const QString ok = QString::fromUtf8(r->okNamn);
        std::array<QString, 10> skrive;
        QStringList ventaUnder;  // only a success changes the marks, and before its message
        for (const QString& s : steg) {
            if (s == "ok") {
                const QString før = ::merke(h.form(), *r);
                h.click(ok);
                QCOMPARE(h.count(), ventaUnder.size() + 1);  // one message per click
                const QString m = tekst(h.last());
                ventaUnder << (m == Rett ? QStringLiteral("løyst") : før);
            } else if (s.startsWith("merk ")) {
                const Luketekstfargar c = luketekstfargar(r->seksjon);
                Control& luke = h[lukenamn(s.mid(5).section(u'=', 0, 0).toInt())];
                const QString kva = s.section(u'=', 1);
                if (kva != "tekst")
                    luke.backColor = c.løystBak;
                if (kva != "bak")
                    luke.foreColor = c.løystTekst;
            } else if (s == "opne") {
                h.click(QStringLiteral("cmdTilbake"));
                QCOMPARE(h.open(), seksjonsmeny(r->seksjon));
                h.goTo(vindauge);
                skrive = {};
            } else {
                fyll(skrive, *r, s);
                const int n = s.section(u'=', 0, 0).toInt();
                for (int i = 1; i <= 10; ++i)
                    if (!s.contains(u'=') || i == n)
                        h.type(lukenamn(i), skrive[std::size_t(i - 1)]);
            }
        }
        QCOMPARE(h.open(), vindauge);

        QStringList venta, fekk;
        for (const QString& m : meldingar)
            venta << (m == "rett" ? Rett : m == "klart" ? Klart : feil(*r));
        for (const Melding& m : h.meldingar)
            fekk << tekst(m);
        QCOMPARE(fekk, venta);
        QCOMPARE(under, ventaUnder);

        std::array<QString, 10> vente;
        for (const QString& s : tekstar)
            fyll(vente, *r, s);
        QCOMPARE(luketekstar(h.form()), QStringList(vente.begin(), vente.end()));
        QCOMPARE(::merke(h.form(), *r), merke);
        QVERIFY(h.form().focusRequest.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKontroll)
#include "tst_kontroll.moc"
