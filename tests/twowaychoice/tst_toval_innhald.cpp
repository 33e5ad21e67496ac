// The records of the nine two-way choice exercises, as the exercises state them: the kind of
// each, its keys and their counts, the lines that begin a sentence, the words before each gap and
// the run of spaces under it, and what the comma texts hold.
#include "toval_hjelp.h"

#include <QRegularExpression>
#include <QtTest>
#include <map>

using namespace toval;

namespace {

// Per line: the words before the gap, "/n" the spaces of its run where the rule (seven where
// the gap opens the line, ten between words) does not give it. In the comma exercises "e" is a
// place at the end of a line after any number of words, "+" a line that ends with a space,
// "w/n/t" a place inside the line after word w of t over a run of n spaces.
const std::map<QString, QString> Ord = {
    {"frmCog1", "4/8 0 0 2 4 5 1 2 0 3 0 1 4 1 6 3 5 0 0 0 0 9 0 3 8 0 0 6 4 1"},
    {"frmCog2", "5 0 0 0 2 5 2 0 0 4 4 0 4 0 3 0 0 4 5 7 3 0 0 0 0 0 0 0 0 3"},
    {"frmCog3", "3 0 0 3 2 2 2 0 0 3 0 0 2 3 1 0 2 0 0 0 0 3 3 5 2 2 2 1 0 4"},
    {"frmCog4", "4 1 0 0 0 0 3 3 2 5 2 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 6 0 0 0"},
    {"frmCda", "0 0 4 3 0 5 8 6 2 7 4 3 3 7 3 3 8 7 4 6 9 8/8 3 6 7 7/9 5 7 8/6 4"},
    {"frmCKomma3", "3 4 6 4 8 5 3 1 10 8 4 3 5 1 1 1 6 7 7 5 8 3 6 8 7 9 6 6/3/8 8 4/3/12"},
    {"frmCKomma4", "8 3 4 8 5 6 3 7 6/4/8 3 3 3 7 6 4 1 2/4/4 3 6 4 8 9 8 7 5 2+ 7 3+ 5 4/4/6"},
    {"frmCKomma5", "e e e e e e e e e e e e e e e e e e e e e e e e e e e e e 3/3/10"},
    {"frmCKomma6", "e e e e e e 2/3/3 e+ e e e e e e e e e e e e e e e e e e e e 6/3/8 4/3/9"},
};
// The da/når lines whose gap ends the line.
const QList<int> SlutterMedLuke = {7, 17, 18, 21, 22, 28, 29};

struct Tal {
    int venstre, høgre;  // lines whose key is the left word, the right word
    QList<int> store;    // lines that begin a sentence at their gap
};
const std::map<QString, Tal> Nøklar = {
    {"frmCog1", {13, 17, {}}},  {"frmCog2", {16, 14, {}}},  {"frmCog3", {14, 16, {20}}},
    {"frmCog4", {15, 15, {}}},  {"frmCda", {16, 14, {1, 2, 5, 16, 23, 27}}},
    {"frmCKomma3", {20, 10, {}}}, {"frmCKomma4", {20, 10, {}}}, {"frmCKomma5", {21, 9, {}}},
    {"frmCKomma6", {22, 8, {}}},
};

const QRegularExpression Run(QStringLiteral(" {2,}"));

}  // namespace

class TestTovalsinnhald : public QObject {
    Q_OBJECT
private slots:
    void records()
    {
        QCOMPARE(postnamn<Tovalsoppgåve>(), Alle);
        for (const QString& v : Alle) {
            const Tovalsart art = record(v).art;
            QCOMPARE(art, v.startsWith("frmCog")   ? Tovalsart::OgÅ
                          : v == "frmCda"          ? Tovalsart::DaNår
                                                   : Tovalsart::Komma);
        }
    }

