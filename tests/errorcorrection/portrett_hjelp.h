#pragma once
// What the portrait tests share: a portrait of a real window, and one row per portrait window.

#include "exercises/errorcorrection/portrett_vindauge.h"
#include "support/testing.h"

#include <QtTest>

namespace portrett {

// Portrait nr (1 or 2) of the window; a missing record is a fault of the test.
inline const Portrett& finn(const QString& vindauge, int nr)
{
    const Portrettoppgåve* r = finnPost<Portrettoppgåve>(vindauge);
    if (!r)
        qFatal("no portrait record %s", qPrintable(vindauge));
    return r->portrett.at(std::size_t(nr - 1));
}

// A column "vindauge" with a row for each portrait window.
inline void radPerVindauge()
{
    QTest::addColumn<QString>("vindauge");
    for (const QString& w : postnamn<Portrettoppgåve>())
        QTest::newRow(qPrintable(w)) << w;
}

// Columns "vindauge" and "nr" with a row for each portrait.
inline void radPerPortrett()
{
    QTest::addColumn<QString>("vindauge");
    QTest::addColumn<int>("nr");
    for (const QString& w : postnamn<Portrettoppgåve>())
        for (int p = 1; p <= 2; ++p)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(w).arg(p))) << w << p;
}

}  // namespace portrett
