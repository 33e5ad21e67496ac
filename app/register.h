#pragma once
// Every window of the program, registered with the navigator: the main menu, the section menus,
// and each exercise window built by the factory of its kind.

#include "common/oppgaveliste.h"
#include "forms/navigator.h"

#include <QStringList>
#include <memory>
#include <vector>

// How one exercise kind makes its windows: lag gives the window of an exercise from the kind's
// record of it (nullptr when it has none), postar names every record the kind holds.
struct Oppgåvefabrikk {
    Oppgåvetype type;
    std::unique_ptr<Window> (*lag)(const Oppgåveinfo&);
    QStringList (*postar)();
};

// What is not built yet, and so opens as a bare frame: whole kinds, and single windows of a
// built kind whose record does not exist yet.
struct IkkjeBygd {
    std::vector<Oppgåvetype> typar;
    QStringList vindauge;
};

// The factories of the kinds that are built, and what is not built yet.
const std::vector<Oppgåvefabrikk>& oppgåvefabrikkar();
const IkkjeBygd& ikkjeBygd();

// The exercise windows of the table, each from its kind's factory or as a bare frame. Every fault
// of the tables goes into feil: a kind with no factory, or two, or one that is also "not built";
// a window its factory cannot make, unless it is listed as not built, and one so listed that it
// can make; a record that names no window of its kind, or one twice.
std::vector<std::unique_ptr<Window>> lagOppgåvevindauge(const std::vector<Oppgåveinfo>& oppgåver,
                                                        const std::vector<Oppgåvefabrikk>& fabrikkar,
                                                        const IkkjeBygd& ikkjeBygd, QStringList& feil);

// The exercise windows that open as bare frames, in table order.
QStringList ikkjeBygdeVindauge();

// Registers the main menu and the seven section menus with the navigator.
void registrerMenyar(Navigator& navigator);
// Registers the 120 exercise windows with the navigator; a fault of the tables stops the program.
void registrerOppgåver(Navigator& navigator);
// Registers all 128 windows of the program, the menus first.
void registrerVindauge(Navigator& navigator);
// As the program starts: the menus at once; the exercise windows, which open only from a section
// menu, and the tables behind them checked, once the main menu is on the screen.
void registrerVedStart(Navigator& navigator);
