#pragma once
// Driving a noun drill window as a learner does, and reading a row's marks.

#include "exercises/inflection/substantiv_innhald.h"
#include "exercises/inflection/substantiv_vindauge.h"
#include "inflection/boying_hjelp.h"
#include "support/harness.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace substantiv {

inline QString boks(int rad, int k) { return QStringLiteral("Text%1").arg(4 * (rad - 1) + k); }
using boying::ok;

// Opens a noun drill window from wherever the learner is, through the noun section menu.
inline void opne(Harness& h, const QString& vindauge)
{
    if (h.open() == "frmAA" || h.open() == "frmAB")
        h.click("cmdTilbake");
    else if (h.open() != "frmA") {
        if (h.open() != "frmHovudmeny")
            h.goTo("frmHovudmeny");
        h.click("cmdA");
    }
    h.click(vindauge == "frmAA" ? "Command1" : "Command11");
}

// Clicks the task button that carries task n.
inline void oppgåve(Harness& h, int n) { h.click(QStringLiteral("cmd%1").arg((n - 1) % 10 + 1)); }

inline void skriv(Harness& h, int rad, const QStringList& svar)
{
    for (int k = 1; k <= 4; ++k)
        h.type(boks(rad, k), svar.value(k - 1));
}

inline QStringList tekstar(Harness& h, int rad)
{
    QStringList l;
    for (int k = 1; k <= 4; ++k)
        l << h[boks(rad, k)].text;
    return l;
}

// One letter per box of a row, as boying::merke gives it.
inline QString merke(Form& f, int rad)
{
    QString s;
    for (int k = 1; k <= 4; ++k)
        s += boying::merke(f[boks(rad, k)]);
    return s;
}

inline Substantivvindauge& vindauge(Harness& h, const QString& namn)
{
    return *static_cast<Substantivvindauge*>(h.nav.window(namn));
}

}  // namespace substantiv
