#pragma once
// The fixed content of the writing exercises, one function per group of windows.

#include "skrive.h"

#include <QString>
#include <vector>

// The instruction of the word lists.
inline constexpr const char* InstruksjonOrd =
    "Klikk i ruta og skriv. Du kan i tillegg bruke tabulatortasten for å flytte til neste rute. Det speler inga rolle om du ikkje tek orda i rekkjefølgje. Skriv berre eitt alternativ om det finst fleire. Små eller store bokstavar kan nyttast etter val. Klikk 'OK' for å kon- trollere kor mange rette du har. Du kan prøve så mange gonger du vil, men det er jo mogleg å klikke 'Fasit' - og 'Repetisjon' om du vil gjere alt om igjen med blanke ruter.";
// The instruction of section D's sentence lists.
inline constexpr const char* InstruksjonSetningD =
    "Klikk i ruta og skriv. Du kan i tillegg bruke tabulatortasten for å flytte til neste rute. Det speler inga rolle om du ikkje tek setningane i rekkje- følgje. Hugs punktum! Klikk 'OK' for å kontrollere kor mange rette du har. Du kan prøve deg så mange gonger du vil, men det er jo mogleg å klikke 'Fasit' - og 'Repetisjon' om du vil gjere alt om igjen med blanke ruter. Det er fleire moglege rette svar, men du får berre sjå eitt av dei når du klikkar 'Fasit'.";

// The instruction of section G's sentence lists: "Det kan vere fleire", where section D says
// "Det er fleire".
inline constexpr const char* InstruksjonSetningG =
    "Klikk i ruta og skriv. Du kan i tillegg bruke tabulatortasten for å flytte til neste rute. Det speler inga rolle om du ikkje tek setningane i rekkje- følgje. Hugs punktum! Klikk 'OK' for å kontrollere kor mange rette du har. Du kan prøve deg så mange gonger du vil, men det er jo mogleg å klikke 'Fasit' - og 'Repetisjon' om du vil gjere alt om igjen med blanke ruter. Det kan vere fleire moglege rette svar, men du får berre sjå eitt av dei når du klikkar 'Fasit'.";
// The instruction of the genitive exercise.
inline constexpr const char* InstruksjonGenitiv =
    "Genitiv på -s blir ofte rekna som dårleg nynorsk ved samnamn, særleg i bunden form inkjekjønn. Klikk og skriv, eller bruk tabulatortasten for å flytte til neste rute. Det speler inga rolle om du ikkje tek setningane i rekkjefølgje. Hugs punktum! Klikk 'OK' for å sjå etter kor mange rette du har. Prøv deg så mange gonger du vil! Det er også mogleg å klikke 'Fasit' - og 'Repetisjon' om du vil gjere alt om igjen. Der det er fleire moglege rette svar, får du berre sjå eitt av dei når du klikkar 'Fasit'.";

// "Fasit" and "OK" 975 wide, side by side from 9000 to 11000, in place of the sentence layout's
// narrower pair.
inline const std::vector<Flytting> BreieKnappar = {
    {"Command2", {9000, 5550, 975, 400}},
    {"Command1", {10025, 5550, 975, 400}},
};

std::vector<Skriveinnhald> ordoppgåverD1D7();
std::vector<Skriveinnhald> omskrivingarD8D12();
std::vector<Skriveinnhald> omskrivingarG1G15();
std::vector<Skriveinnhald> genitivoppgåve();
