#pragma once
// The records of the verb drills: the three windows, each with its layout and ten tasks of ten
// verbs.

#include "boying.h"
#include "common/postliste.h"

#include <QString>
#include <QStringList>
#include <array>

// One form of a verb: the text a box judged wrong shows, and the spellings the box accepts, in
// slot order (lower case, no blanks). Where none are listed, the shown text is the one spelling.
struct Verbform {
    const char* vis = "";
    std::array<const char*, 4> godteke{};
};

// One verb: its infinitive as its label shows it after "(å) ", its three forms, and its
// explanation, either composed from a class phrase or, where it departs from the pattern, whole.
struct Verbrad {
    const char* infinitiv = "";
    Verbform presens, preteritum, perfektum;
    const char* klasse = "";      // "regelrett a-verb (1. klasse)"
    const char* forklaring = "";  // the whole explanation, when given
};

using Verboppgåve = Bøyingsoppgåve<Verbrad>;

// The class phrases of the composed explanations.
namespace Verbklasse {
inline constexpr const char* A = "regelrett a-verb (1. klasse)";
inline constexpr const char* E = "regelrett e-verb (2. klasse)";
inline constexpr const char* EJ = "regelrett e-verb (2. klasse) med 'j' i infinitiv og presens";
inline constexpr const char* JE = "regelrett je-verb (3. klasse)";
inline constexpr const char* NÅ = "regelrett 'nå-verb' (4. klasse)";
inline constexpr const char* ViktigSterkt = "viktig sterkt verb";
inline constexpr const char* Sterkt = "sterkt verb";
inline constexpr const char* Uregelrett = "uregelrett verb";
}  // namespace Verbklasse

// "(å) " and the infinitive: the caption of the row's label.
QString infinitivlabel(const Verbrad& rad);
// The spellings a form accepts, in slot order.
QStringList stavingar(const Verbform& form);
// The explanation of a row: the whole text where one is given, otherwise "Dette er eit ", the
// class phrase, ": " and the infinitive and the three shown forms, blanks removed, joined by "-".
QString forklaring(const Verbrad& rad);

// A left edge and a width in twips.
struct Kolonne {
    int left = 0;
    int breidd = 0;
};

// Where the three verb drill windows differ: their layout, their instruction, and which task each
// task button loads.
struct Verboppsett {
    const char* namn = "";
    int høgd = 8595;                           // of the client area
    std::array<const char*, 4> overskrifter{};  // Label1 to Label4
    std::array<Kolonne, 4> overskriftkolonnar{};
    std::array<Kolonne, 3> boksar{};  // presens, preteritum and perfektum boxes
    Kolonne ok;                      // the rows' "OK" buttons and the task number above them
    int label5Topp = 1100;           // the first infinitive label
    Kolonne instruksjon;
    int instruksjonHøgd = 0;
    const char* instruksjonstekst = "";
    // The task buttons from left to right, which is the order of their tasks.
    std::array<const char*, Bøyingsrader> knappar{};
    const std::array<Verboppgåve, 10>& (*oppgåver)() = nullptr;
};

// The three verb drill windows, "Verb 1-10", "Verb 11-20" and "Verb 21-30", in verb_innhald.cpp.
template <> const std::vector<Verboppsett>& postar<Verboppsett>();
