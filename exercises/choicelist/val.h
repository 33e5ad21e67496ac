#pragma once
// The choice-list exercises: every answer is a pick from a drop-down list, checked the moment it
// is made and scored on the window's own tally. Two forms: a running text in two columns with a
// list over each of its 30 gaps, and sixteen example sentences, each with a list of the eight
// comma rules. Fixed content, one record per exercise.

#include "common/farger.h"
#include "common/postliste.h"
#include "forms/control.h"

#include <array>
#include <vector>

// One list over a gap of the running text. Texts are UTF-8.
struct Valpunkt {
    int linje = 0;      // text line of its column, from 1 at the top
    int left = 0;       // twips
    int top = 0;        // twips
    int width = 1215;   // twips; the list is 360 high
    int mellomrom = 0;  // the run of spaces under the list
    std::vector<const char*> valliste;  // the forms offered, in order; a text may stand twice
    const char* rettsvar = "";          // the right form, one of the valliste
    const char* rettleiing = "";        // the hint after a wrong pick
    Farge ventefarge = Ventebakgrunn;   // the result line's background while the hint is open
};

// Where the gap of each list stands in a line of the running text.
inline constexpr const char* Lukemerke = "{}";

// Where the fixed controls of a running-text window stand.
struct Valoppsett {
    int høgd = 8595;           // client area height; the width is 11880
    TwipRect label1, label2;   // the columns
    TwipRect label3, label4;   // the instruction and the result line
    TwipRect tilbake, hovud;   // "Tilbake" and "Hovudmenyen"
};

// A running text with 30 lists over its gaps.
struct Valtekst {
    const char* namn = "";  // "frmCadjektiv"
    Valoppsett oppsett;
    Farge spaltefarge = Kvit;  // the two text columns
    Farge listefarge = Kvit;   // the lists' background
    const char* instruksjon = "";
    // The lines of each column, top to bottom, 300 twips apart. Each gap is written Lukemerke and
    // takes the run of spaces of its list; the gaps are numbered in reading order, left column
    // first, and list K lies over gap K.
    std::vector<const char*> venstre, høgre;
    std::array<Valpunkt, 30> punkt;
};

// The eight comma rules that every list of a comma-rule window offers, in this order.
inline constexpr std::array<const char*, 8> Kommareglar = {
    "Etter leddsetning framfor hovudsetning",
    "Etter innskoten nødvendig leddsetning",
    "Framfor og etter innskoten unødvendig leddsetning",
    "Mellom to eller fleire hovudsetningar",
    "Etter hovudsetning framfor unødvendig leddsetning",
    "Ved oppramsing",
    "Ved apposisjon",
    "For å skilje ut enkeltord elles",
};

// An example sentence and the number (1 to 8) of the comma rule that it follows.
struct Kommapunkt {
    const char* setning = "";
    int regel = 0;
};

// Sixteen example sentences, each with a list of the comma rules.
struct Kommaoppgåve {
    const char* namn = "";  // "frmCKomma1"
    const char* instruksjon = "";
    int instruksjonstopp = 6500;
    // The tab order after Combo1 to Combo15.
    std::vector<const char*> tabEtter;
    Farge hovudBakgrunn = Systemfarge::Knappeflate;  // the "Hovudmenyen" button
    std::array<Kommapunkt, 16> punkt;
};

// The records of either form, in val_innhald.cpp.
template <> const std::vector<Valtekst>& postar<Valtekst>();
template <> const std::vector<Kommaoppgåve>& postar<Kommaoppgåve>();
