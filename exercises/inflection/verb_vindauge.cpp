#include "verb_vindauge.h"

#include "common/farger.h"
#include "exercises/inflection/verb_sjekk.h"

namespace {
constexpr Farge Lysegul = 0x80FFFF;
constexpr Farge Grå = 0xC0C0C0;
constexpr int Radhøgd = 360;

int radtopp(int rad) { return 1100 + 500 * (rad - 1); }

QString u8(const char* s) { return QString::fromUtf8(s); }

// The infinitive label of a row, "Label" 2i + 3.
QString infinitivnamn(int rad) { return QStringLiteral("Label%1").arg(2 * rad + 3); }

QStringList infinitivlabels()
{
    QStringList l;
    for (int rad = 1; rad <= Bøyingsrader; ++rad)
        l << infinitivnamn(rad);
    return l;
}
}  // namespace

Verbvindauge::Verbvindauge(const Oppgåveinfo& info, const Verboppsett& oppsett)
    : Bøyingsøving(info, {.oppgåvelabel = QStringLiteral("Label27"),
                          .ordlabels = infinitivlabels(),
                          .boksarPerRad = 3,
                          .resultatlinje = QStringLiteral("Label26")}),
      m_oppsett(oppsett)
{
}

void Verbvindauge::build(Form& f)
{
    byggRamme(f);
    f.clientHeight = m_oppsett.høgd;

    auto overskrift = [&](const QString& namn, const ::Kolonne& k, const QString& tekst) {
        Control& c = f.label(namn, {k.left, 600, k.breidd, Radhøgd}, tekst);
        c.backColor = Lysegul;
        c.fontPt = 12;
        c.italic = true;
        c.alignment = Alignment::Center;
    };
    for (std::size_t k = 0; k < 4; ++k)
        overskrift(QStringLiteral("Label%1").arg(k + 1), m_oppsett.overskriftkolonnar[k],
                   u8(m_oppsett.overskrifter[k]));
    overskrift(QStringLiteral("Label27"), m_oppsett.ok, {});

    const auto& [presens, preteritum, perfektum] = m_oppsett.boksar;
    QStringList tabulator;
    for (int rad = 1; rad <= Bøyingsrader; ++rad) {
        const int top = radtopp(rad);
        Control& inf = f.label(infinitivnamn(rad), rad == 1 ? TwipRect{1005, m_oppsett.label5Topp, 1800, Radhøgd}
                                                            : TwipRect{1000, top, 1800, Radhøgd});
        inf.backColor = Lysegul;
        inf.border = true;
        f.textBox(boksnamn(rad, 1), {presens.left, top, presens.breidd, Radhøgd});
        f.textBox(boksnamn(rad, 2), {preteritum.left, top, preteritum.breidd, Radhøgd});
        Control& har = f.label(QStringLiteral("Label%1").arg(2 * rad + 4), {7300, top, 400, Radhøgd},
                               QStringLiteral("har"));
        har.backColor = Lysegul;
        har.border = true;
        f.textBox(boksnamn(rad, 3), {perfektum.left, rad == 7 ? 4080 : top, perfektum.breidd, Radhøgd});
        Control& ok = f.button(okNamn(rad), {m_oppsett.ok.left, rad == 1 ? 1080 : top, m_oppsett.ok.breidd, Radhøgd},
                               QStringLiteral("OK"));
        ok.onClick = [this, rad] { Radkontroll(rad); };
        tabulator << boksnamn(rad, 1) << boksnamn(rad, 2) << boksnamn(rad, 3) << okNamn(rad);
    }
    f[QStringLiteral("Text10")].backColor = Kvit;

    const auto& oppgåver = m_oppsett.oppgåver();
    for (std::size_t k = 0; k < oppgåver.size(); ++k) {
        const Verboppgåve& oppgåve = oppgåver[k];
        Control& knapp = f.button(u8(m_oppsett.knappar[k]), {1000 * int(k + 1), 6050, 1000, Radhøgd},
                                  QStringLiteral("oppg.%1").arg(oppgåve.nummer));
        knapp.onClick = [this, &oppgåve] { lastOppgåve(oppgåve); };
    }

    Control& instruksjon =
        f.label(QStringLiteral("Label25"),
                {m_oppsett.instruksjon.left, 6450, m_oppsett.instruksjon.breidd, m_oppsett.instruksjonHøgd},
                u8(m_oppsett.instruksjonstekst));
    instruksjon.backColor = Grå;

    Control& ny = f.button(QStringLiteral("Command1"), {9150, 6450, 1850, 500}, QStringLiteral("Ny oppgåve"));
    ny.fontPt = 12;
    ny.onClick = [this] { nyOppgåve(); };
    tilbakeKnapp(f, {9150, 7005, 1850, 500});
    hovudKnapp(f, {9150, 7560, 1850, 500});

    Control& linje = f.label(QStringLiteral("Label26"), {1000, 7700, 8050, Radhøgd});
    linje.border = true;

    // Row by row, each row's "OK" after its three boxes; then the ways back, "Ny oppgåve", and
    // the task buttons in the order of their names, cmd1 last.
    tabulator << u8(info().tilbake) << u8(info().hovud) << QStringLiteral("Command1");
    for (int k = 2; k <= 10; ++k)
        tabulator << QStringLiteral("cmd%1").arg(k);
    tabulator << QStringLiteral("cmd1");
    f.setTabOrder(tabulator);
}

void Verbvindauge::lastOppgåve(const Verboppgåve& oppgåve)
{
    Form& f = *form();
    f[QStringLiteral("Label27")].text = QString::number(oppgåve.nummer);
    for (int rad = 1; rad <= Bøyingsrader; ++rad)
        f[infinitivnamn(rad)].text = infinitivlabel(oppgåve.rader.at(std::size_t(rad - 1)));
    // Every text of the table is written, so nothing of an earlier task is left in an empty slot.
    for (int rad = 1; rad <= Bøyingsrader; ++rad) {
        const Verbrad& r = oppgåve.rader.at(std::size_t(rad - 1));
        const std::array<const Verbform*, 3> former = {&r.presens, &r.preteritum, &r.perfektum};
        for (std::size_t k = 0; k < former.size(); ++k) {
            m_tabell(Visingsform + k, rad) = u8(former[k]->vis);
            const QStringList s = stavingar(*former[k]);
            for (std::size_t slot = 0; slot < 4; ++slot)
                m_tabell(Slot + 3 * slot + k, rad) = s.value(qsizetype(slot));
        }
        m_tabell(Forklaring, rad) = forklaring(r);
    }
    f.setFocus(QStringLiteral("Text1"));
}

void Verbvindauge::Radkontroll(int rad)
{
    Form& f = *form();
    std::vector<Control*> boks;
    QStringList tekstar;
    Verbfasit fasit;
    for (std::size_t k = 0; k < 3; ++k) {
        boks.push_back(&f[boksnamn(rad, int(k) + 1)]);
        tekstar << boks[k]->text;
        fasit.visingsform[k] = m_tabell(Visingsform + k, rad);
        for (std::size_t slot = 0; slot < 4; ++slot)
            fasit.slot[k][slot] = m_tabell(Slot + 3 * slot + k, rad);
    }
    fasit.forklaring = m_tabell(Forklaring, rad);
    const Raddom dom = verbsjekk(tekstar, erKontrollert(*boks.front()), fasit);
    if (opnaRad(boks, dom))
        skårRad(boks, dom, false);
}
