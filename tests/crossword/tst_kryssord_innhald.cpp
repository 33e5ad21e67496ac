// The puzzle records: each grid, frame, panel and button as its puzzle gives it, the clue rules
// of every crossword, the answers that the grid spells, and names unique within a window.
// Runs over every record there is.
#include "common/seksjon.h"
#include "exercises/crossword/kryssord_innhald.h"
#include "exercises/crossword/kryssord_vindauge.h"
#include "support/harness.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <map>

namespace {


// What the table of the twelve windows gives for each.
struct Venta {
    int rader, kolonnar, ruter, origo;
    Kontrollmåte måte;
    int stikkordV, stikkordL, linjerV, linjerL;
    int vassrettX, loddrettX, botn, knappY;
    TwipRect instruksjon;
    Tabulatorstaving staving;
    const char* ok;
    Farge bakgrunn = Systemfarge::Knappeflate;
};
using K = Kontrollmåte;
using T = Tabulatorstaving;
const std::map<QString, Venta> Tabell = {
    {"frmF1", {7, 8, 45, 1400, K::FjernGalne, 10, 9, 12, 11, 5700, 8000, 4560, 5500, {1005, 5505, 6700, 1305}, T::Delt, "cmdOK"}},
    {"frmF2", {8, 8, 53, 1400, K::FjernGalne, 10, 12, 11, 14, 5700, 8000, 4960, 5500, {1005, 5505, 6700, 1305}, T::Delt, "cmdOK"}},
    {"frmF3", {9, 10, 75, 1000, K::FjernGalne, 15, 17, 16, 18, 6300, 8400, 4960, 5700, {600, 5700, 7700, 1300}, T::Samanskriven, "cmdOk"}},
    {"frmF4", {9, 10, 71, 1000, K::FjernGalne, 14, 16, 14, 16, 6300, 8400, 4960, 5700, {600, 5700, 7700, 1300}, T::Samanskriven, "cmdOk"}},
    {"frmF5", {7, 8, 45, 1400, K::AltEllerIngenting, 9, 9, 9, 12, 5700, 8000, 4560, 5500, {1005, 5505, 6700, 1305}, T::Delt, "cmdOK"}},
    {"frmF6", {9, 9, 64, 1400, K::AltEllerIngenting, 18, 12, 18, 12, 5700, 8000, 5360, 5700, {1005, 5700, 6700, 1305}, T::Delt, "cmdOK", Systemfarge::Rullefelt}},
    {"frmF7", {10, 9, 73, 1400, K::AltEllerIngenting, 16, 16, 18, 17, 5700, 8000, 5760, 6100, {1005, 6105, 6700, 1300}, T::Delt, "cmdOK"}},
    {"frmF8", {12, 9, 89, 1000, K::AltEllerIngenting, 16, 15, 19, 16, 6100, 8400, 6160, 6400, {600, 6405, 6500, 1300}, T::Delt, "cmdOk"}},
    {"frmF9", {12, 9, 91, 1000, K::AltEllerIngenting, 25, 16, 26, 16, 6100, 8400, 6210, 6300, {600, 6300, 7500, 1300}, T::Samanskriven, "cmdOk"}},
    {"frmF10", {12, 9, 83, 1000, K::AltEllerIngenting, 19, 19, 20, 19, 6100, 8400, 6160, 6300, {600, 6300, 6500, 1305}, T::Delt, "cmdOk"}},
    {"frmF11", {9, 12, 87, 1000, K::AltEllerIngenting, 17, 21, 18, 22, 6300, 8400, 5400, 5700, {600, 5700, 7700, 1300}, T::Samanskriven, "cmdOk"}},
    {"frmF12", {10, 11, 91, 1000, K::AltEllerIngenting, 18, 20, 19, 21, 6100, 8400, 5360, 5700, {600, 5700, 7500, 1300}, T::Samanskriven, "cmdOk"}},
};

// The answers each grid spells, clue by clue in panel order, across then down.
const std::map<QString, QStringList> Svar = {
    {"frmF1",
     {"1A=TREFTE", "2C=LA", "2F=IRA", "3A=OPEN", "3F=DUN", "4A=NAMNA", "4G=SS", "5A=GLE", "5E=SMAK", "7A=ATTESTAR",
      "A1=TRONG", "C1=ELEMENT", "D1=FANN", "F1=EID", "H1=DANSKAR", "G2=RUSA", "B3=PAL", "E4=AS", "F5=MAT"}},
    {"frmF2",
     {"1A=LÆRARANE", "2C=ONNA", "3A=NAMN", "3G=VE", "4C=AORTA", "5A=SURNA", "6A=ALASKA", "7C=NAKKAR", "8A=ESER",
      "8F=TRU", "A1=LANGSAME", "C1=ROMARANE", "D1=ANNONSAR", "E1=RN", "F1=AA", "H1=ETE", "G3=VAL", "E4=RAKK",
      "B5=UL", "F6=AKT", "H6=BRU", "G7=AR"}},
    {"frmF3",
     {"1A=INGENIØRAR", "2A=DEIRA", "2I=BU", "3A=EDRUSKAP", "4B=RAPAR", "4H=ROE", "5A=VEFSN", "5G=SEGN",
      "6C=FJESA", "7B=MAO", "7F=AKS", "8A=PENNANE", "8I=DA", "9A=ÅGE", "9F=DRUER", "A1=IDE", "B1=NEDRE",
      "C1=GIRAFFANE", "D1=ERUPSJON", "E1=NASANE", "G1=ØYA", "I1=AB", "J1=RUMENARAR", "F3=KR", "H3=PRE",
      "I4=OG", "A5=VY", "G5=SAKER", "F6=SAND", "B7=MEG", "A8=PÅ", "I8=DE"}},
    {"frmF4",
     {"1A=MØDRER", "2C=ØYDELEGG", "3A=NOTA", "3H=GJE", "4E=MAS", "4I=ER", "5A=ELEFANTANE", "6A=SAREPTA", "6I=TR",
      "7A=KU", "7D=SP", "8A=AVGJERDA", "9C=GÅR", "9H=VAL", "A1=MENNESKA", "C1=DØTRER", "D1=RYA", "E1=ED", "F1=RE",
      "H1=VEG", "J1=AGERER", "I2=GJENTA", "E4=MAPPER", "F4=ANT", "G4=STAND", "B5=LAUV", "D5=FESJÅ", "C8=GG", "H8=AV",
      "J8=ÅL"}},
    {"frmF5",
     {"1A=RUSSARAR", "2E=RO", "3A=TURISTAR", "4C=ALE", "4G=RE", "5A=AGRONOM", "6A=LUA", "6E=AP", "7B=TRULEG",
      "A1=RITUAL", "C1=SYRARAR", "E1=ARSENAL", "F1=ROT", "H1=RARE", "D3=ILO", "G3=ARM", "B5=GUT", "F5=OPE"}},
    {"frmF6",
     {"1A=GREKARANE", "2A=RE", "2D=UD", "3A=USA", "3E=VERRE", "4A=NS", "4D=RO", "4G=EIN", "5A=NUT", "5G=SAT", "6A=AR",
      "6D=MAST", "7A=RS", "7E=TE", "7H=ER", "8B=APPARATA", "9B=ROAR", "9G=TE", "A1=GRUNNAR", "B1=RESSURSAR", "D1=KU",
      "E1=ADVOKATAR", "G1=ARREST", "I1=EVENTYRA", "H3=RIA", "F6=SER", "H7=ETE", "C8=PO", "D8=PA", "G8=AT"}},
    {"frmF7",
     {"1A=HJELPTE", "2A=VALA", "2H=MÅ", "3B=MENGDA", "4A=UNNGJEKK", "5A=LADAEN", "5H=OM", "6C=ERLEND", "7B=STAD",
      "7G=JAG", "8A=DE", "8F=LÅNA", "9A=EIGEN", "9G=LER", "10A=LEI", "10E=OR", "A1=HV", "B1=JAMNA", "C1=ELENDET",
      "D1=LANGARANE", "F1=TIDENE", "I1=SÅG", "E3=GJELD", "G3=AK", "A4=ULA", "H4=KODANE", "G6=NJÅL", "B7=SEIE",
      "I7=GARD", "A8=DEL", "C9=GI", "E9=NO"}},
    {"frmF8",
     {"1A=ANNONSEN", "2C=ÅBO", "3A=BODSKAPEN", "4A=EDDERKOPP", "5A=IVEREN", "5H=LO", "6A=DA", "6F=ETA", "7A=ARMAR",
      "8C=ATOMA", "9C=NØLER", "10A=NIGRET", "10H=IT", "11C=LAGA", "11H=SA", "12B=VARENE", "A1=ARBEIDARANE",
      "C1=NÅDDE", "D1=OBSERVATØRAR", "E1=NOKRE", "G1=EXPO", "I2=ENPO", "B3=ODVAR", "F3=AKNE", "H3=EPLA", "G6=TIAR",
      "C7=MANGLA", "E7=ROLEGE", "I7=KASTAR", "F8=METAN", "H10=IS"}},
    {"frmF9",
     {"1A=FISKARANE", "2A=OD", "2D=UM", "2G=KEI", "3A=REALISTAR", "4A=FARANE", "4H=NI", "5A=ALE", "5E=OI", "5H=DK",
      "6A=TA", "6D=ISETE", "7C=BRYR", "7H=RO", "8A=ARIAR", "8G=ATT", "9C=ANER", "9H=AT", "10A=ARRA", "10F=EPLA",
      "11A=NO", "11D=REISA", "12A=ESE", "12E=MM", "12H=RY", "A1=FORFATTARANE", "B1=IDEALA", "D1=KULA", "E1=AMINOSYRE",
      "G1=AKT", "H1=NEANDERTALAR", "I1=EIRIK", "C3=ARE", "F3=SEIER", "D6=IRANAR", "C7=BIAR", "I7=OTTA", "F9=REIM",
      "B10=ROS", "G10=PS", "E11=EM"}},
    {"frmF10",
     {"1A=TEIKNARAR", "2C=DO", "2F=GEIT", "3A=ELEMENT", "4A=FLAMMAR", "5C=RAN", "5G=OSP", "6A=EG", "6E=AUST",
      "7B=ILE", "7F=SPAR", "8F=SEL", "9B=APOTEK", "10A=ER", "10D=VELTAR", "11B=KREV", "11G=ILA", "12A=HAV", "12G=VIS",
      "A1=TREFTE", "C1=IDEAR", "D1=KOMMA", "F1=AGNA", "G1=RETROSPEKTIV", "H1=AI", "I1=RTL", "B3=LL", "E3=EMNA",
      "H5=STAL", "B6=GI", "F6=USSEL", "C7=LØP", "B9=ARKA", "D9=OVE", "E9=TEV", "I9=GRAS", "H10=ALI", "C11=RV"}},
    {"frmF11",
     {"1A=TILSKODARANE", "2A=IDEAL", "2G=ETE", "3A=LEIKAR", "3I=KULL", "4A=BAGATELLAR", "5A=ORD", "5E=RI", "5J=NY",
      "6C=EMANSIPERT", "7D=ÅR", "7G=TAL", "8A=NEGL", "8F=BERAR", "9A=OL", "9F=UL", "9I=RUTA", "A1=TILBOD", "B1=IDEAR",
      "C1=LEIGDE", "D1=SAKA", "E1=KLATRAR", "G1=DE", "H1=AT", "I1=REKA", "L1=EPLA", "F3=REIN", "J3=URNE", "H4=LEIAR",
      "K5=YRE", "D6=MÅLE", "G6=STEL", "I6=PLAR", "B7=VEL", "A8=NO", "F8=BU", "J8=RU", "L8=HA"}},
    {"frmF12",
     {"1A=ARBEIDARANE", "2A=RØYNDE", "2H=OPEN", "3A=RYDDE", "3J=DA", "4C=ERASMUS", "5A=SA", "5D=ARTIGARE", "6A=TRUR",
      "6F=RALLY", "7A=ERT", "7E=KØ", "7H=AE", "8A=RASA", "8F=YR", "8I=TEI", "9C=EG", "10A=EKTEFELLANE",
      "A1=ARRESTERTE", "B1=RØY", "C1=BYDE", "D1=ENDRAR", "E1=IDEAR", "F1=DE", "H1=RO", "I1=AP", "J1=NED", "K1=ENARE",
      "G3=SMIA", "F4=STRØYME", "H4=UGLA", "I4=SALET", "B5=ARRA", "J5=RY", "C6=UTSET", "K7=EIGE", "D8=AGE", "H9=LL"}},
};

// A run of two or more open squares: the coordinate of its first square and the word.
struct Løp {
    QString koordinat;
    QString ord;
};
std::vector<Løp> løp(const Kryssordoppgåve& r, Retning retning, QSet<int>* iLøp = nullptr)
{
    const int R = rader(r), C = kolonnar(r);
    auto bokstav = [&](int rad, int kol) { return u8(r.rutenett[std::size_t(rad - 1)]).at(kol - 1); };
    const bool vassrett = retning == Retning::Vassrett;
    std::vector<Løp> v;
    // Across: row by row; down: by the row of the first square, then its column.
    std::vector<std::tuple<int, int, QString>> funne;
    for (int ytre = 1; ytre <= (vassrett ? R : C); ++ytre) {
        const int lengd = vassrett ? C : R;
        for (int i = 1; i <= lengd;) {
            auto ved = [&](int j) { return vassrett ? bokstav(ytre, j) : bokstav(j, ytre); };
            if (ved(i) == u'#') {
                ++i;
                continue;
            }
            int j = i;
            QString ord;
            while (j <= lengd && ved(j) != u'#')
                ord += ved(j++);
            if (ord.size() >= 2) {
                const int rad = vassrett ? ytre : i, kol = vassrett ? i : ytre;
                funne.emplace_back(rad, kol, ord);
                if (iLøp)
                    for (int k = i; k < j; ++k)
                        iLøp->insert(vassrett ? (ytre - 1) * C + k : (k - 1) * C + ytre);
            }
            i = j;
        }
    }
    std::sort(funne.begin(), funne.end());
    for (const auto& [rad, kol, ord] : funne) {
        const QString bokstav(QChar(u'A' + kol - 1));
        v.push_back({vassrett ? QString::number(rad) + bokstav : bokstav + QString::number(rad), ord});
    }
    return v;
}


}  // namespace

