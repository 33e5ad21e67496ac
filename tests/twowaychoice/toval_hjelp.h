#pragma once
// What the two-way choice tests share: the nine records, a learner's click on a choice control,
// a solve by the keys, and the thirty gaps as they stand.

#include "exercises/twowaychoice/toval_sjekk.h"
#include "exercises/twowaychoice/toval_vindauge.h"
#include "support/harness.h"

#include <QString>
#include <QStringList>

namespace toval {

inline const QStringList Alle = {"frmCog1", "frmCog2", "frmCog3", "frmCog4", "frmCda",
                                 "frmCKomma3", "frmCKomma4", "frmCKomma5", "frmCKomma6"};

inline const Tovalsoppgåve& record(const QString& vindauge) { return *finnPost<Tovalsoppgåve>(vindauge); }
inline const Valline& linje(const Tovalsoppgåve& r, int k) { return r.liner[std::size_t(k - 1)]; }
inline QString luke(int k) { return QStringLiteral("lbl%1").arg(k); }

// A click on the left or right choice control of line k, as the learner makes it: an option
// button is selected, a check box toggles.
inline void vel(Harness& h, int k, bool venstre)
{
    const Tovalsoppgåve& r = record(h.open());
    const QString namn = valnamn(r, k, venstre);
    h.nav.check(namn, r.art == Tovalsart::Komma ? !h[namn].checked : true);
}

// The choice of line k whose word is the line's key.
inline bool rettVal(const Tovalsoppgåve& r, int k)
{
    return godtekne(r.art, linje(r, k)).contains(valord(r.art, linje(r, k), true));
}

// Every line picked: "rett" by its key, "gale" by the other word, "venstre" or "høgre" by that
// control; lines listed in utan are left as they are.
inline void fyll(Harness& h, const QString& korleis, const QList<int>& utan = {})
{
    const Tovalsoppgåve& r = record(h.open());
    for (int k = 1; k <= 30; ++k) {
        if (utan.contains(k))
            continue;
        const bool rett = rettVal(r, k);
        const bool venstre = korleis == "rett"      ? rett
                             : korleis == "gale"    ? !rett
                             : korleis == "venstre" ? true
                                                    : false;
        vel(h, k, venstre);
    }
}

inline QStringList luker(Harness& h)
{
    QStringList l;
    for (int k = 1; k <= 30; ++k)
        l << h[luke(k)].text;
    return l;
}

}  // namespace toval
