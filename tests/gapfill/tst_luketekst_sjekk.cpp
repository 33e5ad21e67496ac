// The "OK" check of the gap-fill windows. The verdict on values: cleaning and writing back, the
// solved refusal, the answer sets judged whole and in order. The window around it: the solved
// test on the colours of Text1, the marks before the message, one message per click, reopening.
// Run against the tests' own records and against real windows.
#include "luketekst_hjelp.h"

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
QString venta(const QString& kva, const Luketekst& r)
{
    return kva == "rett" ? Rett : kva == "klart" ? Klart : feil(r);
}

// "rett", "rett2", "sist": the first form of every gap in the first or second set, or the last
// form of the first; "stor": the first forms in capitals with spaces round them; "N=text": gap N.
void fyll(Luketekstar& t, const Luketekst& r, const QString& steg)
{
    auto alle = [&](auto form) {
        for (std::size_t i = 0; i < 10; ++i)
            t[i] = form(r.luker[i]);
    };
    if (steg == "rett")
        alle([](const Luke& l) { return u8(l.sett1.front()); });
    else if (steg == "rett2")
        alle([](const Luke& l) { return u8(l.sett2.front()); });
    else if (steg == "sist")
        alle([](const Luke& l) { return u8(l.sett1.back()); });
    else if (steg == "stor")
        alle([](const Luke& l) { return QStringLiteral("  ") + u8(l.sett1.front()).toUpper() + u' '; });
    else
        t[std::size_t(steg.section(u'=', 0, 0).toInt() - 1)] = steg.section(u'=', 1);
}

Luketekstar fylt(const Luketekst& r, const QStringList& steg)
{
    Luketekstar t;
    for (const QString& s : steg)
        fyll(t, r, s);
    return t;
}

// Every gap in the section's Løystfarge and upright: "løyst"; every gap as designed: "start".
QString merke(const Form& f, const Luketekst& r)
{
    const Luketekstfargar c = luketekstfargar(luketekst::seksjon(r));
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

const char* A = "frmProveA";
const char* B = "frmProveB";
const char* C = "frmProveC";
const char* D = "frmProveD";

}  // namespace

