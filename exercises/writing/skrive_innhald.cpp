#include "skrive_innhald.h"

template <> const std::vector<Skriveinnhald>& postar<Skriveinnhald>()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Skriveinnhald> alle = [] {
        std::vector<Skriveinnhald> v;
        for (auto gruppe : {ordoppgåverD1D7, omskrivingarD8D12, omskrivingarG1G15, genitivoppgåve})
            for (Skriveinnhald& r : gruppe())
                v.push_back(std::move(r));
        return v;
    }();
    return alle;
}
