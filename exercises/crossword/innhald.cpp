#include "innhald.h"

#include "kryssordvindauge.h"

const std::vector<Kryssordoppgåve>& alleKryssord()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Kryssordoppgåve> alle = {kryssord1(), kryssord2(), kryssord3()};
    return alle;
}
