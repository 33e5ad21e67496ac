#pragma once
// What the checks of a noun row and a verb row share, on values alone: whether the row is refused,
// how its boxes are written back, which are right, and the points the row scores.

#include "forms/melding.h"

#include <QList>
#include <QString>
#include <QStringList>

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
