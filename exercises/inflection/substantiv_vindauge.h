#pragma once
// The noun drill: for each of ten nouns the learner types the gender article and three forms,
// and checks the row with its own "OK". One class for both noun drill windows.

#include "boying_vindauge.h"
#include "substantiv.h"

#include <QStringList>
#include <array>
#include <memory>

class Substantivøving : public Bøyingsøving {
public:
    // Where the two noun windows differ in their layout.
    struct Oppsett {
        int cmd4Left = 4005;  // the fourth task button
        int breidd = 8065;    // the instruction and the result line
    };

    // The columns of the task table, in order.
    enum Kolonne : std::size_t { Artikkel, BundenEintal, UbundenFleirtal, BundenFleirtal, Forklaring };

    Substantivøving(const Oppgåveinfo& info, const std::array<Substantivoppgåve, 10>& oppgåver,
                    Oppsett oppsett);

    void build(Form& form) override;

private:
    void lastOppgåve(const Substantivoppgåve& oppgåve);
    void Radkontroll(int rad);

    const std::array<Substantivoppgåve, 10>& m_oppgåver;
    Oppsett m_oppsett;
    Oppgåvetabell<5> m_tabell;
};

// The noun drill window for that exercise, or nullptr when it is not a noun drill.
std::unique_ptr<Window> lagSubstantivøving(const Oppgåveinfo& info);
// The noun drill windows.
QStringList substantivøvingPostar();
