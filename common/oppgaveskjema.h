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

// Base of a kind's window class that one record drives: the record type is Post, and the window
// is made as Vindauge(info, record), as the kind's factory makes it (common/postliste.h). Base is
// Oppgåveskjema, or a frame of the kind's own that is made from the exercise's info alone.
template <class P, class Base = Oppgåveskjema>
class Postvindauge : public Base {
public:
    using Post = P;

    // Both must outlive the window.
    Postvindauge(const Oppgåveinfo& info, const Post& record) : Base(info), m_record(record) {}

    const Post& record() const { return m_record; }

protected:
    const Post& m_record;
};
