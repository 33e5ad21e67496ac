#include "toval_sjekk.h"

#include "common/meldingar.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The two titles of this check have no exclamation mark.
const QString Kontrollertittel = QStringLiteral("Kontroller svaret");
const QString Gratulerertittel = QStringLiteral("Gratulerer");

}  // namespace

bool storLinje(const Valline& linje)
{
    const QString nøkkel = u8(linje.nøkkel);
    return !nøkkel.isEmpty() && nøkkel.at(0).isUpper();
}

QString valord(Tovalsart art, const Valline& linje, bool venstre, bool då)
{
    QString ord;
    switch (art) {
    case Tovalsart::OgÅ: ord = venstre ? QStringLiteral("og") : QStringLiteral("å"); break;
    case Tovalsart::DaNår:
        ord = !venstre ? QStringLiteral("når") : då ? QStringLiteral("då") : QStringLiteral("da");
        break;
    case Tovalsart::Komma: return venstre ? QStringLiteral(",") : QString();
    }
    if (storLinje(linje))
        ord[0] = ord.at(0).toUpper();
    return ord;
}

QStringList godtekne(Tovalsart art, const Valline& linje)
{
    const QString nøkkel = u8(linje.nøkkel);
    if (art == Tovalsart::DaNår && nøkkel.compare(QStringLiteral("da"), Qt::CaseInsensitive) == 0)
        return {valord(art, linje, true, false), valord(art, linje, true, true)};
    return {nøkkel};
}

QString uferdig(Tovalsart art) { return art == Tovalsart::Komma ? QStringLiteral("?") : QString(); }

Meldingsikon poengikon(Tovalsart art)
{
    return art == Tovalsart::Komma ? Meldingsikon::Åtvaring : Meldingsikon::Info;
}

QString skrivemåte(const QString& caption, bool då)
{
    static const QStringList da = {QStringLiteral("da"), QStringLiteral("Da")};
    static const QStringList daa = {QStringLiteral("då"), QStringLiteral("Då")};
    const QStringList& frå = då ? da : daa;
    const QStringList& til = då ? daa : da;
    const qsizetype i = frå.indexOf(caption);
    return i < 0 ? caption : til.at(i);
}

Samledom samlesjekk(bool løyst, const std::array<QString, 30>& svar,
                    const std::array<QStringList, 30>& nøklar, const QString& uferdig,
                    Meldingsikon poengikon)
{
    if (løyst)
        return {{Meldingstekst::AllereieKlartDelt, Meldingstekst::Melding, Meldingsikon::Stopp}};
    int poeng = 0;
    for (std::size_t k = 0; k < svar.size(); ++k) {
        if (nøklar[k].contains(svar[k]))
            ++poeng;
        else if (svar[k] == uferdig)
            return {{Meldingstekst::GjerFerdigFørst, Meldingstekst::Melding, Meldingsikon::Stopp}};
    }
    if (poeng < int(svar.size()))
        return {{Meldingstekst::poengstatus(poeng), Kontrollertittel, poengikon}};
    return {{Meldingstekst::Gratulasjon, Gratulerertittel, Meldingsikon::Info}, true};
}
