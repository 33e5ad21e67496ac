#include "innhald.h"

// Being written.
std::vector<Luketekst> luketekstarA32A34() { return {}; }
