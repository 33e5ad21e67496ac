#pragma once
// The choice-list windows. Each pick of a list entry is checked at once and scored on the
// window's own tally, which lasts for the whole run; a list knows that it is solved only from its
// text colour. Typing into a list changes its text and nothing else.

#include "common/oppgaveliste.h"
#include "common/oppgaveskjema.h"
#include "common/poengteljar.h"
#include "exercises/choicelist/val.h"
#include "exercises/choicelist/val_sjekk.h"
#include "forms/window.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// What the two forms share: the tally, and carrying a verdict out on a list and the result line.
// Only the comma-rule form has the tally's 16-bit fields as public values.
class Valvindauge : public Oppgåveskjema, protected Poengtavle {
public:
    explicit Valvindauge(const Oppgåveinfo& info) : Oppgåveskjema(info) {}

    using Poengtavle::Akkumuler;
    using Poengtavle::AkkumulerMulig;

protected:
    // The check of a pick in a list: a list already solved (its text blue) gets the refusal
    // løyst and nothing is scored; any other gets the verdict that dom gives on the list's
    // text, once dom has scored the pick. The verdict is then carried out on the list and on
    // the result line.
    void sjekk(const QString& liste, const QString& linje, const Valdom& løyst,
               const std::function<Valdom(const QString& tekst)>& dom);
    virtual void merk(Control& liste, Valmerke merke) = 0;
};

// "Combo1" .. "Combo30".
QString listenamn(int nummer);
// "Label1_3": line 3 of the left column; "Label2_3" of the right.
QString linjenamn(int spalte, int linje);

// Where the lines of a column stand: 300 twips apart, inside its frame.
TwipRect linjeRect(const TwipRect& spalte, int linje);
// A line of the running text with every gap as its run of spaces. forste is the number of the
// line's first gap (1-based, in reading order); it is moved on past the line's gaps.
QString linjetekst(const Valtekst& record, const char* linje, int& forste);
// The column (1 left, 2 right) of list K.
int spalteFor(const Valtekst& record, int nummer);

// The running text with a list over each of its 30 gaps.
class Valtekstvindauge : public Postvindauge<Valtekst, Valvindauge> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

private:
    void sjekkVal(int nummer);
    void merk(Control& liste, Valmerke merke) override;
};

// Sixteen example sentences, each with a list of the eight comma rules.
class Kommaregelvindauge : public Postvindauge<Kommaoppgåve, Valvindauge> {
public:
    using Postvindauge::Postvindauge;

    void build(Form& form) override;

    // The pick being checked and the totals after it.
    using Poengtavle::poeng;
    using Poengtavle::muligPoeng;
    using Poengtavle::akkPoeng;
    using Poengtavle::akkMuligPoeng;

private:
    void sjekkKommaregel(int nummer);
    void merk(Control& liste, Valmerke merke) override;
};

// The text of a list at opening, none of its entries.
inline const QString Kommastart = QStringLiteral("Finn den rette kommaregelen på denne lista!");
inline const QString Valstart = QStringLiteral("?");
