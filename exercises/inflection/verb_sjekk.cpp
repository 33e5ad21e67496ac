#include "verb_sjekk.h"

#include "common/meldingar.h"
#include "common/normalisering.h"

Raddom verbsjekk(const QStringList& boksar, bool kontrollert, const Verbfasit& fasit)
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
