#pragma once
#include "common/oppgaveliste.h"
#include "forms/window.h"

#include <memory>

// The gap-fill window for that exercise, or nullptr when it is not a gap-fill exercise.
std::unique_ptr<Window> lagLuketekst(const Oppgåveinfo& info);
