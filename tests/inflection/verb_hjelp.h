#pragma once
// Driving a verb drill window as a learner does, and reading a row's marks.

#include "exercises/inflection/verb_innhald.h"
#include "exercises/inflection/verb_vindauge.h"
#include "inflection/boying_hjelp.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace verb {

inline QString boks(int rad, int k) { return QStringLiteral("Text%1").arg(3 * (rad - 1) + k); }
inline QString infinitiv(int rad) { return QStringLiteral("Label%1").arg(2 * rad + 3); }
using boying::ok;

// The window that offers task n.
inline QString vindaugeFor(int n) { return n <= 10 ? "frmB1" : n <= 20 ? "frmB11" : "frmB21"; }

inline const Verbrad& rad(int oppgåve, int r)
{
    const auto& oppgåver = oppgåve <= 10 ? verboppgåver1til10() : oppgåve <= 20 ? verboppgåver11til20()
                                                                                : verboppgåver21til30();
    return oppgåver.at(std::size_t((oppgåve - 1) % 10)).rader.at(std::size_t(r - 1));
}

// Opens a verb drill window from wherever the learner is, through the verb section menu.
inline void opne(Harness& h, const QString& vindauge)
{
    if (h.open() == "frmB1" || h.open() == "frmB11" || h.open() == "frmB21")
        h.click("cmdTilbake");
    else if (h.open() != "frmB") {
        if (h.open() != "frmHovudmeny")
            h.goTo("frmHovudmeny");
        h.click("cmdB");
    }
    h.click(vindauge == "frmB1" ? "Command1" : vindauge == "frmB11" ? "Command11" : "Command21");
}

// Clicks the task button whose caption names task n.
inline void oppgåve(Harness& h, int n)
{
    for (const auto& c : h.form().controls())
        if (c->kind == ControlKind::Button && c->text == QStringLiteral("oppg.%1").arg(n)) {
            h.click(c->name);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button for task %1 in %2").arg(n).arg(h.open())));
}

inline void skriv(Harness& h, int rad, const QStringList& svar)
{
    for (int k = 1; k <= 3; ++k)
        h.type(boks(rad, k), svar.value(k - 1));
}

inline QStringList tekstar(Harness& h, int rad)
{
    QStringList l;
    for (int k = 1; k <= 3; ++k)
        l << h[boks(rad, k)].text;
    return l;
}

// One letter per box, as boying::merke gives it.
inline QString merke(Form& f, int rad)
{
    QString s;
    for (int k = 1; k <= 3; ++k)
        s += boying::merke(f[boks(rad, k)]);
    return s;
}

inline Verbvindauge& vindauge(Harness& h, const QString& namn) { return *static_cast<Verbvindauge*>(h.nav.window(namn)); }

inline QList<int> felt(Harness& h)
{
    const Verbvindauge& w = vindauge(h, h.open());
    return {w.poeng, w.akkPoeng, w.muligPoeng, w.akkMuligPoeng};
}

inline QString fekk(int poeng, int akk, int mogleg)
{
    return QStringLiteral("Du fekk %1 %2 svar av 3 moglege og har i alt %3 poeng av %4 moglege.")
        .arg(poeng)
        .arg(poeng == 1 ? "rett" : "rette")
        .arg(akk)
        .arg(mogleg);
}

}  // namespace verb
