#include "markering_innhald.h"

template <> const std::vector<Markeringsoppgåve>& postar<Markeringsoppgåve>()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Markeringsoppgåve> alle = [] {
        std::vector<Markeringsoppgåve> v;
        for (auto gruppe : {markeringsoppgåverE1E2, markeringsoppgåverE3E5, markeringsoppgåverE6E8,
                            markeringsoppgåverE9E10})
            for (Markeringsoppgåve& r : gruppe())
                v.push_back(std::move(r));
        return v;
    }();
    return alle;
}
