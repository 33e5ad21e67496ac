#include "portrettkontroll.h"

#include "common/meldingar.h"

bool erLøyst(Farge tekst, Farge bakgrunn) { return tekst == LøystTekst && bakgrunn == LøystBakgrunn; }

Portrettsvar vurderPortrett(bool løyst, const QStringList& linjer, const QStringList& venta)
{
    if (løyst)
        return Portrettsvar::AllereieLøyst;
    return linjer == venta ? Portrettsvar::Løyst : Portrettsvar::Feil;
}

Melding portrettmelding(Portrettsvar svar)
{
    switch (svar) {
    case Portrettsvar::AllereieLøyst:
        return {Meldingstekst::AllereieKlart, Meldingstekst::Melding, Meldingsikon::Stopp};
    case Portrettsvar::Løyst:
        return {Meldingstekst::Gratulasjon, Meldingstekst::Gratulerer, Meldingsikon::Info};
    case Portrettsvar::Feil:
        break;
    }
    return {Meldingstekst::KontrollerSvaret, Meldingstekst::KontrollerSvaretTittel, Meldingsikon::Åtvaring};
}
