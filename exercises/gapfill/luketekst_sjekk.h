#pragma once
// The verdict of "OK" in a gap-fill window, on values alone: how the ten gaps are written back,
// whether the exercise is solved now, and the one message to show.

#include "luketekst.h"

#include "forms/melding.h"

#include <QString>
#include <array>

using Luketekstar = std::array<QString, 10>;

struct Luketekstdom {
    Luketekstar tekstar;  // the gaps as they are written back, cleaned by the record's mode
    bool løyst = false;   // every gap takes the solved colours before the message
    Melding melding;
};

// True when the record gives a second answer set.
bool harAndreSett(const Luketekst& record);

// allereieLøyst: Text1 shows the solved colours. The gaps are cleaned first, then a solved exercise
// is refused; otherwise the first answer set is judged whole, then the second where there is one.
Luketekstdom luketekstsjekk(const Luketekst& record, const Luketekstar& tekstar, bool allereieLøyst);
