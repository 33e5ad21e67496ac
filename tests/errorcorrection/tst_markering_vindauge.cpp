// The ticking windows as they open: every control where and how the layout puts it, with each
// window's deviations; the focus and tab order; the section menu's ways in and the ways back.
#include "common/farger.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "markering_hjelp.h"
#include "support/harness.h"

#include <QtTest>

namespace {

constexpr Farge Blå = 0xC00000;
const QString Instruksjon = u8(
    "Nokre av desse setningane er rette, kor mange får du ikkje vite på førehand, mens andre er galne. Oppgåva "
    "di er å 'huke' av dei rette. Du får plusspoeng for å markere dei rette og for å la vere å markere dei "
    "galne, minuspoeng for å gjere det motsette. Prøv deg fram heilt til du har oppnådd 30 poeng! Da får du "
    "også sjå den rette løysinga!");

struct Rad {
    QString kontroll;
    Design design;
};

// The designed look of every control of the window, from the layout's rules.
QList<Rad> designa(const Markeringsoppgåve& r)
{
    const QString namn = u8(r.namn);
    QList<Rad> l;
    for (int i = 1; i <= Setningstal; ++i) {
        const int top = 600 + 350 * ((i - 1) % 15);
        const bool system = (namn == u8("frmE1") && i == 7) || (namn == u8("frmE2") && i == 5) ||
                            (namn == u8("frmE5") && i == 26);
        l << Rad{QStringLiteral("Label%1").arg(i),
                 {.rect = {i <= 15 ? 1300 : 6300, top, 4400, 250},
                  .back = system ? Systemfarge::Vindauge : Kvit,
                  .fore = system ? Systemfarge::Vindaugstekst : Systemfarge::Knappetekst,
                  .text = u8(r.setningar[std::size_t(i - 1)]),
                  .border = false,
                  .alignment = Alignment::Left}};
        QString caption = QStringLiteral("Check%1").arg(i);
        if (i == 1)
            caption.clear();
        if (namn == u8("frmE1") && i == 29)
            caption = QStringLiteral("5150");
        l << Rad{QStringLiteral("Check%1").arg(i),
                 {.rect = {i <= 15 ? 1000 : 6000, top, 300, 300},
                  .back = Blå,
                  .fore = i == 1 ? Feilfarge : Systemfarge::Vindaugstekst,
                  .text = caption}};
    }
    l << Rad{QStringLiteral("Label31"),
             {.rect = {1000, 6000, 7000, 1300},
              .back = Systemfarge::Knappeflate,
              .fore = Systemfarge::Knappetekst,
              .text = Instruksjon,
              .border = false,
              .alignment = Alignment::Left}};
    int y = 6000;
    for (const char* k : {"cmdOk", "cmdTilbake", "cmdHovud"}) {
        const char* tekst = y == 6000 ? "OK" : y == 6450 ? "Tilbake" : "Hovudmenyen";
        l << Rad{u8(k), {.rect = {8700, y, 2000, 400}, .back = Systemfarge::Knappeflate,
                         .fore = Systemfarge::Knappetekst, .pt = 12, .text = u8(tekst)}};
        y += 450;
    }
    for (std::size_t k = 0; k < r.feilord.size(); ++k) {
        const Feilord& f = r.feilord[k];
        l << Rad{QStringLiteral("Label%1").arg(32 + int(k)),
                 {.rect = {f.left, 600 + 350 * ((f.setning - 1) % 15), f.width, f.height},
                  .back = f.bakgrunn,
                  .fore = f.tekstfarge,
                  .text = u8(f.vist),
                  .border = false,
                  .alignment = f.justering}};
    }
    return l;
}

}  // namespace

class TestMarkeringsvindauge : public QObject {
    Q_OBJECT
private slots:
    void design_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<QString>("kontroll");
        QTest::addColumn<Design>("design");
        for (const Markeringsoppgåve& r : postar<Markeringsoppgåve>())
            for (const Rad& d : designa(r))
                QTest::newRow(qPrintable(u8(r.namn) + u' ' + d.kontroll)) << u8(r.namn) << d.kontroll << d.design;
    }
    void design()
    {
        QFETCH(QString, vindauge);
        QFETCH(QString, kontroll);
        QFETCH(Design, design);
        Harness h;
        h.goTo(vindauge);
        const QStringList avvik = deviations(h[kontroll], design);
        QVERIFY2(avvik.isEmpty(), qPrintable(avvik.join(QStringLiteral(", "))));
    }

    // The window's caption and colour, nothing but its designed controls, labels that take no
    // focus, the tab order Check1 .. Check30, OK, Tilbake, Hovudmenyen, and the focus on Check1.
    void frame_data()
    {
        markering::radPerOppgåve();
    }
    void frame()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        Harness h;
        h.goTo(vindauge);
        const Form& f = h.form();
        QCOMPARE(f.caption, QStringLiteral("Retting ") + vindauge.mid(4));
        QCOMPARE(f.backColor, Blå);
        QCOMPARE(f.clientWidth, 11880);
        QCOMPARE(f.clientHeight, 8595);
        QCOMPARE(int(f.controls().size()), int(designa(r).size()));
        QStringList tab;
        for (const Control* c : f.focusChain())
            tab << c->name;
        QStringList venta;
        for (int i = 1; i <= Setningstal; ++i)
            venta << avkryssingsnamn(i);
        venta << "cmdOk" << "cmdTilbake" << "cmdHovud";
        QCOMPARE(tab, venta);
        QCOMPARE(f.initialFocus()->name, QStringLiteral("Check1"));
        // Each Feilord comes after every sentence label, so that it lies in front.
        int sist = 0, første = int(f.controls().size());
        for (int i = 0; i < int(f.controls().size()); ++i) {
            const QString& n = f.controls()[std::size_t(i)]->name;
            const int nr = n.startsWith(u8("Label")) ? n.mid(5).toInt() : 0;
            if (nr >= 1 && nr <= Setningstal)
                sist = i;
            if (nr >= 32)
                første = std::min(første, i);
        }
        QVERIFY(sist < første);
    }

    // frmE opens the ten windows; "Tilbake" leads back to it and "Hovudmenyen" to the main menu.
    void waysInAndOut()
    {
        for (int i = 1; i <= 10; ++i) {
            Harness h(QStringLiteral("frmE"));
            h.click(QStringLiteral("Command%1").arg(i));
            QCOMPARE(h.open(), QStringLiteral("frmE%1").arg(i));
            h.click(QStringLiteral("cmdTilbake"));
            QCOMPARE(h.open(), QStringLiteral("frmE"));
            h.click(QStringLiteral("Command%1").arg(i));
            h.click(QStringLiteral("cmdHovud"));
            QCOMPARE(h.open(), QStringLiteral("frmHovudmeny"));
        }
    }
};

QTEST_GUILESS_MAIN(TestMarkeringsvindauge)
#include "tst_markering_vindauge.moc"
