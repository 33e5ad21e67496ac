#pragma once
// Every window of the program, registered with the navigator: the main menu, the section menus,
// and each exercise window built by the factory of its kind.

#include "common/oppgaveliste.h"
#include "common/postliste.h"
#include "forms/navigator.h"

#include <QStringList>
#include <memory>
#include <vector>

// The factory of every kind.
const std::vector<Oppgåvefabrikk>& oppgåvefabrikkar();

// The exercise windows of the table, each from its kind's factory. Every fault of the tables goes
// into feil: a kind with no factory, or two; a window its factory cannot make; a record that names
// no window of its kind, or one twice.
std::vector<std::unique_ptr<Window>> lagOppgåvevindauge(const std::vector<Oppgåveinfo>& oppgåver,
                                                        const std::vector<Oppgåvefabrikk>& fabrikkar,
                                                        QStringList& feil);

// Registers the main menu and the seven section menus with the navigator.
void registrerMenyar(Navigator& navigator);
// Registers the 120 exercise windows with the navigator; a fault of the tables stops the program.
void registrerOppgåver(Navigator& navigator);
// Registers all 128 windows of the program, the menus first.
void registrerVindauge(Navigator& navigator);
// As the program starts: the menus at once; the exercise windows, which open only from a section
// menu, and the tables behind them checked, once the main menu is on the screen. Building and
// checking them took about 0.9 ms of a 35 ms start and 1.3 MB (bench_start, offscreen); with them
// later the start is within the bench's limit of 1.05 times a plain Qt program with the main
// menu's widgets. On every platform; without it the start is that much slower, nothing else.
void registrerVedStart(Navigator& navigator);
