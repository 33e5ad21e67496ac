// The records of the ticking exercises: the faultless sentences, the Feilord of every faulty one
// with its faulty and right form, the messages, and the sentences themselves (their lengths, and
// blanks only where a Feilord needs room).
#include "exercises/errorcorrection/markering_innhald.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "markering_hjelp.h"
#include "support/testing.h"

#include <QRegularExpression>
#include <QtTest>
#include <map>

namespace {

// What each exercise gives: its faultless sentences; its Feilords as "sentence:shown>covered",
// with ":c" or ":r" for a centred or right-aligned caption ("_" covers blanks only, an empty
// shown form is a blank Feilord); the score report's title and icon; whether the success prompt
// has its second line; and the lengths of its sentences (characters, words).
struct Venta {
    std::vector<int> feilfrie;
    QStringList feilord;
    const char* tittel;
    Meldingsikon ikon;
    bool toLinjer;
    int minTeikn, maksTeikn, minOrd, maksOrd;
};
const char* K = "Kontroller svaret";
const char* M = "Melding";
const Meldingsikon Å = Meldingsikon::Åtvaring;
const Meldingsikon I = Meldingsikon::Info;

const std::map<QString, Venta> Tabell = {
    {"frmE1",
     {{1, 4, 6, 8, 10, 11, 13, 14, 18, 20, 23, 27, 29, 30},
      {"2:galt>gale", "3:iallefall>iallfall", "5:gale>galne:c", "7:Svakheter>Veikskapar", "9:tallet>talet",
       "12:Amerikanrane>Amerikanarane", "15:ein annan>ei  anna", "16:sjølv.>sjølve.", "17:Rester>Restar",
       "19:samme>same", "21:handler>handlar", "22:være>vere", "24:dialekter>dialektar", "25:nevne>nemne:c",
       "26:sier>seier:c", "28:styrar>styrer:c"},
      K, Å, true, 23, 46, 1, 99}},
    {"frmE2",
     {{3, 4, 6, 7, 9, 10, 11, 13, 14, 15, 18, 20, 23, 27, 29},
      {"1:si>seie:c", "2:bor>bur", "5:>,", "8:si>seie:c", "12:sønnen>sonen", "16:hester>hestar", "17:hun>ho:c",
       "19:oppmerksomhet>åtgaum, vørdnad", "21:vet>veit", "24:forbereder>førebur", "25:statsvitenskap>statsvitskap:c",
       "26:bodde>budde", "28:ein>ei:c", "30:siden>sidan"},
      K, Å, true, 23, 46, 1, 99}},
    {"frmE3",
     {{1, 4, 6, 8, 10, 11, 13, 14, 18, 20, 23, 26, 27, 29, 30},
      {"2:hovedstaden>hovudstaden", "3:bor>bur", "5:restauranter>restaurantar", "7:>,", "9:blåser>blæs", "12:>,",
       "15:fra>frå", "16:Hjembyen>Heimbyen", "17:høy>høg", "19:>,", "21:holdt>heldt", "22:holde>halde",
       "24:sjøl>sjølv:c", "25:relgiøs>religiøs:c", "28:hendelsar>hendingar"},
      K, Å, true, 24, 44, 4, 10}},
    {"frmE4",
     {{1, 2, 6, 7, 9, 12, 14, 15, 16, 20, 22, 23, 25, 26, 29},
      {"3:stedet>staden:c", "4:nærheten>nærleiken:c", "5:siden>sidan", "8:diskoskasteren>diskoskastaren",
       "10:runder>rundar", "11:løpe>løpet:c", "13:være>vere", "17:vært>vore:c", "18:lettere>lettare",
       "19:være>vere", "21:helt>heilt:c", "24:Sønnene>Sønene", "27:denne forbrytelsen>dette brotsverket",
       "28:ein>ei", "30:tilskuerne.>tilskodarane."},
      K, Å, true, 24, 44, 4, 10}},
    {"frmE5",
     {{1, 4, 6, 8, 10, 11, 13, 14, 18, 20, 23, 27, 29, 30},
      {"2:,>_:c", "3:>,", "5:Mattematikk>Matematikk", "7:bevegelse>rørsle", "9:fagene>faga", "12:kommer>kjem",
       "15:penger>pengar", "16:Allikevel>Likevel", "17:vokst>vakse:c", "19:mer>meir:c", "21:noke>noko",
       "22:sier>seier:c", "24:tie>teie:r", "25:Dessuten>Dessutan", "26:ikke>ikkje:c", "28:man>ein:c"},
      K, Å, true, 24, 44, 4, 10}},
    {"frmE6",
     {{2, 6, 7, 9, 12, 14, 15, 16, 20, 22, 23, 25, 26, 27, 29},
      {"1:partier>parti", "3:ble>blei:c", "4:de>dei:c", "5:følge>følgje:c", "8:Programmene>Programma",
       "10:kjemper>kjempar", "11:borgerlege>borgarlege", "13:arendal>Arendal:c", "17:fabrikkene>fabrikkane",
       "18:velgarar>veljarar", "19:representanter>representantar", "21:oppgave>oppgåve", "24:fleirtall>fleirtal",
       "28:satt>sat", "30:partier>parti"},
      M, I, true, 24, 44, 3, 9}},
    {"frmE7",
     {{3, 4, 6, 7, 9, 10, 11, 13, 14, 15, 18, 20, 23, 26, 27, 29},
      {"1:tallet>talet", "2:fremdeles>framleis", "5:uten>utan", "8:navn>namn", "12:dukket>dukka", "16:enige>einige",
       "17:i mot>imot", "19:satte>sette", "21:flere>fleire:c", "22:årene>åra", "24:brutt>brote:c",
       "25:sammen>saman", "28:Egentleg>Eigentleg", "30:kaller>kallar"},
      M, I, false, 24, 44, 3, 9}},
    {"frmE8",
     {{1, 4, 6, 10, 11, 13, 14, 18, 20, 21, 23, 27, 29, 30},
      {"2:uten>utan", "3:et>eit:c", "5:konkurrera>konkurrerte:c", "7:Allerede>Allereie",
       "8:Arrangementssted>Arrangementsstad", "9:åpninga>opninga", "12:ein overraskelse>ei overrasking",
       "15:vant>vann:c", "16:svenskene>svenskane", "17:været>veret", "19:fra>frå:c", "22:Rødt ,>Raudt,",
       "24:tjente>tente", "25:utlendingene>utlendingane", "26:ikke>ikkje:c", "28:mennesker>menneske"},
      M, I, true, 24, 44, 3, 9}},
    {"frmE9",
     {{1, 2, 6, 7, 9, 12, 14, 15, 16, 20, 22, 23, 25, 26, 28},
      {"3:intiativet>initiativet", "4:idealer>ideal", "5:fant>fann:c", "8:Utøvrane>Utøvarane", "10:hodet>hovudet:c",
       "11:grekrane.>grekarane.", "13:disse>desse:c", "17:øvelsar>øvingar", "18:ikke>ikkje:c", "19:ein>ei:c",
       "21:disket>diska", "24:hjulpet>hjelpt", "27:trodde>trudde", "29:hvite>kvite", "30:ble>blei:c"},
      M, I, true, 30, 43, 1, 99}},
    {"frmE10",
     {{3, 4, 6, 7, 9, 10, 11, 13, 14, 15, 18, 20, 23, 27, 29},
      {"1:oppmerksomhet>åtgaum", "2:dager>dagar", "5:ikke>ikkje", "8:verkemidler>verkemiddel", "12:se>sjå",
       "16:produkter>produkt", "17:>,", "19:annonsører>annonsørar", "21:Ekspertuttalelser>Ekspertutsegner",
       "22:anbefaler>tilrår", "24:Idrettsutøvare>Idrettsutøvarar", "25:spelare>spelarar", "26:reklamerar>reklamerer",
       "28:plussordene>plussorda", "30:Ein>Ei", "30:annan>anna"},
      K, Å, true, 25, 45, 1, 99}},
};

const QString ToLinjer = u8("Du har klart det! Klikk på dei orda som er skrivne\rmed raud skrift om du vil sjå kva "
                            "som er rett.");

QString rad(const Feilord& f)
{
    QString dekt = u8(f.dekt);
    if (!dekt.isEmpty() && dekt.trimmed().isEmpty())
        dekt = QStringLiteral("_");
    QString s = QStringLiteral("%1:%2>%3").arg(f.setning).arg(u8(f.vist), dekt);
    if (f.justering == Alignment::Center)
        s += QStringLiteral(":c");
    else if (f.justering == Alignment::Right)
        s += QStringLiteral(":r");
    return s;
}

QString setning(const Markeringsoppgåve& r, int i) { return u8(r.setningar[std::size_t(i - 1)]); }

int ordtal(const QString& s)
{
    static const QRegularExpression ord(QStringLiteral("[\\p{L}\\p{N}]"));
    int n = 0;
    for (const QString& o : s.split(u' ', Qt::SkipEmptyParts))
        n += o.contains(ord) ? 1 : 0;
    return n;
}

}  // namespace

