#pragma once
// The verdict on one row of an inflection drill, on values alone: whether the row is refused,
// how its boxes are written back, which are right, and the points the row scores.

#include "forms/melding.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

enum class Radutfall {
    AllereieKontrollert,  // refused: the row has been scored
    Uferdig,              // refused: a box is empty
    Kjønnssjanse,         // the noun's gender looks wrong: a penalty, and the row stays open
    Vurdert,              // every box judged and the row scored
};

struct Raddom {
    Radutfall utfall = Radutfall::Vurdert;
    QStringList tekstar;  // the boxes as they are written back
    QList<bool> rett;     // box by box, when the row is judged
    int poeng = 0;        // the row's points: its right boxes, or the penalty
    int mogleg = 0;       // what the row adds to the possible points
    Melding melding;      // the message to show; one without a title shows none
    QStringList avslørt;  // the boxes once that message has been closed
};

// The first steps of every row check. A scored row is refused, then a row with a box of length 0
// (a box of spaces passes); otherwise every box is trimmed and lower-cased. False when the check
// ends there, with dom telling why; uferdig is the refusal of an unfinished row.
bool opnaRad(Raddom& dom, const QStringList& boksar, bool kontrollert, const QString& uferdig);

// The refusal of a row already scored.
Melding allereieKontrollert();

// A noun row: article, bunden eintal, ubunden fleirtal, bunden fleirtal, against the task's
// forms. With both the article and bunden eintal wrong the learner gets a second chance at
// -2 points; otherwise each box scores a point, and a row with a wrong box shows forklaring.
Raddom vurderSubstantivrad(const QStringList& boksar, bool kontrollert, const QStringList& fasit,
                           const QString& forklaring);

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
Raddom vurderVerbrad(const QStringList& boksar, bool kontrollert, const Verbfasit& fasit);
