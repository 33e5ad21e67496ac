#pragma once
// The crossword puzzle: a grid of one-letter boxes in a black frame of column letters and row
// numbers, with an across and a down panel of clues, checked by one "OK" in either mode.
// One record of fixed content per puzzle drives the one window class.

#include "common/postliste.h"
#include "forms/control.h"

#include <vector>

// What "OK" does with a wrong box: empty it and go on judging, or stop there and empty nothing.
enum class Kontrollmåte { FjernGalne, AltEllerIngenting };

// How the instruction spells the Tab key: "tabulator- tasten" or "tabulatortasten".
enum class Tabulatorstaving { Delt, Samanskriven };

// A box that stands dx, dy twips off its place in the lattice.
struct Skeivrute {
    int rute = 0;  // 1 for Text1
    int dx = 0;
    int dy = 0;
};

// One label line of a clue panel. A clue line has a prefix, a continuation line leading blanks;
// a line with neither is an empty black line. The last line of a panel is drawn down to the
// panel's bottom, whatever height it is given here.
struct Panellinje {
    const char* namn = "";          // the label's name
    const char* prefiks = nullptr;  // clue line: its caption up to the clue text ("1A. ", " I2:  ")
    int blanke = 0;                 // continuation line: the blanks before its text
    const char* tekst = "";         // the clue text after the prefix or the blanks
    int breidd = 2000;
    int høgd = 210;
    int dx = 0;  // -5: the line stands five twips left of its panel
};

struct Kryssordoppgåve {
    const char* namn = "";  // "frmF1"
    Kontrollmåte kontrollmåte = Kontrollmåte::FjernGalne;
    int origo = 1400;  // left and top of the square in row 1, column A
    // The grid, one string per row from the top: '#' is a blocked square, any other character
    // the solution letter of an open square (A-Z, Æ, Ø, Å). Texts are UTF-8.
    std::vector<const char*> rutenett;
    std::vector<Skeivrute> skeiveRuter;
    std::vector<int> høgrejusterte;  // boxes whose letter stands at their right edge
    int vassrettX = 0;               // left of the across panel
    int loddrettX = 0;               // left of the down panel, and of the buttons
    std::vector<Panellinje> vassrett;
    std::vector<Panellinje> loddrett;
    int knappY = 0;  // top of "OK"; "Tilbake" and "Hovudmenyen" follow 450 and 900 lower
    Tabulatorstaving staving = Tabulatorstaving::Delt;
    TwipRect instruksjon;  // Label73
    Farge instruksjonsbakgrunn = Systemfarge::Knappeflate;
    const char* okNamn = "cmdOK";
};

// Every puzzle, in kryssord_innhald.cpp.
template <> const std::vector<Kryssordoppgåve>& postar<Kryssordoppgåve>();
