#include "innhald.h"

// Being written.
std::vector<Luketekst> luketekstarA28A31() { return {}; }
