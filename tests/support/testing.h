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
inline QString messageText(const Melding& m)
{
    return m.tittel + u'|' + QString::number(int(m.ikon)) + u'|' + m.prompt;
}

inline QStringList messageTexts(const QList<Melding>& messages)
{
    QStringList l;
    for (const Melding& m : messages)
        l << messageText(m);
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
inline QStringList deviations(const Control& c, const Design& d)
{
    QStringList l;
    auto check = [&](bool same, const QString& what) {
        if (!same)
            l << what;
    };
    check(c.rect == d.rect, QStringLiteral("rect %1,%2 %3x%4")
                              .arg(c.rect.left)
                              .arg(c.rect.top)
                              .arg(c.rect.width)
                              .arg(c.rect.height));
    check(c.backColor == d.back, QStringLiteral("back %1").arg(c.backColor, 0, 16));
    check(c.foreColor == d.fore, QStringLiteral("fore %1").arg(c.foreColor, 0, 16));
    check(c.fontPt == d.pt, QStringLiteral("pt %1").arg(c.fontPt));
    check(c.bold == d.bold, QStringLiteral("bold %1").arg(c.bold));
    check(c.italic == d.italic, QStringLiteral("italic %1").arg(c.italic));
    check(c.underline == d.underline, QStringLiteral("underline %1").arg(c.underline));
    check(c.text == d.text, QStringLiteral("text \"%1\"").arg(c.text));
    if (d.border)
        check(c.border == *d.border, QStringLiteral("border %1").arg(c.border));
    if (d.alignment)
        check(c.alignment == *d.alignment, QStringLiteral("alignment %1").arg(int(c.alignment)));
    check(c.visible && c.enabled, QStringLiteral("hidden or disabled"));
    return l;
}

// What one control shows, for "nothing else changed" comparisons and for what a window shows
// while a message is open: "name 'text' fore/back iu".
inline QString looks(const Control& c)
{
    return QStringLiteral("%1 '%2' %3/%4 %5%6%7")
        .arg(c.name, c.text)
        .arg(c.foreColor, 0, 16)
        .arg(c.backColor, 0, 16)
        .arg(c.italic ? "i" : "")
        .arg(c.underline ? "u" : "")
        .arg(c.visible ? "" : " hidden");
}

// Every control of the window, as looks shows it.
inline QStringList snapshot(const Form& f)
{
    QStringList l;
    for (const auto& c : f.controls())
        l << looks(*c);
    return l;
}

// The named controls of the window, as looks shows them.
inline QStringList snapshot(const Form& f, const QStringList& names)
{
    QStringList l;
    for (const QString& n : names)
        l << looks(f[n]);
    return l;
}
