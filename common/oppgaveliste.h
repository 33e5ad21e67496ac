#pragma once
// The 120 exercise windows: the one place each is declared, with its caption, its section, its
// kind and the names of its way-back buttons. Content records name their window and take the rest
// from here.

#include "common/seksjon.h"

#include <QString>
#include <vector>

// The exercise kinds; each kind is one window class driven by records of its own.
enum class Oppgåvetype {
    Luketekst,
    Substantivøving,
    Verbøving,
    Valoppgåve,
    Tovalsoppgåve,
    Skriveoppgåve,
    Markeringsoppgåve,
    Portrettoppgåve,
    Kryssordoppgåve,
};

struct Oppgåveinfo {
    const char* namn;
    const char* caption;
    Seksjon seksjon;
    Oppgåvetype type;
    const char* tilbake;  // "Tilbake": back to the section menu
    const char* hovud;    // "Hovudmenyen": back to the main menu
};

const std::vector<Oppgåveinfo>& alleOppgåver();
const Oppgåveinfo* finnOppgåve(const QString& namn);
// The kind's name as the code spells it, for messages.
QString typenamn(Oppgåvetype type);
