#include "luketekst_sjekk.h"

#include "common/meldingar.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

bool passar(const Luketekst& r, const Luketekstar& tekstar, bool andreSett)
{
    for (std::size_t i = 0; i < tekstar.size(); ++i) {
        QStringList former;
        for (const char* f : andreSett ? r.luker.at(i).sett2 : r.luker.at(i).sett1)
            former << u8(f);
        if (!passarSvarvariant(tekstar.at(i), former))
            return false;
    }
    return true;
}

}  // namespace

bool harAndreSett(const Luketekst& r)
{
    for (const Luke& l : r.luker)
        if (!l.sett2.empty())
            return true;
    return false;
}

Luketekstdom luketekstsjekk(const Luketekst& r, const Luketekstar& tekstar, bool allereieLøyst)
{
    Luketekstdom dom;
    dom.tekstar = tekstar;
    if (r.normalisering != Normalisering::Ingen)
        for (QString& t : dom.tekstar)
            t = normaliser(t, r.normalisering);

    if (allereieLøyst) {
        dom.melding = {Meldingstekst::AllereieKlart, Meldingstekst::Melding, Meldingsikon::Stopp};
    } else if (passar(r, dom.tekstar, false) || (harAndreSett(r) && passar(r, dom.tekstar, true))) {
        dom.løyst = true;
        dom.melding = {Meldingstekst::Gratulasjon, Meldingstekst::Gratulerer, Meldingsikon::Info};
    } else {
        dom.melding = {Meldingstekst::KontrollerSvaret, u8(r.feiltittel), Meldingsikon::Åtvaring};
    }
    return dom;
}
