#pragma once
// Finding a kind's record by the name of its window, and naming every window that has one. Each
// record names its window in its member `namn` (UTF-8); a list holds the records or pointers to
// them.

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <memory>
#include <type_traits>

namespace postliste {
template <class T> const T& post(const T& p) { return p; }
template <class T> const T& post(const T* p) { return *p; }
}  // namespace postliste

template <class Liste> auto finnPost(const Liste& alle, const QString& namn)
{
    for (const auto& p : alle)
        if (QAnyStringView::equal(namn, QUtf8StringView(postliste::post(p).namn)))
            return std::addressof(postliste::post(p));
    return decltype(std::addressof(postliste::post(*std::begin(alle)))){nullptr};
}

template <class Liste> QStringList postnamn(const Liste& alle)
{
    QStringList l;
    for (const auto& p : alle)
        l << QString::fromUtf8(postliste::post(p).namn);
    return l;
}
