#pragma once
// A kind's records, and the factory that makes the kind's windows from them. Each record names its
// window in its member `namn` (UTF-8).
//
// Every kind keeps its records in one list, postar<Post>(): the record header declares it beside
// the record type, the kind's S_innhald.cpp defines it from the content files, and it is built on
// first use and kept for the run, for the windows refer into it. A window class of the kind names
// its record type as Post and is made as Vindauge(info, post); oppgåvefabrikk<Vindauge>() is then
// the kind's whole factory.

#include "common/oppgaveliste.h"
#include "forms/window.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <iterator>
#include <memory>
#include <vector>

// Every record of the kind whose record type is Post, in the order of the kind's content files.
template <class Post> const std::vector<Post>& postar();

// The record of a list that names that window, or nullptr.
template <class Liste> auto finnPost(const Liste& alle, const QString& namn) -> decltype(&*std::begin(alle))
{
    for (const auto& p : alle)
        if (QAnyStringView::equal(namn, QUtf8StringView(p.namn)))
            return &p;
    return nullptr;
}
template <class Post> const Post* finnPost(const QString& namn) { return finnPost(postar<Post>(), namn); }

// The windows that the records of a list name, in list order.
template <class Liste> QStringList postnamn(const Liste& alle)
{
    QStringList l;
    for (const auto& p : alle)
        l << QString::fromUtf8(p.namn);
    return l;
}
template <class Post> QStringList postnamn() { return postnamn(postar<Post>()); }

// How one exercise kind makes its windows: lag gives the window of an exercise from the kind's
// record of it (nullptr when it has none), postar names every record the kind holds.
struct Oppgåvefabrikk {
    Oppgåvetype type;
    std::unique_ptr<Window> (*lag)(const Oppgåveinfo&);
    QStringList (*postar)();
};

// The window of that exercise from its record of Vindauge's kind, or nullptr when there is none.
template <class Vindauge> std::unique_ptr<Window> lagVindauge(const Oppgåveinfo& info)
{
    if (const auto* post = finnPost<typename Vindauge::Post>(QString::fromUtf8(info.namn)))
        return std::make_unique<Vindauge>(info, *post);
    return nullptr;
}

// The factory of a kind whose windows are of the classes Vindauge..., each with records of its own:
// an exercise takes the first class that has a record of it.
template <class... Vindauge> Oppgåvefabrikk oppgåvefabrikk(Oppgåvetype type)
{
    return {type,
            [](const Oppgåveinfo& info) {
                std::unique_ptr<Window> w;
                (void)((w = lagVindauge<Vindauge>(info)) || ...);
                return w;
            },
            [] { return (postnamn<typename Vindauge::Post>() + ...); }};
}
