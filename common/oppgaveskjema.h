#pragma once
// Base of the exercise windows: caption, section colour, and the two ways back. Each kind's
// window class builds the rest.

#include "common/oppgaveliste.h"
#include "forms/window.h"

class Oppgåveskjema : public Window {
public:
    explicit Oppgåveskjema(const Oppgåveinfo& info);

    const Oppgåveinfo& info() const { return m_info; }

protected:
    // Caption and background of the window.
    void byggRamme(Form& form) const;
    // "Tilbake" to the section menu and "Hovudmenyen" to the main menu, under the window's names.
    Control& tilbakeKnapp(Form& form, TwipRect rect, double pt = 12.0);
    Control& hovudKnapp(Form& form, TwipRect rect, double pt = 12.0);

private:
    const Oppgåveinfo& m_info;
};
