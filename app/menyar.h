#pragma once
// The main menu and the seven section menus.

#include "forms/window.h"

#include <memory>
#include <vector>

std::vector<std::unique_ptr<Window>> lagMenyar();
