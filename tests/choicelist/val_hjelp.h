#pragma once
// Driving a choice-list window as a learner does, and reading a list's marks and the result line.

#include "common/farger.h"
#include "exercises/choicelist/val_vindauge.h"
#include "support/harness.h"

#include <QString>
#include <QStringList>
#include <QtTest>

namespace val {

inline bool erKomma(const QString& vindauge) { return vindauge.startsWith(QLatin1String("frmCKomma")); }
inline QString linje(const QString& vindauge)
{
    return erKomma(vindauge) ? QStringLiteral("Label18") : QStringLiteral("Label4");
}

inline Valvindauge& vindauge(Harness& h, const QString& namn)
{
    return *static_cast<Valvindauge*>(h.nav.window(namn));
}

// One letter for the look of a list: 'o' open (no answer colour, upright, not underlined),
// 'r' right (blue, upright, not underlined), 'u' right after a wrong pick (blue, underlined),
// 'f' wrong in a running text (red, underlined), 'i' wrong in a comma-rule list (red, italic);
// '?' anything else.
inline QChar merke(const Control& c)
{
    if (c.foreColor == Rettfarge)
        return c.italic ? u'?' : c.underline ? u'u' : u'r';
    if (c.foreColor == Feilfarge)
        return c.italic == c.underline ? u'?' : c.italic ? u'i' : u'f';
    return c.italic || c.underline ? u'?' : u'o';
}

// A list and the result line: "mark 'text' background|caption".
inline QString stand(const Form& f, int nummer)
{
    const Control& liste = f[listenamn(nummer)];
    const Control& l = f[linje(f.name())];
    return QStringLiteral("%1 '%2' %3|%4").arg(merke(liste)).arg(liste.text).arg(l.backColor, 0, 16).arg(l.text);
}

// The index of the first entry of list K with that text.
inline int oppføring(Form& f, int nummer, const QString& tekst)
{
    return int(f[listenamn(nummer)].items.indexOf(tekst));
}

// Picks the entry of that text in list K, as the learner does.
inline void vel(Harness& h, int nummer, const QString& tekst)
{
    const int i = oppføring(h.form(), nummer, tekst);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("Combo%1 has no entry \"%2\"").arg(nummer).arg(tekst)));
    h.nav.pick(listenamn(nummer), i);
}

// The right entry of list K of the open window.
inline QString rettsvar(Harness& h, int nummer)
{
    const QString namn = h.open();
    if (const Valtekst* r = finnPost<Valtekst>(namn))
        return QString::fromUtf8(r->punkt.at(std::size_t(nummer - 1)).rettsvar);
    if (const Kommaoppgåve* r = finnPost<Kommaoppgåve>(namn))
        return QString::fromUtf8(Kommareglar.at(std::size_t(r->punkt.at(std::size_t(nummer - 1)).regel - 1)));
    return {};
}

inline int lister(const QString& vindauge) { return erKomma(vindauge) ? 16 : 30; }

}  // namespace val
