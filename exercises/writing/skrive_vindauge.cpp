#include "skrive_vindauge.h"

#include "common/farger.h"
#include "exercises/writing/skrive_sjekk.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr int Radhøgd = 360;
int radtopp(int rad) { return 1050 + 450 * (rad - 1); }

// The fixed parts of a layout: where the column heads, the instruction and the buttons stand.
struct Fastoppsett {
    int breidd;                 // of every head, prompt label and box
    std::vector<int> kolonnar;  // left edge of each column's prompts
    int boksSteg;               // from a prompt's left edge to its box's
    TwipRect label25;
    TwipRect fasit, ok;
    int knappLeft;              // "Repetisjon", "Tilbake", "Hovudmenyen", 2000 wide, one under the other
};

Fastoppsett fastoppsett(Skrivetype type)
{
    if (type == Skrivetype::Ordoppgåve)
        return {1800, {1000, 6000}, 2000, {1005, 5520, 6550, 1755}, {7800, 5550, 975, 400}, {8825, 5550, 975, 400}, 7800};
    return {4500, {1000}, 5500, {1000, 5550, 7270, 1755}, {9000, 5550, 800, 400}, {10200, 5550, 800, 400}, 9000};
}

}  // namespace

QString skriveboks(int nummer) { return QStringLiteral("Text%1").arg(nummer); }

QString promptlabel(Skrivetype type, int nummer)
{
    if (type == Skrivetype::Ordoppgåve && nummer > 10)
        return QStringLiteral("Label%1").arg(nummer <= 18 ? nummer + 2 : nummer + 4);
    return QStringLiteral("Label%1").arg(nummer);
}

void Skrivevindauge::build(Form& form)
{
    const Skriveinnhald& r = m_record;
    const Fastoppsett o = fastoppsett(r.type);
    m_fasitVist = false;
    byggRamme(form);

    // The heads over each column: "Bokmål:" over the prompts, "Nynorsk:" over the boxes.
    static const char* const Hovudnamn[2][2] = {{"Label21", "Label22"}, {"Label11", "Label12"}};
    for (std::size_t k = 0; k < o.kolonnar.size(); ++k)
        for (int side = 0; side < 2; ++side) {
            const int left = o.kolonnar[k] + side * o.boksSteg;
            Control& c = form.label(u8(Hovudnamn[k][side]), {left, 600, o.breidd, Radhøgd},
                                    side == 0 ? QStringLiteral("Bokmål:") : QStringLiteral("Nynorsk:"));
            c.backColor = r.fargar.hovud;
            c.foreColor = r.fargar.hovudTekst;
            c.fontPt = 12;
            c.italic = true;
            c.alignment = Alignment::Center;
        }

    QStringList tab;
    const int perKolonne = 10;
    for (int nummer = 1; nummer <= int(r.punkt.size()); ++nummer) {
        const int left = o.kolonnar[std::size_t((nummer - 1) / perKolonne)];
        const int top = radtopp((nummer - 1) % perKolonne + 1);
        Control& prompt = form.label(promptlabel(r.type, nummer), {left, top, o.breidd, Radhøgd},
                                     u8(r.punkt[std::size_t(nummer - 1)].prompt));
        prompt.backColor = r.fargar.prompt;
        prompt.foreColor = r.fargar.promptTekst;
        prompt.wordWrap = false;  // one line each
        Control& boks = form.textBox(skriveboks(nummer), {left + o.boksSteg, top, o.breidd, Radhøgd});
        if (nummer == 1)
            boks.backColor = Kvit;
        tab << boks.name;
    }

    Control& label25 = form.label(QStringLiteral("Label25"), o.label25, u8(r.instruksjon));
    label25.foreColor = Svart;
    label25.backColor = r.fargar.instruksjon;

    Control& ok = form.button(QStringLiteral("Command1"), o.ok, QStringLiteral("OK"));
    ok.fontPt = 12;
    ok.onClick = [this] { this->ok(); };
    Control& fasit = form.button(QStringLiteral("Command2"), o.fasit, QStringLiteral("Fasit"));
    fasit.fontPt = 12;
    fasit.onClick = [this] { this->fasit(); };
    Control& rep = form.button(QStringLiteral("Command3"), {o.knappLeft, 6000, 2000, 400}, QStringLiteral("Repetisjon"));
    rep.fontPt = 12;
    rep.onClick = [this] { repetisjon(); };
    Control& tilbake = tilbakeKnapp(form, {o.knappLeft, 6450, 2000, 400});
    Control& hovud = hovudKnapp(form, {o.knappLeft, 6900, 2000, 400});
    // "OK" comes before "Fasit", though it stands right of it.
    tab << ok.name << fasit.name << rep.name << tilbake.name << hovud.name;
    form.setTabOrder(tab);

    for (const Flytting& f : r.flyttingar)
        form[u8(f.kontroll)].rect = f.rect;
}

QStringList Skrivevindauge::tekstar() const
{
    QStringList l;
    for (int i = 1; i <= int(m_record.punkt.size()); ++i)
        l << (*form())[skriveboks(i)].text;
    return l;
}

void Skrivevindauge::ok()
{
    Form& f = *form();
    const int n = int(m_record.punkt.size());
    const Skrivedom dom = skrivesjekk(m_record, tekstar(), m_fasitVist);
    // Every box is written back first, also when the key is shown and nothing else happens.
    for (int i = 1; i <= n; ++i)
        f[skriveboks(i)].text = dom.tekstar.at(i - 1);
    if (dom.rett.empty()) {
        visMelding(dom.melding);
        return;
    }
    for (int i = 1; i <= n; ++i) {
        Control& boks = f[skriveboks(i)];
        if (dom.rett[std::size_t(i - 1)]) {
            boks.foreColor = Rettfarge;  // an italic from an earlier check stays
        } else {
            boks.italic = true;
            boks.foreColor = Feilfarge;
        }
    }
    // While the message is open the wrong answers show in red italics.
    visMelding(dom.melding);
    if (dom.alleRette())
        return;
    // Then the wrong answers disappear, as the message says; the box keeps its italic.
    for (int i = 1; i <= n; ++i)
        if (!dom.rett[std::size_t(i - 1)]) {
            Control& boks = f[skriveboks(i)];
            boks.foreColor = Rettfarge;
            boks.text.clear();
        }
}

void Skrivevindauge::fasit()
{
    if (m_fasitVist)
        return;
    m_fasitVist = true;
    Form& f = *form();
    const int n = int(m_record.punkt.size());
    for (int i = 1; i <= n; ++i)
        f[skriveboks(i)].underline = true;
    // The boxes as they stand, not normalised.
    const auto v = fasitsjekk(m_record, tekstar());
    for (int i = 1; i <= n; ++i) {
        Control& boks = f[skriveboks(i)];
        const auto& ny = v[std::size_t(i - 1)];
        if (!ny) {
            boks.foreColor = Rettfarge;
        } else {
            boks.foreColor = Feilfarge;
            boks.italic = true;
            boks.text = *ny;
        }
    }
}

void Skrivevindauge::repetisjon()
{
    Form& f = *form();
    for (int i = 1; i <= int(m_record.punkt.size()); ++i) {
        Control& boks = f[skriveboks(i)];
        boks.foreColor = Grunnfarge;
        boks.italic = false;
        boks.underline = false;
        boks.text.clear();
    }
    m_fasitVist = false;
    f.setFocus(skriveboks(1));
}
