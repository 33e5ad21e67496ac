#pragma once
// The two-way choice window: one class for the og/å, da/når and comma exercises, built from the
// exercise's record. Its answers live only in the captions of its thirty gap labels, its solved
// mark only in the text colour of lbl1, and frmCda's spelling switch only in its two boxes.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "exercises/twowaychoice/toval.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The designed place of sentence label k (1..30), of its gap label and of its left or right
// choice control, deviations of the record left out.
TwipRect linjeRect(int k);
TwipRect lukeRect(const Tovalsoppgåve& record, int k);
TwipRect valRect(int k, bool venstre);

// "Option5", "Check6": the left or right choice control of line k.
QString valnamn(const Tovalsoppgåve& record, int k, bool venstre);

class Tovalsvindauge : public Postvindauge<Tovalsoppgåve> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void vel(int k, bool venstre);
    void skrivemåteval(bool då);
    void kontroller();
};
