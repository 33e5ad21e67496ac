#pragma once
// The verb drill: for each of ten verbs the learner types the presens, preteritum and perfektum,
// and checks the row with its own "OK". One class for the three verb drill windows.

#include "boying_vindauge.h"
#include "verb.h"

#include <QStringList>

class Verbvindauge : public Bøyingsøving {
public:
    // The columns of the task table, in order: the three shown forms, four spelling slots of
    // each form (slot 1 of presens, preteritum, perfektum, then slot 2, ...), the explanation.
    enum Tabellkolonne : std::size_t { Visingsform = 0, Slot = 3, Forklaring = 15, Kolonnar = 16 };

    using Post = Verboppsett;
    // Both must outlive the window.
    Verbvindauge(const Oppgåveinfo& info, const Verboppsett& oppsett);

    void build(Form& form) override;

private:
    void lastOppgåve(const Verboppgåve& oppgåve);
    void Radkontroll(int rad);

    const Verboppsett& m_oppsett;
    Oppgåvetabell<Kolonnar> m_tabell;
};
