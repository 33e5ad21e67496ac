#include "innhald.h"

// Being written.
std::vector<Luketekst> luketekstarA25A27() { return {}; }
