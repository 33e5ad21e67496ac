#pragma once
// The fixed content of the choice-list exercises, one function per exercise or group.

#include "valoppgave.h"

#include <array>

const Valtekst& valtekstAdjektiv();  // frmCadjektiv
const Valtekst& valtekstSamsvar();   // frmB45
const Valtekst& valtekstUbunde();    // frmCubund
const std::array<Kommaoppgåve, 2>& kommaoppgåver();  // frmCKomma1, frmCKomma2
