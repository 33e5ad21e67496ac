#include "kryssord_innhald.h"

template <> const std::vector<Kryssordoppgåve>& postar<Kryssordoppgåve>()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Kryssordoppgåve> alle = {
        kryssord1(), kryssord2(), kryssord3(), kryssord4(),  kryssord5(),  kryssord6(),
        kryssord7(), kryssord8(), kryssord9(), kryssord10(), kryssord11(), kryssord12(),
    };
    return alle;
}
