#pragma once
// The check of one noun row, on values alone.

#include "boying_sjekk.h"

#include <QString>
#include <QStringList>

// A noun row: article, bunden eintal, ubunden fleirtal, bunden fleirtal, against the task's
// forms. With both the article and bunden eintal wrong the learner gets a second chance at
// -2 points; otherwise each box scores a point, and a row with a wrong box shows forklaring.
Raddom substantivsjekk(const QStringList& boksar, bool kontrollert, const QStringList& fasit,
                       const QString& forklaring);
