#pragma once
// How the model's twips, colours and fonts look on this desktop.

#include "forms/control.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

namespace Look {

// The one typeface of the program and the pixel size that stands in for a point size.
QFont font(double pt, bool bold = true, bool italic = false, bool underline = false);
QFont font(const Control& control);
int pixelSize(double pt);
// The font of the message boxes.
QFont messageFont();

// Twips to logical pixels, 15 to the pixel; every edge is rounded on its own.
int pixels(int twips);
QRect pixelRect(const TwipRect& rect);

// A model colour, 0xBBGGRR, or one of the desktop's system colours.
QColor colour(Farge farge);

// Gives a role the active group's brush in the inactive group too: the very same brush, so that
// Qt, which compares the two groups of every control whenever a window comes or goes, sees at a
// glance that nothing changes. When it came in it made the crosswords, the windows with the most
// controls, 3 to 4 % faster (bench_windows, offscreen: 0.77 to 0.74 of plain Qt); timed from the
// learner's click, with the closed window's deletion, the gain is within the machine's noise.
// On every platform.
void sameWhenInactive(QPalette& palette, QPalette::ColorRole role);

// Fusion, a palette that is the same in active and inactive windows, the program's font,
// no quitting on the last window (the navigator decides when the program ends), and option
// buttons that assistive technology knows as such.
void prepareApplication();

}  // namespace Look
