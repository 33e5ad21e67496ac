#pragma once
// The fixed content of the two-way choice exercises, one function per group of windows.

#include "toval.h"

#include <vector>

// The instructions, the same in every exercise of a kind; "ikke" is the program's own.
inline constexpr const char* InstruksjonOgÅ =
    "Her skal du setje inn anten konjunksjonen 'og' eller infinitivsmerket 'å', det vil seie at du skal klikke på det rette alternativet til venstre for setningane. Prøv deg fram heilt til du har oppnådd 30 poeng, for da har du greidd alle saman! Ver merksam på at du ikke får vite kor mange rette svar du har før du har gjort deg heilt ferdig!";
inline constexpr const char* InstruksjonDaNår =
    "Her skal du velje mellom tidskonjunksjonane 'da' og 'når', det vil seie at du skal klikke på det rette alternativet til venstre for setningane. 'Da' kan erstattast med 'då'. Prøv deg fram heilt til du har klart å oppnå 30 poeng, for da har du greidd alle saman! Ver merksam på at du ikke får vite kor mange rette svar du har før du har gjort deg heilt ferdig!";
inline constexpr const char* InstruksjonKomma =
    "Her skal du avgjere om det skal vere komma eller ikkje der det er spørjeteikn. Prøv deg fram heilt til du har oppnådd 30 poeng, for da har du greidd alle saman! Ver merksam på at du ikke får vite kor mange rette svar du har før du har gjort deg heilt ferdig! Du må altså fjerne alle spørjeteikna ved å klikke 'ja' eller 'nei'.";

// The sentence labels that most of the exercises draw a few twips off the grid, followed by the
// window's own deviations; a later entry for the same control decides what it changes.
std::vector<Avvik> medLinjeavvik(std::vector<Avvik> eigne);

std::vector<Tovalsoppgåve> tovalsOg1Og2();
std::vector<Tovalsoppgåve> tovalsOg3Og4();
std::vector<Tovalsoppgåve> tovalsDa();
std::vector<Tovalsoppgåve> tovalsKomma3Komma4();
std::vector<Tovalsoppgåve> tovalsKomma5Komma6();
