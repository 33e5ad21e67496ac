#include "boyingsoving.h"

std::unique_ptr<Window> lagBøyingsøving(const Oppgåveinfo&) { return nullptr; }