class TestKontroll : public QObject {
    Q_OBJECT
private slots:
    // The verdict of one click: the gaps typed (as in fyll()), whether Text1 shows the solved
    // colours, the gaps written back, and the message: "rett", "feil" or "klart".
    void verdict_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("skrive");
        QTest::addColumn<bool>("løyst");
        QTest::addColumn<QStringList>("tekstar");
        QTest::addColumn<QString>("melding");
        auto row = [](const char* namn, const char* w, QStringList skrive, bool løyst, QStringList t,
                      const char* m) {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn))) << u8(w) << skrive << løyst << t << u8(m);
        };

        // Cleaning and writing back.
        row("all empty", A, {}, false, {}, "feil");
        row("spaces only: emptied, no match", A, {"rett", "4=    "}, false, {"rett", "4="}, "feil");
        row("all ten lowered and trimmed, Æ Ø Å É too", A, {"stor"}, false, {"rett"}, "rett");
        row("capital first letter and outer spaces", A, {"rett", "3= Forskarane "}, false, {"rett"}, "rett");
        row("all capitals", A, {"rett", "3=FORSKARANE"}, false, {"rett"}, "rett");
        row("written back also when wrong", A, {"rett", "2= LÆREBOK "}, false, {"rett", "2=lærebok"}, "feil");
        row("inner space counts and is kept", A, {"rett", "3=fors karane"}, false, {"rett", "3=fors karane"}, "feil");
        row("tab is no space", A, {"rett", "6=\tkrefter"}, false, {"rett", "6=\tkrefter"}, "feil");
        row("no-break space is no space", A, {"rett", "6=krefter\u00a0"}, false, {"rett", "6=krefter\u00a0"}, "feil");
        // Partly right.
        row("nine right, one empty", A, {"rett", "10="}, false, {"rett", "10="}, "feil");
        row("only the last right", A, {"10=kafé"}, false, {"10=kafé"}, "feil");
        row("listed form where another is asked", A, {"rett", "4=verk"}, false, {"rett", "4=verk"}, "feil");
        row("last forms of every gap", A, {"sist"}, false, {"sist"}, "rett");
        row("forms of a gap combine freely", A, {"rett", "5=runene", "8=salmane"}, false, {"rett", "5=runene", "8=salmane"}, "rett");
        row("two-form rows combine freely", "frmA24",
            {"rett", "2=forfattarar", "4=kunnskapane", "6=borgarar", "7=bøndene", "10=festtalarane"}, false,
            {"rett", "2=forfattarar", "4=kunnskapane", "6=borgarar", "7=bøndene", "10=festtalarane"}, "rett");
        row("lesarar, atomvåpen, verkemidla", "frmA33", {"rett", "7=lesarar", "9=atomvåpen", "10=verkemidla"},
            false, {"rett", "7=lesarar", "9=atomvåpen", "10=verkemidla"}, "rett");

        // Already solved: cleaned first, then refused, right or wrong.
        row("solved: cleaned and refused", A, {"rett", "5=  RUNENE"}, true, {"rett", "5=runene"}, "klart");
        row("solved: wrong and empty gaps refused too", A, {"rett", "5= Feil ", "1="}, true,
            {"rett", "5=feil", "1="}, "klart");
        row("solved: spaces trimmed, case kept", C, {"rett", "7= vår "}, true, {"rett"}, "klart");
        row("solved: nothing written back as typed", D, {"rett", "5= SI "}, true, {"rett", "5= SI "}, "klart");

        // Two sets, each judged whole.
        row("first set", B, {"rett"}, false, {"rett"}, "rett");
        row("second set", B, {"rett2"}, false, {"rett2"}, "rett");
        row("second set, last form", B, {"rett2", "3=leste"}, false, {"rett2", "3=leste"}, "rett");
        row("first set with one gap of the second", B, {"rett", "3=lesa"}, false, {"rett", "3=lesa"}, "feil");
        row("first set with the other gap of the second", B, {"rett", "8=bore"}, false, {"rett", "8=bore"}, "feil");
        row("second set with one gap of the first", B, {"rett2", "8=bar"}, false, {"rett2", "8=bar"}, "feil");
        row("the first set turned into the second", B, {"rett", "3=leste", "8=bore"}, false, {"rett2", "3=leste"}, "rett");
        row("second set, cleaned", B, {"rett2", "3= LESA "}, false, {"rett2"}, "rett");
        // Spaces only.
        row("small first letter does not match", C, {"rett", "2=dykk"}, false, {"rett", "2=dykk"}, "feil");
        row("outer spaces removed, case kept", C, {"rett", "2= Dykk ", "10=  Dykkar"}, false, {"rett"}, "rett");
        row("capital where small is asked", C, {"rett", "3=Han"}, false, {"rett", "3=Han"}, "feil");
        row("spaces only: emptied", C, {"rett", "5=   "}, false, {"rett", "5="}, "feil");
        row("second set", C, {"rett2"}, false, {"rett2"}, "rett");
        row("mixture of both", C, {"rett", "3=honom"}, false, {"rett", "3=honom"}, "feil");
        // As typed.
        row("as typed", D, {"rett"}, false, {"rett"}, "rett");
        row("a leading space does not match and stays", D, {"rett", "5= si"}, false, {"rett", "5= si"}, "feil");
        row("a trailing space does not match", D, {"rett", "9=kva "}, false, {"rett", "9=kva "}, "feil");
        row("case counts", D, {"rett", "1=bergen"}, false, {"rett", "1=bergen"}, "feil");
        // The real windows, where they exist.
        row("Forskarane with spaces", "frmA21", {"rett", "10= Forskarane "}, false, {"rett", "10=forskarane"}, "rett");
        row("FORSKARANE", "frmA21", {"rett", "10=FORSKARANE"}, false, {"rett", "10=forskarane"}, "rett");
        row("LÆREBØKER with spaces", "frmA21", {"rett", "3= LÆREBØKER "}, false, {"rett", "3=lærebøker"}, "rett");
        row("inner space", "frmA21", {"rett", "10=forsk arane"}, false, {"rett", "10=forsk arane"}, "feil");
        row("eddadikt where eddadikta is asked", "frmA22", {"rett", "2=eddadikt"}, false, {"rett", "2=eddadikt"}, "feil");
        row("listed nouns as their own answers", "frmA22", {"rett", "3=gudedikt", "4=heltedikt"}, false, {"rett"}, "rett");
        row("verk where verka is asked", "frmA23", {"rett", "6=verk"}, false, {"rett", "6=verk"}, "feil");
        row("HUNDREÅRA, SKØYTENE", "frmA23", {"rett", "2= HUNDREÅRA ", "10= SKØYTENE "}, false, {"rett"}, "rett");
        row("diktarar, kjenslene, bygder", "frmA25", {"rett", "3=diktarar", "5=kjenslene", "9=bygder"}, false, {"rett", "3=diktarar", "5=kjenslene", "9=bygder"}, "rett");
        row("diktarane, kjensler, bygdene", "frmA25", {"rett", "3=diktarane", "5=kjensler", "9=bygdene"}, false, {"rett", "3=diktarane", "5=kjensler", "9=bygdene"}, "rett");
        row("TIÅRA", "frmA25", {"rett", "1= TIÅRA "}, false, {"rett"}, "rett");
        row("HUNDREÅR", "frmA26", {"rett", "6= HUNDREÅR "}, false, {"rett"}, "rett");
        row("ÅRA", "frmA28", {"rett", "1= ÅRA "}, false, {"rett", "1=åra"}, "rett");
        row("skilje as listed", "frmA28", {"rett", "9=skilje"}, false, {"rett"}, "rett");
        row("ÅRA", "frmA31", {"rett", "3= ÅRA "}, false, {"rett", "3=åra"}, "rett");
        row("årsaker with problema", "frmA31", {"rett", "6=årsaker", "8=problema"}, false, {"rett", "6=årsaker", "8=problema"}, "rett");
        row("årsakene with problem", "frmA31", {"rett", "6=årsakene", "8=problem"}, false, {"rett", "6=årsakene", "8=problem"}, "rett");
        row("ÅRA", "frmA32", {"rett", "3= ÅRA "}, false, {"rett", "3=åra"}, "rett");
        row("saker where sakene is asked", "frmA32", {"rett", "8=saker"}, false, {"rett", "8=saker"}, "feil");
        row("merkelapp as listed", "frmA34", {"rett", "1=merkelapp"}, false, {"rett", "1=merkelapp"}, "rett");
        // Section B: each gap takes any of its own forms, whatever tense the others are in.
        row("hevda, skil, tar: tenses mixed", "frmB31", {"rett", "1=hevda", "4=skil", "7=tar"}, false,
            {"rett", "1=hevda", "4=skil", "7=tar"}, "rett");
        row("fins, dødde, falli, komi", "frmB34", {"rett", "1=fins", "2=dødde", "5=falli", "6=komi"}, false,
            {"rett", "1=fins", "2=dødde", "5=falli", "6=komi"}, "rett");
        row("HØRER with spaces", "frmB32", {"rett", "3= HØRER "}, false, {"rett"}, "rett");
        row("LÅG with a space", "frmB35", {"rett", "7= LÅG"}, false, {"rett"}, "rett");
        row("Lét and jamstilt", "frmB39", {"rett", "2=Lét", "6=jamstilt"}, false, {"rett", "2=lét", "6=jamstilt"}, "rett");
        row("listed lese and seie as answers, skilde", "frmB40", {"rett", "3=lese", "5=seie", "6=skilde"}, false,
            {"rett", "3=lese", "5=seie", "6=skilde"}, "rett");
        row("listed ta(ke) where tok is asked", "frmB38", {"rett", "7=ta(ke)"}, false, {"rett", "7=ta(ke)"}, "feil");
        row("listed trekkje where trekte is asked", "frmB37", {"rett", "1=trekkje"}, false, {"rett", "1=trekkje"}, "feil");
        row("gikk with fekk", "frmB42", {"rett", "1=gikk", "8=fekk"}, false, {"rett", "1=gikk", "8=fekk"}, "rett");
        row("sette in the gap of sat", "frmB46", {"rett", "2=sette"}, false, {"rett", "2=sette"}, "feil");
        row("st-forms with one s-form", "frmB47", {"rett", "4=slåss"}, false, {"rett", "4=slåss"}, "feil");
        row("s-forms with slåst", "frmB47", {"rett2", "4=slåst"}, false, {"rett2", "4=slåst"}, "feil");
        row("s-forms, cleaned", "frmB47", {"rett2", "9= FINS "}, false, {"rett2"}, "rett");
        // The pronoun texts: spaces trimmed and case kept in frmCpers1 and frmCpers3, nothing
        // cleaned in frmCpers2; the polite forms only with a capital.
        row("dykk with a small letter", "frmCpers3", {"rett", "4=dykk"}, false, {"rett", "4=dykk"}, "feil");
        row("Dykk with spaces round it", "frmCpers3", {"rett", "4= Dykk ", "6=  Dykk"}, false, {"rett"}, "rett");
        row("de where De is asked", "frmCpers3", {"rett", "2=de"}, false, {"rett", "2=de"}, "feil");
        row("deira by the second set", "frmCpers3", {"rett", "1=deira"}, false, {"rett", "1=deira"}, "rett");
        row("a space after a right form", "frmCpers3", {"rett2", "9=min "}, false, {"rett2"}, "rett");
        row("si with a leading space", "frmCpers2", {"rett", "1= si"}, false, {"rett", "1= si"}, "feil");
        row("a space after a right form stays", "frmCpers2", {"rett", "10=ho "}, false, {"rett", "10=ho "}, "feil");
        row("Si with a capital", "frmCpers2", {"rett", "1=Si"}, false, {"rett", "1=Si"}, "feil");
        row("honom and hennes", "frmCpers2", {"rett", "2=honom", "8=hennes"}, false,
            {"rett", "2=honom", "8=hennes"}, "rett");
        row("han with vi", "frmCpers1", {"rett", "4=vi"}, false, {"rett", "4=vi"}, "rett");
        row("honom with eg", "frmCpers1", {"rett2"}, false, {"rett2"}, "rett");
        row("honom with vi", "frmCpers1", {"rett", "2=honom", "4=vi"}, false, {"rett", "2=honom", "4=vi"}, "feil");
        row("honom with me", "frmCpers1", {"rett2", "4=me"}, false, {"rett2", "4=me"}, "feil");
        row("a space after a right form", "frmCpers1", {"rett", "10=meg "}, false, {"rett"}, "rett");
        row("Meg with a capital", "frmCpers1", {"rett", "10=Meg"}, false, {"rett", "10=Meg"}, "feil");
        // Two sets elsewhere in section C, and the comparison forms.
        row("kor where kvar stands: second set", "frmCspør", {"rett", "6=kor"}, false, {"rett", "6=kor"}, "rett");
        row("kvar where only kor fits", "frmCspør", {"rett", "2=kvar"}, false, {"rett", "2=kvar"}, "feil");
        row("kvar where only kor fits, second set", "frmCspør", {"rett2", "2=kvar"}, false, {"rett2", "2=kvar"},
            "feil");
        row("begge by the second set", "frmCandre", {"rett", "6=begge"}, false, {"rett", "6=begge"}, "rett");
        row("sjølv where sjølve is asked", "frmCandre", {"rett", "7=sjølv"}, false, {"rett", "7=sjølv"}, "feil");
        row("Færraste with spaces", "frmCgrad", {"rett", "10= Færraste "}, false, {"rett"}, "rett");
        row("færrast as listed", "frmCgrad", {"rett", "10=færrast"}, false, {"rett", "10=færrast"}, "feil");
        // Section D: the listed word, letter for letter, in its own gap only.
        row("a word of the list that fills no gap", "frmD13", {"rett", "5=bodskap"}, false, {"rett", "5=bodskap"},
            "feil");
        row("desse and kvar in each other's gaps", "frmD13", {"rett", "3=desse", "4=kvar"}, false,
            {"rett", "3=desse", "4=kvar"}, "feil");
        row("capitals and spaces", "frmD13", {"rett", "1= Avgjere ", "8=AUSTLENDING "}, false, {"rett"}, "rett");
        row("an ending added", "frmD13", {"rett", "6=lågtonen"}, false, {"rett", "6=lågtonen"}, "feil");
        row("an ending taken off", "frmD13", {"rett", "10=endingar"}, false, {"rett", "10=endingar"}, "feil");
        row("samband, the answer of frmD15", "frmD16", {"rett", "4=samband"}, false, {"rett", "4=samband"}, "feil");
        row("framfor, the answer of frmD13", "frmD17", {"rett", "5=framfor"}, false, {"rett", "5=framfor"}, "feil");
        row("elles, an answer of frmD17", "frmD15", {"rett", "9=elles"}, false, {"rett", "9=elles"}, "feil");
    }
    void verdict()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, skrive);
        QFETCH(bool, løyst);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, melding);
        const Luketekst* r = luketekst::finn(vindauge);
        QVERIFY2(r, qPrintable("no record for " + vindauge));
        const Luketekstdom dom = luketekstsjekk(*r, fylt(*r, skrive), løyst);
        const Luketekstar vente = fylt(*r, tekstar);
        QCOMPARE(QStringList(dom.tekstar.begin(), dom.tekstar.end()), QStringList(vente.begin(), vente.end()));
        QCOMPARE(messageText(dom.melding), venta(melding, *r));
        QCOMPARE(dom.løyst, melding == "rett");
    }

    void window_data()
    {
        // Steps: typing as in fyll(), "ok" clicks OK, "opne" leaves by "Tilbake" and opens the
        // window again, "merk N=bak|tekst|begge" gives gap N the solved background, text colour
        // or both, as no learner can. Messages: "feil", "rett", "klart". Texts: the gaps' texts at
        // the end, built from empty gaps by the same steps as typing. Marks: "løyst" or "start".
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("steg");
        QTest::addColumn<QStringList>("meldingar");
        QTest::addColumn<QStringList>("tekstar");
        QTest::addColumn<QString>("merke");
        auto row = [](const char* namn, const char* w, QStringList steg, QStringList meld, QStringList t,
                      const char* m) {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn))) << u8(w) << steg << meld << t << u8(m);
        };

        row("corrected after a failure", A, {"rett", "4=verk", "ok", "4=verka", "ok"}, {"feil", "rett"},
            {"rett"}, "løyst");
        row("no limit on attempts", A, {"ok", "ok", "ok", "rett", "ok"}, {"feil", "feil", "feil", "rett"},
            {"rett"}, "løyst");
        // A second click: cleaned, then refused by the colours of Text1.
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
        row("second click trims", C, {"rett", "ok", "7= vår ", "ok"}, {"rett", "klart"}, {"rett"}, "løyst");
        row("second click writes nothing back", D, {"rett", "ok", "5= SI ", "ok"}, {"rett", "klart"},
            {"rett", "5= SI "}, "løyst");
        // Only both colours of Text1 mark the exercise as solved.
        row("Text1 in the solved background only", A, {"merk 1=bak", "rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("Text1 in the solved text colour only", A, {"merk 1=tekst", "ok"}, {"feil"}, {}, "blanda");
        row("Text1 in both solved colours", A, {"merk 1=begge", "rett", "ok"}, {"klart"}, {"rett"}, "blanda");
        row("Text1 in both solved colours, section D", D, {"merk 1=begge", "ok"}, {"klart"}, {}, "blanda");
        row("every gap but Text1 in the solved colours", D,
            {"merk 2=begge", "merk 5=begge", "merk 10=begge", "ok"}, {"feil"}, {}, "blanda");
        // Every section's solved colours, and a failure that marks nothing.
        row("solved, section A", A, {"rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("solved, section B, second set", B, {"rett2", "ok"}, {"rett"}, {"rett2"}, "løyst");
        row("solved, section C", C, {"rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("solved, section D", D, {"rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("one gap wrong: written back, nothing marked", A, {"stor", "4=verk", "ok"}, {"feil"}, {"rett", "4=verk"},
            "start");

        // A real window.
        row("solved, then a capital word with spaces", "frmA21", {"rett", "ok", "7=   INNSKRIFTENE", "ok"},
            {"rett", "klart"}, {"rett"}, "løyst");
        row("reopened", "frmA21", {"rett", "ok", "opne"}, {"rett"}, {}, "start");
        row("solved, then a space typed: nothing written back", "frmCpers2", {"rett", "ok", "1= si ", "ok"},
            {"rett", "klart"}, {"rett", "1= si "}, "løyst");
        row("Text10 upright until solved", "frmD14", {"rett", "ok"}, {"rett"}, {"rett"}, "løyst");
        row("Text10 upright again when reopened", "frmD14", {"rett", "ok", "opne"}, {"rett"}, {}, "start");
    }

    void window()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, steg);
        QFETCH(QStringList, meldingar);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, merke);
        const Luketekst* r = luketekst::finn(vindauge);
        QVERIFY2(r, qPrintable("no record for " + vindauge));

        luketekst::Køyring h;
        // The window as it stands while each message is open: the marks come before the message.
        QStringList under;
        h.underMelding = [&](const Melding&, Form* f) { under << ::merke(*f, *r); };
        h.goTo(vindauge);
        const QString ok = u8(r->okNamn);
        Luketekstar skrive;
        QStringList ventaUnder;  // only a success changes the marks, and before its message
        for (const QString& s : steg) {
            if (s == "ok") {
                const QString før = ::merke(h.form(), *r);
                h.click(ok);
                QCOMPARE(h.count(), ventaUnder.size() + 1);  // one message per click
                ventaUnder << (messageText(h.last()) == Rett ? QStringLiteral("løyst") : før);
            } else if (s.startsWith("merk ")) {
                const Luketekstfargar c = luketekstfargar(luketekst::seksjon(*r));
                Control& luke = h[lukenamn(s.mid(5).section(u'=', 0, 0).toInt())];
                const QString kva = s.section(u'=', 1);
                if (kva != "tekst")
                    luke.backColor = c.løystBak;
                if (kva != "bak")
                    luke.foreColor = c.løystTekst;
            } else if (s == "opne") {
                h.click(QStringLiteral("cmdTilbake"));
                QCOMPARE(h.open(), seksjonsmeny(luketekst::seksjon(*r)));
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

        QStringList vente;
        for (const QString& m : meldingar)
            vente << venta(m, *r);
        QCOMPARE(messageTexts(h.meldingar), vente);
        QCOMPARE(under, ventaUnder);

        const Luketekstar t = fylt(*r, tekstar);
        QCOMPARE(luketekstar(h.form()), QStringList(t.begin(), t.end()));
        QCOMPARE(::merke(h.form(), *r), merke);
        QVERIFY(h.form().focusRequest.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKontroll)
#include "tst_luketekst_sjekk.moc"
