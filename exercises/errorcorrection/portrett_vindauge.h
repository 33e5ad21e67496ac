#pragma once
// The portrait window: one class for the ten portrait exercises, built from the exercise's record.
// Its only state is in the twenty line boxes; each portrait's "OK" checks its own ten boxes, and a
// solved portrait knows it is solved only from the colours of its first box.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "exercises/errorcorrection/portrett.h"

#include <QString>
#include <QStringList>
#include <vector>

// "Text1" .. "Text20": line k of portrait p (both 1-based).
QString portrettboks(int portrett, int linje);
// "cmdPortrett1", "cmdPortrett2".
QString portrettknapp(int portrett);

// Where a control of the window stands, the record's deviations included.
TwipRect portrettplass(const Portrettoppgåve& record, const QString& kontroll);

class Portrettvindauge : public Postvindauge<Portrettoppgåve> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void kontroller(int portrett);
};
