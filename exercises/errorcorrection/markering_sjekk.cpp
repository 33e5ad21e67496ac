#include "markering_sjekk.h"

#include "common/farger.h"
#include "common/meldingar.h"

#include <algorithm>

namespace {
const QString Tittel = QStringLiteral("Gratulerer");
const QString IngenKryss = QStringLiteral("Du må markere dei rette svara før du klikkar 'OK'!");
}  // namespace

bool erFeilfri(const Markeringsoppgåve& r, int setning)
{
    return std::find(r.feilfrie.begin(), r.feilfrie.end(), setning) != r.feilfrie.end();
}

Avkryssing feilfriAvkryssing(const Markeringsoppgåve& r)
{
    Avkryssing kryss{};
    for (int i = 1; i <= Setningstal; ++i)
        kryss[std::size_t(i - 1)] = erFeilfri(r, i);
    return kryss;
}

int poengsum(const Markeringsoppgåve& r, const Avkryssing& kryss)
{
    int sum = 0;
    for (int i = 1; i <= Setningstal; ++i)
        sum += kryss[std::size_t(i - 1)] == erFeilfri(r, i) ? 1 : -1;
    return sum;
}

Markeringsdom markeringssjekk(const Markeringsoppgåve& r, bool løyst, const Avkryssing& kryss)
{
    if (løyst)
        return {Markeringsutfall::AllereieKlart};
    if (std::none_of(kryss.begin(), kryss.end(), [](bool b) { return b; }))
        return {Markeringsutfall::IngenKryss};
    const int poeng = poengsum(r, kryss);
    return {poeng >= Setningstal ? Markeringsutfall::Bestått : Markeringsutfall::Poengstatus, poeng};
}

Melding markeringsmelding(const Markeringsoppgåve& r, const Markeringsdom& v)
{
    switch (v.utfall) {
    case Markeringsutfall::AllereieKlart:
        return {Meldingstekst::AllereieKlartDelt, Meldingstekst::Melding, Meldingsikon::Stopp};
    case Markeringsutfall::IngenKryss:
        return {IngenKryss, Meldingstekst::Melding, Meldingsikon::Stopp};
    case Markeringsutfall::Poengstatus:
        return {Meldingstekst::poengstatus(v.poeng), QString::fromUtf8(r.poengtittel), r.poengikon};
    case Markeringsutfall::Bestått:
        break;
    }
    return {QString::fromUtf8(r.gratulasjon), Tittel, Meldingsikon::Info};
}

bool erBlank(const Feilord& f) { return *f.vist == '\0'; }

bool kanFjernast(const Feilord& f, Farge tekstfarge, Farge bakgrunn)
{
    return (erBlank(f) ? bakgrunn : tekstfarge) == Feilfarge;
}
