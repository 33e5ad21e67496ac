#include "substantiv_vindauge.h"

#include "common/farger.h"
#include "exercises/inflection/substantiv_sjekk.h"

namespace {
constexpr Farge Grå = 0xC0C0C0;
constexpr int Radhøgd = 360;

int radtopp(int rad) { return 1250 + 450 * (rad - 1); }

QString u8(const char* s) { return QString::fromUtf8(s); }

QStringList ordlabels()
{
    QStringList l;
    for (int i = 1; i <= Bøyingsrader; ++i)
        l << QStringLiteral("lbl%1").arg(i);
    return l;
}

const QString Instruksjon = QStringLiteral(
    "Flytt med tabulatortasten (eller musa). Klikk 'OK' - eller flytt til 'OK' med tabu- latoren "
    "og trykk return for kvart substantiv. Du får berre eitt forsøk, men det kan komme ein ny "
    "sjanse om kjønnet er gale. Vel berre ei form om det finst fleire alternativ, og fyll ut alle "
    "rutene.  Du tek med deg poenga frå alle opp- gåvene, også om du går tilbake for å sjå på "
    "mønsteret for substantivbøying.");
}  // namespace

Substantivvindauge::Substantivvindauge(const Oppgåveinfo& info, const Substantivoppsett& oppsett)
    : Bøyingsøving(info, {.oppgåvelabel = QStringLiteral("Label5"),
                          .ordlabels = ordlabels(),
                          .boksarPerRad = 4,
                          .resultatlinje = QStringLiteral("Label6")}),
      m_oppsett(oppsett)
{
}

void Substantivvindauge::build(Form& f)
{
    byggRamme(f);

    auto overskrift = [&](const char* namn, TwipRect r, const char* tekst) {
        Control& c = f.label(u8(namn), r, u8(tekst));
        c.backColor = Grå;
        c.fontPt = 12;
        c.italic = true;
    };
    overskrift("Label1", {1695, 540, 1605, 600}, "Ubunden form eintal");
    overskrift("Label2", {3495, 540, 1800, 600}, "Bunden form eintal");
    overskrift("Label3", {5505, 540, 1800, 600}, "Ubunden form fleirtal");
    overskrift("Label4", {7500, 540, 1800, 600}, "Bunden form fleirtal");

    Control& oppgåvenr = f.label(QStringLiteral("Label5"), {9500, 540, 800, 600});
    oppgåvenr.fontPt = 12;
    oppgåvenr.italic = true;
    oppgåvenr.alignment = Alignment::Center;

    QStringList tabulator;
    for (int rad = 1; rad <= Bøyingsrader; ++rad) {
        const int top = radtopp(rad);
        f.textBox(boksnamn(rad, 1), {1000, top, 600, Radhøgd});
        Control& ord = f.label(QStringLiteral("lbl%1").arg(rad), {1700, top, rad == 10 ? 1605 : 1600, Radhøgd});
        ord.backColor = Grå;
        ord.border = true;
        f.textBox(boksnamn(rad, 2), {rad == 1 ? 3495 : 3500, top, 1800, Radhøgd});
        f.textBox(boksnamn(rad, 3), {5500, top, 1800, Radhøgd});
        f.textBox(boksnamn(rad, 4), {7500, top, 1800, Radhøgd});
        Control& ok = f.button(okNamn(rad), {9500, top, 1500, Radhøgd}, QStringLiteral("OK"));
        ok.onClick = [this, rad] { Radkontroll(rad); };
        for (int k = 1; k <= 4; ++k)
            tabulator << boksnamn(rad, k);
        tabulator << okNamn(rad);
    }
    f[QStringLiteral("Text10")].backColor = Kvit;

    for (int k = 1; k <= 10; ++k) {
        const Substantivoppgåve& oppgåve = m_oppsett.oppgåver().at(std::size_t(k - 1));
        const int left = k == 4 ? m_oppsett.cmd4Left : 1000 + 1000 * (k - 1);
        Control& knapp = f.button(QStringLiteral("cmd%1").arg(k), {left, 5750, 1000, Radhøgd},
                                  QStringLiteral("oppg.%1").arg(oppgåve.nummer));
        knapp.onClick = [this, &oppgåve] { lastOppgåve(oppgåve); };
    }

    Control& instruksjon = f.label(QStringLiteral("Label25"), {1005, 6150, m_oppsett.breidd, 1250}, Instruksjon);
    instruksjon.backColor = Grå;

    Control& linje = f.label(QStringLiteral("Label6"), {1000, 7400, m_oppsett.breidd, Radhøgd});
    linje.border = true;

    Control& ny = f.button(QStringLiteral("Command1"), {9150, 6150, 1850, 500}, QStringLiteral("Ny oppgåve"));
    ny.fontPt = 12;
    ny.onClick = [this] { nyOppgåve(); };
    tilbakeKnapp(f, {9150, 6705, 1850, 500});
    hovudKnapp(f, {9150, 7260, 1850, 500});

    // Row by row, each row's "OK" after its four boxes; then the ways back, the task buttons and
    // "Ny oppgåve" at fixed places of their own.
    f.setTabOrder(tabulator);
    f[QString::fromUtf8(info().tilbake)].tabIndex = 50;
    f[QString::fromUtf8(info().hovud)].tabIndex = 51;
    for (int k = 1; k <= 10; ++k)
        f[QStringLiteral("cmd%1").arg(k)].tabIndex = 67 + k;
    f[QStringLiteral("Command1")].tabIndex = 78;
}

