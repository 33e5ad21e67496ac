#include "kryssord_vindauge.h"

#include "common/farger.h"
#include "exercises/crossword/kryssord_sjekk.h"

#include <algorithm>
#include <array>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

constexpr int Steg = 400;         // the lattice pitch of the grid
constexpr int Rutestorleik = 360;
constexpr int Linjesteg = 200;    // the pitch of the panel lines
constexpr int Panelbreidd = 2000;

// The frame's column letters, A to L: left edge relative to the grid's left and width, in the
// top and the bottom band. The labels close the gaps between the columns, so they are not all
// one square wide; a few differ with the origin and with the last column.
struct Bokstavlabel {
    int dx, breidd;
};
Bokstavlabel toppbokstav(int kolonne, int origo)
{
    static constexpr std::array<Bokstavlabel, 12> topp = {{
        {-40, 440}, {400, 360}, {760, 440}, {1200, 360}, {1560, 450}, {2000, 360},   // A to F
        {2360, 440}, {2760, 450}, {3200, 440}, {3600, 400}, {4000, 400}, {4400, 400}, // G to L
    }};
    Bokstavlabel b = topp[std::size_t(kolonne - 1)];
    if (kolonne == 3 && origo == 1000)
        b.breidd = 450;
    return b;
}
Bokstavlabel botnbokstav(int kolonne, int kolonnar, int origo)
{
    if (kolonne == 8)
        return {2800, kolonnar == 8 ? 400 : 360};
    if (kolonne == 9)
        return {3160, origo == 1400 ? 435 : 450};
    return toppbokstav(kolonne, origo);
}

// The names of the frame's labels. Columns J to L and rows 10 to 12 have names of their own
// beyond the run of the first nine.
QString toppnamn(int kolonne)
{
    static constexpr std::array<int, 3> ekstra = {46, 84, 75};
    return QStringLiteral("Label%1").arg(kolonne <= 9 ? 1 + kolonne : ekstra[std::size_t(kolonne - 10)]);
}
QString botnnamn(int kolonne)
{
    static constexpr std::array<int, 3> ekstra = {82, 83, 74};
    return QStringLiteral("Label%1").arg(kolonne <= 9 ? 30 + kolonne : ekstra[std::size_t(kolonne - 10)]);
}
QString venstrenamn(int rad)
{
    static constexpr std::array<int, 3> ekstra = {74, 84, 46};
    return QStringLiteral("Label%1").arg(rad <= 9 ? 10 + 2 * rad : ekstra[std::size_t(rad - 10)]);
}
QString høgrenamn(int rad)
{
    static constexpr std::array<int, 3> ekstra = {75, 83, 82};
    return QStringLiteral("Label%1").arg(rad <= 9 ? 11 + 2 * rad : ekstra[std::size_t(rad - 10)]);
}

// The natural bottom of a panel's last line, before it is drawn down.
int linjeslutt(const Kryssordoppgåve& r, const std::vector<Panellinje>& l)
{
    if (l.empty())
        return r.origo;
    return r.origo + Linjesteg * int(l.size() - 1) + l.back().høgd;
}

}  // namespace

int rader(const Kryssordoppgåve& r) { return int(r.rutenett.size()); }

int kolonnar(const Kryssordoppgåve& r)
{
    return r.rutenett.empty() ? 0 : int(u8(r.rutenett.front()).size());
}

std::vector<Rute> ruter(const Kryssordoppgåve& r)
{
    std::vector<Rute> v;
    for (int rad = 1; rad <= rader(r); ++rad) {
        const QString linje = u8(r.rutenett[std::size_t(rad - 1)]);
        for (int k = 1; k <= linje.size(); ++k) {
            const QChar c = linje.at(k - 1);
            if (c == u'#')
                continue;
            Rute rute;
            rute.nummer = int(v.size()) + 1;
            rute.rad = rad;
            rute.kolonne = k;
            rute.bokstav = QString(c);
            rute.rect = {r.origo + Steg * (k - 1), r.origo + Steg * (rad - 1), Rutestorleik, Rutestorleik};
            for (const Skeivrute& s : r.skeiveRuter)
                if (s.rute == rute.nummer) {
                    rute.rect.left += s.dx;
                    rute.rect.top += s.dy;
                }
            if (std::find(r.høgrejusterte.begin(), r.høgrejusterte.end(), rute.nummer) != r.høgrejusterte.end())
                rute.justering = Alignment::Right;
            v.push_back(rute);
        }
    }
    return v;
}

QStringList bokstavar(const Kryssordoppgåve& r)
{
    QStringList l;
    for (const Rute& rute : ruter(r))
        l << rute.bokstav;
    return l;
}

