#include "register.h"

#include "app/menyar.h"
#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "exercises/gapfill/luketekstvindauge.h"
#include "exercises/inflection/boyingsoving.h"

namespace {
std::unique_ptr<Window> lagOppgåvevindauge(const Oppgåveinfo& info)
{
    using Fabrikk = std::unique_ptr<Window> (*)(const Oppgåveinfo&);
    static const Fabrikk fabrikkar[] = {lagLuketekst, lagBøyingsøving};
    for (Fabrikk lag : fabrikkar)
        if (auto w = lag(info))
            return w;
    return std::make_unique<Oppgåveskjema>(info);
}
}  // namespace

void registrerVindauge(Navigator& navigator)
{
    for (auto& meny : lagMenyar())
        navigator.registrer(std::move(meny));
    for (const Oppgåveinfo& info : alleOppgåver())
        navigator.registrer(lagOppgåvevindauge(info));
}
