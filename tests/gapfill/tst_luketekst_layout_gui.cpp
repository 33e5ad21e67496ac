// The running texts of the gap-fill windows, measured in the pinned font: each run of text ends
// where its gap begins, stays inside its label and its panel, and each window has the lines and
// runs its exercise asks for.
#include "app/register.h"
#include "desktop/frontend.h"
#include "desktop/look.h"
#include "exercises/gapfill/luketekst_innhald.h"
#include "exercises/gapfill/luketekst_vindauge.h"
#include "support/testing.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QtTest>
#include <cmath>
#include <map>
#include <set>

namespace {

// The section of a real window, as the registry declares it.
Seksjon seksjon(const Luketekst& r) { return finnOppgåve(u8(r.namn))->seksjon; }

QFont pinned(bool italic = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

int px(int twips) { return Look::pixels(twips); }

struct Tal {
    int linjer;
    int tekstbitar;
};
// The number of text lines and of runs of text of each exercise.
const std::map<QString, Tal> Venta = {
    {"frmA21", {14, 20}}, {"frmA22", {11, 18}}, {"frmA23", {14, 21}}, {"frmA24", {13, 18}},
    {"frmA25", {11, 15}}, {"frmA26", {14, 18}}, {"frmA27", {14, 22}}, {"frmA28", {12, 18}},
    {"frmA29", {14, 19}}, {"frmA30", {14, 18}}, {"frmA31", {14, 21}}, {"frmA32", {12, 21}},
    {"frmA33", {14, 19}}, {"frmA34", {14, 18}},
    {"frmB31", {14, 19}}, {"frmB32", {14, 21}}, {"frmB33", {12, 18}}, {"frmB34", {13, 20}},
    {"frmB35", {14, 19}}, {"frmB36", {14, 20}}, {"frmB37", {14, 20}}, {"frmB38", {13, 21}},
    {"frmB39", {14, 23}}, {"frmB40", {13, 21}}, {"frmB41", {14, 20}}, {"frmB42", {14, 21}},
    {"frmB43", {14, 19}}, {"frmB44", {14, 22}}, {"frmB46", {14, 22}}, {"frmB47", {14, 21}},
    {"frmCpers1", {14, 19}}, {"frmCpers2", {13, 18}}, {"frmCpers3", {14, 19}}, {"frmCspør", {14, 19}},
    {"frmCandre", {14, 20}}, {"frmCgrad", {13, 16}},
    {"frmD13", {11, 18}}, {"frmD14", {13, 18}}, {"frmD15", {13, 18}}, {"frmD16", {14, 18}}, {"frmD17", {14, 19}},
};

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QFont f = pinned();
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
        // The front-end draws the text in the same font.
        QCOMPARE(Look::font(9.75).family(), f.family());
        QCOMPARE(Look::font(9.75).pixelSize(), f.pixelSize());
        QVERIFY(Look::font(9.75).bold());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Luketekst& r : postar<Luketekst>())
            QTest::newRow(r.namn) << u8(r.namn);
        if (postar<Luketekst>().empty())
            QTest::newRow("ingen") << QString();
    }

    void layout()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const Luketekst& r = *finnPost<Luketekst>(vindauge);
        const QFontMetricsF fm(pinned());
        const TwipRect flate = luketekstoppsett(r, seksjon(r)).tekstflate;
        QStringList feil;

        for (std::size_t i = 0; i < r.tekst.size(); ++i) {
            const Tekstbit& b = r.tekst[i];
            const TwipRect rect = tekstbitRect(r, b);
            const QStringList linjer = u8(b.tekst).split(u'\r');
            const auto kva = [&](const char* kvifor) {
                return QStringLiteral("line %1 \"%2\": %3").arg(b.linje).arg(u8(b.tekst), u8(kvifor));
            };
            double breiast = 0;
            for (const QString& l : linjer)
                breiast = std::max(breiast, fm.horizontalAdvance(l));
            const int venstre = px(rect.left), breidd = px(rect.right()) - venstre;
            const double slutt = venstre + fm.horizontalAdvance(linjer.last());

            if (breiast > breidd)
                feil << kva("label narrower than its text");
            if (linjer.size() * fm.height() > px(rect.bottom()) - px(rect.top))
                feil << kva("label lower than its lines");
            if (venstre + breiast > px(flate.right()) || rect.right() > flate.right())
                feil << kva("past the panel");

            // The gaps and runs next to it on its line.
            const Luke* før = nullptr;
            const Luke* etter = nullptr;
            for (const Luke& l : r.luker) {
                if (l.linje != b.linje)
                    continue;
                if (l.left < b.left && (!før || l.left > før->left))
                    før = &l;
                if (l.left >= b.left && (!etter || l.left < etter->left))
                    etter = &l;
            }
            const Tekstbit* neste = nullptr;
            for (const Tekstbit& t : r.tekst)
                if (&t != &b && t.linje == b.linje && t.left > b.left && (!neste || t.left < neste->left))
                    neste = &t;

            if (før && venstre < px(før->left + før->width) - 1)
                feil << kva("starts under the gap before it");
            if (neste && slutt > px(neste->left))
                feil << kva("runs into the next run of text");
            if (etter && !(neste && neste->left < etter->left)) {
                const int luke = px(etter->left);
                if (slutt > luke + 1)
                    feil << kva("runs under the next gap");
                if (luke - slutt > 10)
                    feil << kva("leaves a hole before its gap");
            }
        }

        // Every accepted form can be read in its gap.
        const QFontMetricsF kursiv(pinned(true));
        for (int i = 1; i <= 10; ++i) {
            const Luke& l = r.luker[std::size_t(i - 1)];
            for (const auto* sett : {&l.sett1, &l.sett2})
                for (const char* form : *sett)
                    if (kursiv.horizontalAdvance(u8(form)) > px(l.left + l.width) - px(l.left) - 4)
                        feil << QStringLiteral("Text%1: \"%2\" wider than its gap").arg(i).arg(u8(form));
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
    }

    // On the screen, every run of text shows whole: no word of it wraps out of sight below its
    // line, however the font rounds its widths.
    void runsShowWhole_data() { layout_data(); }
    void runsShowWhole()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        Navigator nav;
        registrerVindauge(nav);
        Frontend frontend(nav);
        nav.start(vindauge);
        const Luketekst& r = *finnPost<Luketekst>(vindauge);
        int sett = 0;
        for (const Tekstbit& b : r.tekst) {
            auto* l = qobject_cast<QLabel*>(frontend.widget(QStringLiteral("lblTekst%1").arg(++sett)));
            QVERIFY(l);
            QCOMPARE(l->text(), u8(b.tekst).replace(u'\r', u'\n'));
            const QFontMetrics fm(l->font());
            const int linjer = int(l->text().count(u'\n')) + 1;
            const QRect lagt = fm.boundingRect(QRect(0, 0, l->width(), 10000),
                                               l->wordWrap() ? int(Qt::TextWordWrap) : 0, l->text());
            QVERIFY2(lagt.height() <= linjer * fm.lineSpacing() && lagt.height() <= l->height(),
                     qPrintable(l->text()));
        }
        nav.closeCurrent();
    }

    // The lines and runs of text that each exercise has; every line from the first to the last
    // carries text or a gap.
    void counts_data() { layout_data(); }
    void counts()
    {
        QFETCH(QString, vindauge);
        QVERIFY2(!vindauge.isEmpty(), "no gap-fill records");
        const auto venta = Venta.find(vindauge);
        QVERIFY2(venta != Venta.end(), "no counts for this window in the table");
        const Luketekst& r = *finnPost<Luketekst>(vindauge);
        std::set<int> linjer;
        for (const Tekstbit& b : r.tekst)
            linjer.insert(b.linje);
        for (const Luke& l : r.luker)
            linjer.insert(l.linje);
        QCOMPARE(int(r.tekst.size()), venta->second.tekstbitar);
        QCOMPARE(int(linjer.size()), venta->second.linjer);
        QCOMPARE(*linjer.begin(), 1);
        QCOMPARE(*linjer.rbegin(), venta->second.linjer);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_luketekst_layout_gui.moc"
