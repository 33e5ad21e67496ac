#pragma once
// The writing exercises: Bokmål prompts, each with an answer box for its Nynorsk counterpart,
// checked by "OK", shown by "Fasit" and cleared by "Repetisjon". One record of fixed content per
// exercise drives the one window class, in either of its two layouts.

#include "common/normalisering.h"
#include "common/postliste.h"
#include "forms/control.h"

#include <vector>

// The word list of twenty words in two columns, or the ten sentences in one.
enum class Skrivetype { Ordoppgåve, Omskrivingsoppgåve };

// One item: an Ordpar of a word list or an Omskrivingspunkt of a sentence list. Texts are UTF-8.
struct Skrivepunkt {
    const char* prompt = "";         // the Bokmål word or sentence
    std::vector<const char*> svar;   // what "OK" accepts, in normalised form
    // What "Fasit" takes as already right, where it differs from svar; empty: svar.
    std::vector<const char*> fasitliste;
    // What "Fasit" writes into a box that matches nothing; nullptr: the first of svar.
    const char* fasittekst = nullptr;
};

// A single control placed elsewhere than its layout puts it.
struct Flytting {
    const char* kontroll = "";
    TwipRect rect;
};

// The colours of the labels, which differ between the sections that use the window.
struct Skrivefargar {
    Farge hovud = 0xCC0000;  // the column heads
    Farge hovudTekst = 0xFFFFFF;
    Farge prompt = 0xCC0000;  // the prompt labels
    Farge promptTekst = 0xFFFFFF;
    Farge instruksjon = Systemfarge::Knappeflate;  // Label25
};

struct Skriveinnhald {
    const char* namn = "";  // "frmD1"
    Skrivetype type = Skrivetype::Ordoppgåve;
    Normalisering normalisering = Normalisering::TrimOgSmå;
    const char* instruksjon = "";
    Skrivefargar fargar;
    std::vector<Flytting> flyttingar;
    std::vector<Skrivepunkt> punkt;  // 20 in a word list, 10 in a sentence list; item 1 first
};

// Every writing record, in skrive_innhald.cpp.
template <> const std::vector<Skriveinnhald>& postar<Skriveinnhald>();
