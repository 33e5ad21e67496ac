#include "val_innhald.h"

template <> const std::vector<Valtekst>& postar<Valtekst>()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Valtekst> alle = {valtekstAdjektiv(), valtekstSamsvar(), valtekstUbunde()};
    return alle;
}

template <> const std::vector<Kommaoppgåve>& postar<Kommaoppgåve>()
{
    static const std::vector<Kommaoppgåve> alle = [] {
        const auto r = kommaoppgåver();
        return std::vector<Kommaoppgåve>(r.begin(), r.end());
    }();
    return alle;
}
