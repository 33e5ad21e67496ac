#pragma once
// The colours shared by the exercise kinds, as 0xBBGGRR.

#include "forms/control.h"

inline constexpr Farge Rettfarge = 0xFF0000;      // blue: an answer judged right
inline constexpr Farge Feilfarge = 0x0000FF;      // red: an answer judged wrong
inline constexpr Farge Grunnfarge = 0x000000;     // black: what a reset writes back
inline constexpr Farge Merkefarge = 0x00FFFF;     // yellow: solved crossword boxes, found commas
inline constexpr Farge Rettbakgrunn = 0x80FF80;   // light green
inline constexpr Farge Feilbakgrunn = 0x8080FF;   // light red
inline constexpr Farge Ventebakgrunn = 0x80FFFF;  // light yellow, while a message box is open
inline constexpr Farge Startbakgrunn = 0xC0C0C0;  // grey
inline constexpr Farge Kvit = 0xFFFFFF;
inline constexpr Farge Svart = 0x000000;
