#pragma once
#include "common/oppgaveliste.h"
#include "forms/window.h"

#include <memory>

// The inflection drill window for that exercise, or nullptr when it is not a drill.
std::unique_ptr<Window> lagBøyingsøving(const Oppgåveinfo& info);
