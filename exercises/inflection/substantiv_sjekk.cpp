#include "substantiv_sjekk.h"

#include "common/meldingar.h"
#include "common/normalisering.h"

Raddom substantivsjekk(const QStringList& boksar, bool kontrollert, const QStringList& fasit,
                       const QString& forklaring)
{
    Raddom dom;
    if (!opnaRad(dom, boksar, kontrollert,
                 QStringLiteral("Skal du ikkje gjere deg ferdig med dette substantivet først?")))
        return dom;

    // An emptied box matches nothing, not even the empty table of a window with no task loaded.
    for (qsizetype k = 0; k < dom.tekstar.size(); ++k)
        dom.rett << passarSvarvariant(dom.tekstar.at(k), {fasit.value(k)});

    if (!dom.rett.value(0) && !dom.rett.value(1)) {
        dom.utfall = Radutfall::Kjønnssjanse;
        dom.rett.clear();
        dom.poeng = -2;
        dom.melding = {QStringLiteral("Har du valt gale kjønn for substantivet? Du kan prøve igjen, \rmen du får ") +
                           QString::number(dom.poeng) +
                           QStringLiteral(" poeng for kvar gong denne meldinga dukkar opp."),
                       Meldingstekst::KontrollerSvaretTittel, Meldingsikon::Åtvaring};
        return dom;
    }
    dom.poeng = int(dom.rett.count(true));
    dom.mogleg = int(dom.tekstar.size());
    if (dom.poeng < dom.mogleg) {
        dom.melding = {forklaring, Meldingstekst::KontrollerSvaretTittel, Meldingsikon::Åtvaring};
        dom.avslørt = fasit;
    }
    return dom;
}
