#include "portrett_innhald.h"

template <> const std::vector<Portrettoppgåve>& postar<Portrettoppgåve>()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Portrettoppgåve> alle = [] {
        std::vector<Portrettoppgåve> v;
        for (auto gruppe : {portrettoppgåverE11E13, portrettoppgåverE14E17, portrettoppgåverE18E20})
            for (Portrettoppgåve& r : gruppe())
                v.push_back(std::move(r));
        return v;
    }();
    return alle;
}
