#include "val_vindauge.h"

#include "common/farger.h"

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr int Listehøgd = 360;
constexpr int Linjesteg = 300;
constexpr int Linjetopp = 530;  // the first line, a little below the top of its lists
constexpr int Innrykk = 50;     // from the column's left edge to its text
constexpr int Høgremarg = 15;   // the right edge of the lines stays off the column's frame

QStringList tekstar(const std::vector<const char*>& v)
{
    QStringList l;
    for (const char* s : v)
        l << u8(s);
    return l;
}

int lukerI(const char* linje)
{
    return int(u8(linje).count(QString::fromLatin1(Lukemerke)));
}

}  // namespace

void Valvindauge::sjekk(const QString& listeNamn, const QString& linjeNamn, const Valdom& løyst,
                        const std::function<Valdom(const QString& tekst)>& domFor)
{
    Form& f = *form();
    Control& liste = f[listeNamn];
    Control& linje = f[linjeNamn];
    const Valdom dom = liste.foreColor == Rettfarge ? løyst : domFor(liste.text);
    merk(liste, dom.merke);
    if (dom.underMelding) {
        linje.backColor = dom.underMelding->bakgrunn;
        linje.text = dom.underMelding->tekst;
    }
    if (dom.melding)
        visMelding(dom.melding->prompt, dom.melding->tittel, dom.melding->ikon);
    if (dom.etter) {
        linje.backColor = dom.etter->bakgrunn;
        linje.text = dom.etter->tekst;
    }
}

QString listenamn(int nummer) { return QStringLiteral("Combo%1").arg(nummer); }

QString linjenamn(int spalte, int linje) { return QStringLiteral("Label%1_%2").arg(spalte).arg(linje); }

TwipRect linjeRect(const TwipRect& spalte, int linje)
{
    return {spalte.left + Innrykk, Linjetopp + Linjesteg * (linje - 1), spalte.width - Innrykk - Høgremarg,
            Linjesteg};
}

QString linjetekst(const Valtekst& r, const char* linje, int& forste)
{
    const QStringList bitar = u8(linje).split(QString::fromLatin1(Lukemerke));
    QString t = bitar.first();
    for (int i = 1; i < bitar.size(); ++i) {
        const Valpunkt& p = r.punkt.at(std::size_t(forste++ - 1));
        t += QString(p.mellomrom, u' ') + bitar.at(i);
    }
    return t;
}

int spalteFor(const Valtekst& r, int nummer)
{
    int venstre = 0;
    for (const char* l : r.venstre)
        venstre += lukerI(l);
    return nummer <= venstre ? 1 : 2;
}

void Valtekstvindauge::build(Form& f)
{
    const Valtekst& r = m_record;
    const Valoppsett& o = r.oppsett;
    byggRamme(f);
    f.clientHeight = o.høgd;

    // The columns' frames first, so that their lines stand in front of them.
    const std::array<TwipRect, 2> spalter = {o.label1, o.label2};
    for (int s = 1; s <= 2; ++s) {
        Control& c = f.label(QStringLiteral("Label%1").arg(s), spalter[std::size_t(s - 1)]);
        c.border = true;
        c.backColor = r.spaltefarge;
        c.fontPt = 12;
    }
    // The running text, one label to a line, so that each line stays at its lists' height.
    int luke = 1;
    for (int s = 1; s <= 2; ++s) {
        const auto& linjer = s == 1 ? r.venstre : r.høgre;
        for (std::size_t i = 0; i < linjer.size(); ++i) {
            const int nr = int(i) + 1;
            Control& c = f.label(linjenamn(s, nr), linjeRect(spalter[std::size_t(s - 1)], nr),
                                 linjetekst(r, linjer[i], luke));
            c.backColor = r.spaltefarge;
            c.fontPt = 12;
            c.wordWrap = false;
        }
    }

    f.label(QStringLiteral("Label3"), o.label3, u8(r.instruksjon));
    Control& linje = f.label(QStringLiteral("Label4"), o.label4);
    linje.border = true;
    linje.backColor = Startbakgrunn;

    QStringList tab;
    for (int k = 1; k <= 30; ++k) {
        const Valpunkt& p = r.punkt[std::size_t(k - 1)];
        Control& c = f.comboBox(listenamn(k), {p.left, p.top, p.width, Listehøgd}, tekstar(p.valliste));
        c.text = Valstart;
        c.editable = true;
        c.backColor = r.listefarge;
        c.onClick = [this, k] { sjekkVal(k); };
        tab << c.name;
    }
    tab << tilbakeKnapp(f, o.tilbake, 9.75).name << hovudKnapp(f, o.hovud, 9.75).name;
    f.setTabOrder(tab);
}