QString rutenamn(int nummer) { return QStringLiteral("Text%1").arg(nummer); }

std::vector<Rammelabel> ramme(const Kryssordoppgåve& r)
{
    const int x0 = r.origo, y0 = r.origo, R = rader(r), C = kolonnar(r);
    const int topp = y0 - Steg, botn = y0 + Steg * R, venstre = x0 - Steg, høgre = x0 + Steg * C;
    std::vector<Rammelabel> v;
    v.push_back({QStringLiteral("Label1"), {venstre, topp, 360, 400}, {}, true});
    v.push_back({QStringLiteral("Label11"), {høgre, topp, 360, 400}, {}, true});
    v.push_back({QStringLiteral("Label30"), {venstre, botn, 360, 360}, QStringLiteral("Label30"), true});
    v.push_back({QStringLiteral("Label40"), {høgre, botn, 360, 360}, QStringLiteral("Label40"), true});
    for (int k = 1; k <= C; ++k) {
        const QString bokstav(QChar(u'A' + (k - 1)));
        const Bokstavlabel t = toppbokstav(k, r.origo), b = botnbokstav(k, C, r.origo);
        // With origin 1400 the top F stands five twips low.
        const int toppY = k == 6 && r.origo == 1400 ? topp + 5 : topp;
        v.push_back({toppnamn(k), {x0 + t.dx, toppY, t.breidd, 360}, bokstav});
        v.push_back({botnnamn(k), {x0 + b.dx, botn, b.breidd, 360}, bokstav});
    }
    for (int rad = 1; rad <= R; ++rad) {
        const int y = y0 + Steg * (rad - 1);
        const bool høg = r.origo == 1000 && (rad == 3 || rad == 5 || rad == 6);
        v.push_back({venstrenamn(rad), {venstre, y, 360, høg ? 405 : 400}, QString::number(rad)});
        v.push_back({høgrenamn(rad), {høgre, y, 360, 400}, QString::number(rad)});
    }
    return v;
}

int panelbotn(const Kryssordoppgåve& r)
{
    const int ramme = r.origo + Steg * rader(r) + 360;
    return std::max({ramme, linjeslutt(r, r.vassrett), linjeslutt(r, r.loddrett)});
}

const std::vector<Panellinje>& linjer(const Kryssordoppgåve& r, Retning retning)
{
    return retning == Retning::Vassrett ? r.vassrett : r.loddrett;
}

TwipRect overskriftRect(const Kryssordoppgåve& r, Retning retning)
{
    return {retning == Retning::Vassrett ? r.vassrettX : r.loddrettX, r.origo - Steg, Panelbreidd, 400};
}

TwipRect linjeRect(const Kryssordoppgåve& r, Retning retning, int i)
{
    const std::vector<Panellinje>& l = linjer(r, retning);
    const Panellinje& linje = l.at(std::size_t(i));
    const int x = retning == Retning::Vassrett ? r.vassrettX : r.loddrettX;
    TwipRect rect{x + linje.dx, r.origo + Linjesteg * i, linje.breidd, linje.høgd};
    if (i == int(l.size()) - 1)
        rect.height = panelbotn(r) - rect.top;
    return rect;
}

Linjeslag linjeslag(const Panellinje& l)
{
    if (l.prefiks)
        return Linjeslag::Stikkord;
    return l.blanke > 0 ? Linjeslag::Framhald : Linjeslag::Tom;
}

QString linjetekst(const Panellinje& l)
{
    switch (linjeslag(l)) {
    case Linjeslag::Stikkord: return u8(l.prefiks) + u8(l.tekst);
    case Linjeslag::Framhald: return QString(l.blanke, u' ') + u8(l.tekst);
    case Linjeslag::Tom: break;
    }
    return {};
}

QString koordinat(const char* prefiks)
{
    QString k = u8(prefiks);
    k.remove(u' ');
    if (k.endsWith(u'.') || k.endsWith(u':'))
        k.chop(1);
    return k;
}

std::vector<Stikkord> stikkord(const Kryssordoppgåve& r, Retning retning)
{
    std::vector<Stikkord> v;
    const std::vector<Panellinje>& l = linjer(r, retning);
    bool ope = false;  // the line before continues a clue
    for (std::size_t i = 0; i < l.size(); ++i) {
        switch (linjeslag(l[i])) {
        case Linjeslag::Stikkord:
            v.push_back({koordinat(l[i].prefiks), int(i), 1});
            ope = true;
            break;
        case Linjeslag::Framhald:
            if (ope)
                ++v.back().linjer;
            break;
        case Linjeslag::Tom: ope = false; break;
        }
    }
    return v;
}

