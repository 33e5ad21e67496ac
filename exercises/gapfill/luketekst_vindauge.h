#pragma once
// The gap-fill window: one class for every gap-fill exercise, built from the exercise's record.
// Its only state is in the ten gaps; "OK" normalises them, then judges them against the record's
// answer sets, and a solved exercise knows it is solved only from the colours of Text1.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "common/seksjon.h"
#include "exercises/gapfill/luketekst.h"
#include "forms/window.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The colours of a section's gap-fill windows.
struct Luketekstfargar {
    Farge vindauge;   // the section's background
    Farge panel;      // Tekstflate, Tekstbit and Ordliste labels
    Farge tekst;      // text of the Tekstbit and Ordliste labels
    Farge lukeBak;    // a gap at start
    Farge lukeTekst;
    Farge løystBak;   // Løystfarge: a solved gap
    Farge løystTekst;
};
Luketekstfargar luketekstfargar(Seksjon s);

// Where the fixed parts of a window stand: its layout's geometry with the record's deviations.
struct Luketekstoppsett {
    TwipRect tekstflate;
    TwipRect label25;
    std::array<TwipRect, 3> knappar;  // "OK", "Tilbake", "Hovudmenyen"
};
Luketekstoppsett luketekstoppsett(const Luketekst& record, Seksjon seksjon);

// The place of a Tekstbit label, of the i-th (0-based) word of the list, and of a gap.
TwipRect tekstbitRect(const Luketekst& record, const Tekstbit& bit);
TwipRect ordlisteRect(const Luketekst& record, Seksjon seksjon, int i);
TwipRect lukeRect(const Luke& luke);

// "Text1" .. "Text10".
QString lukenamn(int nummer);

class Luketekstvindauge : public Postvindauge<Luketekst> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void kontroller();
};