void Valtekstvindauge::merk(Control& liste, Valmerke merke)
{
    switch (merke) {
    case Valmerke::Rett: liste.foreColor = Rettfarge; break;  // an earlier underline stays
    case Valmerke::Feil:
        liste.foreColor = Feilfarge;
        liste.underline = true;
        break;
    case Valmerke::Ingen: break;
    }
}

void Valtekstvindauge::sjekkVal(int nummer)
{
    const Valpunkt& p = m_record.punkt[std::size_t(nummer - 1)];
    sjekk(listenamn(nummer), QStringLiteral("Label4"), løystVal(), [&](const QString& tekst) {
        // Compared as it stands: no trimming, no change of case.
        const bool rett = tekst == u8(p.rettsvar);
        const std::int16_t poeng = rett ? Valtekstpoeng::Rett : Valtekstpoeng::Feil;
        const std::int16_t mogleg = Valtekstpoeng::Mogleg;
        const std::int64_t sum = Akkumuler(poeng);
        const std::int64_t muligsum = AkkumulerMulig(mogleg);
        return valtekstsjekk(rett, sum, muligsum, p.ventefarge, u8(p.rettleiing));
    });
}

void Kommaregelvindauge::build(Form& f)
{
    const Kommaoppgåve& r = m_record;
    byggRamme(f);

    QStringList reglar;
    for (const char* regel : Kommareglar)
        reglar << u8(regel);
    QStringList tab;
    for (int k = 1; k <= 16; ++k) {
        const Kommapunkt& p = r.punkt[std::size_t(k - 1)];
        Control& setning = f.label(QStringLiteral("Label%1").arg(k), {900, 630 + 350 * (k - 1), 5120, 270},
                                   u8(p.setning));
        setning.backColor = Kvit;
        setning.fontPt = 8.25;

        const int top = k == 5 ? 1995 : 600 + 350 * (k - 1);
        Control& liste = f.comboBox(listenamn(k), {6200, top, 4900, 315}, reglar);
        liste.text = Kommastart;
        liste.editable = true;
        liste.fontPt = 8.25;
        liste.onClick = [this, k] { sjekkKommaregel(k); };
        if (k <= 15)
            tab << liste.name;
    }

    Control& instruksjon = f.label(QStringLiteral("Label17"), {900, r.instruksjonstopp, 7800, 1000},
                                   u8(r.instruksjon));
    instruksjon.foreColor = Systemfarge::Knappetekst;
    Control& linje = f.label(QStringLiteral("Label18"), {900, 7500, 7800, 360});
    linje.border = true;
    linje.backColor = Startbakgrunn;

    tilbakeKnapp(f, {9000, 6500, 2100, 500});
    hovudKnapp(f, {9000, 7360, 2100, 500}).backColor = r.hovudBakgrunn;
    for (const char* namn : r.tabEtter)
        tab << u8(namn);
    f.setTabOrder(tab);
}

void Kommaregelvindauge::merk(Control& liste, Valmerke merke)
{
    switch (merke) {
    case Valmerke::Rett:
        liste.foreColor = Rettfarge;
        liste.italic = false;
        break;
    case Valmerke::Feil:
        // One space more than the rule picked: the text is then none of the entries, so the
        // same rule picked again is a pick like any other, and it never gathers more spaces.
        liste.text += u' ';
        liste.foreColor = Feilfarge;
        liste.italic = true;
        break;
    case Valmerke::Ingen: break;
    }
}

void Kommaregelvindauge::sjekkKommaregel(int nummer)
{
    const Kommapunkt& p = m_record.punkt[std::size_t(nummer - 1)];
    sjekk(listenamn(nummer), QStringLiteral("Label18"), løystKommaregel(), [&](const QString& tekst) {
        const bool rett = tekst == u8(Kommareglar.at(std::size_t(p.regel - 1)));
        poeng = rett ? Kommapoeng::Rett : Kommapoeng::Feil;
        leggTilPoeng();
        // A wrong pick adds nothing to the possible points.
        if (rett)
            leggTilMogleg(Kommapoeng::Mogleg);
        return kommaregelsjekk(rett, poengsum(), moglegsum());
    });
}