QString instruksjonstekst(Kontrollmåte måte, Tabulatorstaving staving)
{
    const QString tasten =
        staving == Tabulatorstaving::Delt ? QStringLiteral("tabulator- tasten") : QStringLiteral("tabulatortasten");
    const QString start = QStringLiteral("Du kan flytte frå rute til rute ved hjelp av musa eller ") + tasten +
                          QStringLiteral(". Det har ikkje noko å seie om du bruker små eller store bokstavar. "
                                         "Nokon fasit får du ikkje sjå");
    if (måte == Kontrollmåte::FjernGalne)
        return start + QStringLiteral(", men du kan kontrollere om det du har gjort, er rett ved å klikke 'OK'. "
                                      "Da forsvinn dei galne bokstavane frå rutene.");
    return start + QStringLiteral(". Først når du har gjort deg heilt ferdig, samstundes som du trur at alt er "
                                  "rett, kan du klikke 'OK' for å kontrollere.");
}

TwipRect knappRect(const Kryssordoppgåve& r, int i) { return {r.loddrettX, r.knappY + 450 * i, Panelbreidd, 400}; }

void Kryssordvindauge::build(Form& form)
{
    const Kryssordoppgåve& r = m_record;
    byggRamme(form);
    form.resizable = true;

    // The boxes first: the Tab order runs through them in reading order, then to the buttons.
    for (const Rute& rute : ruter(r)) {
        Control& c = form.textBox(rutenamn(rute.nummer), rute.rect);
        c.alignment = rute.justering;
    }

    auto svart = [&](const QString& namn, TwipRect rect, const QString& tekst) -> Control& {
        Control& c = form.label(namn, rect, tekst);
        c.backColor = Svart;
        c.foreColor = Kvit;
        return c;
    };
    for (const Rammelabel& l : ramme(r)) {
        Control& c = svart(l.namn, l.rect, l.tekst);
        c.alignment = Alignment::Center;
        if (l.hjørne && !l.tekst.isEmpty()) {
            // The bottom corners keep the default text colour and the window's font, and so
            // their captions do not show on the black.
            c.foreColor = Systemfarge::Knappetekst;
            c.fontPt = 8.25;
            c.bold = false;
        }
    }

    for (Retning retning : {Retning::Vassrett, Retning::Loddrett}) {
        Control& h = svart(retning == Retning::Vassrett ? QStringLiteral("Label41") : QStringLiteral("Label42"),
                           overskriftRect(r, retning),
                           retning == Retning::Vassrett ? QStringLiteral("Vassrett:") : QStringLiteral("Loddrett:"));
        h.fontPt = 12.0;
        h.italic = true;
        const std::vector<Panellinje>& l = linjer(r, retning);
        for (std::size_t i = 0; i < l.size(); ++i) {
            Control& c = svart(u8(l[i].namn), linjeRect(r, retning, int(i)), linjetekst(l[i]));
            c.fontPt = 8.25;
            c.bold = false;
            // A line holds one line of text: what runs past its end is cut off there, rather than
            // wrapped onto a second line that the next line covers.
            c.wordWrap = false;
        }
    }

    Control& instruksjon = form.label(QStringLiteral("Label73"), r.instruksjon,
                                      instruksjonstekst(r.kontrollmåte, r.staving));
    instruksjon.foreColor = Svart;
    instruksjon.backColor = r.instruksjonsbakgrunn;

    Control& ok = form.button(u8(r.okNamn), knappRect(r, 0), QStringLiteral("OK"));
    ok.fontPt = 12.0;
    ok.onClick = [this] { kontroller(); };
    tilbakeKnapp(form, knappRect(r, 1));
    hovudKnapp(form, knappRect(r, 2));
}

void Kryssordvindauge::kontroller()
{
    // The solution, worked out from the grid when it is needed rather than for every puzzle as the
    // program starts.
    const QStringList løysing = bokstavar(m_record);
    const int n = int(løysing.size());
    Form& f = *form();
    QStringList tekstar;
    for (int i = 1; i <= n; ++i)
        tekstar << f[rutenamn(i)].text;

    const Kryssorddom svar = kryssordsjekk(tekstar, løysing, m_record.kontrollmåte);
    for (int i = 1; i <= n; ++i)
        f[rutenamn(i)].text = svar.tekstar[i - 1];
    visMelding(svar.melding);

    // The marks come once the learner has closed the message, box by box in order.
    if (!svar.løyst || form() != &f)
        return;
    for (int i = 1; i <= n; ++i) {
        Control& rute = f[rutenamn(i)];
        rute.foreColor = Rettfarge;
        rute.backColor = Merkefarge;
    }
}
