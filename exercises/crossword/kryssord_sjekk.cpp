#include "kryssord_sjekk.h"

#include "common/normalisering.h"

namespace {

Melding melding(bool løyst)
{
    if (løyst)
        return {QStringLiteral("Du har gjort alt rett! Klikk 'OK' i meldingsboksen for å sjå det endeleg stadfesta!"),
                QStringLiteral("Gratulerer"), Meldingsikon::Info};
    return {QStringLiteral("Det er framleis noko å gjere før alt er rett!"), QStringLiteral("Kontroller svaret"),
            Meldingsikon::Åtvaring};
}

}  // namespace

Kryssorddom kryssordsjekk(const QStringList& tekstar, const QStringList& bokstavar, Kontrollmåte måte)
{
    Kryssorddom svar;
    for (const QString& t : tekstar)
        svar.tekstar << normaliser(t, Normalisering::TrimOgStor);

    int rette = 0;
    for (qsizetype i = 0; i < svar.tekstar.size(); ++i) {
        if (i < bokstavar.size() && svar.tekstar[i] == bokstavar[i]) {
            ++rette;
            continue;
        }
        if (måte == Kontrollmåte::AltEllerIngenting) {
            svar.melding = melding(false);
            return svar;
        }
        svar.tekstar[i].clear();
    }
    svar.løyst = rette == svar.tekstar.size();
    svar.melding = melding(svar.løyst);
    return svar;
}
