#include "markering_vindauge.h"

#include "common/farger.h"
#include "exercises/errorcorrection/markering_sjekk.h"

#include <algorithm>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr Farge Bakgrunn = 0xC00000;  // the check boxes stand on the window's own colour
constexpr int Radar = 15;
constexpr int Topp = 600;
constexpr int Radsteg = 350;

int radTopp(int setning) { return Topp + Radsteg * ((setning - 1) % Radar); }
bool høgre(int setning) { return setning > Radar; }

}  // namespace

const char* const Markeringsinstruksjon =
    "Nokre av desse setningane er rette, kor mange får du ikkje vite på førehand, mens andre er galne. "
    "Oppgåva di er å 'huke' av dei rette. Du får plusspoeng for å markere dei rette og for å la vere å "
    "markere dei galne, minuspoeng for å gjere det motsette. Prøv deg fram heilt til du har oppnådd 30 "
    "poeng! Da får du også sjå den rette løysinga!";

QString setningsnamn(int setning) { return QStringLiteral("Label%1").arg(setning); }
QString avkryssingsnamn(int setning) { return QStringLiteral("Check%1").arg(setning); }
QString feilordnamn(std::size_t i) { return QStringLiteral("Label%1").arg(32 + int(i)); }

TwipRect setningRect(int setning) { return {høgre(setning) ? 6300 : 1300, radTopp(setning), 4400, 250}; }
TwipRect avkryssingRect(int setning) { return {høgre(setning) ? 6000 : 1000, radTopp(setning), 300, 300}; }
TwipRect feilordRect(const Feilord& f) { return {f.left, radTopp(f.setning), f.width, f.height}; }

void Markeringsvindauge::build(Form& form)
{
    const Markeringsoppgåve& r = m_record;
    byggRamme(form);

    for (int i = 1; i <= Setningstal; ++i) {
        Control& c = form.label(setningsnamn(i), setningRect(i), u8(r.setningar[std::size_t(i - 1)]));
        const bool system = std::find(r.systemfarga.begin(), r.systemfarga.end(), i) != r.systemfarga.end();
        c.backColor = system ? Systemfarge::Vindauge : Kvit;
        c.foreColor = system ? Systemfarge::Vindaugstekst : Systemfarge::Knappetekst;
        c.wordWrap = false;  // one line each; a rounding of the metrics must not push a word down
    }

    QStringList tab;
    for (int i = 1; i <= Setningstal; ++i) {
        QString caption = i == 1 ? QString() : avkryssingsnamn(i);
        for (const auto& [nummer, tekst] : r.checktekstar)
            if (nummer == i)
                caption = u8(tekst);
        Control& c = form.checkBox(avkryssingsnamn(i), avkryssingRect(i), caption);
        c.backColor = Bakgrunn;
        if (i == 1)
            c.foreColor = Feilfarge;
        tab << c.name;
    }

    Control& instruksjon = form.label(QStringLiteral("Label31"), {1000, 6000, 7000, 1300}, u8(Markeringsinstruksjon));
    instruksjon.foreColor = Systemfarge::Knappetekst;

    Control& ok = form.button(QStringLiteral("cmdOk"), {8700, 6000, 2000, 400}, QStringLiteral("OK"));
    ok.fontPt = 12;
    ok.onClick = [this] { kontroller(); };
    tab << ok.name << tilbakeKnapp(form, {8700, 6450, 2000, 400}).name
        << hovudKnapp(form, {8700, 6900, 2000, 400}).name;

    // Created last, so that each lies in front of the sentence it covers.
    for (std::size_t i = 0; i < r.feilord.size(); ++i) {
        const Feilord& f = r.feilord[i];
        Control& c = form.label(feilordnamn(i), feilordRect(f), u8(f.vist));
        c.alignment = f.justering;
        c.backColor = f.bakgrunn;
        c.foreColor = f.tekstfarge;
        c.wordWrap = false;
        c.onClick = [this, i] { fjern(i); };
    }
    form.setTabOrder(tab);
}

void Markeringsvindauge::kontroller()
{
    Form& f = *form();
    const Markeringsoppgåve& r = m_record;
    Avkryssing kryss{};
    for (int i = 1; i <= Setningstal; ++i)
        kryss[std::size_t(i - 1)] = f[avkryssingsnamn(i)].checked;
    const Markeringsdom v = markeringssjekk(r, f[setningsnamn(1)].foreColor == Rettfarge, kryss);

    if (v.utfall == Markeringsutfall::Bestått) {
        // Sentence by sentence: the sentence blue and underlined, then its Feilord red.
        for (int i = 1; i <= Setningstal; ++i) {
            Control& setning = f[setningsnamn(i)];
            setning.underline = true;
            setning.foreColor = Rettfarge;
            for (std::size_t k = 0; k < r.feilord.size(); ++k) {
                if (r.feilord[k].setning != i)
                    continue;
                Control& ord = f[feilordnamn(k)];
                (erBlank(r.feilord[k]) ? ord.backColor : ord.foreColor) = Feilfarge;
            }
        }
    }
    const Melding m = markeringsmelding(r, v);
    visMelding(m.prompt, m.tittel, m.ikon);
}

void Markeringsvindauge::fjern(std::size_t i)
{
    Control& c = (*form())[feilordnamn(i)];
    if (kanFjernast(m_record.feilord[i], c.foreColor, c.backColor))
        c.visible = false;
}
