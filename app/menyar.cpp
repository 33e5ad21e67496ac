#include "menyar.h"

#include "common/seksjon.h"

#include <functional>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// A panel text of pieces that each begin a line of their own.
QString stykke(std::initializer_list<const char*> bitar)
{
    QStringList l;
    for (const char* bit : bitar)
        l << u8(bit);
    return l.join(u'\r');
}

class Meny : public Window {
public:
    using Design = std::function<void(Meny&, Form&)>;
    Meny(const char* name, Design design) : Window(u8(name)), m_design(std::move(design)) {}
    void build(Form& form) override { m_design(*this, form); }

    Control& panel(Form& f, const char* name, TwipRect r, Farge bak, Farge tekst, const QString& t)
    {
        Control& c = f.label(u8(name), r, t);
        c.backColor = bak;
        c.foreColor = tekst;
        return c;
    }
    Control& knapp(Form& f, const char* name, TwipRect r, const QString& caption, double pt,
                   const QString& mål)
    {
        Control& c = f.button(u8(name), r, caption);
        c.fontPt = pt;
        c.onClick = [this, mål] { skjermbyte(mål); };
        return c;
    }
    void avslutt() { lukk(); }
    // Numbered buttons "first".."last" named prefix+number, opening target+number.
    void rad(Form& f, int first, int last, std::function<TwipRect(int)> rect, double pt,
             const char* target, const char* caption = "")
    {
        for (int i = first; i <= last; ++i)
            knapp(f, qPrintable(QStringLiteral("Command%1").arg(i)), rect(i),
                  u8(caption) + QString::number(i), pt, u8(target) + QString::number(i));
    }

private:
    Design m_design;
};

QStringList commands(int first, int last)
{
    QStringList l;
    for (int i = first; i <= last; ++i)
        l << QStringLiteral("Command%1").arg(i);
    return l;
}

constexpr Farge Standardtekst = Systemfarge::Vindaugstekst;

void hovudmeny(Meny& m, Form& f)
{
    f.caption = u8("Hovudmeny for øvingar i nynorsk");
    f.backColor = Hovudmenyfarge;
    struct Rad {
        const char* knapp;
        const char* caption;
        const char* meny;
        const char* label;
        Farge bak, tekst;
        const char* skildring;
    };
    static const Rad rader[] = {
        {"cmdA", "Substantiv", "frmA", "Label1", 0x0000C0, 0xFFFFFF,
         "Desse oppgåvene dreiar seg om substantivbøying, tradisjonell trening og tekstar med "
         "litteraturhistoriske emne, der det gjeld å setje rett substantiv i rett form."},
        {"cmdB", "Verb", "frmB", "Label2", 0x0080FF, 0x000000,
         "Her kan du øve systematisk på bøying av verb på tradisjonelt vis. Dessutan finst det "
         "tekstar med emne frå språkhistoria, der rett verb skal setjast i rett form."},
        {"cmdC", "Diverse", "frmC", "Label3", 0x80FFFF, 0x000000,
         "Dette er eit utval av ulike andre grammatiske emne: adjektiv, pronomen og omskriving av "
         "genitiv i tillegg til komma, og/å og da(då)/når."},
        {"cmdD", "Ord og uttrykk", "frmD", "Label4", 0x66CC66, 0xCC0000,
         "Dette er oppgåver der du kan trene på ulike ord og uttrykk, ikkje minst erstatte typiske "
         "bokmålsord. Det er mogleg å øve på enkeltord og med tekstar. "},
        {"cmdG", "Omskriving", "frmG", "Label7", 0xC0C000, 0x800000,
         "Her er det 15 oppgåver med setningar som skal omskrivast frå bokmål til nynorsk. Det er "
         "lagt vekt vanlege ord og former som er ulike i dei to måla."},
        {"cmdE", "Retting", "frmE", "Label5", 0xFF0000, 0xFFFFFF,
         "Her kan du velje mellom to typar oppgåver, anten merkje av dei feilfrie blant 30 "
         "setningar, eller finne fem feil i litt lengre tekstar med forfattarportrett."},
        {"cmdF", "Kryssord", "frmF", "Label6", 0xCC66CC, 0x000000,
         "Her kan du velje mellom ulike kryssord på nynorsk, slik at det er mogleg å arbeide med "
         "grammatikk og ordtilfang på ein annan måte."},
    };
    int top = 600;
    for (const Rad& r : rader) {
        m.panel(f, r.label, {1250, top, 5500, 800}, r.bak, r.tekst, u8(r.skildring));
        m.knapp(f, r.knapp, {8000, top, 2500, 600}, u8(r.caption), 12, u8(r.meny));
        top += 900;
    }
    Control& avslutt = f.button(QStringLiteral("cmdAvslutt"), {8000, 6900, 2500, 600},
                                QStringLiteral("Avslutt"));
    avslutt.fontPt = 12;
    avslutt.onClick = [&m] { m.avslutt(); };
    f.setTabOrder({"cmdA", "cmdB", "cmdC", "cmdD", "cmdE", "cmdF", "cmdAvslutt", "cmdG"});
}

