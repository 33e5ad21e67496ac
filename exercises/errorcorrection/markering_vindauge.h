#pragma once
// The ticking window: one class for the ten ticking exercises, built from the exercise's record.
// It keeps nothing but its controls: the ticks, the marks of the sentence labels and the colours
// and visibility of the Feilord labels. "OK" knows that the exercise is solved only from the text
// colour of Label1.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "exercises/errorcorrection/markering.h"

#include <QString>
#include <QStringList>
#include <vector>

// The instruction in Label31, the same in every ticking window.
extern const char* const Markeringsinstruksjon;

// "Label1" .. "Label30", "Check1" .. "Check30"; the i-th (0-based) Feilord is "Label<32 + i>".
QString setningsnamn(int setning);
QString avkryssingsnamn(int setning);
QString feilordnamn(std::size_t i);

// Where a sentence, its check box and a Feilord stand: two columns of fifteen rows.
TwipRect setningRect(int setning);
TwipRect avkryssingRect(int setning);
TwipRect feilordRect(const Feilord& f);

class Markeringsvindauge : public Postvindauge<Markeringsoppgåve> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void kontroller();
    void fjern(std::size_t feilord);
};
