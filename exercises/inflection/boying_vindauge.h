#pragma once
// The inflection drills: ten rows of answer boxes, each row checked by its own "OK", a row of
// ten task buttons, "Ny oppgåve", a result line and the window's own points tally. The noun
// and the verb drills build on this frame, each with its own controls and columns.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "common/poengteljar.h"
#include "exercises/inflection/boying.h"
#include "exercises/inflection/boying_sjekk.h"
#include "forms/window.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class Bøyingsøving : public Oppgåveskjema, public Poengtavle {
public:
    // The controls the frame's shared steps work on.
    struct Rammenamn {
        QString oppgåvelabel;   // shows the task loaded: heading or bare number
        QStringList ordlabels;  // the word of each row, in row order
        int boksarPerRad = 0;   // answer boxes Text1, Text2, ... row by row
        QString resultatlinje;  // the result line
    };

    Bøyingsøving(const Oppgåveinfo& info, Rammenamn namn);

protected:
    const Rammenamn& rammenamn() const { return m_namn; }

    // "Text" + number of the k-th box (1-based) of a row.
    QString boksnamn(int rad, int k) const;
    // "cmdA" .. "cmdJ".
    static QString okNamn(int rad);

    // A row has been scored when its first box shows the colour of a judged answer.
    static bool erKontrollert(const Control& førsteBoks);
    // Shows the verdict's message, when it has one.
    void visDom(const Raddom& dom);
    // The first steps of a check: a refused row shows its refusal and is left as it is (false);
    // otherwise the boxes take their cleaned texts.
    bool opnaRad(const std::vector<Control*>& boksar, const Raddom& dom);
    // Marks and scores a judged row: right boxes take the right colour (and lose italic when
    // rettUtanKursiv), wrong ones the marks of a wrong answer; the row goes into the tally before
    // anything is shown. A row not all right shows its message over the waiting colour, then its
    // boxes show the verdict's revealed texts in the right colour. The result line ends with the
    // tally.
    void skårRad(const std::vector<Control*>& boksar, const Raddom& dom, bool rettUtanKursiv);

    // "Du fekk 3 rette svar av 4 moglege og har i alt 7 poeng av 12 moglege."
    QString resultattekst() const;

    // Italic, underlined, in the wrong-answer colour.
    static void feilmerk(Control& boks);

    // Empties the task label, the word labels and every box, and greys the result line;
    // the task table and the tally stay as they are.
    void nyOppgåve();

private:
    Rammenamn m_namn;
};
