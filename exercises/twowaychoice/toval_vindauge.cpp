#include "toval_vindauge.h"

#include "toval_innhald.h"
#include "toval_sjekk.h"

#include "common/farger.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr Farge Boksfarge = 0x80FFFF;  // the choice controls, as the window

QString linjenamn(int k) { return QStringLiteral("Label%1").arg(k); }
QString lukenamn(int k) { return QStringLiteral("lbl%1").arg(k); }

int rad(int k) { return (k - 1) % 15; }
bool høgre(int k) { return k > 15; }

const char* instruksjon(Tovalsart art)
{
    switch (art) {
    case Tovalsart::OgÅ: return InstruksjonOgÅ;
    case Tovalsart::DaNår: return InstruksjonDaNår;
    case Tovalsart::Komma: break;
    }
    return InstruksjonKomma;
}

TwipRect instruksjonRect(Tovalsart art)
{
    switch (art) {
    case Tovalsart::OgÅ: return {1300, 6000, 7005, 1305};
    case Tovalsart::DaNår: return {1300, 6000, 7300, 1305};
    case Tovalsart::Komma: break;
    }
    return {1305, 6000, 6645, 1305};
}

// The heads over the left and the right choice controls of one column: caption, left, width.
struct Hovud {
    const char* tekst;
    int left, width;
};
std::array<Hovud, 2> hovud(Tovalsart art)
{
    switch (art) {
    case Tovalsart::OgÅ: return {{{"OG", 590, 350}, {"Å", 1040, 170}}};
    case Tovalsart::DaNår: return {{{"da", 590, 300}, {"når", 970, 350}}};
    case Tovalsart::Komma: break;
    }
    return {{{"JA", 590, 250}, {"NEI", 1040, 400}}};
}

void bruk(Control& c, const Avvik& a)
{
    if (a.left >= 0)
        c.rect.left = a.left;
    if (a.top >= 0)
        c.rect.top = a.top;
    if (a.width >= 0)
        c.rect.width = a.width;
    if (a.height >= 0)
        c.rect.height = a.height;
    if (a.bak)
        c.backColor = *a.bak;
    if (a.tekst)
        c.foreColor = *a.tekst;
}

}  // namespace

TwipRect linjeRect(int k) { return {høgre(k) ? 6800 : 1300, 600 + 350 * rad(k), 4400, 250}; }

TwipRect lukeRect(const Tovalsoppgåve& r, int k)
{
    return {r.liner[std::size_t(k - 1)].luke, 600 + 350 * rad(k), r.art == Tovalsart::Komma ? 200 : 400, 250};
}

TwipRect valRect(int k, bool venstre)
{
    return {(høgre(k) ? 6150 : 650) + (venstre ? 0 : 350), 600 + 350 * rad(k), 250, 250};
}

QString valnamn(const Tovalsoppgåve& r, int k, bool venstre)
{
    const QString slag = r.art == Tovalsart::Komma ? QStringLiteral("Check") : QStringLiteral("Option");
    return slag + QString::number(2 * k - (venstre ? 1 : 0));
}

