/*
 * Holds Norwegian texts for messages as inline constants, so that including files share one
 * definition of each, and builds the score message on request.
 */
#pragma once
// Message texts that several exercise kinds share.

#include <QString>

namespace Meldingstekst {
inline const QString AllereieKlart =
    QStringLiteral("Du veit jo at du har klart det. Finn på noko anna å gjere!");
// The same refusal with the line broken after "det.".
inline const QString AllereieKlartDelt =
    QStringLiteral("Du veit jo at du har klart det.\rFinn på noko anna å gjere!");
// The \r marks are line breaks within the text, so the sentence runs on over them and needs the
// space before each.
inline const QString KontrollerSvaret =
    QStringLiteral("Du får halde fram. Gjer dei endringane som trengst for at du \r"
                   "ikkje skal få sjå denne meldinga meir når du klikkar 'OK'!");
inline const QString Gratulasjon = QStringLiteral("Du har klart det!");
inline const QString GjerFerdigFørst = QStringLiteral("Gjer deg ferdig med oppgåva først!");
inline const QString Øvingsgrense = QStringLiteral("No har du øvd nok på denne oppgåva!");
inline const QString Repetisjonstips =
    QStringLiteral("Klikk 'Repetisjon' om du vil arbeide med dei same eksempla!");
// Puts the number in as plain digits without grouping: 1200 gives "No har du til saman 1200 poeng.
// Prøv igjen!".
inline QString poengstatus(long long poeng)
{
    return QStringLiteral("No har du til saman ") + QString::number(poeng) +
           QStringLiteral(" poeng. Prøv igjen!");
}

inline const QString Melding = QStringLiteral("Melding");
inline const QString Gratulerer = QStringLiteral("Gratulerer!");
inline const QString KontrollerSvaretTittel = QStringLiteral("Kontroller svaret!");
}  // namespace Meldingstekst
