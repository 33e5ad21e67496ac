#pragma once
// The ticking exercise: thirty sentences, some faultless and some with one error each, and the
// learner ticks the faultless ones. A faulty sentence is shown with its faulty form laid over the
// right form in a small label of its own, a Feilord, which the success marking turns red and a
// click then removes. One record of fixed content per exercise drives the one window class.

#include "common/postliste.h"
#include "forms/control.h"
#include "forms/melding.h"

#include <array>
#include <utility>
#include <vector>

inline constexpr int Setningstal = 30;

// A label laid over a faulty sentence, showing the faulty form where the right one stands.
struct Feilord {
    int setning = 0;         // 1..30
    const char* vist = "";   // the faulty form it shows; empty for a blank one over a missing comma
    const char* dekt = "";   // the text of the sentence that it hides; it occurs once in the sentence
    int left = 0;            // twips, measured on the sentence in the pinned font
    int width = 0;           // twips
    Alignment justering = Alignment::Left;
    int height = 250;
    Farge bakgrunn = Systemfarge::Vindauge;
    Farge tekstfarge = Systemfarge::Vindaugstekst;
};

struct Markeringsoppgåve {
    const char* namn = "";  // "frmE1"
    // The sentences in their right form, as shown; blanks make room where a Feilord is wider.
    std::array<const char*, Setningstal> setningar{};
    std::vector<int> feilfrie;    // the numbers of the faultless sentences
    std::vector<Feilord> feilord;  // Label32 upward, in the order of their sentences
    const char* poengtittel = "Kontroller svaret";
    Meldingsikon poengikon = Meldingsikon::Åtvaring;
    const char* gratulasjon = "";
    // Sentence labels in the system's window colours instead of black on white.
    std::vector<int> systemfarga;
    // Check boxes whose caption is not their own name.
    std::vector<std::pair<int, const char*>> checktekstar;
};

// Every ticking record, in markering_innhald.cpp.
template <> const std::vector<Markeringsoppgåve>& postar<Markeringsoppgåve>();