void Tovalsvindauge::build(Form& form)
{
    const Tovalsoppgåve& r = m_record;
    const bool komma = r.art == Tovalsart::Komma;
    byggRamme(form);

    for (int k = 1; k <= 30; ++k) {
        Control& c = form.label(linjenamn(k), linjeRect(k), u8(r.liner[std::size_t(k - 1)].tekst));
        c.backColor = Kvit;
        c.foreColor = Systemfarge::Knappetekst;
        c.wordWrap = false;
    }
    // Created after the sentences, so that each lies in front of the run of spaces it covers.
    for (int k = 1; k <= 30; ++k) {
        Control& c = form.label(lukenamn(k), lukeRect(r, k), uferdig(r.art));
        c.backColor = Systemfarge::Vindauge;
        c.foreColor = Systemfarge::Vindaugstekst;
        c.alignment = Alignment::Center;
        c.wordWrap = false;
    }
    form.label(QStringLiteral("Label31"), instruksjonRect(r.art), u8(instruksjon(r.art)));
    const auto hovuda = hovud(r.art);
    for (int i = 0; i < 4; ++i) {
        const Hovud& h = hovuda[std::size_t(i % 2)];
        Control& c = form.label(QStringLiteral("Label%1").arg(32 + i),
                                {h.left + (i < 2 ? 0 : 5490), 300, h.width, 250}, u8(h.tekst));
        c.foreColor = Kvit;
        c.backColor = Svart;
        c.alignment = komma ? Alignment::Center : Alignment::Left;
    }

    QStringList tab;
    for (int k = 1; k <= 30; ++k)
        for (bool venstre : {true, false}) {
            const QString namn = valnamn(r, k, venstre);
            Control& c = komma ? form.checkBox(namn, valRect(k, venstre), namn)
                               : form.optionButton(namn, valRect(k, venstre), QStringLiteral(" "));
            c.backColor = Boksfarge;
            if (!komma) {
                c.fontPt = 8.25;
                c.bold = false;
            }
            c.onClick = [this, k, venstre] { vel(k, venstre); };
            tab << namn;
        }
    if (!komma) {
        // The option buttons take the focus from line 3 on, lines 1 and 2 last.
        tab = tab.mid(4) + tab.mid(0, 4);
        form[QStringLiteral("Option60")].checked = true;
    }
    if (r.art == Tovalsart::DaNår) {
        // The spelling switch: "da" chosen when the window opens.
        Control& då = form.checkBox(QStringLiteral("Check1"), {600, 6900, 600, 400}, QStringLiteral("då"));
        Control& da = form.checkBox(QStringLiteral("Check2"), {600, 6000, 600, 400}, QStringLiteral("da"));
        da.checked = true;
        for (Control* c : {&då, &da})
            c->backColor = Boksfarge;
        då.onClick = [this] { skrivemåteval(true); };
        da.onClick = [this] { skrivemåteval(false); };
        tab << då.name << da.name;
    }

    Control& ok = form.button(QStringLiteral("cmdOk"), {8700, 6000, 2000, 400}, QStringLiteral("OK"));
    ok.fontPt = 12.0;
    ok.onClick = [this] { kontroller(); };
    Control& tilbake = tilbakeKnapp(form, {8700, 6450, 2000, 400});
    Control& hovudknapp = hovudKnapp(form, {8700, 6900, 2000, 400});
    form.setTabOrder(QStringList{ok.name, tilbake.name, hovudknapp.name} + tab);

    for (const Avvik& a : r.avvik)
        bruk(form[u8(a.namn)], a);
}

void Tovalsvindauge::vel(int k, bool venstre)
{
    Form& f = *form();
    const Valline& linje = m_record.liner[std::size_t(k - 1)];
    if (m_record.art == Tovalsart::Komma) {
        // The two boxes of a place are never ticked together; the clicked one writes its value
        // on every click, the one that unticks it included.
        if (f[valnamn(m_record, k, venstre)].checked)
            f[valnamn(m_record, k, !venstre)].checked = false;
    }
    const bool då = m_record.art == Tovalsart::DaNår && f[QStringLiteral("Check1")].checked;
    f[lukenamn(k)].text = valord(m_record.art, linje, venstre, då);
}

void Tovalsvindauge::skrivemåteval(bool då)
{
    // A box acts only when the click has ticked it; unticking it leaves both boxes clear.
    Form& f = *form();
    const QString boks = då ? QStringLiteral("Check1") : QStringLiteral("Check2");
    const QString andre = då ? QStringLiteral("Check2") : QStringLiteral("Check1");
    if (!f[boks].checked)
        return;
    f[andre].checked = false;
    for (int k = 1; k <= 30; ++k) {
        Control& luke = f[lukenamn(k)];
        luke.text = skrivemåte(luke.text, då);
    }
}

void Tovalsvindauge::kontroller()
{
    Form& f = *form();
    std::array<QString, 30> svar;
    for (int k = 1; k <= 30; ++k)
        svar[std::size_t(k - 1)] = f[lukenamn(k)].text;
    // The answers each gap takes, worked out from the lines when they are needed rather than for
    // every exercise as the program starts.
    std::array<QStringList, 30> nøklar;
    for (std::size_t i = 0; i < nøklar.size(); ++i)
        nøklar[i] = godtekne(m_record.art, m_record.liner[i]);
    const Samledom utfall = samlesjekk(f[lukenamn(1)].foreColor == Rettfarge, svar, nøklar,
                                       uferdig(m_record.art), poengikon(m_record.art));
    if (utfall.merk)
        for (int k = 1; k <= 30; ++k) {
            Control& luke = f[lukenamn(k)];
            luke.foreColor = Rettfarge;
            if (QString::fromUtf8(m_record.liner[std::size_t(k - 1)].nøkkel) == QStringLiteral(","))
                luke.backColor = Merkefarge;
        }
    visMelding(utfall.melding.prompt, utfall.melding.tittel, utfall.melding.ikon);
}
