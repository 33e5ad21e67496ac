#include "luketekstvindauge.h"

std::unique_ptr<Window> lagLuketekst(const Oppgåveinfo&) { return nullptr; }
