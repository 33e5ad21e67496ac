// The verdict on one row, on values: the refusals and what they leave, the cleaning, the points
// and the explanation, alike for nouns and verbs; the gender's second chance of a noun; a verb's
// spellings and what its boxes show once the explanation is closed.
#include "exercises/inflection/substantiv_sjekk.h"
#include "exercises/inflection/verb_sjekk.h"
#include "support/testing.h"

#include <QtTest>

namespace {
const QStringList Båt = {"ein", "båten", "båtar", "båtane"};
const QString Forklaring = QStringLiteral("Dette er eit regelrett hankjønnsord: ein båt-båten-båtar-båtane");
const QString Kjønn = QStringLiteral(
    "Kontroller svaret!|48|Har du valt gale kjønn for substantivet? Du kan prøve igjen, \r"
    "men du får -2 poeng for kvar gong denne meldinga dukkar opp.");
const QString Skåra = QStringLiteral(
    "Melding|16|Du må klikke 'Ny oppgåve' for å gjere den same oppgåva om igjen!\r"
    "Da tek du med deg poenga du alt har oppnådd for denne oppgåva.");

Verbfasit verbfasit(const QStringList& vis, const QList<QStringList>& slot, const QString& forklaring)
{
    Verbfasit f;
    for (std::size_t k = 0; k < 3; ++k) {
        f.visingsform[k] = vis.value(qsizetype(k));
        for (std::size_t s = 0; s < 4; ++s)
            f.slot[k][s] = slot.value(qsizetype(k)).value(qsizetype(s));
    }
    f.forklaring = forklaring;
    return f;
}

// Verb rows to judge against. A row before any task is loaded has nothing in its table.
const Verbfasit Lære = verbfasit({"lærer", "lærte/lærde", "lært"}, {{"lærer"}, {"lærte", "lærde"}, {"lært"}},
                                 u8("Dette er eit regelrett e-verb (2. klasse): lære-lærer-lærte/lærde-lært"));
const Verbfasit Late = verbfasit({"lèt (let) [lar]", "lét (let)", "late/lati [latt]"},
                                 {{"lèt", "let", "lar"}, {"lét", "let"}, {"late", "lati", "latt"}},
                                 u8("Dette er eit viktig sterkt verb: la(te)-lèt(let)[lar]-lét(let)-late/lati[latt]"));
const Verbfasit Kome = verbfasit({"kjem", "kom", "kom(m)e/kom(m)i"}, {{"kjem"}, {"kom"}, {"komme", "kommi", "kome", "komi"}},
                                 u8("Dette er eit viktig sterkt verb: kom(m)e-kjem-kom-kom(m)e/kom(m)i"));
const Verbfasit Minne = verbfasit({"minner", "minte", "mint"}, {{"minner"}, {"minte"}, {"mint"}},
                                  u8("Dette er eit regelrett e-verb (2. klasse): minne-minner-minte-mint"));
const Verbfasit Tom;

QString rettar(const Raddom& dom)
{
    QString r;
    for (bool b : dom.rett)
        r += b ? u'1' : u'0';
    return r;
}

QString meldingAv(const Raddom& dom) { return dom.melding.tittel.isEmpty() ? QString() : messageText(dom.melding); }

// A box of the shared cases: "=" its first accepted form, "=U" in capitals, " =U " in capitals
// between spaces, "= " with a space after it, "i" the form with a space inside, "x" a wrong
// word, "_" blanks only, "" nothing.
QString fyll(const QString& kva, const QString& rett)
{
    if (kva == "=") return rett;
    if (kva == "=U") return rett.toUpper();
    if (kva == " =U ") return u' ' + rett.toUpper() + u' ';
    if (kva == "= ") return rett + u' ';
    if (kva == "i") return rett.left(2) + u' ' + rett.mid(2);
    if (kva == "x") return QStringLiteral("xyz");
    if (kva == "_") return QStringLiteral("   ");
    return kva;
}
}  // namespace

Q_DECLARE_METATYPE(Radutfall)
Q_DECLARE_METATYPE(Verbfasit)

