#pragma once
// What the inflection drills hold of their tasks: ten rows to a task, and the table of the task a
// window loaded last.

#include <QString>
#include <array>
#include <cstddef>

inline constexpr int Bøyingsrader = 10;

// One task of a drill: its number and its ten rows in row order. Fixed content.
template <class Rad>
struct Bøyingsoppgåve {
    int nummer = 0;
    std::array<Rad, Bøyingsrader> rader{};
};

// The rows of the task a drill window loaded last: Kolonnar columns of ten texts, entry i of a
// column belonging to screen row i + 1. Every entry is empty until a task button fills it.
template <std::size_t Kolonnar>
struct Oppgåvetabell {
    std::array<std::array<QString, Bøyingsrader>, Kolonnar> kolonne;

    const QString& operator()(std::size_t k, int rad) const { return kolonne.at(k).at(std::size_t(rad - 1)); }
    QString& operator()(std::size_t k, int rad) { return kolonne.at(k).at(std::size_t(rad - 1)); }
};
