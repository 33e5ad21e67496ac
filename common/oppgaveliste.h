#pragma once
// The 120 exercise windows: name, caption, section and the names of their way-back buttons.

#include "common/seksjon.h"

#include <vector>

struct Oppgåveinfo {
    const char* namn;
    const char* caption;
    Seksjon seksjon;
    const char* tilbake;  // "Tilbake": back to the section menu
    const char* hovud;    // "Hovudmenyen": back to the main menu
};

const std::vector<Oppgåveinfo>& alleOppgåver();
const Oppgåveinfo* finnOppgåve(const char* namn);
