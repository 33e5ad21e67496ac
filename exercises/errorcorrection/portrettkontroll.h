#pragma once
// The check of one portrait, as plain functions on values: whether the portrait is solved already,
// whether its ten lines are all right, and what the learner is told.

#include "common/farger.h"
#include "forms/melding.h"

#include <QStringList>

// The colours of a line box: white on dark red at first, blue on white once its portrait is solved.
inline constexpr Farge PortrettTekst = Kvit;
inline constexpr Farge PortrettBakgrunn = 0x0000C0;
inline constexpr Farge LøystTekst = Rettfarge;
inline constexpr Farge LøystBakgrunn = Kvit;

enum class Portrettsvar {
    AllereieLøyst,  // solved before: the lines are not looked at
    Feil,           // at least one line differs from its expected text
    Løyst,          // every line is exactly its expected text
};

// A portrait knows that it is solved only from the colours of its first box: both must hold.
bool erLøyst(Farge tekst, Farge bakgrunn);

// The lines are compared as they stand, exactly: no trimming, no change of case.
Portrettsvar vurderPortrett(bool løyst, const QStringList& linjer, const QStringList& venta);

Melding portrettmelding(Portrettsvar svar);
