#include "luketekst_vindauge.h"

#include "common/farger.h"
#include "luketekst_sjekk.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr int Lukehøgd = 360;
constexpr int Tekstbittopp = 730;  // top of the labels of line 1
constexpr int Linjesteg = 370;

}  // namespace

Luketekstfargar luketekstfargar(Seksjon s)
{
    switch (s) {
    case Seksjon::B: return {0x0080FF, 0x80FFFF, 0x000000, 0x0080FF, 0x80FFFF, 0x80FFFF, 0x000000};
    case Seksjon::C: return {0x80FFFF, 0xFFFFFF, 0x000000, 0x80FFFF, 0x000000, 0xFFFFFF, 0x000000};
    case Seksjon::D: return {0x66CC66, 0xCC0000, 0xFFFFFF, 0x66CC66, 0xC00000, 0xFF0000, 0xFFFFFF};
    case Seksjon::A:
    default: return {0x0000C0, 0xFFFFFF, 0x000000, 0x0000C0, 0xFFFFFF, 0xFFFFFF, 0x000000};
    }
}

Luketekstoppsett luketekstoppsett(const Luketekst& r, Seksjon seksjon)
{
    Luketekstoppsett o;
    int knappLeft = 8100, knappBreidd = 1900;
    std::array<int, 3> topp = {6300, 6750, 7200};
    switch (r.oppsett) {
    case Oppsett::Standard:
        o.tekstflate = {1000, 600, seksjon == Seksjon::B ? 7005 : 7000, 5400};
        o.label25 = {1000, 6300, 7000, 1300};
        break;
    case Oppsett::BreiListe:
        o.tekstflate = {1000, 600, 7005, 5400};
        o.label25 = {1005, 6100, 7005, 1500};
        knappBreidd = 2200;
        topp = {6100, 6650, 7200};
        break;
    case Oppsett::SmalFlate:
        o.tekstflate = {1000, 600, 6600, 5400};
        o.label25 = {1005, 6100, 6600, 1500};
        knappLeft = 9000;
        knappBreidd = 2000;
        topp = {6100, 6650, 7200};
        break;
    }
    if (r.tekstflate)
        o.tekstflate = *r.tekstflate;
    if (r.label25)
        o.label25 = *r.label25;
    TwipRect ok{knappLeft, topp[0], knappBreidd, 400};
    if (r.knappar)
        ok = *r.knappar;
    // A moved OK takes the other two along, at the layout's spacing.
    for (int i = 0; i < 3; ++i)
        o.knappar[i] = {ok.left, ok.top + topp[i] - topp[0], ok.width, ok.height};
    if (r.tilbakeTopp >= 0)
        o.knappar[1].top = r.tilbakeTopp;
    return o;
}

TwipRect tekstbitRect(const Luketekst& r, const Tekstbit& b)
{
    const int top = b.top >= 0 ? b.top : Tekstbittopp + Linjesteg * (b.linje - 1);
    return {b.left, top, b.width, b.height >= 0 ? b.height : r.tekstbitHøgd};
}

TwipRect ordlisteRect(const Luketekst& r, Seksjon seksjon, int i)
{
    // The column of the layout; a word may stand elsewhere.
    int left = 8400, width = 1600, top = 600 + 560 * i, height = 360;
    switch (r.oppsett) {
    case Oppsett::Standard:
        if (seksjon == Seksjon::D) {
            top = 600 + 300 * i;
            height = 255;
        }
        break;
    case Oppsett::BreiListe:
        left = 8100;
        width = 2200;
        break;
    case Oppsett::SmalFlate:
        // The pronoun windows' column; frmCgrad places its words itself.
        left = 7800;
        width = 3200;
        top = 600 + 425 * i;
        height = 300;
        break;
    }
    const Ordlisteord& o = r.ordliste.at(std::size_t(i));
    return {o.left >= 0 ? o.left : left, o.top >= 0 ? o.top : top, o.width >= 0 ? o.width : width,
            o.height >= 0 ? o.height : height};
}

