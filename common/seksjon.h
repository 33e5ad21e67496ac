#pragma once
// The seven sections of the program, their menus and their background colours.

#include "forms/control.h"

#include <QString>

enum class Seksjon { A, B, C, D, E, F, G };

Farge seksjonsfarge(Seksjon s);
QString seksjonsmeny(Seksjon s);  // "frmA" .. "frmG"

inline constexpr Farge Hovudmenyfarge = 0xFFFFFF;
inline const QString Hovudmeny = QStringLiteral("frmHovudmeny");
