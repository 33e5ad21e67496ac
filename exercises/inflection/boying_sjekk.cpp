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

Raddom vurderSubstantivrad(const QStringList& boksar, bool kontrollert, const QStringList& fasit,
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

Raddom vurderVerbrad(const QStringList& boksar, bool kontrollert, const Verbfasit& fasit)
{
    Raddom dom;
    if (!opnaRad(dom, boksar, kontrollert, QStringLiteral("Skal du ikkje gjere deg ferdig med dette verbet først?")))
        return dom;

    for (std::size_t k = 0; k < fasit.slot.size(); ++k) {
        QStringList stavingar;
        for (const QString& s : fasit.slot[k])
            if (!s.isEmpty())
                stavingar << s;
        dom.rett << passarSvarvariant(dom.tekstar.value(qsizetype(k)), stavingar);
    }
    dom.poeng = int(dom.rett.count(true));
    dom.mogleg = int(fasit.slot.size());
    if (dom.poeng < dom.mogleg) {
        dom.melding = {fasit.forklaring, Meldingstekst::KontrollerSvaretTittel, Meldingsikon::Åtvaring};
        for (std::size_t k = 0; k < fasit.visingsform.size(); ++k)
            dom.avslørt << (dom.rett.at(qsizetype(k)) ? dom.tekstar.value(qsizetype(k)) : fasit.visingsform[k]);
    }
    return dom;
}
