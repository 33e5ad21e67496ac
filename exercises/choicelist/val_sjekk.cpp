#include "val_sjekk.h"

#include "common/farger.h"
#include "common/meldingar.h"

namespace {

QString tal(std::int64_t n) { return QString::number(n); }

Valdom øvdNok() { return {.melding = Melding{Meldingstekst::Øvingsgrense, Meldingstekst::Melding, Meldingsikon::Stopp}}; }

}  // namespace

Valdom løystVal()
{
    return {.melding = Melding{QStringLiteral("Denne setninga har du allereie gjort! Finn ei anna!"),
                               Meldingstekst::Melding, Meldingsikon::Stopp}};
}

Valdom valtekstsjekk(bool rett, std::int64_t poeng, std::int64_t mogleg, Farge ventefarge,
                     const QString& rettleiing)
{
    if (rett) {
        if (poeng > Valtekstpoeng::Poenggrense)
            return øvdNok();
        return {.merke = Valmerke::Rett,
                .etter = Linjestand{Rettbakgrunn, QStringLiteral("Gratulerer med rett svar! No har du til saman ") +
                                                      tal(poeng) + QStringLiteral(" poeng av ") + tal(mogleg) +
                                                      QStringLiteral(" moglege.")}};
    }
    return {.merke = Valmerke::Feil,
            .underMelding = Linjestand{ventefarge, {}},
            .melding = Melding{rettleiing, QStringLiteral("Prøv igjen!"), Meldingsikon::Åtvaring},
            .etter = Linjestand{Feilbakgrunn, QStringLiteral("No har du til saman ") + tal(poeng) +
                                                  QStringLiteral(" poeng av ") + tal(mogleg) +
                                                  QStringLiteral(" moglege.")}};
}

Valdom løystKommaregel()
{
    return {.melding = Melding{QStringLiteral("Denne setninga har du klart! Finn ei anna!"),
                               Meldingstekst::Melding, Meldingsikon::Stopp}};
}

Valdom kommaregelsjekk(bool rett, std::int64_t poeng, std::int64_t mogleg)
{
    if (rett) {
        if (poeng > Kommapoeng::Poenggrense)
            return øvdNok();
        return {.merke = Valmerke::Rett,
                .etter = Linjestand{Rettbakgrunn, QStringLiteral("Svaret er rett! Du fekk ") + tal(Kommapoeng::Rett) +
                                                      QStringLiteral(" poeng og har til saman ") + tal(poeng) +
                                                      QStringLiteral(" poeng av ") + tal(mogleg) +
                                                      QStringLiteral(" moglege.")}};
    }
    // The list is marked wrong either way; below the lower limit only the message differs.
    if (poeng < Kommapoeng::Minusgrense)
        return {.merke = Valmerke::Feil,
                .melding = Melding{QStringLiteral("No har du fått nok minuspoeng!"), Meldingstekst::Melding,
                                   Meldingsikon::Stopp}};
    return {.merke = Valmerke::Feil,
            .underMelding = Linjestand{Ventebakgrunn, {}},
            .melding = Melding{QStringLiteral("Svaret er gale! Du fekk ") + tal(Kommapoeng::Feil) +
                                   QStringLiteral(" poeng, men prøv igjen!"),
                               Meldingstekst::KontrollerSvaretTittel, Meldingsikon::Åtvaring},
            .etter = Linjestand{Feilbakgrunn, QStringLiteral("Du har no ") + tal(poeng) + QStringLiteral(" poeng.")}};
}