class TestRaddom : public QObject {
    Q_OBJECT
private slots:
    void noun_data()
    {
        QTest::addColumn<QStringList>("boksar");
        QTest::addColumn<bool>("kontrollert");
        QTest::addColumn<QStringList>("fasit");
        QTest::addColumn<Radutfall>("utfall");
        QTest::addColumn<QStringList>("tekstar");  // as written back
        QTest::addColumn<QString>("rett");         // "1" right, "0" wrong, box by box
        QTest::addColumn<int>("poeng");
        QTest::addColumn<int>("mogleg");
        QTest::addColumn<QString>("melding");
        const auto V = Radutfall::Vurdert;

        QTest::newRow("all right") << Båt << false << Båt << V << Båt << "1111" << 4 << 4 << "";
        QTest::newRow("trimmed and lower-cased, Å too")
            << QStringList{" EIN ", "Båten", "båtar  ", "BÅTANE"} << false << Båt << V << Båt << "1111" << 4 << 4
            << "";
        QTest::newRow("an inner space is wrong") << QStringList{"ein", "bå ten", "båtar", "båtane"} << false << Båt
                                                 << V << QStringList{"ein", "bå ten", "båtar", "båtane"} << "1011"
                                                 << 3 << 4 << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("wrong article, right bunden eintal: judged")
            << QStringList{"ei", "båten", "båtar", "båtane"} << false << Båt << V
            << QStringList{"ei", "båten", "båtar", "båtane"} << "0111" << 3 << 4 << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("right article only") << QStringList{"ein", "båt", "båt", "båt"} << false << Båt << V
                                            << QStringList{"ein", "båt", "båt", "båt"} << "1000" << 1 << 4
                                            << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("article and bunden eintal wrong: second chance")
            << QStringList{"EI", "Båta", "båtar", "båtane"} << false << Båt << Radutfall::Kjønnssjanse
            << QStringList{"ei", "båta", "båtar", "båtane"} << "" << -2 << 0 << Kjønn;
        QTest::newRow("a box of spaces passes and is wrong")
            << QStringList{"ein", "båten", "   ", "båtane"} << false << Båt << V
            << QStringList{"ein", "båten", "", "båtane"} << "1101" << 3 << 4 << "Kontroller svaret!|48|" + Forklaring;
        QTest::newRow("an article of spaces is a wrong article")
            << QStringList{"  ", "båt", "båtar", "båtane"} << false << Båt << Radutfall::Kjønnssjanse
            << QStringList{"", "båt", "båtar", "båtane"} << "" << -2 << 0 << Kjønn;
        QTest::newRow("an empty box refuses, nothing cleaned")
            << QStringList{" EIN ", "Båten", "", "båtane"} << false << Båt << Radutfall::Uferdig
            << QStringList{" EIN ", "Båten", "", "båtane"} << "" << 0 << 0
            << "Melding|16|Skal du ikkje gjere deg ferdig med dette substantivet først?";
        QTest::newRow("a scored row refuses before anything")
            << QStringList{" EIN ", "", "", ""} << true << Båt << Radutfall::AllereieKontrollert
            << QStringList{" EIN ", "", "", ""} << "" << 0 << 0
            << "Melding|16|Du må klikke 'Ny oppgåve' for å gjere den same oppgåva om igjen!\r"
               "Da tek du med deg poenga du alt har oppnådd for denne oppgåva.";
        QTest::newRow("no task loaded: a row of spaces never matches the empty table")
            << QStringList{" ", " ", " ", " "} << false << QStringList{"", "", "", ""} << Radutfall::Kjønnssjanse
            << QStringList{"", "", "", ""} << "" << -2 << 0 << Kjønn;
    }
    void noun()
    {
        QFETCH(QStringList, boksar);
        QFETCH(bool, kontrollert);
        QFETCH(QStringList, fasit);
        QFETCH(Radutfall, utfall);
        QFETCH(QStringList, tekstar);
        QFETCH(QString, rett);
        QFETCH(int, poeng);
        QFETCH(int, mogleg);
        QFETCH(QString, melding);
        const Raddom dom = substantivsjekk(boksar, kontrollert, fasit, Forklaring);
        QCOMPARE(dom.utfall, utfall);
        QCOMPARE(dom.tekstar, tekstar);
        QString r;
        for (bool b : dom.rett)
            r += b ? u'1' : u'0';
        QCOMPARE(r, rett);
        QCOMPARE(dom.poeng, poeng);
        QCOMPARE(dom.mogleg, mogleg);
        QCOMPARE(meldingAv(dom), melding);
    }

