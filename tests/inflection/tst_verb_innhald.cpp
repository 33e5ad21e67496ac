// The thirty verb tasks: every row solves with each of its spellings in the window, a wrong word
// shows the row's explanation and reveals the shown form, and the data has the properties its
// three windows promise.
#include "inflection/verb_hjelp.h"

#include <QHash>
#include <QRegularExpression>
#include <QtTest>

using namespace verb;

namespace {

const std::array<Verboppgåve, 10>& oppgåver(const QString& vindauge)
{
    return vindauge == "frmB1" ? verboppgåver1til10() : vindauge == "frmB11" ? verboppgåver11til20()
                                                                               : verboppgåver21til30();
}

std::array<QStringList, 3> stavingane(const Verbrad& r)
{
    return {stavingar(r.presens), stavingar(r.preteritum), stavingar(r.perfektum)};
}

QStringList vist(const Verbrad& r) { return {u8(r.presens.vis), u8(r.preteritum.vis), u8(r.perfektum.vis)}; }

// The explanation as the rows are written: the whole text where the row gives one, otherwise
// "Dette er eit ", the class phrase, ": " and the infinitive and the three shown forms joined by
// "-", each without its blanks.
QString venta(const Verbrad& r)
{
    if (*r.forklaring)
        return u8(r.forklaring);
    QStringList delar = QStringList{u8(r.infinitiv)} + vist(r);
    for (QString& d : delar)
        d.remove(u' ');
    return "Dette er eit " + u8(r.klasse) + ": " + delar.join(u'-');
}

// Alphabetical order of Norwegian: æ, ø, å after z.
QString sorteringsnøkkel(const QString& ord)
{
    QString s = ord;
    s.replace(u'æ', u'{').replace(u'ø', u'|').replace(u'å', u'}');
    return s;
}

void perOppgåve()
{
    QTest::addColumn<int>("oppgåve");
    for (int n = 1; n <= 30; ++n)
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

QStringList liste(const QMap<QString, int>& tal)
{
    QStringList l;
    for (auto it = tal.cbegin(); it != tal.cend(); ++it)
        l << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return l;
}

QString kvar(int oppgåve, int r) { return QStringLiteral("task %1 row %2").arg(oppgåve).arg(r); }
}  // namespace

class TestVerbinnhald : public QObject {
    Q_OBJECT
private slots:
    // Each spelling of a form, typed with the others' spellings of the same slot (or their last),
    // scores 3 of 3 without a message; the first spellings are slot 1.
    void everySpellingSolves_data() { perOppgåve(); }
    void everySpellingSolves()
    {
        QFETCH(int, oppgåve);
        Harness h;
        opne(h, vindaugeFor(oppgåve));
        verb::oppgåve(h, oppgåve);
        int skåra = 0;
        for (int r = 1; r <= 10; ++r) {
            const auto s = stavingane(rad(oppgåve, r));
            const qsizetype slotar = std::max({s[0].size(), s[1].size(), s[2].size()});
            for (qsizetype slot = 0; slot < slotar; ++slot) {
                const QStringList svar = {s[0].value(slot, s[0].last()), s[1].value(slot, s[1].last()),
                                          s[2].value(slot, s[2].last())};
                h.click("Command1");
                skriv(h, r, svar);
                h.click(ok(r));
                ++skåra;
                QVERIFY2(h.count() == 0, qPrintable(kvar(oppgåve, r) + ": " + svar.join(u' ')));
                QCOMPARE(merke(h.form(), r), QString("rrr"));
                QCOMPARE(tekstar(h, r), svar);
                QCOMPARE(h["Label26"].text, fekk(3, 3 * skåra, 3 * skåra));
                QCOMPARE(uint(h["Label26"].backColor), uint(Rettbakgrunn));
            }
        }
    }

    // A wrong word in one box, the others right: the row's explanation verbatim, 2 of 3, and the
    // wrong box revealed with its shown form while the others keep the learner's spelling. Where
    // the shown form is no spelling itself (alternatives, brackets), it is the wrong word typed.
    void wrongWordShowsExplanation_data() { perOppgåve(); }
    void wrongWordShowsExplanation()
    {
        QFETCH(int, oppgåve);
        Harness h;
        opne(h, vindaugeFor(oppgåve));
        verb::oppgåve(h, oppgåve);
        int skåra = 0;
        for (int r = 1; r <= 10; ++r) {
            const Verbrad& v = rad(oppgåve, r);
            const auto s = stavingane(v);
            for (int feil = 0; feil < 3; ++feil) {
                QStringList svar = {s[0].first(), s[1].first(), s[2].first()}, etter = svar;
                const QString vis = vist(v)[feil];
                svar[feil] = s[feil].contains(vis) ? "x" + vis : vis;
                etter[feil] = vis;
                h.click("Command1");
                skriv(h, r, svar);
                const int før = h.count();
                h.click(ok(r));
                ++skåra;
                QVERIFY2(h.count() == før + 1, qPrintable(kvar(oppgåve, r) + ": " + svar.join(u' ')));
                QCOMPARE(messageText(h.last()), "Kontroller svaret!|48|" + venta(v));
                QCOMPARE(tekstar(h, r), etter);
                QCOMPARE(merke(h.form(), r), QString("rrr").replace(feil, 1, u'w'));
                QCOMPARE(h["Label26"].text, fekk(2, 2 * skåra, 3 * skåra));
            }
        }
    }

