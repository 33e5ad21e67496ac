/*
 * Keeps the table of exercises and answers questions about it: the whole list, one exercise by its
 * window name, and the printable name of an exercise kind. The table is built once, inside
 * alleOppgåver, and finnOppgåve searches that same table, so a pointer from the search and a
 * reference from the list lead to the same rows. Nothing here changes a row after it is built, and
 * there is no set-up call to make first. A new exercise needs one new row; a new kind also needs a
 * case in typenamn.
 */
#include "common/oppgaveliste.h"

#include <QAnyStringView>
#include <QUtf8StringView>


// Hands out a reference to one table that lives until the program ends, so callers may keep
// references or pointers to its rows without copying them. The rows stand grouped by exercise
// kind, not by section: section A has the first two rows and then nothing until frmA21, far down
// among the Luketekst rows. A caller that wants one section must therefore go through the whole
// list and pick by the section field, and can't stop at the first row of another section.
const std::vector<Oppgåveinfo>& alleOppgåver()
{
    // Built on the first call, and the language makes that safe even if two threads call at once.
    // Each row gives window name, title, section, kind and two control names. The window name is
    // the key and must be unique; the title is not, as frmD5 and frmG5 are both "Oppgåve 5 (ord og
    // uttrykk)". The control names can't be worked out from section and kind: frmCKomma1 and
    // frmCKomma2 agree in both, yet one ends in Command1 and the other in cmdHovud. Their spelling
    // varies as well, as in CMDhOVUD, so copy them exactly.
    static const std::vector<Oppgåveinfo> liste = {
        {"frmAA", "Substantiv 1 - 10", Seksjon::A, Oppgåvetype::Substantivøving, "cmdTilbake", "CMDhOVUD"},
        {"frmAB", "Substantiv 11 - 20", Seksjon::A, Oppgåvetype::Substantivøving, "cmdTilbake", "CMDhOVUD"},
        {"frmB1", "Verb 1-10  (svake verb)", Seksjon::B, Oppgåvetype::Verbøving, "cmdTilbake", "cmdHovud"},
        {"frmB11", "Verb 11-20  (sterke verb)", Seksjon::B, Oppgåvetype::Verbøving, "cmdTilbake", "cmdHovud"},
        {"frmB21", "Verb 21-30  (svake, sterke og uregelrette verb)", Seksjon::B, Oppgåvetype::Verbøving, "cmdTilbake", "cmdHovud"},
        {"frmCadjektiv", "Adjektiv", Seksjon::C, Oppgåvetype::Valoppgåve, "cmdTilbake", "Command1"},
        {"frmCubund", "Ubundne pronomen", Seksjon::C, Oppgåvetype::Valoppgåve, "cmdTilbake", "Command1"},
        {"frmB45", "Verb 45 (Samsvarsbøying)", Seksjon::B, Oppgåvetype::Valoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCKomma1", "Komma 1 (reglar)", Seksjon::C, Oppgåvetype::Valoppgåve, "cmdTilbake", "Command1"},
        {"frmCKomma2", "Komma 2 (reglar)", Seksjon::C, Oppgåvetype::Valoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCog1", "Og/å 1", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCog2", "Og/å 2", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCog3", "Og/å 3", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCog4", "Og/å 4", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCda", "Da(då)/når", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCKomma3", "Komma 3", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "Command1"},
        {"frmCKomma4", "Komma 4", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCKomma5", "Komma 5", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmCKomma6", "Komma 6", Seksjon::C, Oppgåvetype::Tovalsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmD1", "Oppgåve 1 (Ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD2", "Oppgåve 2 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD3", "Oppgåve 3 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD4", "Oppgåve 4 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD5", "Oppgåve 5 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD6", "Oppgåve 6 (Ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD7", "Oppgåve 7 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD8", "Oppgåve 8 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD9", "Oppgåve 9 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD10", "Oppgåve 10 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD11", "Oppgåve 11 (Ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmD12", "Oppgåve 12 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG1", "Oppgåve 1 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG2", "Oppgåve 2 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG3", "Oppgåve 3 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG4", "Oppgåve 4 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG5", "Oppgåve 5 (ord og uttrykk)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG6", "Oppgåve 6 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG7", "Oppgåve 7 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG8", "Oppgåve 8 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG9", "Oppgåve 9 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG10", "Oppgåve 10 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG11", "Oppgåve 11 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG12", "Oppgåve 12 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG13", "Oppgåve 13 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG14", "Oppgåve 14 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmG15", "Oppgåve 15 (omskriving)", Seksjon::G, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmCgenitiv", "Genitiv (omskriving)", Seksjon::C, Oppgåvetype::Skriveoppgåve, "Command4", "Command5"},
        {"frmE1", "Retting 1", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE2", "Retting 2", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE3", "Retting 3", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE4", "Retting 4", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE5", "Retting 5", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE6", "Retting 6", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE7", "Retting 7", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE8", "Retting 8", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE9", "Retting 9", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE10", "Retting 10", Seksjon::E, Oppgåvetype::Markeringsoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE11", "Retting 11", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE12", "Retting 12", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE13", "Retting 13", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE14", "Retting 14", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE15", "Retting 15", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE16", "Retting 16", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE17", "Retting 17", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE18", "Retting 18", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE19", "Retting 19", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmE20", "Retting 20", Seksjon::E, Oppgåvetype::Portrettoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF1", "Kryssord 1", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF2", "Kryssord 2", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF3", "Kryssord 3", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF4", "Kryssord 4", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF5", "Kryssord 5", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF6", "Kryssord 6", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF7", "Kryssord 7", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF8", "Kryssord 8", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF9", "Kryssord 9", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF10", "Kryssord 10", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF11", "Kryssord 11", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmF12", "Kryssord 12", Seksjon::F, Oppgåvetype::Kryssordoppgåve, "cmdTilbake", "cmdHovud"},
        {"frmA21", "Oppgåve 21", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA22", "Oppgåve 22", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA23", "Oppgåve 23", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA24", "Oppgåve 24", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA25", "Oppgåve 25", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA26", "Oppgåve 26", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA27", "Oppgåve 27", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA28", "Oppgåve 28", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA29", "Oppgåve 29", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA30", "Oppgåve 30", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA31", "Substantiv 31", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA32", "Oppgåve 32", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA33", "Oppgåve 33", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmA34", "Oppgåve 34", Seksjon::A, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB31", "Verb 31", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB32", "Verb 32", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB33", "Verb 33", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB34", "Verb 34", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB35", "Verb 35", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB36", "Verb 36", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB37", "Verb 37", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB38", "Verb 38", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB39", "Verb 39", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB40", "Verb 40", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB41", "Verb 41", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB42", "Verb 42", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB43", "Verb 43", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB44", "Verb 44", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB46", "Verb 46 (parverb)", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmB47", "Verb 47 (st-verb)", Seksjon::B, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmCpers1", "Personlege pronomen og eigedomspronomen 1", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "Command1"},
        {"frmCpers2", "Personlege pronomen og eigedomspronomen 2", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmCpers3", "Personlege pronomen og eigedomspronomen 3", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmCspør", "Spørjande pronomen og adverb", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmCandre", "Andre typar pronomen (peikande, relative, resiprokt)", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmCgrad", "Gradbøying", Seksjon::C, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmD13", "Oppgåve 13 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmD14", "Oppgåve 14 (ord og uttrykk)", Seksjon::D, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmD15", "Oppgåve 15 (Ord og uttrykk)", Seksjon::D, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmD16", "Oppgåve 16 (Ord og uttrykk)", Seksjon::D, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
        {"frmD17", "Oppgåve 17 (Ord og uttrykk)", Seksjon::D, Oppgåvetype::Luketekst, "cmdTilbake", "cmdHovud"},
    };
    // Returning by reference matters to finnOppgåve, which passes on the address of a row; with a
    // copy made for each call that address would dangle as soon as the search was over.
    return liste;
}

// Finds an exercise by its window name, or gives nullptr when no row has that name. Callers must
// check for this, since not every window is an exercise: the main menu, frmHovudmeny, has no row.
// An empty name finds nothing either, because no row has an empty one. The row still belongs to
// the table, so the caller must not delete it, and the pointer stays good for as long as the table
// does.
const Oppgåveinfo* finnOppgåve(const QString& namn)
{
    // Goes through the rows from the top and stops at the first match, so if two rows had the same
    // name the later one could never be found here, though it would still show up in the full
    // list. The comparison is exact and minds case: "frmd1" does not find frmD1. The names in the
    // table are read as UTF-8 and compared with the UTF-16 of the QString without building a new
    // string for each row. That matters for "frmCspør", where ø is two bytes in the table but one
    // code unit in namn; a comparison byte by byte or as Latin-1 would miss it.
    for (const Oppgåveinfo& o : alleOppgåver())
        if (QAnyStringView::equal(namn, QUtf8StringView(o.namn)))
            return &o;
    // Reached only after all rows have been compared, so a name that isn't there costs a full pass
    // through the table. With 120 short rows that is little, but a caller that looks up the same
    // name repeatedly can just as well keep the pointer.
    return nullptr;
}

// Gives the kind as text, spelled like its enumerator. This is the name of the kind and not the
// title of an exercise: the row for frmD1 has the title "Oppgåve 1 (Ord og uttrykk)", while its
// kind gives "Skriveoppgåve". The texts are written out by hand, so renaming an enumerator leaves
// the text as it was until it is changed here too.
QString typenamn(Oppgåvetype type)
{
    // There is no default case on purpose of the check it would switch off: without one, a
    // compiler that warns about unhandled enumerators can point here when a kind is added.
    switch (type) {
    case Oppgåvetype::Luketekst: return QStringLiteral("Luketekst");
    case Oppgåvetype::Substantivøving: return QStringLiteral("Substantivøving");
    case Oppgåvetype::Verbøving: return QStringLiteral("Verbøving");
    case Oppgåvetype::Valoppgåve: return QStringLiteral("Valoppgåve");
    case Oppgåvetype::Tovalsoppgåve: return QStringLiteral("Tovalsoppgåve");
    case Oppgåvetype::Skriveoppgåve: return QStringLiteral("Skriveoppgåve");
    case Oppgåvetype::Markeringsoppgåve: return QStringLiteral("Markeringsoppgåve");
    case Oppgåvetype::Portrettoppgåve: return QStringLiteral("Portrettoppgåve");
    case Oppgåvetype::Kryssordoppgåve: return QStringLiteral("Kryssordoppgåve");
    }
    // A value that matches no case ends here, for instance a number cast to the enumeration or a
    // kind added without a case above. The caller then gets a visible mark instead of the
    // undefined behaviour of running off the end of a function that must return a value.
    return QStringLiteral("?");
}