class TestMarkeringsinnhald : public QObject {
    Q_OBJECT
private slots:
    void records()
    {
        QStringList namn;
        for (const Markeringsoppgåve& r : postar<Markeringsoppgåve>())
            namn << u8(r.namn);
        QCOMPARE(namn, QStringList({"frmE1", "frmE2", "frmE3", "frmE4", "frmE5", "frmE6", "frmE7", "frmE8", "frmE9",
                                    "frmE10"}));
    }

    void record_data()
    {
        markering::radPerOppgåve();
    }

    // The faultless set, the Feilords in their order, and the messages.
    void asGiven_data() { record_data(); }
    void asGiven()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        const Venta& v = Tabell.at(vindauge);
        QCOMPARE(r.feilfrie, v.feilfrie);
        QStringList rader;
        for (const Feilord& f : r.feilord)
            rader << rad(f);
        QCOMPARE(rader, v.feilord);
        QCOMPARE(u8(r.poengtittel), u8(v.tittel));
        QCOMPARE(r.poengikon, v.ikon);
        QCOMPARE(u8(r.gratulasjon), v.toLinjer ? ToLinjer : u8("Du har klart det!"));
    }

    // Every Feilord lies on a faulty sentence, over text that stands once in it; every faulty
    // sentence has one, but for frmE2's sentence 22, which carries its "ikke" in its own text.
    // Two Feilords of one sentence stand left to right; a blank one hides a comma.
    void feilord_data() { record_data(); }
    void feilord()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        QStringList feil;
        QVERIFY(r.feilfrie.size() >= 14 && r.feilfrie.size() <= 16);
        QVERIFY(r.feilord.size() >= 14 && r.feilord.size() <= 16);
        for (int i = 1; i <= Setningstal; ++i) {
            int n = 0;
            for (const Feilord& f : r.feilord)
                n += f.setning == i ? 1 : 0;
            const bool utan = vindauge == u8("frmE2") && i == 22;
            if (erFeilfri(r, i) ? n != 0 : (n == 0) != utan)
                feil << QStringLiteral("sentence %1 has %2 Feilords").arg(i).arg(n);
        }
        QVERIFY(setning(*finnPost<Markeringsoppgåve>(u8("frmE2")), 22).contains(u8(" ikke ")));
        for (std::size_t k = 0; k < r.feilord.size(); ++k) {
            const Feilord& f = r.feilord[k];
            const QString s = setning(r, f.setning);
            if (s.count(u8(f.dekt)) != 1)
                feil << QStringLiteral("%1 covers \"%2\", which stands %3 times in its sentence")
                            .arg(feilordnamn(k), u8(f.dekt))
                            .arg(s.count(u8(f.dekt)));
            if (k > 0 && (r.feilord[k - 1].setning > f.setning ||
                          (r.feilord[k - 1].setning == f.setning && r.feilord[k - 1].left >= f.left)))
                feil << feilordnamn(k) + QStringLiteral(" out of order");
            if (erBlank(f) && u8(f.dekt) != u8(","))
                feil << feilordnamn(k) + QStringLiteral(" is blank but hides no comma");
            if (erBlank(f) && f.width != (vindauge == u8("frmE10") ? 100 : 70))
                feil << feilordnamn(k) + QStringLiteral(" is blank and %1 twips wide").arg(f.width);
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // One line each, of the length the exercise gives; runs of blanks only next to what a
    // Feilord covers; frmE9 and frmE10 end every sentence with a full stop, but one each with "!".
    void sentences_data() { record_data(); }
    void sentences()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        const Venta& v = Tabell.at(vindauge);
        QStringList feil;
        static const QRegularExpression blankar(QStringLiteral("  +"));
        for (int i = 1; i <= Setningstal; ++i) {
            const QString s = setning(r, i);
            auto kva = [&](const QString& kvifor) { return QStringLiteral("%1 \"%2\": %3").arg(i).arg(s, kvifor); };
            if (s.size() < v.minTeikn || s.size() > v.maksTeikn)
                feil << kva(QStringLiteral("%1 characters").arg(s.size()));
            if (ordtal(s) < v.minOrd || ordtal(s) > v.maksOrd)
                feil << kva(QStringLiteral("%1 words").arg(ordtal(s)));
            if (s.contains(u'\r') || s.contains(u'\n') || s.endsWith(u' '))
                feil << kva(QStringLiteral("line break or trailing blank"));
            // frmE5's sentence 16 begins with a blank, before the word its Feilord covers.
            if (s.startsWith(u' ') && !(vindauge == u8("frmE5") && i == 16))
                feil << kva(QStringLiteral("leading blank"));
            for (auto m = blankar.globalMatch(s); m.hasNext();) {
                const auto b = m.next();
                bool inntil = false;
                for (const Feilord& f : r.feilord) {
                    if (f.setning != i)
                        continue;
                    const int frå = int(s.indexOf(u8(f.dekt))), til = frå + int(u8(f.dekt).size());
                    inntil = inntil || (b.capturedStart() <= til && b.capturedEnd() >= frå);
                }
                if (!inntil)
                    feil << kva(QStringLiteral("a run of blanks that no Feilord needs"));
            }
            if (vindauge == u8("frmE9") || vindauge == u8("frmE10")) {
                const bool utrop = (vindauge == u8("frmE9") && i == 22) || (vindauge == u8("frmE10") && i == 27);
                if (!s.endsWith(utrop ? u'!' : u'.'))
                    feil << kva(QStringLiteral("ends wrongly"));
            }
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The windows' own deviations from the common look.
    void deviations()
    {
        auto fargar = [](const char* w) { return finnPost<Markeringsoppgåve>(u8(w))->systemfarga; };
        QCOMPARE(fargar("frmE1"), std::vector<int>{7});
        QCOMPARE(fargar("frmE2"), std::vector<int>{5});
        QCOMPARE(fargar("frmE5"), std::vector<int>{26});
        for (const char* w : {"frmE3", "frmE4", "frmE6", "frmE7", "frmE8", "frmE9", "frmE10"})
            QVERIFY(fargar(w).empty());
        for (const Markeringsoppgåve& r : postar<Markeringsoppgåve>()) {
            QCOMPARE(r.checktekstar.size(), u8(r.namn) == u8("frmE1") ? 1u : 0u);
            for (const Feilord& f : r.feilord) {
                const QString kva = u8(r.namn) + u8(" ") + u8(f.vist);
                const bool e10 = u8(r.namn) == u8("frmE10");
                QVERIFY2(f.bakgrunn == (e10 && f.setning == 1 ? Kvit : Systemfarge::Vindauge), qPrintable(kva));
                QVERIFY2(f.tekstfarge == (e10 && f.setning == 17 ? Kvit : Systemfarge::Vindaugstekst), qPrintable(kva));
                QVERIFY2(f.height == (u8(r.namn) == u8("frmE5") && f.setning == 26 ? 255 : 250), qPrintable(kva));
            }
        }
        const auto& e1 = finnPost<Markeringsoppgåve>(u8("frmE1"))->checktekstar;
        QCOMPARE(e1.front().first, 29);
        QCOMPARE(u8(e1.front().second), u8("5150"));
    }
};

QTEST_GUILESS_MAIN(TestMarkeringsinnhald)
#include "tst_markering_innhald.moc"