Q_DECLARE_METATYPE(Kontrollmåte)
Q_DECLARE_METATYPE(Tabulatorstaving)

class TestInnhald : public QObject {
    Q_OBJECT
private slots:
    void record_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Kryssordoppgåve& r : postar<Kryssordoppgåve>())
            QTest::newRow(r.namn) << u8(r.namn);
    }

    // The fields that the table of the twelve windows gives.
    void record()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        QVERIFY2(Tabell.count(vindauge), "no row for this window in the table");
        const Venta& v = Tabell.at(vindauge);
        QCOMPARE(rader(r), v.rader);
        QCOMPARE(kolonnar(r), v.kolonnar);
        for (const char* rad : r.rutenett)
            QCOMPARE(int(u8(rad).size()), v.kolonnar);
        QCOMPARE(int(ruter(r).size()), v.ruter);
        QCOMPARE(r.origo, v.origo);
        QVERIFY(r.kontrollmåte == v.måte);
        QCOMPARE(int(stikkord(r, Retning::Vassrett).size()), v.stikkordV);
        QCOMPARE(int(stikkord(r, Retning::Loddrett).size()), v.stikkordL);
        QCOMPARE(int(r.vassrett.size()), v.linjerV);
        QCOMPARE(int(r.loddrett.size()), v.linjerL);
        QCOMPARE(r.vassrettX, v.vassrettX);
        QCOMPARE(r.loddrettX, v.loddrettX);
        QCOMPARE(panelbotn(r), v.botn);
        QCOMPARE(r.knappY, v.knappY);
        QCOMPARE(r.instruksjon, v.instruksjon);
        QVERIFY(r.staving == v.staving);
        QCOMPARE(u8(r.okNamn), u8(v.ok));
        QCOMPARE(r.instruksjonsbakgrunn, v.bakgrunn);

        // The letters and the boxes.
        static const QRegularExpression lovleg(u8("^[A-ZÆØÅ#]+$"));
        for (const char* rad : r.rutenett)
            QVERIFY2(lovleg.match(u8(rad)).hasMatch(), rad);
        for (const Skeivrute& s : r.skeiveRuter)
            QVERIFY(s.rute >= 1 && s.rute <= v.ruter);
        for (int n : r.høgrejusterte)
            QVERIFY(n >= 1 && n <= v.ruter);
    }

    // Every run has its one clue at its first square, in reading order in its panel; every
    // clue has its run; every open square lies in a run; the grid spells the given answers.
    void clues_data() { record_data(); }
    void clues()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        QSet<int> iLøp;
        QStringList svar;
        for (Retning retning : {Retning::Vassrett, Retning::Loddrett}) {
            QStringList venta, fekk;
            for (const Løp& l : løp(r, retning, &iLøp)) {
                venta << l.koordinat;
                svar << l.koordinat + u'=' + l.ord;
            }
            for (const Stikkord& s : stikkord(r, retning))
                fekk << s.koordinat;
            QCOMPARE(fekk, venta);
        }
        for (const Rute& rute : ruter(r))
            QVERIFY2(iLøp.contains((rute.rad - 1) * kolonnar(r) + rute.kolonne), qPrintable(rutenamn(rute.nummer)));
        QVERIFY2(Svar.count(vindauge), "no answers for this window in the table");
        QCOMPARE(svar, Svar.at(vindauge));
    }

    // The lines of the panels: a clue line opens each panel and each clue; a continuation line
    // follows its clue directly; empty lines are bare; the few geometries that differ.
    void lines_data() { record_data(); }
    void lines()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        static const QRegularExpression prefiks(QStringLiteral("^ ?[0-9A-L]{1,2} ?[0-9A-L]{1,2}[.:] {0,4}$"));
        for (Retning retning : {Retning::Vassrett, Retning::Loddrett}) {
            const std::vector<Panellinje>& l = linjer(r, retning);
            QVERIFY(!l.empty());
            QVERIFY(linjeslag(l.front()) == Linjeslag::Stikkord);
            for (std::size_t i = 0; i < l.size(); ++i) {
                const QString kva = QStringLiteral("%1 line %2").arg(retning == Retning::Vassrett ? "across" : "down").arg(i + 1);
                switch (linjeslag(l[i])) {
                case Linjeslag::Stikkord:
                    QVERIFY2(prefiks.match(u8(l[i].prefiks)).hasMatch(), qPrintable(kva));
                    QVERIFY2(l[i].blanke == 0 && *l[i].tekst, qPrintable(kva));
                    QVERIFY2(!u8(l[i].tekst).startsWith(u' '), qPrintable(kva));
                    break;
                case Linjeslag::Framhald:
                    QVERIFY2(linjeslag(l[i - 1]) != Linjeslag::Tom, qPrintable(kva));
                    QVERIFY2(l[i].blanke >= 6 && l[i].blanke <= 9 && *l[i].tekst, qPrintable(kva));
                    break;
                case Linjeslag::Tom: QVERIFY2(!*l[i].tekst, qPrintable(kva)); break;
                }
                QVERIFY2(l[i].breidd == 2000 || l[i].breidd == 1995, qPrintable(kva));
                QVERIFY2(l[i].høgd == 210 || l[i].høgd == 200, qPrintable(kva));
                QVERIFY2(l[i].dx == 0 || l[i].dx == -5, qPrintable(kva));
                const TwipRect rect = linjeRect(r, retning, int(i));
                QCOMPARE(rect.top, r.origo + 200 * int(i));
                // Each line overlaps the next, and the last ends at the panel's bottom.
                if (i + 1 < l.size())
                    QVERIFY2(rect.bottom() >= r.origo + 200 * int(i + 1), qPrintable(kva));
                else
                    QCOMPARE(rect.bottom(), panelbotn(r));
            }
        }
        QCOMPARE(linjeRect(r, Retning::Vassrett, 0).left, r.vassrettX);
        QVERIFY(panelbotn(r) >= r.origo + 400 * rader(r) + 360);
    }

    // The boxes stand inside the frame, one to a square, none on another; the frame is one
    // unbroken black band on each side, its letters over their columns, its numbers by their rows.
    void gridAndFrame_data() { record_data(); }
    void gridAndFrame()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        const int x0 = r.origo, R = rader(r), C = kolonnar(r);
        const std::vector<Rute> v = ruter(r);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const TwipRect b = v[i].rect;
            QVERIFY2(b.left >= x0 - 5 && b.top >= x0 - 5 && b.right() <= x0 + 400 * C - 40 &&
                         b.bottom() <= x0 + 400 * R - 40,
                     qPrintable(rutenamn(v[i].nummer)));
            QCOMPARE(b.width, 360);
            QCOMPARE(b.height, 360);
            for (std::size_t j = i + 1; j < v.size(); ++j) {
                const TwipRect c = v[j].rect;
                QVERIFY2(b.right() <= c.left || c.right() <= b.left || b.bottom() <= c.top || c.bottom() <= b.top,
                         qPrintable(rutenamn(v[i].nummer) + " and " + rutenamn(v[j].nummer)));
            }
        }

        // Each band, as intervals along it, covers the whole side from corner to corner.
        auto dekkjer = [](std::vector<std::pair<int, int>> iv, int frå, int til) {
            std::sort(iv.begin(), iv.end());
            int nådd = frå;
            for (auto [a, b] : iv) {
                if (a > nådd + 5)  // a 5-twip gap at the bottom I is as designed
                    return false;
                nådd = std::max(nådd, b);
            }
            return nådd >= til;
        };
        const int topp = x0 - 400, botn = x0 + 400 * R, venstre = x0 - 400, høgre = x0 + 400 * C;
        std::vector<std::pair<int, int>> toppband, botnband, venstreband, høgreband;
        for (const Rammelabel& l : ramme(r)) {
            if (l.rect.top <= topp + 5)
                toppband.emplace_back(l.rect.left, l.rect.right());
            if (l.rect.top == botn)
                botnband.emplace_back(l.rect.left, l.rect.right());
            if (l.rect.left == venstre)
                venstreband.emplace_back(l.rect.top, l.rect.bottom());
            if (l.rect.left == høgre)
                høgreband.emplace_back(l.rect.top, l.rect.bottom());
            if (l.hjørne)
                continue;
            const bool bokstav = l.tekst.at(0).isLetter();
            if (bokstav) {
                const int kol = l.tekst.at(0).unicode() - u'A';
                const int midt = x0 + 400 * kol + 180, deira = l.rect.left + l.rect.width / 2;
                QVERIFY2(std::abs(midt - deira) <= 40, qPrintable(l.namn));
                QVERIFY(l.rect.height == 360);
            } else {
                QCOMPARE(l.rect.top, x0 + 400 * (l.tekst.toInt() - 1));
                QCOMPARE(l.rect.width, 360);
            }
        }
        QCOMPARE(int(ramme(r).size()), 4 + 2 * R + 2 * C);
        QVERIFY(dekkjer(toppband, venstre, høgre + 360));
        QVERIFY(dekkjer(botnband, venstre, høgre + 360));
        QVERIFY(dekkjer(venstreband, topp, botn + 360));
        QVERIFY(dekkjer(høgreband, topp, botn + 360));
    }

    // The window as it opens: its controls, their names unique, the Tab order, the focus.
    void window_data() { record_data(); }
    void window()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        Harness h;
        h.click(QStringLiteral("cmdF"));
        QCOMPARE(h.open(), QStringLiteral("frmF"));
        h.click(QStringLiteral("Command") + vindauge.mid(4));
        QCOMPARE(h.open(), vindauge);
        const Form& f = h.form();
        QCOMPARE(f.caption, QStringLiteral("Kryssord ") + vindauge.mid(4));
        QCOMPARE(f.backColor, seksjonsfarge(Seksjon::F));
        QVERIFY(f.resizable);

        QSet<QString> namn;
        for (auto& c : f.controls()) {
            QVERIFY2(!c->name.isEmpty(), qPrintable(c->text));
            QVERIFY2(!namn.contains(c->name), qPrintable(c->name));
            namn.insert(c->name);
        }
        const int n = int(ruter(r).size());
        QCOMPARE(int(f.controls().size()),
                 n + int(ramme(r).size()) + 2 + int(r.vassrett.size() + r.loddrett.size()) + 1 + 3);

        QStringList kjede;
        for (const Control* c : f.focusChain())
            kjede << c->name;
        QStringList venta;
        for (int i = 1; i <= n; ++i)
            venta << rutenamn(i);
        venta << u8(r.okNamn) << "cmdTilbake" << "cmdHovud";
        QCOMPARE(kjede, venta);
        QCOMPARE(f.initialFocus()->name, QStringLiteral("Text1"));

        for (const Rute& rute : ruter(r)) {
            const Control& c = f[rutenamn(rute.nummer)];
            QVERIFY(c.kind == ControlKind::TextBox && c.text.isEmpty() && c.bold && c.fontPt == 9.75);
            QCOMPARE(c.rect, rute.rect);
            QVERIFY(c.alignment == rute.justering);
        }
        const Control& h41 = f["Label41"];
        QCOMPARE(h41.text, QStringLiteral("Vassrett:"));
        QVERIFY(h41.italic && h41.bold && h41.fontPt == 12.0 && h41.foreColor == 0xFFFFFF && h41.backColor == 0);
        QCOMPARE(f["Label42"].text, QStringLiteral("Loddrett:"));
        QCOMPARE(f["Label42"].rect, (TwipRect{r.loddrettX, r.origo - 400, 2000, 400}));
        const Control& l73 = f["Label73"];
        QCOMPARE(l73.text, instruksjonstekst(r.kontrollmåte, r.staving));
        QCOMPARE(l73.foreColor, Farge(0x000000));
        QCOMPARE(l73.backColor, Tabell.at(vindauge).bakgrunn);
        const QStringList knappar = {u8(r.okNamn), "cmdTilbake", "cmdHovud"};
        for (int i = 0; i < 3; ++i) {
            const Control& k = f[knappar[i]];
            QCOMPARE(k.rect, (TwipRect{r.loddrettX, r.knappY + 450 * i, 2000, 400}));
            QCOMPARE(k.fontPt, 12.0);
        }
        for (Retning retning : {Retning::Vassrett, Retning::Loddrett})
            for (const Panellinje& l : linjer(r, retning)) {
                const Control& c = f[u8(l.namn)];
                QVERIFY(!c.bold && c.fontPt == 8.25 && c.foreColor == 0xFFFFFF && c.backColor == 0);
                QCOMPARE(c.text, linjetekst(l));
            }
        // The bottom corners' captions stay black on black.
        QCOMPARE(f["Label30"].text, QStringLiteral("Label30"));
        QCOMPARE(f["Label40"].foreColor, Systemfarge::Knappetekst);

        h.click(QStringLiteral("cmdTilbake"));
        QCOMPARE(h.open(), QStringLiteral("frmF"));
        h.goTo(vindauge);
        h.click(QStringLiteral("cmdHovud"));
        QCOMPARE(h.open(), Hovudmeny);
    }

    // The instruction in both modes and both spellings of the Tab key, as the puzzles give it.
    void instruction_data()
    {
        QTest::addColumn<K>("måte");
        QTest::addColumn<T>("staving");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("emptied, divided") << K::FjernGalne << T::Delt << u8(
            "Du kan flytte frå rute til rute ved hjelp av musa eller tabulator- tasten. Det har ikkje noko å seie om du "
            "bruker små eller store bokstavar. Nokon fasit får du ikkje sjå, men du kan kontrollere om det du har gjort, "
            "er rett ved å klikke 'OK'. Da forsvinn dei galne bokstavane frå rutene.");
        QTest::newRow("emptied, one word") << K::FjernGalne << T::Samanskriven << u8(
            "Du kan flytte frå rute til rute ved hjelp av musa eller tabulatortasten. Det har ikkje noko å seie om du "
            "bruker små eller store bokstavar. Nokon fasit får du ikkje sjå, men du kan kontrollere om det du har gjort, "
            "er rett ved å klikke 'OK'. Da forsvinn dei galne bokstavane frå rutene.");
        QTest::newRow("all or nothing, divided") << K::AltEllerIngenting << T::Delt << u8(
            "Du kan flytte frå rute til rute ved hjelp av musa eller tabulator- tasten. Det har ikkje noko å seie om du "
            "bruker små eller store bokstavar. Nokon fasit får du ikkje sjå. Først når du har gjort deg heilt ferdig, "
            "samstundes som du trur at alt er rett, kan du klikke 'OK' for å kontrollere.");
        QTest::newRow("all or nothing, one word") << K::AltEllerIngenting << T::Samanskriven << u8(
            "Du kan flytte frå rute til rute ved hjelp av musa eller tabulatortasten. Det har ikkje noko å seie om du "
            "bruker små eller store bokstavar. Nokon fasit får du ikkje sjå. Først når du har gjort deg heilt ferdig, "
            "samstundes som du trur at alt er rett, kan du klikke 'OK' for å kontrollere.");
    }
    void instruction()
    {
        QFETCH(K, måte);
        QFETCH(T, staving);
        QFETCH(QString, tekst);
        QCOMPARE(instruksjonstekst(måte, staving), tekst);
    }

    // The deviations of the first puzzles, where they are.
    void deviations()
    {
        const Kryssordoppgåve& f1 = *finnPost<Kryssordoppgåve>(QStringLiteral("frmF1"));
        const Kryssordoppgåve& f2 = *finnPost<Kryssordoppgåve>(QStringLiteral("frmF2"));
        QCOMPARE(ruter(f1)[6].rect, (TwipRect{4200, 1395, 360, 360}));
        QCOMPARE(ruter(f2)[7].rect, (TwipRect{4200, 1395, 360, 360}));
        QVERIFY(ruter(f2)[51].justering == Alignment::Right);
        int høgre = 0;
        for (const Kryssordoppgåve& r : postar<Kryssordoppgåve>())
            for (const Rute& rute : ruter(r))
                høgre += rute.justering == Alignment::Right;
        QCOMPARE(høgre, 2);
        // The top F of the 1400 frames stands five twips low.
        for (const Rammelabel& l : ramme(f1))
            if (l.namn == "Label7")
                QCOMPARE(l.rect, (TwipRect{3400, 1005, 360, 360}));
        QCOMPARE(linjeRect(f1, Retning::Loddrett, 7), (TwipRect{7995, 2800, 1995, 210}));
        QCOMPARE(linjeRect(f1, Retning::Vassrett, 11), (TwipRect{5700, 3600, 2000, 960}));
        QCOMPARE(linjeRect(f1, Retning::Loddrett, 10), (TwipRect{8000, 3400, 1995, 1160}));
        QCOMPARE(linjeRect(f2, Retning::Vassrett, 10).height, 1560);
        QCOMPARE(linjeRect(f2, Retning::Loddrett, 13).height, 960);
        const std::vector<Stikkord> v = stikkord(f1, Retning::Vassrett);
        QCOMPARE(v[5].koordinat, QStringLiteral("4A"));
        QCOMPARE(v[5].linjer, 2);
        QCOMPARE(koordinat(" I 1.  "), QStringLiteral("I1"));
        QCOMPARE(koordinat(" I2:  "), QStringLiteral("I2"));
        QCOMPARE(koordinat("11D."), QStringLiteral("11D"));
    }

    // The deviations of the later puzzles: puzzle 8's filler under its across lines and its
    // answer written backwards, puzzle 10's continuation of nine blanks, puzzle 11's grid of
    // twelve columns with their own frame labels, puzzle 12's box at the right.
    void laterDeviations()
    {
        const Kryssordoppgåve* f8 = finnPost<Kryssordoppgåve>(QStringLiteral("frmF8"));
        const Kryssordoppgåve* f10 = finnPost<Kryssordoppgåve>(QStringLiteral("frmF10"));
        const Kryssordoppgåve* f11 = finnPost<Kryssordoppgåve>(QStringLiteral("frmF11"));
        const Kryssordoppgåve* f12 = finnPost<Kryssordoppgåve>(QStringLiteral("frmF12"));
        QVERIFY(f8 && f10 && f11 && f12);

        QVERIFY(linjeslag(f8->vassrett.back()) == Linjeslag::Tom);
        QCOMPARE(u8(f8->vassrett.back().namn), QStringLiteral("Label85"));
        QCOMPARE(linjeRect(*f8, Retning::Vassrett, 18), (TwipRect{6100, 4600, 2000, 1560}));
        QCOMPARE(linjeRect(*f8, Retning::Loddrett, 15), (TwipRect{8400, 4000, 2000, 2160}));
        // I2 down holds OPNE from the bottom up, and its clue says so.
        QString i2;
        for (const Rute& rute : ruter(*f8))
            if (rute.kolonne == 9 && rute.rad >= 2 && rute.rad <= 5)
                i2.prepend(rute.bokstav);
        QCOMPARE(i2, QStringLiteral("OPNE"));
        QCOMPARE(linjetekst(f8->loddrett[5]), u8(" I2:  Tilgjengelege; baklengs"));

        QVERIFY(linjeslag(f10->vassrett[8]) == Linjeslag::Framhald);
        QCOMPARE(f10->vassrett[8].blanke, 9);

        QCOMPARE(ruter(*f11).back().rect, (TwipRect{5400, 4200, 360, 360}));
        QMap<QString, QString> jTilL;
        for (const Rammelabel& l : ramme(*f11))
            if (QStringLiteral("JKL").contains(l.tekst) && !l.tekst.isEmpty())
                jTilL.insert(l.namn, QStringLiteral("%1 %2,%3").arg(l.tekst).arg(l.rect.left).arg(l.rect.top));
        const QMap<QString, QString> venta = {
            {"Label46", "J 4600,600"}, {"Label84", "K 5000,600"}, {"Label75", "L 5400,600"},
            {"Label82", "J 4600,4600"}, {"Label83", "K 5000,4600"}, {"Label74", "L 5400,4600"},
        };
        QCOMPARE(jTilL, venta);

        const std::vector<Rute> v12 = ruter(*f12);
        QCOMPARE(v12[36].rad, 4);
        QCOMPARE(v12[36].kolonne, 9);
        QVERIFY(v12[36].justering == Alignment::Right);
    }
};

QTEST_GUILESS_MAIN(TestInnhald)
#include "tst_kryssord_innhald.moc"
