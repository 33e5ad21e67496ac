#pragma once
// The fixed content of the gap-fill exercises, one function per group of windows.

#include "luketekst.h"

#include <QString>
#include <vector>

// The instruction of every section A text but one.
inline constexpr const char* InstruksjonSubstantiv =
    "Desse 10 substantiva skal setjast på rett plass i rett form i denne teksten. Klikk i ruta og skriv, eller bruk tabulatortasten for å flytte til neste rute. Små eller store bokstavar kan nyttast etter val. Om det finst alternativ, blir berre hovudformer aksepterte. Klikk 'OK' når du er ferdig. Du får ikkje vite kva som rett før du har klart alt sjølv!";

// The instruction of the section B texts on the history of the language.
inline constexpr const char* InstruksjonVerb =
    "Desse 10 verba skal setjast på rett plass i rett form i denne teksten. Klikk i ruta og skriv. Du kan i tillegg bruke tabulatortasten for å flytte til neste rute. Berre hovudformene blir aksepterte der det finst ulike alternativ. Når du meiner at du har gjort alt rett, klikkar du 'OK' for å kontrollere. Du får ikkje vite kva som rett før du har klart alt sjølv!";

std::vector<Luketekst> luketekstarA21A24();
std::vector<Luketekst> luketekstarA25A27();
std::vector<Luketekst> luketekstarA28A31();
std::vector<Luketekst> luketekstarA32A34();
std::vector<Luketekst> luketekstarB31B36();
std::vector<Luketekst> luketekstarB37B41();
std::vector<Luketekst> luketekstarB42B47();
std::vector<Luketekst> luketekstarC();
std::vector<Luketekst> luketekstarD13D17();
