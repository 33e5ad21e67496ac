#pragma once
// The verdict of one portrait's "OK", on values alone: whether the portrait is solved now, and
// the one message to show.

#include "portrett.h"

#include "common/farger.h"
#include "forms/melding.h"

#include <QString>
#include <array>

// The colours of a line box: white on dark red at first, blue on white once its portrait is solved.
inline constexpr Farge PortrettTekst = Kvit;
inline constexpr Farge PortrettBakgrunn = 0x0000C0;
inline constexpr Farge LøystTekst = Rettfarge;
inline constexpr Farge LøystBakgrunn = Kvit;

using Portrettlinjer = std::array<QString, 10>;

struct Portrettdom {
    bool løyst = false;  // the ten boxes take the solved colours before the message
    Melding melding;
};

// A portrait knows that it is solved only from the colours of its first box; both must hold.
bool erLøyst(Farge tekst, Farge bakgrunn);

// allereieLøyst: the first box shows the solved colours, and the lines are not looked at. Otherwise
// every line is compared as it stands with its expected text, exactly: nothing is trimmed and case
// counts.
Portrettdom portrettsjekk(const Portrett& portrett, const Portrettlinjer& linjer, bool allereieLøyst);