void menyA(Meny& m, Form& f)
{
    f.caption = u8("Substantivbøying");
    f.backColor = seksjonsfarge(Seksjon::A);
    m.panel(f, "Label1", {1000, 1000, 6200, 2300}, 0xFFFFFF, 0x000000,
            stykke({"Bøying av substantiv av alle kjønn etter hovudreglane:",
                    "ein gut - guten - gutar - gutane", "ei kvinne - kvinna - kvinner - kvinnene",
                    "eit svar - svaret - svar - svara"}));
    m.panel(f, "Label2", {1005, 4100, 6195, 3600}, 0xFFFFFF, Standardtekst,
            stykke({"Bøying av substantiv av alle kjønn - hovudreglar og unntak:",
                    "ein månad - månaden - månader - månadene (-nad)",
                    "ein villa - villaen - villaer - villaene (hankjønn: -a)",
                    "ei kjerring - kjerringa - kjerringar - kjerringane (-ing)",
                    "ei rot - rota - røter - røtene (omlyd)", "eit medium - mediet - medium - media",
                    "(Framandord på -(i)um har gjerne avvikande form.)",
                    "ein himmel - himmelen - himlar - himlane",
                    "(Det kan vere samandraging i alle kjønn.)"}));
    m.panel(f, "Label3", {8000, 1000, 3000, 5730}, 0xFFFFFF, Standardtekst,
            u8("Substantiv i rett form i tekstar som presenterer periodar i litteraturhistoria:"));
    m.knapp(f, "Command1", {1350, 2280, 5500, 600},
            u8("Oppgåve 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10"), 12, u8("frmAA"));
    m.knapp(f, "Command11", {1350, 6600, 5500, 600}, u8("Oppgåve 11-12-13-14-15-16-17-18-19-20"),
            12, u8("frmAB"));
    const int tops[] = {1900, 2600, 3300, 4000, 4700, 5400, 6100};
    m.rad(f, 21, 27, [&](int i) { return TwipRect{8250, tops[i - 21], 1000, 400}; }, 12, "frmA");
    m.rad(f, 28, 34, [&](int i) { return TwipRect{9750, tops[i - 28], 1000, 400}; }, 12, "frmA");
    m.knapp(f, "cmdHovud", {8000, 7100, 3000, 600}, u8("Hovudmenyen"), 12, Hovudmeny);
    f.setTabOrder(QStringList{"Command1", "Command11"} + commands(21, 30) + QStringList{"cmdHovud"} +
                  commands(31, 34));
}

void menyB(Meny& m, Form& f)
{
    f.caption = u8("Bøying av verb");
    f.backColor = seksjonsfarge(Seksjon::B);
    const Farge gul = 0x80FFFF;
    m.panel(f, "Label1", {1000, 1000, 4600, 2750}, gul, Standardtekst,
            stykke({"Svake verb:", "1. klasse: kaste-kastar-kasta-har kasta",
                    "2. klasse: dømme-dømmer-dømde-har dømt", "lyse-lyser-lyste-har lyst",
                    "3. klasse: telje-tel-talde-har talt", "4. klasse: nå-når-nådde-har nådd"}));
    m.panel(f, "Label4", {1000, 3950, 4600, 1800}, gul, 0x000000,
            u8("Sterke verb: vokalendring - og einstavingsform - i preteritum"));
    m.panel(f, "Label2", {1000, 5950, 4600, 1550}, gul, Standardtekst,
            u8("Svake, sterke og uregelrette verb:"));
    m.panel(f, "Label5", {6500, 1000, 4605, 1125}, gul, Standardtekst,
            u8("Andre grammatiske problem:"));
    m.panel(f, "Label3", {6500, 2800, 4600, 2950}, gul, Standardtekst,
            u8("Tekstar med emne frå språkhistoria:"));
    m.knapp(f, "Command1", {1250, 2500, 4100, 1000},
            u8("Oppgåve 1 - 2 - 3 - 4 - 5 - 6 - 7 - 8 - 9 - 10"), 12, u8("frmB1"));
    m.knapp(f, "Command11", {1250, 4500, 4100, 1000},
            u8("Oppgåve 11 - 12 - 13 - 14 - 15 - 16 - 17 - 18 - 19 - 20"), 12, u8("frmB11"));
    m.knapp(f, "Command21", {1250, 6250, 4100, 1000},
            u8("Oppgåve 21 - 22 - 23 - 24 - 25 - 26 - 27 - 28 - 29 - 30"), 12, u8("frmB21"));
    m.knapp(f, "Command45", {6750, 1300, 1250, 600}, u8("Samsvars- bøying"), 9.75, u8("frmB45"));
    m.knapp(f, "Command46", {8175, 1300, 1250, 600}, u8("Parverb"), 9.75, u8("frmB46"));
    m.knapp(f, "Command47", {9600, 1300, 1250, 600}, u8("ST-verb"), 9.75, u8("frmB47"));
    const int lefts[] = {6750, 7600, 8450, 9300, 10150};
    m.rad(f, 31, 44,
          [&](int i) { return TwipRect{lefts[(i - 31) % 5], 3100 + 900 * ((i - 31) / 5), 600, 600}; },
          12, "frmB");
    m.knapp(f, "cmdHovud", {8100, 6900, 3000, 600}, u8("Hovudmenyen"), 12, Hovudmeny);
    f.setTabOrder(QStringList{"Command1", "Command11", "Command21", "Command31", "Command32",
                              "cmdHovud"} +
                  commands(33, 47));
}

