#pragma once
// What the noun and the verb drill tests share: a row's "OK", the marks of a box, what a window
// shows while a message is open, and the steps of a drill test.

#include "common/farger.h"
#include "forms/form.h"
#include "support/harness.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace boying {

inline QString ok(int rad) { return QStringLiteral("cmd") + QChar(u'A' + rad - 1); }

// One letter per box: 'o' open (unjudged colour, upright, not underlined), 'r' right (blue,
// upright, not underlined), 'f' wrong (red, italic, underlined), 'w' wrong and corrected (blue,
// italic, underlined); '?' anything else.
inline QChar merke(const Control& c)
{
    const bool kursivStrek = c.italic && c.underline, ingen = !c.italic && !c.underline;
    if (c.foreColor != Rettfarge && c.foreColor != Feilfarge)
        return ingen ? u'o' : u'?';
    if (c.foreColor == Rettfarge)
        return ingen ? u'r' : kursivStrek ? u'w' : u'?';
    return kursivStrek ? u'f' : u'?';
}

// What a drill window shows while a message is open: the result line's colour, whether its
// caption is empty, the marks of a row, and the totals already counted ("80ffff:rrf:2/3").
inline QString underMelding(const Control& linje, const QString& merke, int akkPoeng, int akkMuligPoeng)
{
    return QStringLiteral("%1%2:%3:%4/%5")
        .arg(linje.backColor, 0, 16)
        .arg(linje.text.isEmpty() ? "" : "+")
        .arg(merke)
        .arg(akkPoeng)
        .arg(akkMuligPoeng);
}

// Runs the steps of a drill test: a window's name opens it through its menu, "oppg N" loads
// task N, "R=a|b|..." types row R, "ok R" checks row R, "ny" clicks "Ny oppgåve".
template <class Opne, class Oppgåve, class Skriv>
void køyr(Harness& h, const QStringList& steg, Opne opne, Oppgåve oppgåve, Skriv skriv)
{
    for (const QString& s : steg) {
        if (s.startsWith("frm"))
            opne(h, s);
        else if (s.startsWith("oppg "))
            oppgåve(h, s.mid(5).toInt());
        else if (s.startsWith("ok "))
            h.click(ok(s.mid(3).toInt()));
        else if (s == "ny")
            h.click("Command1");
        else if (s.contains(u'='))
            skriv(h, s.section(u'=', 0, 0).toInt(), s.section(u'=', 1).split(u'|'));
        else
            QFAIL(qPrintable("unknown step " + s));
    }
}

}  // namespace boying
