#pragma once
// The noun drill: for each of ten nouns the learner types the gender article and three forms,
// and checks the row with its own "OK". One class for both noun drill windows.

#include "boying_vindauge.h"
#include "substantiv.h"

#include <QStringList>
#include <array>

class Substantivvindauge : public Bøyingsøving {
public:
    // The columns of the task table, in order.
    enum Kolonne : std::size_t { Artikkel, BundenEintal, UbundenFleirtal, BundenFleirtal, Forklaring };

    using Post = Substantivoppsett;
    // Both must outlive the window.
    Substantivvindauge(const Oppgåveinfo& info, const Substantivoppsett& oppsett);

    void build(Form& form) override;

private:
    void lastOppgåve(const Substantivoppgåve& oppgåve);
    void Radkontroll(int rad);

    const Substantivoppsett& m_oppsett;
    Oppgåvetabell<5> m_tabell;
};