void menyC(Meny& m, Form& f)
{
    f.caption = u8("Ulike grammatiske emne");
    f.backColor = seksjonsfarge(Seksjon::C);
    m.panel(f, "Label1", {1000, 500, 10005, 6350}, 0xFFFFFF, Standardtekst, {});
    struct K {
        const char* namn;
        const char* caption;
        const char* mål;
    };
    static const K venstre[] = {
        {"Command3", "Personlege pronomen og eigedomspronomen 1", "frmCpers1"},
        {"Command5", "Personlege pronomen og eigedomspronomen 2", "frmCpers2"},
        {"Command6", "Personlege pronomen og eigedomspronomen 3", "frmCpers3"},
        {"Command7", "Ubundne pronomen", "frmCubund"},
        {"Command9", "Spørjande pronomen og adverb", "frmCspør"},
        {"Command8", "Andre typar pronomen", "frmCandre"},
        {"Command1", "Adjektiv", "frmCadjektiv"},
        {"Command2", "Gradbøying", "frmCgrad"},
        {"Command4", "Genitiv (omskriving)", "frmCgenitiv"},
        {"Command14", "da(då )/ når", "frmCda"},
    };
    static const K høgre[] = {
        {"Command15", "Komma 1 (reglar)", "frmCKomma1"}, {"Command16", "Komma 2 (reglar)", "frmCKomma2"},
        {"Command11", "Komma 3", "frmCKomma3"},          {"Command12", "Komma 4", "frmCKomma4"},
        {"cmdKomma5", "Komma 5", "frmCKomma5"},          {"cmdKomma6", "Komma 6", "frmCKomma6"},
        {"Command13", "og/å 1", "frmCog1"},              {"cmdCog2", "og/å 2", "frmCog2"},
        {"cmdCog3", "og/å 3", "frmCog3"},                {"cmdCog4", "og/å 4", "frmCog4"},
    };
    for (int i = 0; i < 10; ++i) {
        m.knapp(f, venstre[i].namn, {2000, 700 + 600 * i, 3000, 550}, u8(venstre[i].caption), 9.75,
                u8(venstre[i].mål));
        m.knapp(f, høgre[i].namn, {7000, 700 + 600 * i, 3000, 550}, u8(høgre[i].caption), 9.75,
                u8(høgre[i].mål));
    }
    m.knapp(f, "Command17", {7000, 7000, 3000, 600}, u8("Hovudmenyen"), 12, Hovudmeny);
    f.setTabOrder({"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                   "Command7", "Command8", "Command9", "Command13", "Command14", "Command15",
                   "Command16", "Command17", "cmdCog2", "cmdCog3", "cmdCog4", "cmdKomma6",
                   "Command11", "Command12", "cmdKomma5"});
}

void menyD(Meny& m, Form& f)
{
    f.caption = u8("Ord og uttrykk");
    f.backColor = seksjonsfarge(Seksjon::D);
    const Farge blå = 0xCC0000, kvit = 0xFFFFFF;
    m.panel(f, "Label1", {1000, 1000, 3000, 5900}, blå, kvit,
            u8("I desse oppgåvene skal du erstatte bokmålsord som ikkje kan nyttast på nynorsk:"));
    m.panel(f, "Label3", {4500, 1000, 3000, 4500}, blå, kvit,
            u8("I desse oppgåvene skal du skrive om heile setningar frå bokmål til nynorsk:"));
    m.panel(f, "Label2", {8000, 1000, 3000, 4500}, blå, kvit,
            u8("Her skal du plassere rett ord på rett plass i tekstar med ulike språklege emne:"));
    m.rad(f, 1, 17,
          [](int i) {
              const int left = i <= 7 ? 1750 : i <= 12 ? 5250 : 8750;
              const int row = i <= 7 ? i - 1 : i <= 12 ? i - 8 : i - 13;
              return TwipRect{left, 2000 + 700 * row, 1500, 400};
          },
          9.75, "frmD");
    f["Command5"].fontPt = 8.25;
    m.knapp(f, "cmdHovud", {8250, 6600, 2500, 600}, u8("Hovudmenyen"), 12, Hovudmeny);
    f.setTabOrder(commands(1, 15) + QStringList{"cmdHovud", "Command16", "Command17"});
}

