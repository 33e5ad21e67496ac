#pragma once
// The writing window: one class for every word list and sentence list, built from the exercise's
// record. "OK" normalises every box and judges it, "Fasit" shows the key, "Repetisjon" clears
// everything. Whether the key has been shown is the window's own state, set by "Fasit", cleared
// by "Repetisjon" and by every new opening; the underline of the boxes only shows it.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "exercises/writing/skrive.h"
#include "forms/window.h"

#include <QString>
#include <QStringList>
#include <vector>

// "Text1" .. "Text20".
QString skriveboks(int nummer);
// The label that shows the prompt of item nummer: in a word list the right column's items 11 to
// 20 have Label13 to Label20, Label23 and Label24; otherwise Label + nummer.
QString promptlabel(Skrivetype type, int nummer);

class Skrivevindauge : public Postvindauge<Skriveinnhald> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void ok();
    void fasit();
    void repetisjon();
    QStringList tekstar() const;

    bool m_fasitVist = false;
};
