#pragma once
// The check of one verb row, on values alone.

#include "boying_sjekk.h"

#include <QString>
#include <QStringList>
#include <array>

// What a verb row is judged against, column by column (presens, preteritum, perfektum): the text
// a box judged wrong is given, and four spelling slots, of which an empty one accepts nothing.
struct Verbfasit {
    std::array<QString, 3> visingsform;
    std::array<std::array<QString, 4>, 3> slot;
    QString forklaring;
};

// A verb row: presens, preteritum, perfektum. Each box that equals a spelling of its column
// scores a point; there is no second chance. A row with a wrong box shows the explanation, and
// then the wrong boxes show their column's visingsform while the right ones keep their text.
Raddom verbsjekk(const QStringList& boksar, bool kontrollert, const Verbfasit& fasit);
