#pragma once
// Boxes filled as a test describes them: "rett" gives every box its item's first accepted answer,
// "sist" its last, "stor" the first in capitals with spaces round it, "nøkkel" the key text;
// "N=text" sets box N.

#include "exercises/writing/skrive_sjekk.h"

#include <QString>
#include <QStringList>

namespace fyll {

inline void steg(QStringList& t, const Skriveinnhald& r, const QString& s)
{
    auto alle = [&](auto tekst) {
        for (std::size_t i = 0; i < r.punkt.size(); ++i)
            t[qsizetype(i)] = tekst(r.punkt[i]);
    };
    if (s == "rett")
        alle([](const Skrivepunkt& p) { return okSvar(p).first(); });
    else if (s == "sist")
        alle([](const Skrivepunkt& p) { return okSvar(p).last(); });
    else if (s == "stor")
        alle([](const Skrivepunkt& p) { return QStringLiteral("  ") + okSvar(p).first().toUpper() + u' '; });
    else if (s == "nøkkel")
        alle([](const Skrivepunkt& p) { return fasittekst(p); });
    else
        t[s.section(u'=', 0, 0).toInt() - 1] = s.section(u'=', 1);
}

inline QStringList fylt(const Skriveinnhald& r, const QStringList& stega)
{
    QStringList t;
    for (std::size_t i = 0; i < r.punkt.size(); ++i)
        t << QString();
    for (const QString& s : stega)
        steg(t, r, s);
    return t;
}

}  // namespace fyll
