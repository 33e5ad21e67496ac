#include "boying_sjekk.h"

#include "common/meldingar.h"
#include "common/normalisering.h"

Melding allereieKontrollert()
{
    return {QStringLiteral("Du må klikke 'Ny oppgåve' for å gjere den same oppgåva om igjen!\r"
                           "Da tek du med deg poenga du alt har oppnådd for denne oppgåva."),
            Meldingstekst::Melding, Meldingsikon::Stopp};
}

bool opnaRad(Raddom& dom, const QStringList& boksar, bool kontrollert, const QString& uferdig)
{
    dom.tekstar = boksar;
    if (kontrollert) {
        dom.utfall = Radutfall::AllereieKontrollert;
        dom.melding = allereieKontrollert();
        return false;
    }
    for (const QString& b : boksar)
        if (b.isEmpty()) {
            dom.utfall = Radutfall::Uferdig;
            dom.melding = {uferdig, Meldingstekst::Melding, Meldingsikon::Stopp};
            return false;
        }
    for (QString& t : dom.tekstar)
        t = normaliser(t, Normalisering::TrimOgSmå);
    return true;
}