    // The steps nouns and verbs share, each case judged as a noun row (a right fourth box added,
    // so that no case meets the gender's second chance) and as a verb row.
    void shared_data()
    {
        QTest::addColumn<QString>("ordklasse");
        QTest::addColumn<QStringList>("kva");  // the first three boxes, as fyll() reads them
        QTest::addColumn<bool>("kontrollert");
        QTest::addColumn<Radutfall>("utfall");
        QTest::addColumn<QString>("rett");  // the first three boxes, "1" right
        QTest::addColumn<QString>("melding");  // "", "forklaring", "uferdig" or "skåra"
        const auto V = Radutfall::Vurdert;
        auto sak = [](const char* namn, const QStringList& kva, bool kontrollert, Radutfall utfall,
                      const char* rett, const char* melding) {
            for (const char* ordklasse : {"noun", "verb"})
                QTest::newRow(qPrintable(QString("%1: %2").arg(ordklasse, namn)))
                    << QString(ordklasse) << kva << kontrollert << utfall << QString(rett) << QString(melding);
        };
        sak("all right once trimmed and lower-cased", {" =U ", "=U", "= "}, false, V, "111", "");
        sak("an inner space is wrong", {"=", "i", "="}, false, V, "101", "forklaring");
        sak("one right box", {"=", "x", "x"}, false, V, "100", "forklaring");
        sak("a box of blanks passes, is emptied and is wrong", {"=", "=", "_"}, false, V, "110", "forklaring");
        sak("an empty box refuses the row, nothing cleaned", {" =U ", "", "="}, false, Radutfall::Uferdig, "",
            "uferdig");
        sak("a checked row refuses before anything", {" =U ", "", ""}, true, Radutfall::AllereieKontrollert, "",
            "skåra");
    }
    void shared()
    {
        QFETCH(QString, ordklasse);
        QFETCH(QStringList, kva);
        QFETCH(bool, kontrollert);
        QFETCH(Radutfall, utfall);
        QFETCH(QString, rett);
        QFETCH(QString, melding);
        const bool substantiv = ordklasse == "noun";
        const QStringList fasit = substantiv ? Båt.mid(0, 3) : QStringList{"lærer", "lærte", "lært"};
        QStringList boksar;
        for (int k = 0; k < 3; ++k)
            boksar << fyll(kva[k], fasit[k]);
        if (substantiv)
            boksar << Båt[3];
        const Raddom dom = substantiv ? substantivsjekk(boksar, kontrollert, Båt, Forklaring)
                                      : verbsjekk(boksar, kontrollert, Lære);

        QCOMPARE(dom.utfall, utfall);
        const bool vurdert = utfall == Radutfall::Vurdert;
        QStringList tekstar = boksar;
        if (vurdert)
            for (QString& t : tekstar)
                t = t.trimmed().toLower();
        QCOMPARE(dom.tekstar, tekstar);
        QCOMPARE(rettar(dom), vurdert && substantiv ? rett + u'1' : rett);
        QCOMPARE(dom.poeng, int(rett.count(u'1')) + (vurdert && substantiv ? 1 : 0));
        QCOMPARE(dom.mogleg, vurdert ? int(boksar.size()) : 0);
        const QString ferdig = substantiv ? "substantivet" : "verbet";
        const QString venta = melding == "forklaring"
                                  ? "Kontroller svaret!|48|" + (substantiv ? Forklaring : Lære.forklaring)
                              : melding == "uferdig"
                                  ? QStringLiteral("Melding|16|Skal du ikkje gjere deg ferdig med dette %1 først?").arg(ferdig)
                              : melding == "skåra" ? Skåra
                                                   : QString();
        QCOMPARE(meldingAv(dom), venta);
        // Once the explanation is closed a noun row shows every accepted form, a verb row the
        // shown forms in its wrong boxes only.
        QStringList avslørt;
        if (melding == "forklaring")
            for (qsizetype k = 0; k < dom.rett.size(); ++k)
                avslørt << (substantiv ? Båt[k] : dom.rett[k] ? dom.tekstar[k] : Lære.visingsform[std::size_t(k)]);
        QCOMPARE(dom.avslørt, avslørt);
    }

