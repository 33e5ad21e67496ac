#include "portrett_sjekk.h"

#include "common/meldingar.h"

bool erLøyst(Farge tekst, Farge bakgrunn) { return tekst == LøystTekst && bakgrunn == LøystBakgrunn; }

Portrettdom portrettsjekk(const Portrett& p, const Portrettlinjer& linjer, bool allereieLøyst)
{
    if (allereieLøyst)
        return {false, {Meldingstekst::AllereieKlart, Meldingstekst::Melding, Meldingsikon::Stopp}};
    for (std::size_t k = 0; k < linjer.size(); ++k)
        if (linjer.at(k) != QString::fromUtf8(p.linjer.at(k).forventa()))
            return {false, {Meldingstekst::KontrollerSvaret, Meldingstekst::KontrollerSvaretTittel,
                            Meldingsikon::Åtvaring}};
    return {true, {Meldingstekst::Gratulasjon, Meldingstekst::Gratulerer, Meldingsikon::Info}};
}
