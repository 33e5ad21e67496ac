// The registry of exercise windows: every window is made by the one factory of its kind, and
// every fault of the tables is found before the program shows anything.
#include "app/register.h"
#include "common/oppgaveskjema.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Two kinds of test windows: one whose records are "frmX1" and "frmX2", and one with no records.
const std::vector<Oppgåveinfo> Tabell = {
    {"frmX1", "X 1", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
    {"frmX2", "X 2", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
    {"frmY1", "Y 1", Seksjon::B, Oppgåvetype::Verbøving, "cmdTilbake", "cmdHovud"},
};

QStringList xPostar() { return {"frmX1", "frmX2"}; }
QStringList xPostarMedFramand() { return {"frmX1", "frmX2", "frmZ9"}; }
QStringList xPostarMedY() { return {"frmX1", "frmX2", "frmY1"}; }
QStringList xPostarTvo() { return {"frmX1", "frmX2", "frmX1"}; }
QStringList berreX1() { return {"frmX1"}; }
QStringList ingen() { return {}; }

std::unique_ptr<Window> lagX(const Oppgåveinfo& info)
{
    const QString n = QString::fromUtf8(info.namn);
    if (n == "frmX1" || n == "frmX2")
        return std::make_unique<Oppgåveskjema>(info);
    return nullptr;
}
std::unique_ptr<Window> lagBerreX1(const Oppgåveinfo& info)
{
    return QString::fromUtf8(info.namn) == "frmX1" ? std::make_unique<Oppgåveskjema>(info) : nullptr;
}
std::unique_ptr<Window> lagIngen(const Oppgåveinfo&) { return nullptr; }

using Fabrikkar = std::vector<Oppgåvefabrikk>;

}  // namespace

Q_DECLARE_METATYPE(Fabrikkar)
Q_DECLARE_METATYPE(IkkjeBygd)

class TestRegister : public QObject {
    Q_OBJECT
private slots:
    void tables_data()
    {
        QTest::addColumn<Fabrikkar>("fabrikkar");
        QTest::addColumn<IkkjeBygd>("ikkje");
        QTest::addColumn<QString>("feil");  // a part of an expected fault, or empty for none

        const Oppgåvefabrikk x{Oppgåvetype::Luketekst, lagX, xPostar};
        const IkkjeBygd y{.typar = {Oppgåvetype::Verbøving}, .vindauge = {}};
        QTest::newRow("sound") << Fabrikkar{x} << y << QString();
        QTest::newRow("no factory, not marked") << Fabrikkar{x} << IkkjeBygd{} << "frmY1: kind Verbøving has no factory";
        QTest::newRow("two factories") << Fabrikkar{x, x} << y << "kind Luketekst has two factories";
        QTest::newRow("factory and not built")
            << Fabrikkar{x, {Oppgåvetype::Verbøving, lagIngen, ingen}} << y << "kind Verbøving has a factory and is also not built";
        QTest::newRow("record names no window")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagX, xPostarMedFramand}} << y << "record frmZ9 of kind Luketekst names no window";
        QTest::newRow("record of another kind")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagX, xPostarMedY}} << y << "names a window of kind Verbøving";
        QTest::newRow("record twice")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagX, xPostarTvo}} << y << "two records for frmX1";
        QTest::newRow("window without record")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagBerreX1, berreX1}} << y << "window frmX2 of kind Luketekst has no record";
        QTest::newRow("window without record, listed")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagBerreX1, berreX1}}
            << IkkjeBygd{.typar = {Oppgåvetype::Verbøving}, .vindauge = {"frmX2"}} << QString();
        QTest::newRow("listed window that has its record")
            << Fabrikkar{x} << IkkjeBygd{.typar = {Oppgåvetype::Verbøving}, .vindauge = {"frmX2"}}
            << "window frmX2 has a record but is listed as not built";
    }
    void tables()
    {
        QFETCH(Fabrikkar, fabrikkar);
        QFETCH(IkkjeBygd, ikkje);
        QFETCH(QString, feil);
        QStringList funne;
        const auto vindauge = lagOppgåvevindauge(Tabell, fabrikkar, ikkje, funne);
        if (feil.isEmpty()) {
            QVERIFY2(funne.isEmpty(), qPrintable(funne.join("; ")));
            QCOMPARE(vindauge.size(), Tabell.size());
            for (std::size_t i = 0; i < Tabell.size(); ++i)
                QCOMPARE(vindauge[i]->name(), QString::fromUtf8(Tabell[i].namn));
        } else {
            QVERIFY2(!funne.filter(feil).isEmpty(), qPrintable(funne.join("; ")));
        }
    }

    // The program's own tables have no fault.
    void programTables()
    {
        QStringList feil;
        const auto vindauge = lagOppgåvevindauge(alleOppgåver(), oppgåvefabrikkar(), ikkjeBygd(), feil);
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("; ")));
        QCOMPARE(vindauge.size(), std::size_t(120));
    }

    // The README names exactly the windows that open as bare frames.
    void readmeListsWhatIsNotBuilt()
    {
        QFile f(QStringLiteral(OVINGAR_SOURCE_DIR "/README.md"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString readme = QString::fromUtf8(f.readAll());
        QSet<QString> inReadme;
        const qsizetype start = readme.indexOf(QLatin1String("## What it does not do yet"));
        if (start >= 0) {
            qsizetype slutt = readme.indexOf(QLatin1String("\n## "), start + 1);
            const QString del = readme.mid(start, slutt < 0 ? -1 : slutt - start);
            static const QRegularExpression namn(QStringLiteral("\\bfrm[A-Za-z0-9ø]+"));
            for (auto it = namn.globalMatch(del); it.hasNext();)
                inReadme.insert(it.next().captured());
        }
        const QStringList kode = ikkjeBygdeVindauge();
        const QSet<QString> iKoden(kode.begin(), kode.end());
        QCOMPARE(inReadme - iKoden, QSet<QString>());
        QCOMPARE(iKoden - inReadme, QSet<QString>());
    }
};

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