    // The explanations as they read, those that depart from the pattern and some that follow it.
    void explanations_data()
    {
        QTest::addColumn<int>("oppgåve");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("forklaring");
        auto sak = [](int n, int r, const char* f) { QTest::newRow(qPrintable(kvar(n, r))) << n << r << u8(f); };
        sak(1, 1, "Dette er eit regelrett a-verb (1. klasse): bringe-bringar-bringa-bringa");
        sak(1, 8, "Dette er eit regelrett je-verb (3. klasse): selje-sel-selde[selte]-selt");
        sak(1, 9, "Dette er eit regelrett 'nå-verb' (4. klasse): tru-trur-trudde-trudd/trutt");
        sak(3, 6, "Dette er eit regelrett e-verb (2. klasse): kjenne-kjenner-kjende[kjente]-kjent");
        sak(3, 10, "Dette er eit regelrett e-verb (2. klasse) med 'j' i infinitiv og presens: tykkje-tykkjer-tykte-tykt");
        sak(10, 9, "Dette er eit regelrett 'e-verb' (2. klasse): yte-yter-ytte-ytt");
        sak(10, 10, "Dette er eit regelrett je-verb (3. klasse): øydeleggje-øydelegg-øydela/øydelagde-øydelagt");
        sak(11, 3, "Dette er eit viktig sterkt verb: få-får-fekk[fikk]-fått");
        sak(11, 6, "Dette er eit sterkt verb: li(de)-lid/lir-lei(d)-lide/lidi/lidd/lidt");
        sak(13, 5, "Dette er eit viktig sterkt verb: gjelde-gjeld-g(j)aldt-gjeldt/golde/goldi");
        sak(15, 4, "Dette sterke verbet (gnage-gneg-gnog-gnege/gnegi) kan også bøyast svakt, men det er ikkje emne "
                   "for denne oppgåva!");
        sak(17, 3, "Dette er eit sterkt verb: gleppe-glepp-glapp-gloppe/gloppe");
        sak(18, 4, "Dette er eit sterkt verb: male-mel-mol-male/mali");
        sak(18, 5, "Dette er eit viktig sterkt verb: sitje-sit-sat-sete/seti");
        sak(19, 1, "Dette er eit viktig sterkt verb: bli-blir-blei(vart)-blitt(vorte/vorti)");
        sak(20, 1, "Dette sterke verbet (by(de)-byr/byd-baud-bode/bodi) kan også bøyast svakt, men det er ikkje emne "
                   "for denne oppgåva!");
        sak(20, 3, "Dette sterke verbet (hive-hiv-heiv-hive/hivi) kan også bøyast svakt, men det er ikkje emne for "
                   "denne oppgåva!");
        sak(21, 2, "Dette er eit regelrett a-verb (1. klasse): blomstre-blomstrar-blomstra-blomstra");
        sak(21, 5, "Dette er eit sterkt verb: slå-slår-slo-slått/slege/slegi");
        sak(22, 5, "Dette er eit viktig sterkt verb: liggje[ligge]-ligg-låg-lege/legi");
        sak(22, 9, "Dette er eit uregelrett verb: teie-teier-tagde-tagd/tagt");
        sak(23, 3, "Dette er eit viktig sterkt verb: få-får-fekk[fikk]-fått");
        sak(24, 3, "Dette er eit viktig sterkt verb: la(te)-lèt(let)[lar]-lét(let)-late/lati[latt]");
        sak(24, 7, "Dette er eit regelrett a-verb (1. klasse): orke-orkar-orka-orka");
        sak(26, 2, "Dette er eit regelrett e-verb (2.klasse): føre-fører-førte/førde-ført");
        sak(27, 5, "Dette er eit viktig sterkt verb: gjelde-gjeld-g(j)aldt-gjeldt/golde/goldi");
        sak(29, 4, "Dette er eit uregelrett verb: eige-eig-åtte[eigde]-ått[eigd/eigt]");
    }
    void explanations()
    {
        QFETCH(int, oppgåve);
        QFETCH(int, rad);
        QFETCH(QString, forklaring);
        Harness h;
        opne(h, vindaugeFor(oppgåve));
        verb::oppgåve(h, oppgåve);
        skriv(h, rad, {"x", "y", "z"});
        h.click(ok(rad));
        QCOMPARE(messageText(h.last()), "Kontroller svaret!|48|" + forklaring);
    }

