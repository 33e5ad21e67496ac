#pragma once
// The gap-fill exercise: a running text with ten gaps beside a word list, checked all at once.
// One record of fixed content per exercise drives the one window class.

#include "common/normalisering.h"
#include "common/postliste.h"
#include "forms/control.h"

#include <array>
#include <optional>
#include <vector>

enum class Oppsett { Standard, BreiListe, SmalFlate };

// One run of text on the panel. Texts are UTF-8; "\r" breaks a line inside a taller label.
struct Tekstbit {
    int linje = 0;   // 1-based text line
    int left = 0;    // twips
    int width = 0;   // twips: the label is as wide as its text in the pinned font
    const char* tekst = "";
    int top = -1;     // twips; -1: the line's grid top 730 + 370 * (linje - 1)
    int height = -1;  // twips; -1: the record's tekstbitHøgd
};

struct Luke {
    int linje = 0;
    int left = 0;
    int top = 0;
    int width = 1600;
    std::vector<const char*> sett1;  // accepted forms in the first answer set
    std::vector<const char*> sett2;  // in the second set, where the record has one
};

// A word of the list; left, top and width are -1 where the layout's column decides.
struct Ordlisteord {
    const char* tekst = "";
    int left = -1;
    int top = -1;
    int width = -1;
    int height = -1;
    Alignment justering = Alignment::Left;  // frmCgrad sets each degree of comparison apart
};

struct Luketekst {
    const char* namn = "";      // "frmA21"; caption, section and way-back buttons are the window's
    Oppsett oppsett = Oppsett::Standard;
    Normalisering normalisering = Normalisering::TrimOgSmå;
    const char* feiltittel = "Kontroller svaret!";
    const char* instruksjon = "";
    std::vector<Tekstbit> tekst;
    std::vector<Ordlisteord> ordliste;
    std::array<Luke, 10> luker;

    // Deviations from the section's and layout's usual look.
    int tekstbitHøgd = 375;
    std::optional<TwipRect> tekstflate;      // the panel, where it differs
    std::optional<TwipRect> knappar;         // left, top of "OK", width, height of each button
    std::optional<TwipRect> label25;         // the instruction label, where it differs
    std::optional<Farge> label25Bakgrunn;    // 0xC0C0C0 in a few windows
    double knappPt = 12.0;
    const char* okNamn = "cmdOk";
    int uprettLuke = 0;  // 1..10: that gap starts upright
    int tilbakeTopp = -1;  // twips: "Tilbake" alone stands off the layout's top
};

// Every gap-fill record, in luketekst_innhald.cpp.
template <> const std::vector<Luketekst>& postar<Luketekst>();