void menyE(Meny& m, Form& f)
{
    f.caption = u8("Retting");
    f.backColor = seksjonsfarge(Seksjon::E);
    m.panel(f, "Label1", {1000, 1000, 4000, 4700}, 0xFFFFFF, Standardtekst,
            u8("I desse oppgåvene skal du velje dei rette setningane blant 30 forskjellige "
               "alternativ:"));
    m.panel(f, "Label2", {6000, 1000, 4000, 4700}, 0xFFFFFF, Standardtekst,
            u8("I desse oppgåvene skal du finne fem feil (språklege!) i portrett av norske "
               "forfattarar:"));
    const int lefts[] = {1500, 3500, 6500, 8500};
    m.rad(f, 1, 20,
          [&](int i) { return TwipRect{lefts[(i - 1) / 5], 2000 + 700 * ((i - 1) % 5), 1000, 400}; },
          9.75, "frmE");
    m.knapp(f, "cmdHovud", {8520, 6600, 2500, 600}, u8("Hovudmenyen"), 12, Hovudmeny);
    f.setTabOrder(commands(1, 20) + QStringList{"cmdHovud"});
}

void menyF(Meny& m, Form& f)
{
    f.caption = u8("Kryssord");
    f.backColor = seksjonsfarge(Seksjon::F);
    m.panel(f, "Label1", {1000, 1000, 10000, 5000}, 0x000000, 0xFFFFFF,
            stykke({"Her har du 12 kryssord å velje mellom:",
                    "I dei 4 første får du hjelp ved at galne bokstavar forsvinn når du klikkar "
                    "'OK'.",
                    "I dei 8 siste får du inga hjelp på denne måten, slik det til vanleg er når du "
                    "løyser kryssord."}));
    const int lefts[] = {1500, 6000, 8500};
    m.rad(f, 1, 12,
          [&](int i) { return TwipRect{lefts[(i - 1) / 4], 2300 + 900 * ((i - 1) % 4), 2000, 500}; },
          9.75, "frmF");
    m.knapp(f, "Command13", {8000, 6700, 2500, 900}, u8("Hovudmenyen"), 12, Hovudmeny);
    f.setTabOrder(commands(1, 10) + QStringList{"Command13", "Command11", "Command12"});
}

void menyG(Meny& m, Form& f)
{
    f.caption = u8("Omskriving frå bokmål til nynorsk");
    f.backColor = seksjonsfarge(Seksjon::G);
    f.position = TwipPoint{60, 345};
    m.rad(f, 1, 15,
          [](int i) { return TwipRect{1000 + 3000 * ((i - 1) / 5), 1000 + 1000 * ((i - 1) % 5), 2000, 750}; },
          12, "frmG", "Oppgåve ");
    m.knapp(f, "Command16", {8000, 6500, 2000, 750}, u8("Hovudmenyen"), 12, Hovudmeny);
    m.panel(f, "Label1", {1000, 6500, 5500, 750}, 0x800000, 0xFFFFFF,
            u8("I alle desse oppgåvene er det 10 setningar som skal skrivast om frå bokmål til "
               "nynorsk. Det er vanlege ord og uttrykk som er ulike i dei to måla."));
    f.setTabOrder(commands(1, 16));
}

}  // namespace

std::vector<std::unique_ptr<Window>> lagMenyar()
{
    std::vector<std::unique_ptr<Window>> v;
    v.push_back(std::make_unique<Meny>("frmHovudmeny", hovudmeny));
    v.push_back(std::make_unique<Meny>("frmA", menyA));
    v.push_back(std::make_unique<Meny>("frmB", menyB));
    v.push_back(std::make_unique<Meny>("frmC", menyC));
    v.push_back(std::make_unique<Meny>("frmD", menyD));
    v.push_back(std::make_unique<Meny>("frmE", menyE));
    v.push_back(std::make_unique<Meny>("frmF", menyF));
    v.push_back(std::make_unique<Meny>("frmG", menyG));
    return v;
}
