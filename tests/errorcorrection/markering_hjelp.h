#pragma once
// The rows that the ticking tests run over: one per exercise, in the column "vindauge".

#include "exercises/errorcorrection/markering_sjekk.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "support/testing.h"

#include <QtTest>

namespace markering {

inline void radPerOppgåve()
{
    QTest::addColumn<QString>("vindauge");
    for (const Markeringsoppgåve& r : postar<Markeringsoppgåve>())
        QTest::newRow(r.namn) << u8(r.namn);
}

}  // namespace markering
