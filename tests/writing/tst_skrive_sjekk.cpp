// The verdicts of "OK" and "Fasit" in the writing windows, on values: how the boxes are cleaned
// and written back, which are right, which message "OK" gives, and what "Fasit" leaves or
// writes. Run against the tests' own records and against real windows.
#include "skrive_hjelp.h"
#include "support/testing.h"

#include <QtTest>

namespace {

const char* O = "frmProveOrd";
const char* S = "frmProveSetning";
const char* I = "frmProveIngen";

// "rett": the success, "tips": the hint after the key, a number: the count message.
QString venta(const Skriveinnhald& r, const QString& kva)
{
    const bool ord = r.type == Skrivetype::Ordoppgåve;
    if (kva == "rett")
        return ord ? u8("Gratulerer!|64|Du har gjort alt rett og fått 20 rette ord!")
                   : u8("Gratulerer!|64|Du har gjort alt rett og fått 10 rette setningar!");
    if (kva == "tips")
        return u8("Melding|48|Klikk 'Repetisjon' om du vil arbeide med dei same eksempla!");
    return u8("Kontroller svaret!|48|Du har til no klart ") + kva +
           (ord ? u8(" ord! Dei orda som eventuelt forsvinn frå skjermen, er galne.")
                : u8("! Dei setningane som eventuelt forsvinn frå skjermen, er galne.")) +
           u8("\rPrøv så mange gonger du vil, men du kan klikke på 'Fasit' for å få dei rette svara!");
}

}  // namespace

