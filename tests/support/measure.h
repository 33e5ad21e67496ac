#pragma once
// Measuring text as the front-end draws it: the program's pinned font at its pixel sizes, and
// twips turned into pixels edge by edge. For tests that link the front-end (file names *_gui).

#include "desktop/look.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace measure {

// The font of a control with that point size (9.75, 12 or 8.25) and those marks.
inline QFont font(double pt = 9.75, bool bold = true, bool italic = false)
{
    return Look::font(pt, bold, italic);
}

// The width in pixels of one line of text in that font.
inline double width(const QString& text, double pt = 9.75, bool bold = true, bool italic = false)
{
    return QFontMetricsF(font(pt, bold, italic)).horizontalAdvance(text);
}

// Pixels of a length in twips that starts at left: the rounded right edge less the rounded left.
inline int px(int left, int width) { return Look::pixels(left + width) - Look::pixels(left); }
inline int px(int twips) { return Look::pixels(twips); }

}  // namespace measure
