// The content of the portrait exercises: ten records, two portraits of ten lines each; five
// errors a portrait, each fragment once in its line, so that mending the fragments of a line
// gives exactly its expected text; lines within the lengths each exercise allows.
#include "portrett_hjelp.h"

#include <QtTest>
#include <map>
#include <set>

namespace {

struct Grenser {
    int minst, mest;       // characters a line, as first shown and as expected
    int sumMinst = 0;      // characters a portrait as first shown, where the exercise bounds them
    int sumMest = 0;
};
const std::map<QString, Grenser> Lengder = {
    {"frmE11", {19, 51}}, {"frmE12", {19, 51}}, {"frmE13", {19, 51}},
    {"frmE14", {28, 51, 425, 460}}, {"frmE15", {28, 51, 425, 460}}, {"frmE16", {28, 51, 425, 460}},
    {"frmE17", {28, 51, 425, 460}}, {"frmE18", {38, 49}}, {"frmE19", {40, 50}}, {"frmE20", {41, 48}},
};

}  // namespace

class TestPortrettinnhald : public QObject {
    Q_OBJECT
private slots:
    void records()
    {
        QStringList namn;
        for (int i = 11; i <= 20; ++i)
            namn << QStringLiteral("frmE%1").arg(i);
        QCOMPARE(postnamn<Portrettoppgåve>(), namn);
    }

    void portrait_data()
    {
        portrett::radPerPortrett();
    }
    void portrait()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, nr);
        const Portrett& p = portrett::finn(vindauge, nr);
        const Grenser g = Lengder.at(vindauge);
        QStringList feil;

        std::map<int, int> perLinje;
        for (const Portrettfeil& f : p.feil) {
            if (f.linje < 1 || f.linje > 10) {
                feil << QStringLiteral("error in line %1").arg(f.linje);
                continue;
            }
            ++perLinje[f.linje];
            const Portrettlinje& l = p.linjer.at(std::size_t(f.linje - 1));
            const QString tekst = u8(l.tekst), venta = u8(l.forventa());
            const QString fø = u8(f.feil), re = u8(f.rett);
            if (fø == re)
                feil << QStringLiteral("line %1: '%2' is no correction").arg(f.linje).arg(fø);
            if (tekst.count(fø) != 1)
                feil << QStringLiteral("line %1: '%2' %3 times as first shown").arg(f.linje).arg(fø).arg(tekst.count(fø));
            if (venta.count(re) != 1)
                feil << QStringLiteral("line %1: '%2' %3 times as expected").arg(f.linje).arg(re).arg(venta.count(re));
            if (f.linjeslutt && !(tekst.endsWith(fø) && venta.endsWith(re)))
                feil << QStringLiteral("line %1: '%2' does not end the line").arg(f.linje).arg(fø);
        }
        for (const auto& [linje, tal] : perLinje)
            if (tal > 2)
                feil << QStringLiteral("line %1 holds %2 errors").arg(linje).arg(tal);

        int sum = 0;
        for (int k = 1; k <= 10; ++k) {
            const Portrettlinje& l = p.linjer.at(std::size_t(k - 1));
            QString mend = u8(l.tekst);
            for (const Portrettfeil& f : p.feil)
                if (f.linje == k)
                    mend.replace(mend.indexOf(u8(f.feil)), u8(f.feil).size(), u8(f.rett));
            if (mend != u8(l.forventa()))
                feil << QStringLiteral("line %1: mended '%2', expected '%3'").arg(k).arg(mend, u8(l.forventa()));
            if (l.venta && QByteArray(l.venta) == QByteArray(l.tekst))
                feil << QStringLiteral("line %1: the expected text repeats the line").arg(k);
            for (const QString& t : {u8(l.tekst), u8(l.forventa())})
                if (t.size() < g.minst || t.size() > g.mest)
                    feil << QStringLiteral("line %1 has %2 characters: '%3'").arg(k).arg(t.size()).arg(t);
            sum += int(u8(l.tekst).size());
        }
        if (g.sumMest && (sum < g.sumMinst || sum > g.sumMest))
            feil << QStringLiteral("the portrait has %1 characters").arg(sum);
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The lines the exercises fix although they depart from the rules, kept as given.
    void oddLinesKept()
    {
        auto linje = [](const char* w, int p, int k) -> const Portrettlinje& {
            return portrett::finn(u8(w), p).linjer.at(std::size_t(k - 1));
        };
        // frmE19: "for-" ends Text5, and Text6 begins with the whole word; both as expected.
        QVERIFY(u8(linje("frmE19", 1, 5).forventa()).endsWith(QLatin1String(" for-")));
        QVERIFY(u8(linje("frmE19", 1, 6).forventa()).startsWith(QLatin1String("forfattarane ")));
        QVERIFY(!linje("frmE19", 1, 5).venta);
        // frmE20: Text3 shows "han" twice in a row and is expected so.
        QVERIFY(u8(linje("frmE20", 1, 3).forventa()).contains(QLatin1String("at han han blei")));
        QVERIFY(!linje("frmE20", 1, 3).venta);
        // frmE18: Text8's correction adds a space, Text13's takes a comma away.
        QVERIFY(u8(linje("frmE18", 1, 8).forventa()).contains(u8("døydde om lag samstundes")));
        QCOMPARE(u8(linje("frmE18", 2, 3).forventa()).size(), u8(linje("frmE18", 2, 3).tekst).size() - 1);
    }

    // frmE19 alone reads "ei anna som som er rett" in its instruction.
    void instructions()
    {
        for (const Portrettoppgåve& r : postar<Portrettoppgåve>()) {
            const QString i = u8(r.instruksjon);
            const bool e19 = QByteArray(r.namn) == "frmE19";
            QVERIFY2(i.contains(QLatin1String(" ei anna som som er rett.")) == e19, r.namn);
            QCOMPARE(QString(i).replace(QLatin1String("anna som som"), QLatin1String("anna form som")),
                     u8(InstruksjonPortrett));
        }
    }
};

QTEST_GUILESS_MAIN(TestPortrettinnhald)
#include "tst_portrett_innhald.moc"
