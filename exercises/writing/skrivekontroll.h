#pragma once
// What the three buttons of a writing window decide, as plain functions on the boxes' texts:
// which boxes are right, what "OK" says, and what "Fasit" writes.

#include "exercises/writing/skriveinnhald.h"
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

// "OK" on the boxes' texts as normalised and written back. With the key shown no box is judged
// and the message is the hint to start again; otherwise each box is right or wrong and the
// message is the success or the count.
struct Okvurdering {
    std::vector<bool> rett;  // per box; empty when the key is shown
    int rette = 0;
    Melding melding;
};
Okvurdering vurderOk(Skrivetype type, const std::vector<Skrivepunkt>& punkt, const QStringList& tekstar,
                     bool fasitVist);

// "Fasit" on the boxes' texts as they stand: per box nullopt when its text is right and stays,
// otherwise the key text that replaces it.
std::vector<std::optional<QString>> vurderFasit(const std::vector<Skrivepunkt>& punkt,
                                                const QStringList& tekstar);

// The messages of "OK".
Melding suksessmelding(Skrivetype type);
Melding teljemelding(Skrivetype type, int rette);
Melding repetisjonstips();
