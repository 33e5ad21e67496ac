#include "skrivekontroll.h"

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
    const QString kva = type == Skrivetype::Ordoppgåve ? QStringLiteral(" rette ord!") : QStringLiteral(" rette setningar!");
    return {QStringLiteral("Du har gjort alt rett og fått ") + QString::number(punkttal(type)) + kva,
            Meldingstekst::Gratulerer, Meldingsikon::Info};
}

Melding teljemelding(Skrivetype type, int rette)
{
    const QString første = type == Skrivetype::Ordoppgåve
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

Okvurdering vurderOk(Skrivetype type, const std::vector<Skrivepunkt>& punkt, const QStringList& tekst,
                     bool fasitVist)
{
    Okvurdering v;
    if (fasitVist) {
        v.melding = repetisjonstips();
        return v;
    }
    for (std::size_t i = 0; i < punkt.size(); ++i) {
        const bool rett = passarSvarvariant(tekst.value(qsizetype(i)), okSvar(punkt[i]));
        v.rett.push_back(rett);
        v.rette += rett;
    }
    v.melding = v.rette == punkttal(type) ? suksessmelding(type) : teljemelding(type, v.rette);
    return v;
}

std::vector<std::optional<QString>> vurderFasit(const std::vector<Skrivepunkt>& punkt, const QStringList& tekst)
{
    std::vector<std::optional<QString>> v;
    for (std::size_t i = 0; i < punkt.size(); ++i) {
        if (passarSvarvariant(tekst.value(qsizetype(i)), fasitliste(punkt[i])))
            v.push_back(std::nullopt);
        else
            v.push_back(fasittekst(punkt[i]));
    }
    return v;
}
