#pragma once
// The fixed content of the choice-list exercises, one function per exercise or group.

#include "val.h"

#include <array>

// The layout of the two running-text windows of section C.
inline constexpr Valoppsett OppsettC = {
    .label1 = {1000, 475, 4750, 5200},
    .label2 = {6250, 475, 4750, 5205},
    .label3 = {1000, 6000, 7800, 1000},
    .label4 = {1000, 7000, 7800, 360},
    .tilbake = {9000, 6000, 2000, 500},
    .hovud = {9000, 6860, 2000, 500},
};

Valtekst valtekstAdjektiv();  // frmCadjektiv
Valtekst valtekstSamsvar();   // frmB45
Valtekst valtekstUbunde();    // frmCubund
std::array<Kommaoppgåve, 2> kommaoppgåver();  // frmCKomma1, frmCKomma2
