#pragma once
// The "OK" check of a crossword as a plain function on the boxes' texts: what each box shows
// after it and whether the grid is solved. It reads no colour and keeps nothing, so a solved
// grid is checked again in full.

#include "exercises/crossword/kryssord.h"
#include "forms/melding.h"

#include <QString>
#include <QStringList>

struct Kryssorddom {
    QStringList tekstar;  // every box's text once the check is done, in box order
    bool løyst = false;   // every box takes the solved colours once the message is closed
    Melding melding;      // the congratulation, or the request to go on
};

// Every text is upper-cased and trimmed of spaces at both ends first. Then each box, in order,
// is right only when it equals its letter exactly: FjernGalne empties every wrong box and
// solves the grid when none is wrong; AltEllerIngenting stops at the first wrong box and
// empties nothing.
Kryssorddom kryssordsjekk(const QStringList& tekstar, const QStringList& bokstavar, Kontrollmåte måte);
