#include "portrett_vindauge.h"

#include "exercises/errorcorrection/portrett_sjekk.h"

#include <map>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The window's usual places; a record names the few controls of its window that stand elsewhere.
TwipRect standardplass(const QString& kontroll)
{
    static const std::map<QString, TwipRect> faste = {
        {"Label1", {600, 1000, 5100, 4700}},       {"Label2", {6300, 1000, 5100, 4695}},
        {"Label3", {600, 6000, 8500, 1200}},       {"cmdPortrett1", {4600, 5150, 1000, 400}},
        {"cmdPortrett2", {10300, 5150, 1000, 400}}, {"cmdTilbake", {9400, 6000, 2000, 495}},
        {"cmdHovud", {9400, 6700, 2000, 495}},
    };
    if (auto it = faste.find(kontroll); it != faste.end())
        return it->second;
    // Text1..Text10 in the left column, Text11..Text20 in the right, 400 twips apart.
    const int nr = kontroll.startsWith(QLatin1String("Text")) ? kontroll.mid(4).toInt() : 0;
    if (nr < 1 || nr > 20)
        qFatal("the portrait window has no control %s", qPrintable(kontroll));
    const int k = (nr - 1) % 10;
    TwipRect r{nr <= 10 ? 700 : 6400, 1100 + 400 * k, 4900, 360};
    if (nr == 5)
        r.height = 380;
    if (nr == 16)
        r.left = 6405;
    return r;
}

}  // namespace

QString portrettboks(int portrett, int linje) { return QStringLiteral("Text%1").arg(10 * (portrett - 1) + linje); }

QString portrettknapp(int portrett) { return QStringLiteral("cmdPortrett%1").arg(portrett); }

TwipRect portrettplass(const Portrettoppgåve& r, const QString& kontroll)
{
    for (const Portrettplass& p : r.flytta)
        if (kontroll == u8(p.kontroll))
            return p.rect;
    return standardplass(kontroll);
}

void Portrettvindauge::build(Form& form)
{
    const Portrettoppgåve& r = m_record;
    byggRamme(form);

    // The two white panels, created first so that the boxes and buttons stand in front of them.
    for (const char* namn : {"Label1", "Label2"}) {
        Control& panel = form.label(namn, portrettplass(r, namn));
        panel.backColor = Kvit;
        panel.border = true;
    }

    QStringList tab;
    for (int p = 1; p <= 2; ++p) {
        for (int k = 1; k <= 10; ++k) {
            const QString namn = portrettboks(p, k);
            Control& boks =
                form.textBox(namn, portrettplass(r, namn), u8(r.portrett.at(std::size_t(p - 1)).linjer.at(std::size_t(k - 1)).tekst));
            boks.border = false;
            boks.foreColor = PortrettTekst;
            boks.backColor = PortrettBakgrunn;
            boks.selectAllOnTab = false;  // one keystroke must not wipe a corrected line
            tab << namn;
        }
        Control& ok = form.button(portrettknapp(p), portrettplass(r, portrettknapp(p)), QStringLiteral("OK"));
        ok.fontPt = 12.0;
        ok.onClick = [this, p] { kontroller(p); };
        tab << ok.name;
    }

    tab << tilbakeKnapp(form, portrettplass(r, "cmdTilbake")).name;
    tab << hovudKnapp(form, portrettplass(r, "cmdHovud")).name;

    Control& instruksjon = form.label("Label3", portrettplass(r, "Label3"), u8(r.instruksjon));
    instruksjon.foreColor = Systemfarge::Knappetekst;
    form.setTabOrder(tab);
}

void Portrettvindauge::kontroller(int portrett)
{
    Form& f = *form();
    Portrettlinjer linjer;
    for (int k = 1; k <= 10; ++k)
        linjer.at(std::size_t(k - 1)) = f[portrettboks(portrett, k)].text;
    const Control& første = f[portrettboks(portrett, 1)];
    const Portrettdom dom = portrettsjekk(m_record.portrett.at(std::size_t(portrett - 1)), linjer,
                                          erLøyst(første.foreColor, første.backColor));

    if (dom.løyst)
        for (int k = 1; k <= 10; ++k) {
            Control& boks = f[portrettboks(portrett, k)];
            boks.backColor = LøystBakgrunn;  // the background first, then the text
            boks.foreColor = LøystTekst;
        }
    visMelding(dom.melding);
}
