#include "innhald.h"

// Being written.
std::vector<Luketekst> luketekstarA21A24() { return {}; }
