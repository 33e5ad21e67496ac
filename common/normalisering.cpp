/*
 * Prepares typed text by trimming spaces and changing case, and compares text with a list of
 * accepted forms; the comparison itself normalises neither side.
 */
#include "normalisering.h"

namespace {
QString trimSpaces(const QString& s)
{
    qsizetype start = 0, end = s.size();
    while (start < end && s.at(start) == u' ')
        ++start;
    // Stopping at start keeps a text of only spaces from being read backwards past its beginning;
    // it comes out empty.
    while (end > start && s.at(end - 1) == u' ')
        --end;
    return s.mid(start, end - start);
}
}  // namespace

QString normaliser(const QString& text, Normalisering mode)
{
    switch (mode) {
    case Normalisering::TrimOgSmå: return trimSpaces(text).toLower();
    case Normalisering::TrimOgStor: return trimSpaces(text).toUpper();
    case Normalisering::BerreTrim: return trimSpaces(text);
    case Normalisering::Ingen: return text;
    }
    return text;
}

bool passarSvarvariant(const QString& text, const QStringList& svarvariantar)
{
    if (text.isEmpty())
        return false;
    for (const QString& v : svarvariantar)
        if (text == v)
            return true;
    return false;
}