    // What the labels show, with the bracketed and the optional letters as they stand.
    void infinitivesShown_data()
    {
        QTest::addColumn<int>("oppgåve");
        QTest::addColumn<QStringList>("ord");
        QTest::newRow("1") << 1 << QStringList{"bringe", "endre", "hjelpe", "hugse", "interessere", "lære", "prate",
                                               "selje", "tru", "variere"};
        QTest::newRow("13") << 13 << QStringList{"bere", "bryte", "fryse", "gale", "gjelde", "grave", "kom(m)e", "le",
                                                 "sove", "vinne"};
        QTest::newRow("18") << 18 << QStringList{"falle", "grine", "halde", "male (korn)", "sitje [sitte]", "skrive",
                                                 "svive", "tyggje[tygge]", "verte", "vike"};
        QTest::newRow("23") << 23 << QStringList{"blåse", "drikke", "få", "gjere [gjøre]", "interessere", "kassere",
                                                 "rekne", "selje", "sleppe", "strukturere"};
        QTest::newRow("30") << 30 << QStringList{"bite", "blande", "bu", "freiste", "hange/henge", "stele", "tilsetje",
                                                 "utfordre", "vaksinere", "vekse"};
    }
    void infinitivesShown()
    {
        QFETCH(int, oppgåve);
        QFETCH(QStringList, ord);
        Harness h;
        opne(h, vindaugeFor(oppgåve));
        verb::oppgåve(h, oppgåve);
        QCOMPARE(h["Label27"].text, QString::number(oppgåve));
        QStringList l;
        for (int r = 1; r <= 10; ++r)
            l << h[infinitiv(r)].text;
        for (QString& o : ord)
            o.prepend(u8("(å) "));
        QCOMPARE(l, ord);
    }

