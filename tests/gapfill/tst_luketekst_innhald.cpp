// The content of the gap-fill exercises: every record can be solved by its accepted forms and
// by nothing less, and every record holds what its exercise is said to hold (names, layout,
// cleaning, answer sets, gaps on their lines, the word list, the deviations of its window).
#include "exercises/gapfill/luketekst_innhald.h"
#include "exercises/gapfill/luketekst_sjekk.h"
#include "exercises/gapfill/luketekst_vindauge.h"
#include "support/harness.h"

#include <QtTest>
#include <set>

namespace {

// The section of a real window, as the registry declares it.
Seksjon seksjon(const Luketekst& r) { return finnOppgåve(u8(r.namn))->seksjon; }

const Luketekst& record(const QString& namn)
{
    const Luketekst* r = finnPost<Luketekst>(namn);
    if (!r)
        qFatal("no record %s", qPrintable(namn));
    return *r;
}

bool av(const QString& namn, std::initializer_list<const char*> namna)
{
    for (const char* n : namna)
        if (namn == u8(n))
            return true;
    return false;
}


// Sorting key with æ, ø, å after z, in that order.
QString nordisk(QString s)
{
    s = s.toLower();
    for (QChar& c : s) {
        if (c == u'æ')
            c = QChar(u'z' + 1);
        else if (c == u'ø')
            c = QChar(u'z' + 2);
        else if (c == u'å')
            c = QChar(u'z' + 3);
    }
    return s;
}

bool overlappar(const TwipRect& a, const TwipRect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

int gaptopp(int linje) { return 670 + 370 * (linje - 1); }
int linjetopp(int linje) { return 730 + 370 * (linje - 1); }

// Gaps that stand off their line's grid top, by at most 40 twips.
bool kjendAvvik(const QString& namn, int luke)
{
    return namn == "frmB31" || (namn == "frmA27" && luke == 3);
}

// Gaps that stand level with the text of their line, not above it.
bool iLinja(const QString& namn, int luke)
{
    return (namn == "frmB37" && luke == 9) || (namn == "frmB41" && luke == 6);
}

void rader()
{
    QTest::addColumn<QString>("vindauge");
    for (const Luketekst& r : postar<Luketekst>())
        QTest::newRow(r.namn) << u8(r.namn);
    if (postar<Luketekst>().empty())
        QTest::newRow("ingen") << QString();
}

const QString Rett = QStringLiteral("Du har klart det!");

}  // namespace

class TestInnhald : public QObject {
    Q_OBJECT
private slots:
    // Typing one accepted form into every gap solves the exercise: the first or the last form
    // of every row, in each set the record has.
    void solves_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("sett");
        QTest::addColumn<bool>("siste");
        for (const Luketekst& r : postar<Luketekst>())
            for (int sett = 1; sett <= (harAndreSett(r) ? 2 : 1); ++sett)
                for (bool siste : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 set %2 %3").arg(u8(r.namn)).arg(sett).arg(
                                      siste ? "last" : "first")))
                        << u8(r.namn) << sett << siste;
        if (postar<Luketekst>().empty())
            QTest::newRow("ingen") << QString() << 1 << false;
    }
    void solves()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, sett);
        QFETCH(bool, siste);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = record(vindauge);
        Harness h;
        h.goTo(vindauge);
        for (int i = 1; i <= 10; ++i) {
            const auto& v = sett == 1 ? r.luker[std::size_t(i - 1)].sett1 : r.luker[std::size_t(i - 1)].sett2;
            h.type(lukenamn(i), u8(siste ? v.back() : v.front()));
        }
        h.click(u8(r.okNamn));
        QCOMPARE(h.count(), 1);
        QCOMPARE(h.last().prompt, Rett);
        const Luketekstfargar c = luketekstfargar(seksjon(r));
        for (int i = 1; i <= 10; ++i) {
            const Control& l = h[lukenamn(i)];
            QVERIFY(l.backColor == c.løystBak && l.foreColor == c.løystTekst && !l.italic);
        }
    }

    // Any one gap holding a wrong word, with the other nine right, leaves the exercise unsolved:
    // the form that another gap takes, and the right form cut short by its last letter.
    void oneWrongGap_data() { rader(); }
    void oneWrongGap()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = record(vindauge);
        Harness h;
        h.goTo(vindauge);
        for (int i = 1; i <= 10; ++i)
            h.type(lukenamn(i), u8(r.luker[std::size_t(i - 1)].sett1.front()));
        int klikk = 0;
        for (int k = 1; k <= 10; ++k) {
            const Luke& luke = r.luker[std::size_t(k - 1)];
            const QStringList rette = u8(luke.sett1) + u8(luke.sett2);
            QStringList gale;
            for (int j = 1; j <= 10 && gale.isEmpty(); ++j) {
                const QString annan = normaliser(u8(r.luker[std::size_t((k + j - 1) % 10)].sett1.front()),
                                                 r.normalisering);
                if (!rette.contains(annan))
                    gale << annan;
            }
            const QString kort = u8(luke.sett1.front()).chopped(1);
            if (!rette.contains(kort))
                gale << kort;
            QVERIFY(!gale.isEmpty());
            for (const QString& galt : gale) {
                h.type(lukenamn(k), galt);
                h.click(u8(r.okNamn));
                QCOMPARE(h.count(), ++klikk);
                QVERIFY2(h.last().prompt.startsWith("Du får halde fram."),
                         qPrintable(QStringLiteral("Text%1 = %2").arg(k).arg(galt)));
                QCOMPARE(h[lukenamn(1)].backColor, luketekstfargar(seksjon(r)).lukeBak);
            }
            h.type(lukenamn(k), u8(luke.sett1.front()));
        }
    }

    // The record matches its window in the registry, and its kind of window.
    void registryEntry_data() { rader(); }
    void registryEntry()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = record(vindauge);
        const Oppgåveinfo* info = finnOppgåve(vindauge);
        QVERIFY(info);
        QCOMPARE(info->type, Oppgåvetype::Luketekst);
        QCOMPARE(u8(info->tilbake), QStringLiteral("cmdTilbake"));
        int like = 0;
        for (const Luketekst& a : postar<Luketekst>())
            like += u8(a.namn) == vindauge;
        QCOMPARE(like, 1);

        const Oppsett oppsett = av(vindauge, {"frmB47", "frmCandre", "frmCspør"}) ? Oppsett::BreiListe
                                : av(vindauge, {"frmCpers1", "frmCpers2", "frmCpers3", "frmCgrad"})
                                    ? Oppsett::SmalFlate
                                    : Oppsett::Standard;
        QCOMPARE(r.oppsett, oppsett);
        const Normalisering modus = av(vindauge, {"frmCpers1", "frmCpers3"}) ? Normalisering::BerreTrim
                                    : vindauge == "frmCpers2"                 ? Normalisering::Ingen
                                                                              : Normalisering::TrimOgSmå;
        QCOMPARE(r.normalisering, modus);
        QCOMPARE(u8(r.feiltittel), av(vindauge, {"frmCandre", "frmCspør"}) ? QStringLiteral("Kontroller svaret")
                                                                           : QStringLiteral("Kontroller svaret!"));
        QCOMPARE(harAndreSett(r), av(vindauge, {"frmB47", "frmCandre", "frmCspør", "frmCpers1", "frmCpers3"}));

        const bool d1314 = av(vindauge, {"frmD13", "frmD14"});
        QCOMPARE(u8(r.okNamn), d1314 ? QStringLiteral("cmdOK") : QStringLiteral("cmdOk"));
        QCOMPARE(r.knappPt, d1314 ? 9.75 : 12.0);
        QCOMPARE(r.uprettLuke, vindauge == "frmD14" ? 10 : 0);
        QCOMPARE(r.label25Bakgrunn.has_value(), av(vindauge, {"frmB31", "frmD15", "frmD16", "frmD17"}));
        if (r.label25Bakgrunn)
            QCOMPARE(*r.label25Bakgrunn, Farge(0xC0C0C0));
        if (vindauge == "frmA22" || seksjon(r) == Seksjon::D)
            QCOMPARE(r.tekstbitHøgd, 405);
        else if (seksjon(r) == Seksjon::B)
            QVERIFY(r.tekstbitHøgd == 375 || r.tekstbitHøgd == 370);
        else
            QCOMPARE(r.tekstbitHøgd, 375);

        // The panel and the buttons where the window deviates.
        const Luketekstoppsett o = luketekstoppsett(r, seksjon(r));
        TwipRect flate{1000, 600, r.oppsett == Oppsett::SmalFlate ? 6600 : 7000, 5400};
        if (seksjon(r) == Seksjon::B || r.oppsett == Oppsett::BreiListe ||
            av(vindauge, {"frmA27", "frmA29", "frmD15", "frmD17"}))
            flate.width = 7005;
        if (vindauge == "frmA27")
            flate.left = 960;
        if (vindauge == "frmD16")
            flate.left = 1005;
        QCOMPARE(o.tekstflate, flate);
        if (vindauge == "frmA22")
            QCOMPARE(o.knappar[0], (TwipRect{8400, 6300, 2000, 400}));
        else if (r.oppsett == Oppsett::Standard)
            QCOMPARE(o.knappar[0], (TwipRect{8100, 6300, 1900, 400}));

        if (seksjon(r) == Seksjon::A)
            QCOMPARE(u8(r.instruksjon),
                     vindauge == "frmA22"
                         ? QStringLiteral(
                               "Desse 10 substantiva skal setjast på rett plass i rett form i denne teksten. "
                               "Klikk i ruta og skriv. Du kan i tillegg bruke tabulatortasten for å flytte til "
                               "neste rute. Små eller store bokstavar kan nyttast etter val. Når du meiner at du "
                               "har gjort alt rett, kan du klikke 'OK' for å kontrollere. Du får ikkje vite kva "
                               "som rett før du har klart alt sjølv!")
                         : QStringLiteral(
                               "Desse 10 substantiva skal setjast på rett plass i rett form i denne teksten. "
                               "Klikk i ruta og skriv, eller bruk tabulatortasten for å flytte til neste rute. "
                               "Små eller store bokstavar kan nyttast etter val. Om det finst alternativ, blir "
                               "berre hovudformer aksepterte. Klikk 'OK' når du er ferdig. Du får ikkje vite kva "
                               "som rett før du har klart alt sjølv!"));
        else
            QVERIFY(!u8(r.instruksjon).isEmpty());
    }

    // Ten gaps in reading order on their lines, inside the panel, none over another, each with
    // one to four non-empty forms per set.
    void gaps_data() { rader(); }
    void gaps()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = record(vindauge);
        const TwipRect flate = luketekstoppsett(r, seksjon(r)).tekstflate;
        const bool toSett = harAndreSett(r);
        for (int i = 1; i <= 10; ++i) {
            const Luke& l = r.luker[std::size_t(i - 1)];
            const QString kva = QStringLiteral("Text%1").arg(i);
            QVERIFY2(l.linje >= 1 && l.linje <= 14, qPrintable(kva));
            if (iLinja(vindauge, i))
                QVERIFY2(l.top == linjetopp(l.linje), qPrintable(kva));
            else if (kjendAvvik(vindauge, i))
                QVERIFY2(std::abs(l.top - gaptopp(l.linje)) <= 40, qPrintable(kva));
            else
                QVERIFY2(l.top == gaptopp(l.linje), qPrintable(kva));
            const int breidd = vindauge == "frmA34" ? 2000
                               : i == 2 && (seksjon(r) == Seksjon::B ||
                                            av(vindauge, {"frmCpers1", "frmCpers2", "frmCpers3"}))
                                   ? 1635
                                   : 1600;
            QVERIFY2(l.width == breidd, qPrintable(kva));
            const TwipRect rect = lukeRect(l);
            // frmD16 moves its panel 5 twips right and leaves its lines where they are.
            const int inset = vindauge == "frmD16" ? 195 : 200;
            QVERIFY2(rect.left >= flate.left + inset && rect.right() <= flate.right(), qPrintable(kva));
            if (i > 1) {
                const Luke& f = r.luker[std::size_t(i - 2)];
                QVERIFY2(f.linje < l.linje || (f.linje == l.linje && f.left < l.left), qPrintable(kva));
            }
            for (int j = 1; j < i; ++j)
                QVERIFY2(!overlappar(lukeRect(r.luker[std::size_t(j - 1)]), rect), qPrintable(kva));

            for (const auto* sett : {&l.sett1, &l.sett2}) {
                if (sett == &l.sett2 && !toSett) {
                    QVERIFY2(sett->empty(), qPrintable(kva));
                    continue;
                }
                QVERIFY2(sett->size() >= 1 && sett->size() <= 4, qPrintable(kva));
                const QStringList f = u8(*sett);
                QCOMPARE(QSet<QString>(f.begin(), f.end()).size(), f.size());
                for (const QString& form : f) {
                    QVERIFY2(!form.isEmpty(), qPrintable(kva));
                    // A form that the cleaning changes could never match.
                    QVERIFY2(normaliser(form, r.normalisering) == form, qPrintable(kva + " " + form));
                }
            }
        }
        if (vindauge == "frmA33") {
            // Our own noun: a lower-case masculine person noun, plural in -ar and nothing else.
            const auto& v = r.luker[7].sett1;
            QCOMPARE(int(v.size()), 1);
            QVERIFY(u8(v.front()).endsWith("ar"));
            QVERIFY(u8(v.front()).startsWith(u8(r.ordliste.at(6).tekst)));
        }
    }

    // The word list: its length, its order, and for nouns and verbs one base form per gap.
    void wordList_data() { rader(); }
    void wordList()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = record(vindauge);
        const int n = int(r.ordliste.size());
        switch (seksjon(r)) {
        case Seksjon::A:
        case Seksjon::B: QCOMPARE(n, 10); break;
        case Seksjon::D: QCOMPARE(n, 18); break;
        default: QVERIFY(n >= 6 && n <= 18); break;
        }
        QStringList ord;
        for (const Ordlisteord& o : r.ordliste) {
            ord << u8(o.tekst);
            QVERIFY(!ord.last().isEmpty());
        }
        // frmD16 lists "nærleiken" before "nyttelaust", as if æ were ae.
        if (seksjon(r) != Seksjon::C)
            for (int i = 1; i < n; ++i)
                QVERIFY2(nordisk(ord[i - 1]) < nordisk(ord[i]) ||
                             (vindauge == "frmD16" && ord[i - 1] == u8("nærleiken") && ord[i] == "nyttelaust"),
                         qPrintable(ord[i]));
        if (seksjon(r) == Seksjon::A || seksjon(r) == Seksjon::B)
            for (const QString& o : ord)
                QCOMPARE(o, o.toLower());
    }

    // The running text: every run on a line of the panel, at its line's top, in reading order.
    void runningText_data() { rader(); }
    void runningText()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = record(vindauge);
        const TwipRect flate = luketekstoppsett(r, seksjon(r)).tekstflate;
        QVERIFY(!r.tekst.empty());
        for (std::size_t i = 0; i < r.tekst.size(); ++i) {
            const Tekstbit& b = r.tekst[i];
            const QString kva = QStringLiteral("%1 \"%2\"").arg(i + 1).arg(u8(b.tekst));
            QVERIFY2(!u8(b.tekst).trimmed().isEmpty(), qPrintable(kva));
            QVERIFY2(b.linje >= 1 && b.linje <= 14, qPrintable(kva));
            const TwipRect rect = tekstbitRect(r, b);
            QVERIFY2(std::abs(rect.top - linjetopp(b.linje)) <= 40, qPrintable(kva));
            QVERIFY2(rect.width > 0 && rect.left >= flate.left && rect.right() <= flate.right(), qPrintable(kva));
            QVERIFY2(rect.bottom() <= flate.bottom(), qPrintable(kva));
            if (i > 0) {
                const Tekstbit& f = r.tekst[i - 1];
                QVERIFY2(f.linje < b.linje || (f.linje == b.linje && f.left + f.width <= b.left), qPrintable(kva));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestInnhald)
#include "tst_luketekst_innhald.moc"
