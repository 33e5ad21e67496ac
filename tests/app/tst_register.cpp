// The registry of exercise windows: every window is made by the one factory of its kind, and
// every fault of the tables is found before the program shows anything.
#include "app/register.h"
#include "common/oppgaveskjema.h"

#include <QtTest>

namespace {

// Two kinds of test windows: one whose records are "frmX1" and "frmX2", and one whose record is
// "frmY1".
const std::vector<Oppgåveinfo> Tabell = {
    {"frmX1", "X 1", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
    {"frmX2", "X 2", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
    {"frmY1", "Y 1", Seksjon::B, Oppgåvetype::Verbøving, "cmdTilbake", "cmdHovud"},
};

// A window of the tests' own: its frame and nothing else.
class Prøvevindauge : public Oppgåveskjema {
public:
    using Oppgåveskjema::Oppgåveskjema;
    void build(Form& form) override { byggRamme(form); }
};

QStringList xPostar() { return {"frmX1", "frmX2"}; }
QStringList xPostarMedFramand() { return {"frmX1", "frmX2", "frmZ9"}; }
QStringList xPostarMedY() { return {"frmX1", "frmX2", "frmY1"}; }
QStringList xPostarTvo() { return {"frmX1", "frmX2", "frmX1"}; }
QStringList berreX1() { return {"frmX1"}; }
QStringList yPostar() { return {"frmY1"}; }

std::unique_ptr<Window> lagX(const Oppgåveinfo& info)
{
    const QString n = QString::fromUtf8(info.namn);
    if (n == "frmX1" || n == "frmX2")
        return std::make_unique<Prøvevindauge>(info);
    return nullptr;
}
std::unique_ptr<Window> lagBerreX1(const Oppgåveinfo& info)
{
    return QString::fromUtf8(info.namn) == "frmX1" ? std::make_unique<Prøvevindauge>(info) : nullptr;
}
std::unique_ptr<Window> lagY(const Oppgåveinfo& info)
{
    return QString::fromUtf8(info.namn) == "frmY1" ? std::make_unique<Prøvevindauge>(info) : nullptr;
}

using Fabrikkar = std::vector<Oppgåvefabrikk>;

}  // namespace

Q_DECLARE_METATYPE(Fabrikkar)

class TestRegister : public QObject {
    Q_OBJECT
private slots:
    void tables_data()
    {
        QTest::addColumn<Fabrikkar>("fabrikkar");
        QTest::addColumn<QString>("feil");  // a part of an expected fault, or empty for none

        const Oppgåvefabrikk x{Oppgåvetype::Luketekst, lagX, xPostar};
        const Oppgåvefabrikk y{Oppgåvetype::Verbøving, lagY, yPostar};
        QTest::newRow("sound") << Fabrikkar{x, y} << QString();
        QTest::newRow("no factory") << Fabrikkar{x} << "frmY1: kind Verbøving has no factory";
        QTest::newRow("two factories") << Fabrikkar{x, x, y} << "kind Luketekst has two factories";
        QTest::newRow("record names no window")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagX, xPostarMedFramand}, y} << "record frmZ9 of kind Luketekst names no window";
        QTest::newRow("record of another kind")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagX, xPostarMedY}, y} << "names a window of kind Verbøving";
        QTest::newRow("record twice")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagX, xPostarTvo}, y} << "two records for frmX1";
        QTest::newRow("window without record")
            << Fabrikkar{{Oppgåvetype::Luketekst, lagBerreX1, berreX1}, y} << "window frmX2 of kind Luketekst has no record";
    }
    void tables()
    {
        QFETCH(Fabrikkar, fabrikkar);
        QFETCH(QString, feil);
        QStringList funne;
        const auto vindauge = lagOppgåvevindauge(Tabell, fabrikkar, funne);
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
        const auto vindauge = lagOppgåvevindauge(alleOppgåver(), oppgåvefabrikkar(), feil);
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("; ")));
        QCOMPARE(vindauge.size(), std::size_t(120));
    }
};

QTEST_GUILESS_MAIN(TestRegister)
#include "tst_register.moc"
