#include "innhald.h"

#include "tovalsvindauge.h"

const std::vector<Tovalsoppgåve>& alleTovalsoppgåver()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Tovalsoppgåve> alle = [] {
        std::vector<Tovalsoppgåve> v;
        for (auto gruppe : {tovalsOg1Og2, tovalsOg3Og4, tovalsDa, tovalsKomma3Komma4, tovalsKomma5Komma6})
            for (Tovalsoppgåve& r : gruppe())
                v.push_back(std::move(r));
        return v;
    }();
    return alle;
}