class TestKontroll : public QObject {
    Q_OBJECT
private slots:
    // "OK": the boxes typed (as fyll describes them), whether the key is shown, the boxes
    // written back, the boxes judged wrong, and the message.
    void ok_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("skrive");
        QTest::addColumn<bool>("fasitVist");
        QTest::addColumn<QStringList>("tekstar");
        QTest::addColumn<QList<int>>("galne");
        QTest::addColumn<QString>("melding");
        auto row = [](const char* namn, const char* w, QStringList skrive, bool vist, QStringList t,
                      QList<int> galne, const char* m) {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn))) << u8(w) << skrive << vist << t << galne << u8(m);
        };
        QList<int> alle20, alle10;
        for (int i = 1; i <= 20; ++i)
            (i <= 10 ? alle10 : alle20) << i;
        alle20 = alle10 + alle20;

        // Word lists: trimmed and lowered, then judged.
        row("all empty", O, {}, false, {}, alle20, "0");
        row("all right", O, {"rett"}, false, {"rett"}, {}, "rett");
        row("the last of each item's answers", O, {"sist"}, false, {"sist"}, {}, "rett");
        row("capitals and spaces, Æ Ø Å too", O, {"stor"}, false, {"rett"}, {}, "rett");
        row("one right with spaces and capitals", O, {"1= Kjelde "}, false, {"1=kjelde"}, alle20.mid(1), "1");
        row("spaces only: emptied", O, {"rett", "6=   "}, false, {"rett", "6="}, {6}, "19");
        row("inner space is kept and wrong", O, {"rett", "1=kjel de"}, false, {"rett", "1=kjel de"}, {1}, "19");
        row("tab is no space", O, {"rett", "5=\tgåve"}, false, {"rett", "5=\tgåve"}, {5}, "19");
        row("a joined key text is wrong", O, {"rett", "3=kledd/kledt"}, false, {"rett", "3=kledd/kledt"}, {3}, "19");
        row("gave without å is wrong", O, {"rett", "5=gave"}, false, {"rett", "5=gave"}, {5}, "19");
        row("key shown: lowered, then only the hint", O, {"rett", "1= KJELDE "}, true, {"rett"}, {}, "tips");
        row("key shown: empty boxes too", O, {}, true, {}, {}, "tips");

        // Sentence lists: trimmed only.
        row("all empty", S, {}, false, {}, alle10, "0");
        row("all right", S, {"rett"}, false, {"rett"}, {}, "rett");
        row("outer spaces trimmed", S, {"rett", "1=  Eg er her. "}, false, {"rett"}, {}, "rett");
        row("small first letter", S, {"rett", "1=eg er her."}, false, {"rett", "1=eg er her."}, {1}, "9");
        row("no full stop", S, {"rett", "1=Eg er her"}, false, {"rett", "1=Eg er her"}, {1}, "9");
        row("two spaces inside", S, {"rett", "1=Eg er  her."}, false, {"rett", "1=Eg er  her."}, {1}, "9");
        row("the form only Fasit takes", S, {"rett", "2=Det er i alle fall bra."}, false,
            {"rett", "2=Det er i alle fall bra."}, {2}, "9");
        row("the second accepted sentence", S, {"rett", "3=Me veit det."}, false, {"rett", "3=Me veit det."}, {},
            "rett");
        row("seven right", S, {"rett", "1=x", "2=Det er bra.", "10=Det er bra"}, false,
            {"rett", "1=x", "2=Det er bra.", "10=Det er bra"}, {1, 2, 10}, "7");
        row("key shown: trimmed, then only the hint", S, {"1= Eg er her. "}, true, {"1=Eg er her."}, {}, "tips");

        // As typed.
        row("as typed", I, {"rett"}, false, {"rett"}, {}, "rett");
        row("a leading space is wrong and stays", I, {"rett", "1= Eg er her."}, false, {"rett", "1= Eg er her."},
            {1}, "9");
        row("a trailing space is wrong and stays", I, {"rett", "1=Eg er her. "}, false, {"rett", "1=Eg er her. "},
            {1}, "9");
        row("key shown: nothing written back", I, {"1= Eg "}, true, {"1= Eg "}, {}, "tips");

        // The real windows.
        row("Kjelde with spaces", "frmD1", {"rett", "1= Kjelde "}, false, {"rett"}, {}, "rett");
        row("the prompts copied", "frmD1",
            {"1=kilde", "2=skuespill", "3=antakelig", "11=gave", "20=selvstendighet"}, false,
            {"1=kilde", "2=skuespill", "3=antakelig", "11=gave", "20=selvstendighet"}, alle20, "0");
        row("RØRSLE", "frmD2", {"rett", "13=RØRSLE"}, false, {"rett"}, {}, "rett");
        row("nineteen right, Text20 empty", "frmD2", {"rett", "20="}, false, {"rett", "20="}, {20}, "19");
        row("Kledd with spaces", "frmD3", {"rett", "11= Kledd "}, false, {"rett", "11=kledd"}, {}, "rett");
        row("kledd/kledt", "frmD3", {"rett", "11=kledd/kledt"}, false, {"rett", "11=kledd/kledt"}, {11}, "19");
        row("ÅSTAD", "frmD3", {"rett", "14=ÅSTAD"}, false, {"rett"}, {}, "rett");
        row("aure in another item's box", "frmD4", {"rett", "12=aure"}, false, {"rett", "12=aure"}, {12}, "19");
        row("ØVING, OPPGÅVE", "frmD5", {"rett", "18= ØVING ", "9=OPPGÅVE"}, false, {"rett"}, {}, "rett");
        row("ven, grunn, Lyde", "frmD6", {"rett", "15=ven", "7=grunn", "1= Lyde "}, false,
            {"rett", "15=ven", "7=grunn", "1=lyde"}, {}, "rett");
        row("vakker, ven, fin", "frmD6", {"rett", "15=vakker, ven, fin"}, false, {"rett", "15=vakker, ven, fin"},
            {15}, "19");
        row("NOS, Trist", "frmD7", {"rett", "11=NOS", "17= Trist "}, false, {"rett", "11=nos", "17=trist"}, {},
            "rett");
        row("nase, nos", "frmD7", {"rett", "11=nase, nos"}, false, {"rett", "11=nase, nos"}, {11}, "19");
        row("a colon or a full stop", "frmD8", {"rett", "2=Hugs at føresetnaden var følgjande."}, false,
            {"rett", "2=Hugs at føresetnaden var følgjande."}, {}, "rett");
        row("Ein with åtferd", "frmD8", {"rett", "5=Ein slik åtferd kallar vi ei misferd."}, false,
            {"rett", "5=Ein slik åtferd kallar vi ei misferd."}, {5}, "9");
        row("Ei with oppførsel", "frmD8", {"rett", "5=Ei slik oppførsel kallar me ei misferd."}, false,
            {"rett", "5=Ei slik oppførsel kallar me ei misferd."}, {5}, "9");
        row("noe", "frmD8", {"rett", "4=Han har ikkje gjort noe brotsverk."}, false,
            {"rett", "4=Han har ikkje gjort noe brotsverk."}, {}, "rett");
        row("i alle fall", "frmD9", {"rett", "2=Det er i alle fall ikkje mangel på tilbod."}, false,
            {"rett", "2=Det er i alle fall ikkje mangel på tilbod."}, {2}, "9");
        row("the reordered sentence", "frmD9", {"rett", "3=Eg er overtydd om det."}, false,
            {"rett", "3=Eg er overtydd om det."}, {}, "rett");
        row("Me where Vi stays", "frmD10", {"rett", "8=Me legg vekt på utsjånad og venleik."}, false,
            {"rett", "8=Me legg vekt på utsjånad og venleik."}, {8}, "9");
        row("man left in", "frmD10", {"rett", "4=Ein trur at man må hjelpe seg sjølv."}, false,
            {"rett", "4=Ein trur at man må hjelpe seg sjølv."}, {4}, "9");
        row("Noen and åleine", "frmD11", {"rett", "2=Noen gonger vil ein vere åleine."}, false,
            {"rett", "2=Noen gonger vil ein vere åleine."}, {}, "rett");
        row("Fyrst", "frmD11", {"rett", "7=Fyrst må ein overtyde den ein elskar."}, false,
            {"rett", "7=Fyrst må ein overtyde den ein elskar."}, {}, "rett");
        row("påverke på", "frmD12", {"rett", "9=Vi kan sjølve påverke på utviklinga."}, false,
            {"rett", "9=Vi kan sjølve påverke på utviklinga."}, {9}, "9");
        row("kan with innverknad", "frmD12", {"rett", "9=Vi kan sjølve innverknad på utviklinga."}, false,
            {"rett", "9=Vi kan sjølve innverknad på utviklinga."}, {9}, "9");
        row("Vi and me mixed", "frmD12", {"rett", "10=Vi kan jo sjå på kva me gjer i bustaden vår."}, false,
            {"rett", "10=Vi kan jo sjå på kva me gjer i bustaden vår."}, {10}, "9");
        row("husværet vår", "frmD12", {"rett", "10=Vi kan jo sjå på kva vi gjer i husværet vår."}, false,
            {"rett", "10=Vi kan jo sjå på kva vi gjer i husværet vår."}, {10}, "9");
        row("untouched", "frmD12", {}, false, {}, alle10, "0");
        row("a Bokmål form left in", "frmG1", {"rett", "10=Kva elevene tenkte, visste han ikkje."}, false,
            {"rett", "10=Kva elevene tenkte, visste han ikkje."}, {10}, "9");
        row("no comma", "frmG1", {"rett", "7=Eg må hugse mjølk mjøl og eple."}, false,
            {"rett", "7=Eg må hugse mjølk mjøl og eple."}, {7}, "9");
        row("ein before bok", "frmG1", {"rett", "3=Ei jente heldt ein bok under pulten."}, false,
            {"rett", "3=Ei jente heldt ein bok under pulten."}, {3}, "9");
        row("a full stop for the question mark", "frmG3", {"rett", "7=Kva skal dei seie til italienarane."}, false,
            {"rett", "7=Kva skal dei seie til italienarane."}, {7}, "9");
        row("ho with leilegheita", "frmG12", {"rett", "4=Dei hjelpte ho med leilegheita."}, false,
            {"rett", "4=Dei hjelpte ho med leilegheita."}, {}, "rett");
        row("me and 17.mai.", "frmG14", {"rett", "2= Desse hendingane ser me tilbake på kvar 17.mai."}, false,
            {"rett", "2=Desse hendingane ser me tilbake på kvar 17.mai."}, {}, "rett");
        row("a date without its stop", "frmG14", {"rett", "2=Desse hendingane ser vi tilbake på kvar 17 mai."},
            false, {"rett", "2=Desse hendingane ser vi tilbake på kvar 17 mai."}, {2}, "9");
        row("a leading and a trailing space", "frmCgenitiv",
            {"rett", "1= Januar er den første månaden i året.", "2=Skipskapteinen kjem frå Noreg. "}, false,
            {"rett", "1= Januar er den første månaden i året.", "2=Skipskapteinen kjem frå Noreg. "}, {1, 2}, "8");
        row("every wording of item 10 with either verb", "frmCgenitiv",
            {"rett", "10=Leiaren i partiet blei statsminister.", "8=Leiaren av programmet vart glad for prisen."},
            false,
            {"rett", "10=Leiaren i partiet blei statsminister.", "8=Leiaren av programmet vart glad for prisen."}, {},
            "rett");
        row("a small s, a compound in two words", "frmCgenitiv",
            {"rett", "9=Vedtaket i stortinget vart ikkje populært.", "2=Skips kapteinen kjem frå Noreg."}, false,
            {"rett", "9=Vedtaket i stortinget vart ikkje populært.", "2=Skips kapteinen kjem frå Noreg."}, {2, 9},
            "8");
    }
    void ok()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, skrive);
        QFETCH(bool, fasitVist);
        QFETCH(QStringList, tekstar);
        QFETCH(QList<int>, galne);
        QFETCH(QString, melding);
        const Skriveinnhald* r = skrive::finn(vindauge);
        QVERIFY2(r, qPrintable("no record for " + vindauge));
        const Skrivedom dom = skrivesjekk(*r, skrive::fylt(*r, skrive), fasitVist);
        QCOMPARE(dom.tekstar, skrive::fylt(*r, tekstar));
        QCOMPARE(messageText(dom.melding), venta(*r, melding));
        if (fasitVist) {
            QVERIFY(dom.rett.empty());
            return;
        }
        QList<int> feil;
        for (std::size_t i = 0; i < dom.rett.size(); ++i)
            if (!dom.rett[i])
                feil << int(i) + 1;
        QCOMPARE(feil, galne);
        QCOMPARE(int(dom.rett.size()), int(r->punkt.size()));
        QCOMPARE(dom.rette, int(r->punkt.size()) - int(galne.size()));
    }

    // "Fasit": the boxes as typed, and the boxes it gives its key text ("nøkkel": every box).
    void fasit_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("skrive");
        QTest::addColumn<QStringList>("nøkkel");
        auto row = [](const char* namn, const char* w, QStringList skrive, QStringList nøkkel) {
            QTest::newRow(qPrintable(u8(w) + ": " + u8(namn))) << u8(w) << skrive << nøkkel;
        };
        row("untouched", O, {}, {"nøkkel"});
        row("all right", O, {"rett"}, {});
        row("any accepted answer stays", O, {"sist"}, {});
        row("not lowered", O, {"rett", "1=Kjelde"}, {"1=kjelde"});
        row("not trimmed", O, {"rett", "5=gåve "}, {"5=gåve"});
        row("a joined key", O, {"rett", "3=kled"}, {"3=kledd/kledt"});
        row("a key that is one of two", O, {"rett", "4=godhet"}, {"4=godleik"});
        row("the joined key itself is no answer", O, {"rett", "3=kledd/kledt"}, {"3=kledd/kledt"});
        row("untouched", S, {}, {"nøkkel"});
        row("the form only Fasit takes stays", S, {"rett", "2=Det er i alle fall bra."}, {});
        row("a key that is not the first sentence", S, {"rett", "3=Vi veit"}, {"3=Me veit det."});
        row("a leading space", S, {"rett", "1= Eg er her."}, {"1=Eg er her."});
        row("a leading space", I, {"rett", "1= Eg er her."}, {"1=Eg er her."});
        row("no full stop", I, {"rett", "1=Eg er her"}, {"1=Eg er her."});

        row("untouched", "frmD6", {},
            {"1=lystre, lyde", "2=ein", "3=sidan", "4=framhald", "5=skildring", "6=søknad", "7=rett, grunn",
             "8=jente", "9=kvarandre", "10=kjærleik", "11=framsynt", "12=heim", "13=saman", "14=retting",
             "15=vakker, ven, fin", "16=godleik", "17=fridom", "18=krins", "19=korleis", "20=øvst"});
        row("answers that are not the key stay", "frmD6",
            {"rett", "4=fortsetjing", "16=godheit", "1=lyde", "15=ven"}, {});
        row("Godheit", "frmD6", {"rett", "16=Godheit"}, {"16=godleik"});
        row("tydeleg, nos, trist, tru", "frmD7", {"rett", "3=tydeleg", "11=nos", "17=trist", "4=tru"}, {});
        row("Tru", "frmD7", {"rett", "4=Tru"}, {"4=tru"});
        row("the colon sentence", "frmD8", {"rett", "2=Hugs at"}, {"2=Hugs at vilkåret var følgjande:"});
        row("the keys", "frmD8", {},
            {"1=Du bør vere takksam for innbydinga.", "2=Hugs at vilkåret var følgjande:",
             "3=Ver ikkje rusa i samband med arbeid.", "4=Han har ikkje gjort noko brotsverk.",
             "5=Ei slik åtferd kallar vi ei misferd.", "6=Det er slitsamt for mange menneske.",
             "7=Hendinga kan vere lagnadstung for oss.", "8=Leiinga førebur oppseiinga i dag.",
             "9=Avgjerda kjem truleg i morgon.", "10=Han kunne ha vore meir framsynt."});
        row("i alle fall stays", "frmD9", {"rett", "2=Det er i alle fall ikkje mangel på tilbod."}, {});
        row("the reordered sentence stays", "frmD9", {"rett", "3=Eg er overtydd om det."}, {});
        row("a leading space", "frmD9", {"rett", "7= Barna må sysselsette seg med noe."},
            {"7=Barna må sysselsetje seg med noko."});
        row("Fasit keys", "frmD9", {"5=x", "10=x"},
            {"nøkkel", "5=Dei klandrar kommunen same kva som finst.", "10=Desse menneska ønskjer fleire oppgåver."});
        row("the keys", "frmD10", {},
            {"nøkkel", "1=Nokre menneske verkar hjelpelause.", "4=Ein trur at ein må hjelpe seg sjølv.",
             "6=Ein er tankelaus og seier noko dumt.", "7=Ofte fører einsemd til søvnløyse.",
             "9=I røynda er personlegdomen viktigare.", "10=Eg nemner ærlegdom i samband med det."});
        row("the keys", "frmD11", {},
            {"nøkkel", "2=Nokre gonger vil ein vere aleine.", "4=Menneska drøymer om kjærleik.",
             "5=Draumen går ikkje alltid i oppfylling.", "6=Mange ekteskap endar med vonbrot.",
             "7=Først må ein overtyde den ein elskar.", "9=Det er berre byrjinga på eit eventyr."});
        row("Fyrst stays", "frmD11", {"rett", "7=Fyrst må ein overtyde den ein elskar."}, {});
        row("ureining stays", "frmD12", {"rett", "1=Eit av dei største problema er ureining."}, {});
        row("the keys", "frmD12", {},
            {"nøkkel", "1=Eit av dei største problema er forureining.", "2=Slike problem må styresmaktene løyse.",
             "4=Det er ikkje semje om kva dei skal gjere.", "5=Dei er ikkje samde om kor viktig saka er.",
             "9=Vi har sjølve innverknad på utviklinga.", "10=Vi kan jo sjå på kva vi gjer i bustaden vår."});
        row("the keys", "frmG1", {},
            {"nøkkel", "2=Ein av gutane las ved vindauget.", "4=Læraren forklarte grammatiske problem.",
             "5=Han kunne ikkje sjå om dei følgde med."});
        row("forklara and glaset stay", "frmG1",
            {"rett", "4=Læraren forklara grammatiske problem.", "2=Ein av gutane las ved glaset."}, {});
        row("the keys", "frmG9", {},
            {"nøkkel", "3=Da skal dei halde lyfta frå valkampen.", "5=Dei står framfor eit viktig val.",
             "9=Kjem dei til makta, får vi betre skole.", "10=Kva ein god skole er, er dei ueinige om."});
        row("a trailing space", "frmCgenitiv", {"rett", "1=Januar er den første månaden i året. "},
            {"1=Januar er den første månaden i året."});
        row("the keys", "frmCgenitiv", {},
            {"nøkkel", "4=Greinene på treet har vakse fort.", "5=Eg klatra opp på hustaket.",
             "6=Musikk er ei av dei positive sidene ved livet.", "8=Programleiaren blei glad for prisen.",
             "9=Stortingsvedtaket blei ikkje populært.", "10=Partileiaren blei statsminister."});
    }
    void fasit()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, skrive);
        QFETCH(QStringList, nøkkel);
        const Skriveinnhald* r = skrive::finn(vindauge);
        QVERIFY2(r, qPrintable("no record for " + vindauge));
        const auto dom = fasitsjekk(*r, skrive::fylt(*r, skrive));
        QCOMPARE(int(dom.size()), int(r->punkt.size()));
        QStringList fått;
        for (std::size_t i = 0; i < dom.size(); ++i)
            fått << dom[i].value_or(QStringLiteral("(stays)"));
        QStringList vente = skrive::fylt(*r, nøkkel);
        for (qsizetype i = 0; i < vente.size(); ++i)
            if (vente[i].isEmpty())
                vente[i] = QStringLiteral("(stays)");
        QCOMPARE(fått, vente);
    }
};

QTEST_GUILESS_MAIN(TestKontroll)
#include "tst_skrive_sjekk.moc"
