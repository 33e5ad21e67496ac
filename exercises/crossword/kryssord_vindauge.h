#pragma once
// The crossword window: one class for every puzzle, built from the puzzle's record. Its only
// state is in the boxes; "OK" runs the check of the puzzle's mode over them.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "exercises/crossword/kryssord.h"
#include "forms/window.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class Retning { Vassrett, Loddrett };

// The size of the grid.
int rader(const Kryssordoppgåve& record);
int kolonnar(const Kryssordoppgåve& record);

// One open square: its box, where it stands and the letter it takes.
struct Rute {
    int nummer = 0;  // 1 for Text1, in reading order
    int rad = 0;     // 1 at the top
    int kolonne = 0; // 1 for column A
    QString bokstav;
    TwipRect rect;
    Alignment justering = Alignment::Center;
};
std::vector<Rute> ruter(const Kryssordoppgåve& record);
// The solution letters in box order.
QStringList bokstavar(const Kryssordoppgåve& record);

// "Text1" ...
QString rutenamn(int nummer);

// One black label of the frame round the grid: a column letter, a row number or a corner.
struct Rammelabel {
    QString namn;
    TwipRect rect;
    QString tekst;
    bool hjørne = false;
};
std::vector<Rammelabel> ramme(const Kryssordoppgåve& record);

// Where both panels end: at the frame's foot, or lower where a panel's lines reach further.
int panelbotn(const Kryssordoppgåve& record);

const std::vector<Panellinje>& linjer(const Kryssordoppgåve& record, Retning retning);
TwipRect overskriftRect(const Kryssordoppgåve& record, Retning retning);
// Line i (0-based) of a panel; the last one reaches down to the panel's bottom.
TwipRect linjeRect(const Kryssordoppgåve& record, Retning retning, int i);

enum class Linjeslag { Stikkord, Framhald, Tom };
Linjeslag linjeslag(const Panellinje& linje);
// The caption of a line as it shows.
QString linjetekst(const Panellinje& linje);
// The coordinate that a clue line's prefix names: "1A. " gives "1A", " I 1. " gives "I1".
QString koordinat(const char* prefiks);

// A clue of a panel, read from its lines: its coordinate, first line (0-based) and line count.
struct Stikkord {
    QString koordinat;
    int linje = 0;
    int linjer = 1;
};
std::vector<Stikkord> stikkord(const Kryssordoppgåve& record, Retning retning);

// The caption of Label73.
QString instruksjonstekst(Kontrollmåte måte, Tabulatorstaving staving);

// "OK", "Tilbake", "Hovudmenyen".
TwipRect knappRect(const Kryssordoppgåve& record, int i);

class Kryssordvindauge : public Postvindauge<Kryssordoppgåve> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void kontroller();
};
