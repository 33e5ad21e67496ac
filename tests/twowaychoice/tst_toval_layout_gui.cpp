// The lines of the two-way choice windows measured in the pinned font, as the front-end draws
// them: each gap begins where the words before it end, the word after its run of spaces is not
// hidden under it, a run is as long as the exercise gives it and one space longer only where it
// must be, every line fits its label, every word fits its gap, and the instructions fit.
#include "toval_hjelp.h"

#include "support/measure.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>

using namespace toval;
using measure::px;

namespace {

// How far a gap may begin after the text before it (a marker sits closer: it holds a comma), and
// how far the text on either side may reach under it; in pixels.
constexpr double Hol = 6, Markørhol = 5, Under = 1.5, Etter = 1;

const QRegularExpression Run(QStringLiteral(" {2,}"));

// The run of spaces that the exercise gives a line: seven where the gap opens the line, ten
// between words, three or four inside a comma fragment; the exceptions are the exercises' own.
int gittRun(const QString& vindauge, int k, int ord)
{
    static const std::map<std::pair<QString, int>, int> unntak = {
        {{"frmCog1", 1}, 8},  {{"frmCda", 22}, 8},   {{"frmCda", 26}, 9},     {{"frmCda", 29}, 6},
        {{"frmCKomma3", 28}, 3}, {{"frmCKomma3", 30}, 3}, {{"frmCKomma4", 9}, 4}, {{"frmCKomma4", 17}, 4},
        {{"frmCKomma4", 30}, 4}, {{"frmCKomma5", 30}, 3}, {{"frmCKomma6", 7}, 3},  {{"frmCKomma6", 29}, 3},
        {{"frmCKomma6", 30}, 3},
    };
    const auto it = unntak.find({vindauge, k});
    return it != unntak.end() ? it->second : ord == 0 ? 7 : 10;
}

}  // namespace

class TestTovalslayout : public QObject {
    Q_OBJECT
private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const QString& v : Alle)
            QTest::newRow(qPrintable(v)) << v;
    }
    void lines()
    {
        QFETCH(QString, vindauge);
        Harness h;
        h.goTo(vindauge);
        const Tovalsoppgåve& r = record(vindauge);
        const bool komma = r.art == Tovalsart::Komma;
        QStringList feil;
        for (int k = 1; k <= 30; ++k) {
            const Control& setning = h[QStringLiteral("Label%1").arg(k)];
            const TwipRect l = setning.rect, g = h[luke(k)].rect;
            const QString tekst = setning.text;
            auto fault = [&](const QString& kva) { feil << QStringLiteral("line %1 \"%2\": %3").arg(k).arg(tekst, kva); };
            const auto run = Run.match(tekst);
            // The text before the gap ends at its left edge; at a place that ends a comma
            // fragment that is the whole fragment, a space before the place included.
            const QString før = run.hasMatch() ? tekst.left(run.capturedStart()) : tekst;
            const double slutt = px(l.left) + measure::width(før);
            const double hol = px(g.left) - slutt;
            if (hol < -Under)
                fault(QStringLiteral("runs %1 px under its gap").arg(-hol));
            if (hol > (komma ? Markørhol : Hol))
                fault(QStringLiteral("leaves %1 px before its gap").arg(hol));
            if (run.hasMatch() && run.capturedEnd() < tekst.size()) {
                auto etter = [&](int mellomrom) {
                    return px(l.left) + measure::width(tekst.left(run.capturedStart()) + QString(mellomrom, u' '));
                };
                const int n = int(run.capturedLength());
                const int gitt = gittRun(vindauge, k, int(før.split(u' ', Qt::SkipEmptyParts).size()));
                const int høgre = px(g.left + g.width);
                if (etter(n) < høgre - Etter)
                    fault(QStringLiteral("the text after the gap starts %1 px under it").arg(høgre - etter(n)));
                if (n < gitt || (n > gitt && etter(n - 1) >= høgre - Etter))
                    fault(QStringLiteral("a run of %1 spaces, given %2").arg(n).arg(gitt));
            }
            if (measure::width(tekst.trimmed()) > px(l.left, l.width) || px(l.left) + measure::width(tekst.trimmed()) > px(l.left + l.width))
                fault("wider than its label");
            if (g.left < l.left - 20 || g.left + g.width > l.left + l.width)
                fault("gap outside its line");
            for (bool venstre : {true, false})
                for (bool då : {false, true})
                    if (measure::width(valord(r.art, linje(r, k), venstre, då)) > px(g.left, g.width) - 2)
                        fault("a word wider than its gap");
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The instruction wraps inside its label.
    void instruction_data() { lines_data(); }
    void instruction()
    {
        QFETCH(QString, vindauge);
        Harness h;
        h.goTo(vindauge);
        const Control& c = h["Label31"];
        const QFontMetrics fm(measure::font());
        const QRect lagt = fm.boundingRect(QRect(0, 0, px(c.rect.left, c.rect.width), 10000), Qt::TextWordWrap, c.text);
        QVERIFY2(lagt.height() <= px(c.rect.top, c.rect.height), qPrintable(QString::number(lagt.height())));
    }
};

QTEST_MAIN(TestTovalslayout)
#include "tst_toval_layout_gui.moc"