TwipRect lukeRect(const Luke& l) { return {l.left, l.top, l.width, Lukehøgd}; }

QString lukenamn(int nummer) { return QStringLiteral("Text%1").arg(nummer); }

void Luketekstvindauge::build(Form& form)
{
    const Luketekst& r = m_record;
    const Seksjon seksjon = info().seksjon;
    const Luketekstfargar farge = luketekstfargar(seksjon);
    const Luketekstoppsett o = luketekstoppsett(r, seksjon);
    byggRamme(form);

    // Created first, so that everything on the panel stands in front of it.
    Control& flate = form.label(QStringLiteral("Label11"), o.tekstflate);
    flate.border = true;
    flate.backColor = farge.panel;
    flate.foreColor = farge.tekst;

    auto panellabel = [&](const QString& namn, TwipRect rect, const char* tekst) -> Control& {
        Control& c = form.label(namn, rect, u8(tekst));
        c.backColor = farge.panel;
        c.foreColor = farge.tekst;
        return c;
    };
    int n = 0;
    for (const Tekstbit& b : r.tekst) {
        const TwipRect rect = tekstbitRect(r, b);
        // A run of text is exactly as wide as its text and stays on its line; a rounding of
        // the font's metrics must never push its last word out of sight. Taller labels wrap.
        panellabel(QStringLiteral("lblTekst%1").arg(++n), rect, b.tekst).wordWrap =
            rect.height > r.tekstbitHøgd;
    }
    for (std::size_t i = 0; i < r.ordliste.size(); ++i)
        panellabel(QStringLiteral("lblOrd%1").arg(i + 1), ordlisteRect(r, seksjon, int(i)), r.ordliste.at(i).tekst)
            .alignment = r.ordliste.at(i).justering;

    QStringList tab;
    for (int i = 1; i <= 10; ++i) {
        Control& c = form.textBox(lukenamn(i), lukeRect(r.luker.at(std::size_t(i - 1))));
        c.alignment = Alignment::Center;
        c.italic = i != r.uprettLuke;
        c.backColor = farge.lukeBak;
        c.foreColor = farge.lukeTekst;
        tab << c.name;
    }

    Control& label25 = form.label(QStringLiteral("Label25"), o.label25, u8(r.instruksjon));
    label25.foreColor = Svart;
    label25.backColor = r.label25Bakgrunn.value_or(Systemfarge::Knappeflate);

    Control& ok = form.button(u8(r.okNamn), o.knappar[0], QStringLiteral("OK"));
    ok.fontPt = r.knappPt;
    ok.onClick = [this] { kontroller(); };
    Control& tilbake = tilbakeKnapp(form, o.knappar[1], r.knappPt);
    Control& hovud = hovudKnapp(form, o.knappar[2], r.knappPt);
    tab << ok.name << tilbake.name << hovud.name;
    form.setTabOrder(tab);
}

void Luketekstvindauge::kontroller()
{
    Form& f = *form();
    const Luketekstfargar farge = luketekstfargar(info().seksjon);

    Luketekstar tekstar;
    for (int i = 1; i <= 10; ++i)
        tekstar[std::size_t(i - 1)] = f[lukenamn(i)].text;
    const Control& første = f[lukenamn(1)];
    const bool løyst = første.backColor == farge.løystBak && første.foreColor == farge.løystTekst;
    const Luketekstdom dom = luketekstsjekk(m_record, tekstar, løyst);

    for (int i = 1; i <= 10; ++i) {
        Control& luke = f[lukenamn(i)];
        luke.text = dom.tekstar.at(std::size_t(i - 1));
        if (dom.løyst) {
            luke.backColor = farge.løystBak;
            luke.foreColor = farge.løystTekst;
            luke.italic = false;
        }
    }
    visMelding(dom.melding);
}
