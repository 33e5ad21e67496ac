#include "skrive_sjekk.h"

#include "common/meldingar.h"
#include "common/normalisering.h"

namespace {
QStringList tekstar(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v)
        l << QString::fromUtf8(s);
    return l;
}
}  // namespace

int punkttal(Skrivetype type) { return type == Skrivetype::Ordoppgåve ? 20 : 10; }

QStringList okSvar(const Skrivepunkt& p) { return tekstar(p.svar); }

QStringList fasitliste(const Skrivepunkt& p) { return p.fasitliste.empty() ? okSvar(p) : tekstar(p.fasitliste); }

QString fasittekst(const Skrivepunkt& p)
{
    if (p.fasittekst)
        return QString::fromUtf8(p.fasittekst);
    return p.svar.empty() ? QString() : QString::fromUtf8(p.svar.front());
}

Melding suksessmelding(Skrivetype type)
{
    const QString kva =
        type == Skrivetype::Ordoppgåve ? QStringLiteral(" rette ord!") : QStringLiteral(" rette setningar!");
    return {QStringLiteral("Du har gjort alt rett og fått ") + QString::number(punkttal(type)) + kva,
            Meldingstekst::Gratulerer, Meldingsikon::Info};
}

Melding teljemelding(Skrivetype type, int rette)
{
    // The sentence lists have no word between the number and the "!".
    const QString første =
        type == Skrivetype::Ordoppgåve
            ? QStringLiteral(" ord! Dei orda som eventuelt forsvinn frå skjermen, er galne.")
            : QStringLiteral("! Dei setningane som eventuelt forsvinn frå skjermen, er galne.");
    return {QStringLiteral("Du har til no klart ") + QString::number(rette) + første +
                QStringLiteral("\rPrøv så mange gonger du vil, men du kan klikke på 'Fasit' for å få dei rette svara!"),
            Meldingstekst::KontrollerSvaretTittel, Meldingsikon::Åtvaring};
}

Melding repetisjonstips()
{
    return {Meldingstekst::Repetisjonstips, Meldingstekst::Melding, Meldingsikon::Åtvaring};
}

Skrivedom skrivesjekk(const Skriveinnhald& r, const QStringList& tekst, bool fasitVist)
{
    Skrivedom dom;
    for (std::size_t i = 0; i < r.punkt.size(); ++i)
        dom.tekstar << normaliser(tekst.value(qsizetype(i)), r.normalisering);
    if (fasitVist) {
        dom.melding = repetisjonstips();
        return dom;
    }
    for (std::size_t i = 0; i < r.punkt.size(); ++i) {
        const bool rett = passarSvarvariant(dom.tekstar.at(qsizetype(i)), okSvar(r.punkt[i]));
        dom.rett.push_back(rett);
        dom.rette += rett;
    }
    dom.melding = dom.rette == punkttal(r.type) ? suksessmelding(r.type) : teljemelding(r.type, dom.rette);
    return dom;
}

Fasitdom fasitsjekk(const Skriveinnhald& r, const QStringList& tekst)
{
    Fasitdom v;
    for (std::size_t i = 0; i < r.punkt.size(); ++i) {
        if (passarSvarvariant(tekst.value(qsizetype(i)), fasitliste(r.punkt[i])))
            v.push_back(std::nullopt);
        else
            v.push_back(fasittekst(r.punkt[i]));
    }
    return v;
}
