#pragma once
// The verdict of "OK" in a ticking window, as plain functions of the record and the ticks: the
// score, the outcome and its one message, and which Feilord a click may remove.

#include "markering.h"

#include "forms/melding.h"

#include <array>

// The ticks of Check1 .. Check30.
using Avkryssing = std::array<bool, Setningstal>;

bool erFeilfri(const Markeringsoppgåve& r, int setning);
// The ticks that score full marks: exactly the faultless sentences.
Avkryssing feilfriAvkryssing(const Markeringsoppgåve& r);

// +1 for every box judged right (a faultless sentence ticked, a faulty one left empty), -1 for
// every other, computed afresh from the ticks.
int poengsum(const Markeringsoppgåve& r, const Avkryssing& kryss);

enum class Markeringsutfall { AllereieKlart, IngenKryss, Poengstatus, Bestått };
struct Markeringsdom {
    Markeringsutfall utfall = Markeringsutfall::IngenKryss;
    int poeng = 0;  // the score, where one was computed
    bool operator==(const Markeringsdom&) const = default;
};

// What "OK" comes to: a solved exercise is refused before the ticks are read, no tick is refused
// before any scoring, and only the full score passes.
Markeringsdom markeringssjekk(const Markeringsoppgåve& r, bool løyst, const Avkryssing& kryss);
// The one message that "OK" shows for that verdict.
Melding markeringsmelding(const Markeringsoppgåve& r, const Markeringsdom& v);

// A blank Feilord hides a comma; it shows as a red block once the exercise is solved.
bool erBlank(const Feilord& f);
// A click removes a Feilord only once the success marking has made it red: its text, or for a
// blank one its background.
bool kanFjernast(const Feilord& f, Farge tekstfarge, Farge bakgrunn);