    void keys_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const QString& v : Alle)
            QTest::newRow(qPrintable(v)) << v;
    }
    // Each key is the word of one of its line's two choices; the counts and the capital lines
    // are the exercise's.
    void keys()
    {
        QFETCH(QString, vindauge);
        const Tovalsoppgåve& r = record(vindauge);
        const Tal& tal = Nøklar.at(vindauge);
        int venstre = 0, høgre = 0;
        QList<int> store;
        for (int k = 1; k <= 30; ++k) {
            const Valline& l = linje(r, k);
            const QString nøkkel = u8(l.nøkkel);
            const bool v = nøkkel == valord(r.art, l, true), h = nøkkel == valord(r.art, l, false);
            QVERIFY2(v != h, qPrintable(QStringLiteral("line %1: key \"%2\"").arg(k).arg(nøkkel)));
            venstre += v;
            høgre += h;
            if (storLinje(l))
                store << k;
        }
        QCOMPARE(venstre, tal.venstre);
        QCOMPARE(høgre, tal.høgre);
        QCOMPARE(store, tal.store);
    }

    // The words before each gap and its run of spaces: a run at least as long as the exercise
    // gives it (the layout test finds the one space more that a few lines need), the only run
    // of the line, at the start where the gap opens the line; no commas in the comma fragments.
    void lines_data() { keys_data(); }
    void lines()
    {
        QFETCH(QString, vindauge);
        const Tovalsoppgåve& r = record(vindauge);
        const QStringList rader = Ord.at(vindauge).split(u' ');
        QCOMPARE(rader.size(), 30);
        QStringList feil;
        for (int k = 1; k <= 30; ++k) {
            const QString tekst = u8(linje(r, k).tekst);
            const QStringList d = rader.at(k - 1).split(u'/');
            auto fault = [&](const QString& kva) { feil << QStringLiteral("line %1 \"%2\": %3").arg(k).arg(tekst, kva); };
            const auto runs = Run.globalMatch(tekst);
            QList<QRegularExpressionMatch> run;
            for (auto it = runs; it.hasNext();)
                run << it.next();
            if (r.art == Tovalsart::Komma && tekst.contains(u','))
                fault("holds a comma");
            const bool inne = r.art != Tovalsart::Komma || d.size() > 1;
            if (!inne) {
                if (!run.isEmpty())
                    fault("a run of spaces at a place that ends the line");
                const bool mellomrom = rader.at(k - 1).endsWith(u'+');
                if (tekst.endsWith(u' ') != mellomrom || tekst.endsWith(QStringLiteral("  ")))
                    fault("the space before the marker");
                if (d.first() != "e" && d.first() != "e+" &&
                    tekst.split(u' ', Qt::SkipEmptyParts).size() != d.first().chopped(mellomrom).toInt())
                    fault("words before the place");
                continue;
            }
            if (run.size() != 1) {
                fault("not one run of spaces");
                continue;
            }
            const int ord = d.first().toInt();
            const int gitt = d.size() > 1 ? d.at(1).toInt() : ord == 0 ? 7 : 10;
            const QString før = tekst.left(run.first().capturedStart());
            if (før.split(u' ', Qt::SkipEmptyParts).size() != ord)
                fault("words before the gap");
            if (run.first().capturedLength() < gitt)
                fault("run shorter than given");
            if (ord == 0 && run.first().capturedStart() != 0)
                fault("the gap does not open the line");
            const bool slutt = run.first().capturedEnd() == tekst.size();
            if (r.art == Tovalsart::DaNår && slutt != SlutterMedLuke.contains(k))
                fault("the gap should end the line, or not");
            if (d.size() > 2 && tekst.split(u' ', Qt::SkipEmptyParts).size() != d.at(2).toInt())
                fault("words of the line");
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // Where the comma texts' sentences end, and the names they hold.
    void commaTexts()
    {
        auto tekst = [](const char* v, int k) { return u8(linje(record(v), k).tekst); };
        const QRegularExpression slutt(QStringLiteral("[.!?] \\S"));
        auto inne = [&](const char* v, int k) { return tekst(v, k).contains(slutt); };
        int setningar = 0;
        for (int k = 1; k <= 30; ++k)
            setningar += int(tekst("frmCKomma3", k).count(slutt)) + int(tekst("frmCKomma3", k).endsWith(u'.'));
        QCOMPARE(setningar, 5);
        QCOMPARE(tekst("frmCKomma3", 14).split(u' ').size() + tekst("frmCKomma3", 15).split(u' ').size() +
                     tekst("frmCKomma3", 16).split(u' ').size(), 3);
        QVERIFY(tekst("frmCKomma3", 17).startsWith("og "));
        QVERIFY(tekst("frmCKomma3", 22).endsWith("Ingrid Bakken"));
        QVERIFY(tekst("frmCKomma4", 9).endsWith(u'.'));
        for (int k : {14, 25})
            QVERIFY2(inne("frmCKomma4", k), qPrintable(tekst("frmCKomma4", k)));
        QVERIFY(tekst("frmCKomma4", 30).endsWith(u'!'));
        QCOMPARE(tekst("frmCKomma4", 18), QStringLiteral("Kari Ann Lie"));
        for (int k : {9, 12, 17, 26})
            QVERIFY2(inne("frmCKomma5", k), qPrintable(tekst("frmCKomma5", k)));
        QVERIFY(tekst("frmCKomma5", 30).endsWith(u'!'));
        QVERIFY(inne("frmCKomma6", 27));
        QVERIFY(tekst("frmCKomma6", 29).endsWith(u'!'));
        QVERIFY(tekst("frmCKomma6", 30).endsWith(u'.'));
        QCOMPARE(tekst("frmCKomma6", 20), QStringLiteral("Siri Haugen"));
        // Line 20 of frmCog3 begins a sentence, and so does the gap of every capital da/når
        // line: after a full stop on the line before, or after one (or a colon) before the gap.
        auto byrjarSetning = [&](const char* v, int k) {
            const QString t = tekst(v, k);
            const QString fram = t.left(t.indexOf(Run)).trimmed();
            const QString før = fram.isEmpty() ? (k > 1 ? tekst(v, k - 1).trimmed() : QStringLiteral(".")) : fram;
            return QStringLiteral(".!?:").contains(før.back());
        };
        QVERIFY(byrjarSetning("frmCog3", 20));
        for (int k : {1, 2, 5, 16, 23, 27})
            QVERIFY2(byrjarSetning("frmCda", k), qPrintable(tekst("frmCda", k)));
    }
};

QTEST_GUILESS_MAIN(TestTovalsinnhald)
#include "tst_toval_innhald.moc"