    // What only a verb row does: spellings in any slot, no second chance, the shown forms
    // revealed into the wrong boxes alone, and empty slots that accept nothing.
    void verb_data()
    {
        QTest::addColumn<Verbfasit>("fasit");
        QTest::addColumn<QStringList>("boksar");
        QTest::addColumn<QString>("rett");
        QTest::addColumn<QStringList>("avslørt");  // empty when no message is shown
        auto sak = [](const char* namn, const Verbfasit& f, const QStringList& boksar, const char* rett,
                      const QStringList& avslørt) { QTest::newRow(namn) << f << boksar << QString(rett) << avslørt; };
        sak("reveal only into wrong boxes: a right spelling stays as typed", Lære, {"lærer", "lærde", "lærd"}, "110",
            {"lærer", "lærde", "lært"});
        sak("no second chance: the first two boxes wrong, and the row is scored", Lære, {"lærar", "lærd", "Lært "},
            "001", {"lærer", "lærte/lærde", "lært"});
        sak("nothing right: every box revealed", Lære, {"x", "y", "z"}, "000", {"lærer", "lærte/lærde", "lært"});
        sak("the shown form joining two spellings is wrong", Lære, {"lærer", "lærte/lærde", "lært"}, "101",
            {"lærer", "lærte/lærde", "lært"});
        sak("a perfektum with its auxiliary is wrong", Lære, {"lærer", "lærte", "har lært"}, "110",
            {"lærer", "lærte", "lært"});
        sak("blanks are emptied, match no empty slot, and are revealed", Lære, {" ", "lærte", "   "}, "010",
            {"lærer", "lærte", "lært"});
        sak("no task loaded: nothing matches the empty table", Tom, {" ", "  ", "x"}, "000", {"", "", ""});
        sak("a spelling in the fourth slot", Kome, {"kjem", "kom", "komi"}, "111", {});
        sak("a spelling of another column does not count", Minne, {"minner", "mint", "mint"}, "101",
            {"minner", "minte", "mint"});
        sak("let in both the presens and the preteritum", Late, {"let", "let", "late"}, "111", {});
        sak("lèt, lét and lati", Late, {"LÈT", "LÉT", "lati"}, "111", {});
        sak("lar and latt", Late, {"lar", "let", "latt"}, "111", {});
        sak("lèt and lét swapped are wrong", Late, {"lét", "lèt", "late"}, "001",
            {"lèt (let) [lar]", "lét (let)", "late"});
        sak("lar is no preteritum", Late, {"let", "lar", "lat"}, "100", {"let", "lét (let)", "late/lati [latt]"});
    }
    void verb()
    {
        QFETCH(Verbfasit, fasit);
        QFETCH(QStringList, boksar);
        QFETCH(QString, rett);
        QFETCH(QStringList, avslørt);
        const Raddom dom = verbsjekk(boksar, false, fasit);
        QCOMPARE(dom.utfall, Radutfall::Vurdert);
        QStringList tekstar;
        for (const QString& b : boksar)
            tekstar << b.trimmed().toLower();
        QCOMPARE(dom.tekstar, tekstar);
        QCOMPARE(rettar(dom), rett);
        QCOMPARE(dom.poeng, int(rett.count(u'1')));
        QCOMPARE(dom.mogleg, 3);
        QCOMPARE(meldingAv(dom), dom.poeng == 3 ? QString() : "Kontroller svaret!|48|" + fasit.forklaring);
        QCOMPARE(dom.avslørt, avslørt);
    }
};

QTEST_GUILESS_MAIN(TestRaddom)
#include "tst_boying_sjekk.moc"
