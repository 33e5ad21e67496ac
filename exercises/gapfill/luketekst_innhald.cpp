#include "luketekst_innhald.h"

template <> const std::vector<Luketekst>& postar<Luketekst>()
{
    // Built on the first call and kept for the run; the windows refer into it.
    static const std::vector<Luketekst> alle = [] {
        std::vector<Luketekst> v;
        for (auto gruppe : {
                 luketekstarA21A24,
                 luketekstarA25A27,
                 luketekstarA28A31,
                 luketekstarA32A34,
                 luketekstarB31B36,
                 luketekstarB37B41,
                 luketekstarB42B47,
                 luketekstarC,
                 luketekstarD13D17,
             })
            for (Luketekst& r : gruppe())
                v.push_back(std::move(r));
        return v;
    }();
    return alle;
}
