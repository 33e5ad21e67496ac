#pragma once
// What a pick in a choice list comes to, as plain functions on values: the totals go in, and out
// comes how the list is marked, what the result line shows and which message the learner gets.
// The windows score the pick on their tally first and then carry the verdict out.

#include "forms/control.h"
#include "forms/melding.h"

#include <QString>
#include <cstdint>
#include <optional>

// The 30-item lists over a running text: a point for a right pick, a possible point for every
// pick that is checked, and right picks refused once the points total passes the limit.
namespace Valtekstpoeng {
inline constexpr int Rett = 1;
inline constexpr int Feil = 0;
inline constexpr int Mogleg = 1;
inline constexpr int Poenggrense = 360;
}  // namespace Valtekstpoeng

// The comma-rule lists: five points and five possible points for the right rule, a point off for
// a wrong one; right picks refused above the upper limit, wrong ones told off below the lower.
namespace Kommapoeng {
inline constexpr int Rett = 5;
inline constexpr int Feil = -1;
inline constexpr int Mogleg = 5;
inline constexpr int Poenggrense = 400;
inline constexpr int Minusgrense = -50;
}  // namespace Kommapoeng

enum class Valmerke { Ingen, Rett, Feil };

// A state of the result line: its background and its caption.
struct Linjestand {
    Farge bakgrunn = 0;
    QString tekst;
    bool operator==(const Linjestand&) const = default;
};

// A checked pick, in the order it is carried out: the mark of the list, the result line while
// the message is open, the message, and the result line after it. A part left empty leaves
// what it concerns as it was.
struct Valdom {
    Valmerke merke = Valmerke::Ingen;
    std::optional<Linjestand> underMelding;
    std::optional<Melding> melding;
    std::optional<Linjestand> etter;
};

// A pick in a list of the running text that is already solved: refused, nothing scored.
Valdom løystVal();
// A scored pick in a list of the running text; poeng and mogleg are the totals after it.
Valdom valtekstsjekk(bool rett, std::int64_t poeng, std::int64_t mogleg, Farge ventefarge,
                     const QString& rettleiing);

// A pick in a comma-rule list that is already solved: refused, nothing scored.
Valdom løystKommaregel();
// A scored pick in a comma-rule list; poeng and mogleg are the totals after it.
Valdom kommaregelsjekk(bool rett, std::int64_t poeng, std::int64_t mogleg);