void Substantivvindauge::lastOppgåve(const Substantivoppgåve& oppgåve)
{
    Form& f = *form();
    f[QStringLiteral("Label5")].text = QStringLiteral("Oppg. %1").arg(oppgåve.nummer);
    for (int rad = 1; rad <= Bøyingsrader; ++rad)
        f[QStringLiteral("lbl%1").arg(rad)].text = u8(oppgåve.rader.at(std::size_t(rad - 1)).ord);
    for (int rad = 1; rad <= Bøyingsrader; ++rad) {
        const Substantivrad& r = oppgåve.rader.at(std::size_t(rad - 1));
        m_tabell(Artikkel, rad) = u8(r.artikkel);
        m_tabell(BundenEintal, rad) = u8(r.bundenEintal);
        m_tabell(UbundenFleirtal, rad) = u8(r.ubundenFleirtal);
        m_tabell(BundenFleirtal, rad) = u8(r.bundenFleirtal);
        m_tabell(Forklaring, rad) = forklaring(r);
    }
    f.setFocus(QStringLiteral("Text1"));
}

void Substantivvindauge::Radkontroll(int rad)
{
    Form& f = *form();
    std::vector<Control*> boks;
    QStringList tekstar, fasit;
    for (std::size_t k = 0; k < 4; ++k) {
        boks.push_back(&f[boksnamn(rad, int(k) + 1)]);
        tekstar << boks[k]->text;
        fasit << m_tabell(k, rad);
    }
    const Raddom dom = substantivsjekk(tekstar, erKontrollert(*boks[Artikkel]), fasit,
                                       m_tabell(Forklaring, rad));
    if (!opnaRad(boks, dom))
        return;
    if (dom.utfall != Radutfall::Kjønnssjanse) {
        skårRad(boks, dom, true);
        return;
    }
    poeng = std::int16_t(dom.poeng);
    leggTilPoeng();
    Control& linje = f[rammenamn().resultatlinje];
    linje.backColor = Ventebakgrunn;
    linje.text.clear();
    visDom(dom);
    linje.backColor = Feilbakgrunn;
    linje.text = QStringLiteral("Du har no ") + QString::number(poengsum()) + QStringLiteral(" poeng.");
}
