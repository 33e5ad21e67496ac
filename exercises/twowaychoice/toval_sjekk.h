#pragma once
// What the two-way choice windows decide, as plain functions on values: the word each choice
// writes, the captions a line accepts, the da/då spelling switch, and the all-at-once check.

#include "toval.h"

#include "forms/melding.h"

#include <QString>
#include <QStringList>
#include <array>

// True when the line's gap begins a sentence, so that both its words take a capital.
bool storLinje(const Valline& linje);

// The word that the left or the right choice of the line writes into its gap. In the da/når
// exercises då picks the spelling "då" for the da word.
QString valord(Tovalsart art, const Valline& linje, bool venstre, bool då = false);

// The captions that count as right in the line's gap: the key, and for a da line both spellings.
QStringList godtekne(Tovalsart art, const Valline& linje);

// The caption of a gap that is not filled yet: "?" at a comma place, else the empty caption.
QString uferdig(Tovalsart art);

// The icon of the score report: a warning in the comma exercises, else information.
Meldingsikon poengikon(Tovalsart art);

// A gap's caption once the spelling switch has picked "då" (då) or "da": a da word of either
// case takes that spelling; every other caption stays as it is.
QString skrivemåte(const QString& caption, bool då);

// The outcome of "OK": the one message to show and whether every gap is to be marked first.
struct Samledom {
    Melding melding;
    bool merk = false;
};

// "OK" on thirty gaps. A solved exercise answers that it is solved and reads no gap; otherwise
// the lines are read in order, each against its key before the unfinished caption, and the first
// unfinished line stops the check. Thirty right captions are a success, fewer a score report.
Samledom samlesjekk(bool løyst, const std::array<QString, 30>& svar,
                    const std::array<QStringList, 30>& nøklar, const QString& uferdig,
                    Meldingsikon poengikon);
