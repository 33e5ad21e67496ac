#pragma once
// How a typed answer is cleaned before it is compared, and matched against its accepted forms.

#include <QString>
#include <QStringList>

enum class Normalisering { TrimOgSmå, TrimOgStor, BerreTrim, Ingen };

// Removes U+0020 at both ends (no other character) and maps case as the mode says.
QString normaliser(const QString& text, Normalisering mode);

// True when the text equals one of the accepted forms exactly, code unit by code unit.
// An empty text matches nothing.
bool passarSvarvariant(const QString& text, const QStringList& svarvariantar);
