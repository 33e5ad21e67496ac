#include "toval_innhald.h"

template <> const std::vector<Tovalsoppgåve>& postar<Tovalsoppgåve>()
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

std::vector<Avvik> medLinjeavvik(std::vector<Avvik> eigne)
{
    std::vector<Avvik> v = {
        {.namn = "Label1", .width = 4395, .height = 255},
        {.namn = "Label2", .left = 1305, .width = 4395, .height = 255},
        {.namn = "Label3", .width = 4395, .height = 255},
        {.namn = "Label6", .top = 2355, .width = 4395, .height = 255},
        {.namn = "Label12", .width = 4400, .height = 255},
        {.namn = "Label13", .width = 4400, .height = 255},
        {.namn = "Label15", .top = 5505, .width = 4400, .height = 255},
        {.namn = "Label20", .width = 4395, .height = 255},
        {.namn = "Label24", .top = 3405, .width = 4395, .height = 255},
        {.namn = "Label26", .left = 6795, .width = 4395, .height = 255},
        {.namn = "Label28", .width = 4395, .height = 255},
    };
    v.insert(v.end(), eigne.begin(), eigne.end());
    return v;
}
