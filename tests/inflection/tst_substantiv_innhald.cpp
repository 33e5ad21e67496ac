// The twenty noun tasks: every row solves with its own forms in the window, and the data has the
// properties its two windows promise.
#include "inflection/substantiv_hjelp.h"

#include <QHash>
#include <QRegularExpression>
#include <QtTest>

using namespace boying;
using namespace substantiv;

namespace {

const std::array<Substantivoppgåve, 10>& oppgåver(const QString& vindauge)
{
    return vindauge == "frmAA" ? substantivoppgåver1til10() : substantivoppgåver11til20();
}

QStringList svar(const Substantivrad& r)
{
    return {u8(r.artikkel), u8(r.bundenEintal), u8(r.ubundenFleirtal), u8(r.bundenFleirtal)};
}

// Alphabetical order of Norwegian: æ, ø, å after z.
QString sorteringsnøkkel(const QString& ord)
{
    QString s = ord;
    s.replace(u'æ', u'{').replace(u'ø', u'|').replace(u'å', u'}');
    return s;
}

// Opens the window, loads task n and checks row rad with the given answers; returns the prompt
// of the message the check showed, or an empty text when it showed none.
QString sjekk(Harness& h, const QString& vindauge, int n, int rad, const QStringList& a)
{
    opne(h, vindauge);
    oppgåve(h, n);
    skriv(h, rad, a);
    const int før = h.count();
    h.click(ok(rad));
    return h.count() > før ? h.last().prompt : QString();
}
}  // namespace