    // Spellings are plain lower-case words; a shown form that joins alternatives or carries
    // brackets or blanks is never itself a spelling, and a plain shown form is the first one.
    // The rows stand in alphabetical order, but for fryse before frykte in task 27; a verb met
    // twice in one window has the same forms and explanation both times.
    void properties_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("doble");
        QTest::newRow("frmB1") << "frmB1" << QStringList{};
        QTest::newRow("frmB11") << "frmB11" << QStringList{"renne", "skrive", "tyggje[tygge]"};
        QTest::newRow("frmB21") << "frmB21" << QStringList{"bu", "lokke", "skrive"};
    }
    void properties()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, doble);
        static const QRegularExpression staving(u8("^[a-zæøåèé]+$")), samansett(QStringLiteral("[/\\[\\]() ]"));
        QHash<QString, QString> sett;
        QStringList fleire;
        int nummer = oppgåver(vindauge).front().nummer;
        QCOMPARE(nummer, vindauge == "frmB1" ? 1 : vindauge == "frmB11" ? 11 : 21);
        for (const Verboppgåve& o : oppgåver(vindauge)) {
            QCOMPARE(o.nummer, nummer++);
            for (int r = 1; r <= 10; ++r) {
                const Verbrad& v = o.rader[r - 1];
                const auto s = stavingane(v);
                for (int k = 0; k < 3; ++k) {
                    const QString vis = vist(v)[k];
                    QVERIFY2(!s[k].isEmpty() && s[k].size() <= 4, qPrintable(kvar(o.nummer, r)));
                    for (const QString& a : s[k])
                        QVERIFY2(staving.match(a).hasMatch(), qPrintable(kvar(o.nummer, r) + ": " + a));
                    QCOMPARE(QStringList(s[k]).removeDuplicates(), 0);
                    if (vis.contains(samansett))
                        QVERIFY2(!s[k].contains(vis), qPrintable(kvar(o.nummer, r) + ": " + vis));
                    else
                        QVERIFY2(s[k].first() == vis, qPrintable(kvar(o.nummer, r) + ": " + vis));
                }
                const QString ord = u8(v.infinitiv).remove(u' ');
                const QString alt = vist(v).join(u'|') + u'|' + s[0].join(u',') + u'|' + s[1].join(u',') + u'|' +
                                    s[2].join(u',') + u'|' + forklaring(v);
                if (sett.contains(ord)) {
                    fleire << ord;
                    QCOMPARE(alt, sett[ord]);
                }
                sett[ord] = alt;
                if (r > 1) {
                    const QString før = u8(o.rader[r - 2].infinitiv);
                    const bool unntak = o.nummer == 27 && r == 4;
                    QVERIFY2((sorteringsnøkkel(før) < sorteringsnøkkel(u8(v.infinitiv))) != unntak,
                             qPrintable(kvar(o.nummer, r) + ": " + før + " / " + u8(v.infinitiv)));
                }
            }
        }
        fleire.sort();
        QCOMPARE(fleire, doble);
    }

    // How many rows fill each spelling slot of each form: "form:slot" -> rows.
    void spellingSlots_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("tal");
        QTest::newRow("frmB1") << "frmB1" << QStringList{"0:1=100", "1:1=100", "1:2=9", "2:1=100", "2:2=16"};
        QTest::newRow("frmB11") << "frmB11"
                                << QStringList{"0:1=100", "0:2=11", "0:3=1", "1:1=100", "1:2=10", "2:1=100",
                                               "2:2=96", "2:3=11", "2:4=5"};
        QTest::newRow("frmB21") << "frmB21"
                                << QStringList{"0:1=100", "0:2=7", "0:3=1", "1:1=100", "1:2=12", "2:1=100",
                                               "2:2=51", "2:3=8", "2:4=2"};
    }
    void spellingSlots()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, tal);
        QMap<QString, int> n;
        int begge = 0;
        for (const Verboppgåve& o : oppgåver(vindauge))
            for (const Verbrad& v : o.rader) {
                const auto s = stavingane(v);
                for (int k = 0; k < 3; ++k)
                    for (qsizetype slot = 1; slot <= s[k].size(); ++slot)
                        ++n[QStringLiteral("%1:%2").arg(k).arg(slot)];
                begge += s[1].size() > 1 && s[2].size() > 1;
            }
        QCOMPARE(liste(n), tal);
        if (vindauge == "frmB1")
            QCOMPARE(begge, 0);  // never a second spelling in both the preteritum and the perfektum
    }

    // The class phrases of the composed explanations and how many rows take each; the rows whose
    // explanation is given whole.
    void classes_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QStringList>("tal");
        QTest::addColumn<QStringList>("heile");
        QTest::newRow("frmB1") << "frmB1"
                               << QStringList{"regelrett 'nå-verb' (4. klasse)=9", "regelrett a-verb (1. klasse)=39",
                                              "regelrett e-verb (2. klasse)=35",
                                              "regelrett e-verb (2. klasse) med 'j' i infinitiv og presens=7",
                                              "regelrett je-verb (3. klasse)=8"}
                               << QStringList{"10/9", "10/10"};
        // Row 7 of task 24, orke, is one more regular a-verb.
        QTest::newRow("frmB21") << "frmB21"
                                << QStringList{"regelrett 'nå-verb' (4. klasse)=4", "regelrett a-verb (1. klasse)=17",
                                               "regelrett e-verb (2. klasse)=18",
                                               "regelrett e-verb (2. klasse) med 'j' i infinitiv og presens=3",
                                               "regelrett je-verb (3. klasse)=5", "sterkt verb=1", "uregelrett verb=5",
                                               "viktig sterkt verb=44"}
                                << QStringList{"23/3", "26/2", "27/5"};
    }
    void classes()
    {
        QFETCH(QString, vindauge);
        QFETCH(QStringList, tal);
        QFETCH(QStringList, heile);
        QMap<QString, int> n;
        QStringList h;
        for (const Verboppgåve& o : oppgåver(vindauge))
            for (int r = 1; r <= 10; ++r) {
                const Verbrad& v = o.rader[r - 1];
                QVERIFY2(!*v.klasse != !*v.forklaring, qPrintable(kvar(o.nummer, r)));
                if (*v.klasse)
                    ++n[u8(v.klasse)];
                else
                    h << QStringLiteral("%1/%2").arg(o.nummer).arg(r);
            }
        QCOMPARE(liste(n), tal);
        QCOMPARE(h, heile);
    }

    // Tasks 11 to 20 give every explanation whole; eight of them depart from the pattern of the
    // others, "Dette er eit (viktig) sterkt verb: " and the four forms without their blanks.
    void strongExplanations()
    {
        QStringList avvik;
        for (const Verboppgåve& o : verboppgåver11til20())
            for (int r = 1; r <= 10; ++r) {
                const Verbrad& v = o.rader[r - 1];
                QVERIFY2(!*v.klasse && *v.forklaring, qPrintable(kvar(o.nummer, r)));
                QStringList delar = QStringList{u8(v.infinitiv)} + vist(v);
                for (QString& d : delar)
                    d.remove(u' ');
                const QString former = ": " + delar.join(u'-');
                const QString f = u8(v.forklaring);
                if (f != "Dette er eit viktig sterkt verb" + former && f != "Dette er eit sterkt verb" + former)
                    avvik << QStringLiteral("%1/%2").arg(o.nummer).arg(r);
            }
        QCOMPARE(avvik, (QStringList{"11/6", "13/5", "15/4", "17/3", "18/4", "18/5", "20/1", "20/3"}));
    }
};

QTEST_GUILESS_MAIN(TestVerbinnhald)
#include "tst_verb_innhald.moc"
