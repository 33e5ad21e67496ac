#pragma once
// What the model tests share: UTF-8 texts, messages as one comparable text, the check of a
// control against its design, and what a window shows while a message is open.

#include "forms/form.h"
#include "forms/melding.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

inline QString u8(const char* s) { return QString::fromUtf8(s); }

inline QStringList u8(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v)
        l << QString::fromUtf8(s);
    return l;
}

// "title|icon|prompt", as the tables write a message.
inline QString meldingstekst(const Melding& m)
{
    return m.tittel + u'|' + QString::number(int(m.ikon)) + u'|' + m.prompt;
}

inline QStringList meldingstekstar(const QList<Melding>& meldingar)
{
    QStringList l;
    for (const Melding& m : meldingar)
        l << meldingstekst(m);
    return l;
}

// A control as it is designed to look. Where border or alignment is empty, it is not checked.
struct Design {
    TwipRect rect;
    Farge back = 0;
    Farge fore = 0;
    double pt = 9.75;
    bool italic = false;
    QString text;
    std::optional<bool> border;
    std::optional<Alignment> alignment;
    bool bold = true;
    bool underline = false;
};
Q_DECLARE_METATYPE(Design)

// How the control departs from its design; empty when it does not.
inline QStringList avvik(const Control& c, const Design& d)
{
    QStringList l;
    auto sjå = [&](bool likt, const QString& kva) {
        if (!likt)
            l << kva;
    };
    sjå(c.rect == d.rect, QStringLiteral("rect %1,%2 %3x%4")
                              .arg(c.rect.left)
                              .arg(c.rect.top)
                              .arg(c.rect.width)
                              .arg(c.rect.height));
    sjå(c.backColor == d.back, QStringLiteral("back %1").arg(c.backColor, 0, 16));
    sjå(c.foreColor == d.fore, QStringLiteral("fore %1").arg(c.foreColor, 0, 16));
    sjå(c.fontPt == d.pt, QStringLiteral("pt %1").arg(c.fontPt));
    sjå(c.bold == d.bold, QStringLiteral("bold %1").arg(c.bold));
    sjå(c.italic == d.italic, QStringLiteral("italic %1").arg(c.italic));
    sjå(c.underline == d.underline, QStringLiteral("underline %1").arg(c.underline));
    sjå(c.text == d.text, QStringLiteral("text \"%1\"").arg(c.text));
    if (d.border)
        sjå(c.border == *d.border, QStringLiteral("border %1").arg(c.border));
    if (d.alignment)
        sjå(c.alignment == *d.alignment, QStringLiteral("alignment %1").arg(int(c.alignment)));
    sjå(c.visible && c.enabled, QStringLiteral("hidden or disabled"));
    return l;
}

// What one control shows, for "nothing else changed" comparisons and for what a window shows
// while a message is open: "name 'text' fore/back iu".
inline QString utsjånad(const Control& c)
{
    return QStringLiteral("%1 '%2' %3/%4 %5%6%7")
        .arg(c.name, c.text)
        .arg(c.foreColor, 0, 16)
        .arg(c.backColor, 0, 16)
        .arg(c.italic ? "i" : "")
        .arg(c.underline ? "u" : "")
        .arg(c.visible ? "" : " hidden");
}

// Every control of the window, as utsjånad shows it.
inline QStringList bilete(const Form& f)
{
    QStringList l;
    for (const auto& c : f.controls())
        l << utsjånad(*c);
    return l;
}

// The named controls of the window, as utsjånad shows them.
inline QStringList bilete(const Form& f, const QStringList& namn)
{
    QStringList l;
    for (const QString& n : namn)
        l << utsjånad(f[n]);
    return l;
}
