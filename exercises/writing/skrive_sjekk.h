#pragma once
// What the three buttons of a writing window decide, as plain functions on the boxes' texts:
// how "OK" writes the boxes back, which boxes are right, what it says, and what "Fasit" writes.

#include "exercises/writing/skrive.h"
#include "forms/melding.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// 20 items in a word list, 10 in a sentence list.
int punkttal(Skrivetype type);

QStringList okSvar(const Skrivepunkt& punkt);
QStringList fasitliste(const Skrivepunkt& punkt);
QString fasittekst(const Skrivepunkt& punkt);

struct Skrivedom {
    QStringList tekstar;     // every box as "OK" writes it back, cleaned by the record's mode
    std::vector<bool> rett;  // per box; empty when the key is shown and nothing is judged
    int rette = 0;
    Melding melding;
    bool alleRette() const { return !rett.empty() && rette == int(rett.size()); }
};

// "OK" on the boxes' texts, item 1 first. The boxes are cleaned first, also with the key shown;
// then, with the key shown, only the hint to start again; otherwise each box is judged against
// its accepted answers and the message is the success or the count.
Skrivedom skrivesjekk(const Skriveinnhald& record, const QStringList& tekstar, bool fasitVist);

// "Fasit" on the boxes' texts as they stand, not cleaned: per box nullopt when its text is on
// its item's Fasit list and stays, otherwise the key text that replaces it.
using Fasitdom = std::vector<std::optional<QString>>;
Fasitdom fasitsjekk(const Skriveinnhald& record, const QStringList& tekstar);

// The messages of "OK".
Melding suksessmelding(Skrivetype type);
Melding teljemelding(Skrivetype type, int rette);
Melding repetisjonstips();
