#include "register.h"

#include "app/menyar.h"
#include "common/postliste.h"
#include "exercises/choicelist/val_vindauge.h"
#include "exercises/crossword/kryssord_vindauge.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "exercises/errorcorrection/portrett_vindauge.h"
#include "exercises/gapfill/luketekst_vindauge.h"
#include "exercises/inflection/substantiv_vindauge.h"
#include "exercises/inflection/verb_vindauge.h"
#include "exercises/twowaychoice/toval_vindauge.h"
#include "exercises/writing/skrive_vindauge.h"

#include <QSet>

const std::vector<Oppgåvefabrikk>& oppgåvefabrikkar()
{
    // One line a kind: the kind, and the window classes that make its windows from its records.
    static const std::vector<Oppgåvefabrikk> fabrikkar = {
        oppgåvefabrikk<Luketekstvindauge>(Oppgåvetype::Luketekst),
        oppgåvefabrikk<Substantivvindauge>(Oppgåvetype::Substantivøving),
        oppgåvefabrikk<Verbvindauge>(Oppgåvetype::Verbøving),
        oppgåvefabrikk<Valtekstvindauge, Kommaregelvindauge>(Oppgåvetype::Valoppgåve),
        oppgåvefabrikk<Skrivevindauge>(Oppgåvetype::Skriveoppgåve),
        oppgåvefabrikk<Kryssordvindauge>(Oppgåvetype::Kryssordoppgåve),
        oppgåvefabrikk<Markeringsvindauge>(Oppgåvetype::Markeringsoppgåve),
        oppgåvefabrikk<Portrettvindauge>(Oppgåvetype::Portrettoppgåve),
        oppgåvefabrikk<Tovalsvindauge>(Oppgåvetype::Tovalsoppgåve),
    };
    return fabrikkar;
}

std::vector<std::unique_ptr<Window>> lagOppgåvevindauge(const std::vector<Oppgåveinfo>& oppgåver,
                                                        const std::vector<Oppgåvefabrikk>& fabrikkar,
                                                        QStringList& feil)
{
    auto fabrikk = [&](Oppgåvetype t) -> const Oppgåvefabrikk* {
        for (const Oppgåvefabrikk& f : fabrikkar)
            if (f.type == t)
                return &f;
        return nullptr;
    };

    for (std::size_t i = 0; i < fabrikkar.size(); ++i) {
        const Oppgåvetype t = fabrikkar[i].type;
        for (std::size_t j = i + 1; j < fabrikkar.size(); ++j)
            if (fabrikkar[j].type == t)
                feil << QStringLiteral("kind %1 has two factories").arg(typenamn(t));

        // Every record names a window of its own kind, once.
        QSet<QString> sett;
        for (const QString& namn : fabrikkar[i].postar()) {
            const Oppgåveinfo* sann = finnPost(oppgåver, namn);
            if (!sann)
                feil << QStringLiteral("record %1 of kind %2 names no window").arg(namn, typenamn(t));
            else if (sann->type != t)
                feil << QStringLiteral("record %1 of kind %2 names a window of kind %3")
                            .arg(namn, typenamn(t), typenamn(sann->type));
            if (sett.contains(namn))
                feil << QStringLiteral("kind %1 has two records for %2").arg(typenamn(t), namn);
            sett.insert(namn);
        }
    }

    std::vector<std::unique_ptr<Window>> vindauge;
    for (const Oppgåveinfo& info : oppgåver) {
        const QString namn = QString::fromUtf8(info.namn);
        const Oppgåvefabrikk* f = fabrikk(info.type);
        if (!f) {
            feil << QStringLiteral("window %1: kind %2 has no factory").arg(namn, typenamn(info.type));
        } else if (auto w = f->lag(info)) {
            vindauge.push_back(std::move(w));
        } else {
            feil << QStringLiteral("window %1 of kind %2 has no record").arg(namn, typenamn(info.type));
        }
    }
    return vindauge;
}

void registrerMenyar(Navigator& navigator)
{
    for (auto& meny : lagMenyar())
        navigator.add(std::move(meny));
}

void registrerOppgåver(Navigator& navigator)
{
    QStringList feil;
    auto vindauge = lagOppgåvevindauge(alleOppgåver(), oppgåvefabrikkar(), feil);
    if (!feil.isEmpty())
        qFatal("the window tables do not agree: %s", qPrintable(feil.join(QStringLiteral("; "))));
    for (auto& w : vindauge)
        navigator.add(std::move(w));
}

void registrerVindauge(Navigator& navigator)
{
    registrerMenyar(navigator);
    registrerOppgåver(navigator);
}

void registrerVedStart(Navigator& navigator)
{
    registrerMenyar(navigator);
    navigator.addLater([&navigator] { registrerOppgåver(navigator); });
}