class TestSubstantivinnhald : public QObject {
    Q_OBJECT
private slots:
    void everyRowSolves_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const char* w : {"frmAA", "frmAB"})
            QTest::newRow(w) << QString(w);
    }
    void everyRowSolves()
    {
        QFETCH(QString, vindauge);
        Harness h;
        opne(h, vindauge);
        int skåra = 0;
        for (const Substantivoppgåve& o : oppgåver(vindauge)) {
            oppgåve(h, o.nummer);
            for (int rad = 1; rad <= 10; ++rad) {
                const Substantivrad& r = o.rader[rad - 1];
                skriv(h, rad, svar(r));
                h.click(ok(rad));
                ++skåra;
                QVERIFY2(h.count() == 0, qPrintable(QString("task %1 row %2").arg(o.nummer).arg(rad)));
                QCOMPARE(merke(h.form(), rad), QString("rrrr"));
                QCOMPARE(h["Label6"].text, QStringLiteral("Du fekk 4 rette svar av 4 moglege og har i alt "
                                                          "%1 poeng av %1 moglege.")
                                               .arg(4 * skåra));
                QCOMPARE(uint(h["Label6"].backColor), uint(Rettbakgrunn));
            }
            h.click("Command1");
        }
    }

    // The explanation a row shows is its own, built from the row.
    void explanations_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("oppg");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("forklaring");
        auto rad = [](const char* w, int n, int r, const char* f) {
            QTest::newRow(qPrintable(QString("%1/%2/%3").arg(w).arg(n).arg(r))) << QString(w) << n << r << u8(f);
        };
        rad("frmAA", 1, 1, "Dette er eit regelrett hankjønnsord: ein båt-båten-båtar-båtane");
        rad("frmAA", 1, 2, "Dette er eit regelrett hokjønnsord: ei dame-dama-damer-damene");
        rad("frmAA", 4, 4,
            "Dette er eit regelrett inkjekjønnsord: eit departement-departementet-departement-departementa");
        rad("frmAB", 11, 1, "Dette er eit regelrett hankjønnsord: ein astronaut-astronauten-astronautar-astronautane");
        rad("frmAB", 16, 6, "Inkjekjønnsord på -ium har gjerne avvikande bøying: eit mysterium-mysteriet-mysterium-mysteria");
        rad("frmAB", 16, 7, "Hankjønnsord på -a får gjerne avvikande bøying: ein opera-operaen-operaer-operaene");
        rad("frmAB", 18, 3,
            "Inkjekjønnsord på -ium får gjerne avvikande bøying: eit evangelium-evangeliet-evangelium-evangelia");
        rad("frmAB", 20, 10, "Dette er eit hokjønnsord med omlyd i fleirtal: ei tå-tåa-tær-tærne");
    }
    void explanations()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, oppg);
        QFETCH(int, rad);
        QFETCH(QString, forklaring);
        const Substantivrad& r = oppgåver(vindauge)[(oppg - 1) % 10].rader[rad - 1];
        Harness h;
        QCOMPARE(sjekk(h, vindauge, oppg, rad, {u8(r.artikkel), u8(r.bundenEintal), u8(r.ubundenFleirtal), "x"}),
                 forklaring);
        QCOMPARE(h.last().tittel, QString("Kontroller svaret!"));
        QCOMPARE(h.last().ikon, Meldingsikon::Åtvaring);
        QCOMPARE(tekstar(h, rad), svar(r));
    }

    // Forms that look right but are not.
    void nearMisses_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("oppg");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QStringList>("rette");
        QTest::addColumn<QStringList>("nesten");
        QTest::newRow("hus: the plural is the headword")
            << "frmAA" << 1 << 4 << QStringList{"eit", "huset", "hus", "husa"} << QStringList{"eit", "huset", "husa", "husa"};
        QTest::newRow("program doubles the m")
            << "frmAA" << 7 << 9 << QStringList{"eit", "programmet", "program", "programma"}
            << QStringList{"eit", "programet", "program", "programa"};
        QTest::newRow("underskrift")
            << "frmAA" << 10 << 10 << QStringList{"ei", "underskrifta", "underskrifter", "underskriftene"}
            << QStringList{"ei", "underskriften", "underskrifter", "underskriftene"};
        QTest::newRow("mor")
            << "frmAB" << 11 << 6 << QStringList{"ei", "mora", "mødrer", "mødrene"}
            << QStringList{"ei", "mora", "morer", "morene"};
        QTest::newRow("museum drops -um")
            << "frmAB" << 13 << 6 << QStringList{"eit", "museet", "museum", "musea"}
            << QStringList{"eit", "museumet", "museum", "museuma"};
        QTest::newRow("ku: kyrne")
            << "frmAB" << 17 << 5 << QStringList{"ei", "kua", "kyr", "kyrne"} << QStringList{"ei", "kua", "kyr", "kyrene"};
        QTest::newRow("tå: tærne")
            << "frmAB" << 20 << 10 << QStringList{"ei", "tåa", "tær", "tærne"} << QStringList{"ei", "tåa", "tær", "tærene"};
    }
    void nearMisses()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, oppg);
        QFETCH(int, rad);
        QFETCH(QStringList, rette);
        QFETCH(QStringList, nesten);
        Harness h;
        QCOMPARE(sjekk(h, vindauge, oppg, rad, rette), QString());
        QCOMPARE(uint(h["Label6"].backColor), uint(Rettbakgrunn));
        Harness g;
        QVERIFY(!sjekk(g, vindauge, oppg, rad, nesten).isEmpty());
        QCOMPARE(tekstar(g, rad), rette);
    }

    // A new task replaces the whole table and all word labels.
    void loadReplacesTask_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("først");
        QTest::addColumn<int>("så");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QStringList>("venta");
        QTest::addColumn<QStringList>("forrige");
        QTest::newRow("3 then 5") << "frmAA" << 3 << 5 << 10 << QStringList{"eit", "åtaket", "åtak", "åtaka"}
                                  << QStringList{"ei", "åtgjerda", "åtgjerder", "åtgjerdene"};
        QTest::newRow("12 then 15") << "frmAB" << 12 << 15 << 5 << QStringList{"ei", "gjerninga", "gjerningar", "gjerningane"}
                                    << QStringList{"eit", "flagget", "flagg", "flagga"};
    }
    void loadReplacesTask()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, først);
        QFETCH(int, så);
        QFETCH(int, rad);
        QFETCH(QStringList, venta);
        QFETCH(QStringList, forrige);
        for (const QStringList& a : {venta, forrige}) {
            Harness h;
            opne(h, vindauge);
            oppgåve(h, først);
            oppgåve(h, så);
            for (int r = 1; r <= 10; ++r)
                QCOMPARE(h[QStringLiteral("lbl%1").arg(r)].text, u8(oppgåver(vindauge)[(så - 1) % 10].rader[r - 1].ord));
            skriv(h, rad, a);
            h.click(ok(rad));
            QCOMPARE(h.count(), a == venta ? 0 : 1);
        }
    }

    void headwordsShown_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("oppg");
        QTest::addColumn<QStringList>("ord");
        QTest::newRow("task 10") << "frmAA" << 10
                                 << QStringList{"amerikanar", "dør", "ekspert", "eventyr", "granne", "hytte", "menneske",
                                                "parti", "tribune", "underskrift"};
        QTest::newRow("task 11") << "frmAB" << 11
                                 << QStringList{"astronaut", "bunad", "dyr", "hotell", "høgd", "mor", "namn", "setning",
                                                "soge", "styre"};
    }
    void headwordsShown()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, oppg);
        QFETCH(QStringList, ord);
        Harness h;
        opne(h, vindauge);
        oppgåve(h, oppg);
        QCOMPARE(h["Label5"].text, QStringLiteral("Oppg. %1").arg(oppg));
        QStringList vist;
        for (int r = 1; r <= 10; ++r)
            vist << h[QStringLiteral("lbl%1").arg(r)].text;
        QCOMPARE(vist, ord);
    }

    void properties_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QList<int>>("artiklar");  // ein, ei, eit
        QTest::addColumn<int>("lengstOrd");
        QTest::addColumn<QString>("lengstForklaring");
        QTest::newRow("frmAA") << "frmAA" << QList<int>{38, 30, 32} << 14
                               << u8("Dette er eit regelrett inkjekjønnsord: eit "
                                     "departement-departementet-departement-departementa");
        QTest::newRow("frmAB") << "frmAB" << QList<int>{40, 34, 26} << 13
                               << u8("Inkjekjønnsord på -ium får gjerne avvikande bøying: eit "
                                     "evangelium-evangeliet-evangelium-evangelia");
    }
    void properties()
    {
        QFETCH(QString, vindauge);
        QFETCH(QList<int>, artiklar);
        QFETCH(int, lengstOrd);
        QFETCH(QString, lengstForklaring);
        const bool første = vindauge == "frmAA";
        static const QRegularExpression ordform(u8("^[a-zæøå]+$"));
        QHash<QString, int> tal;
        QHash<QString, QString> sett;  // headword -> its answers and lead-in
        int ordlengd = 0;
        QString lengst;
        QList<int> n{0, 0, 0};
        int nummer = første ? 1 : 11;
        for (const Substantivoppgåve& o : oppgåver(vindauge)) {
            QCOMPARE(o.nummer, nummer++);
            for (int rad = 1; rad <= 10; ++rad) {
                const Substantivrad& r = o.rader[rad - 1];
                const QString ord = u8(r.ord), art = u8(r.artikkel);
                const QString kvar = QString("task %1 row %2").arg(o.nummer).arg(rad);
                for (const QString& s : QStringList{ord} + svar(r).mid(1)) {
                    QVERIFY2(ordform.match(s).hasMatch(), qPrintable(kvar + ": " + s));
                    ordlengd = std::max<int>(ordlengd, s.size());
                }
                const int a = QStringList{"ein", "ei", "eit"}.indexOf(art);
                QVERIFY2(a >= 0, qPrintable(kvar));
                ++n[a];
                QVERIFY2((art == "eit") == (u8(r.ubundenFleirtal) == ord), qPrintable(kvar));

                // The lead-in names the gender of the article.
                const QString inn = u8(r.innleiing);
                const QString kjønn = a == 0 ? "hankjønnsord" : a == 1 ? "hokjønnsord" : "inkjekjønnsord";
                if (første)
                    QCOMPARE(inn, "Dette er eit regelrett " + kjønn);
                else
                    QVERIFY2(inn.contains(kjønn, Qt::CaseInsensitive), qPrintable(kvar + ": " + inn));
                if (forklaring(r).size() > lengst.size())
                    lengst = forklaring(r);

                const QString alt = svar(r).join(u'/') + u'/' + inn;
                if (tal[ord]++)
                    QCOMPARE(alt, sett[ord]);
                sett[ord] = alt;

                if (rad > 1) {
                    const QString før = u8(o.rader[rad - 2].ord);
                    const bool unntak = o.nummer == 8 && rad == 6;
                    QVERIFY2((sorteringsnøkkel(før) < sorteringsnøkkel(ord)) != unntak,
                             qPrintable(kvar + ": " + før + " / " + ord));
                }
            }
        }
        QCOMPARE(n, artiklar);
        QCOMPARE(ordlengd, lengstOrd);
        QCOMPARE(lengst, lengstForklaring);
        QCOMPARE(lengst.size(), første ? 93 : 98);
        QStringList doble;
        for (auto it = tal.cbegin(); it != tal.cend(); ++it)
            if (it.value() > 1)
                doble << it.key();
        QCOMPARE(doble, første ? QStringList{} : QStringList{"flagg"});
        if (første) {
            QCOMPARE(u8(substantivoppgåver1til10()[7].rader[4].ord), QString("grunn"));
            QCOMPARE(u8(substantivoppgåver1til10()[7].rader[5].ord), QString("gravferd"));
        } else {
            QCOMPARE(u8(substantivoppgåver11til20()[1].rader[4].ord), QString("flagg"));
            QCOMPARE(u8(substantivoppgåver11til20()[4].rader[3].ord), QString("flagg"));
        }
    }

    // The fourteen lead-ins of tasks 11 to 20, each with its one article and its number of rows.
    void leadInsOfSecondWindow()
    {
        const QList<std::tuple<const char*, const char*, int>> venta = {
            {"Dette er eit regelrett hankjønnsord", "ein", 21},
            {"Dette er eit hankjønnsord med avvikande bøying", "ein", 2},
            {"Dette er eit hankjønnsord med samandraging i fleirtal", "ein", 2},
            {"Hankjønnsord på -nad får avvikande bøying", "ein", 7},
            {"Hankjønnsord på -a får avvikande bøying", "ein", 7},
            {"Hankjønnsord på -a får gjerne avvikande bøying", "ein", 1},
            {"Dette er eit regelrett hokjønnsord", "ei", 19},
            {"Dette er eit hokjønnsord med avvikande bøying", "ei", 2},
            {"Dette er eit hokjønnsord med omlyd i fleirtal", "ei", 6},
            {"Hokjønnsord på -ing får avvikande bøying", "ei", 7},
            {"Dette er eit regelrett inkjekjønnsord", "eit", 22},
            {"Inkjekjønnsord på -um får gjerne avvikande bøying", "eit", 1},
            {"Inkjekjønnsord på -ium får gjerne avvikande bøying", "eit", 2},
            {"Inkjekjønnsord på -ium har gjerne avvikande bøying", "eit", 1},
        };
        QHash<QString, int> tal;
        QHash<QString, QString> artikkel;
        for (auto& [inn, art, n] : venta)
            artikkel[u8(inn)] = u8(art);
        for (const Substantivoppgåve& o : substantivoppgåver11til20())
            for (const Substantivrad& r : o.rader) {
                const QString inn = u8(r.innleiing);
                QVERIFY2(artikkel.contains(inn), qPrintable(inn));
                QCOMPARE(u8(r.artikkel), artikkel[inn]);
                ++tal[inn];
            }
        for (auto& [inn, art, n] : venta)
            QCOMPARE(tal[u8(inn)], n);
    }
};

QTEST_GUILESS_MAIN(TestSubstantivinnhald)
#include "tst_substantiv_innhald.moc"
