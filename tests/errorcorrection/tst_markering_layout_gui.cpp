// The ticking windows drawn in the pinned font: every sentence fits its label on one line; every
// Feilord hides the whole of the text it covers and nothing more of the sentence than blanks,
// shows its caption whole, and lies in front of its sentence on the screen until it is hidden.
#include "desktop/support.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "markering_hjelp.h"
#include "support/measure.h"
#include "support/testing.h"

#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// Ink darker than this shows: a fringe of anti-aliasing lighter than a quarter of full black
// does not, and a neighbour may lose up to half of one column of such fringe to a Feilord.
constexpr int Synleg = 64;
constexpr int Naboblekk = 128;

// The darkest pixel of each column when only the characters [frå, til) of the text are drawn,
// at their places in the whole line, as a label draws the text from its left edge.
QList<int> blekk(const QString& tekst, int frå, int til, int breidd)
{
    QTextLayout layout(tekst, measure::font());
    layout.beginLayout();
    QTextLine linje = layout.createLine();
    linje.setLineWidth(100000);
    layout.endLayout();
    QImage bilete(breidd + 40, 30, QImage::Format_ARGB32_Premultiplied);
    bilete.fill(Qt::white);
    {
        QPainter p(&bilete);
        p.setPen(Qt::black);
        if (til > frå)
            for (const QGlyphRun& run : layout.glyphRuns(frå, til - frå))
                p.drawGlyphRun(QPointF(0, 0), run);
    }
    QList<int> kolonnar(bilete.width(), 0);
    for (int x = 0; x < bilete.width(); ++x)
        for (int y = 0; y < bilete.height(); ++y)
            kolonnar[x] = std::max(kolonnar[x], 255 - qGray(bilete.pixel(x, y)));
    return kolonnar;
}

QString setning(const Markeringsoppgåve& r, int i) { return u8(r.setningar[std::size_t(i - 1)]); }

}  // namespace

class TestMarkeringLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QFontInfo(measure::font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(measure::font().pixelSize(), 13);
        QVERIFY(measure::font().bold());
    }

    void layout_data()
    {
        markering::radPerOppgåve();
    }

    // Each sentence is no wider than its label.
    void sentencesFit_data() { layout_data(); }
    void sentencesFit()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        QStringList feil;
        for (int i = 1; i <= Setningstal; ++i) {
            const TwipRect rect = setningRect(i);
            if (measure::width(setning(r, i)) > measure::px(rect.left, rect.width))
                feil << setning(r, i);
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // Under each Feilord's columns lies all the visible ink of the text it covers, and none of
    // the rest of the sentence; its caption fits it; it stays inside its sentence's label.
    void feilordCover_data() { layout_data(); }
    void feilordCover()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        QStringList feil;
        for (std::size_t k = 0; k < r.feilord.size(); ++k) {
            const Feilord& f = r.feilord[k];
            const QString tekst = setning(r, f.setning);
            const TwipRect label = setningRect(f.setning);
            const int lx = measure::px(label.left), breidd = measure::px(label.left, label.width);
            // The Feilord's columns, counted from the label's left edge.
            const int frå = measure::px(f.left) - lx, til = measure::px(f.left + f.width) - lx;
            const int s = int(tekst.indexOf(u8(f.dekt))), e = s + int(u8(f.dekt).size());
            const QList<int> dekt = blekk(tekst, s, e, breidd);
            const QList<int> før = blekk(tekst, 0, s, breidd);
            const QList<int> etter = blekk(tekst, e, int(tekst.size()), breidd);
            // Where it may go, for the message: the covered ink, and the room between the
            // ink of the words on either side, in twips from the window's left edge.
            int a = int(dekt.size()), b = 0, p = 0, n = breidd;
            for (int x = 0; x < int(dekt.size()); ++x) {
                if (dekt[x] > Synleg)
                    a = std::min(a, x), b = x + 1;
                if (før[x] > Naboblekk)
                    p = x + 1;
                if (etter[x] > Naboblekk)
                    n = std::min(n, x);
            }
            auto kva = [&](const char* kvifor) {
                return QStringLiteral("%1 \"%2\" over \"%3\" at %4+%5: %6 (it must cover %7 to %8 within "
                                      "%9 to %10, and its caption needs %11)")
                    .arg(feilordnamn(k), u8(f.vist), u8(f.dekt))
                    .arg(f.left)
                    .arg(f.width)
                    .arg(u8(kvifor))
                    .arg(15 * (lx + a))
                    .arg(15 * (lx + b))
                    .arg(15 * (lx + p))
                    .arg(15 * (lx + n))
                    .arg(15 * int(std::ceil(measure::width(u8(f.vist)))));
            };
            for (int x = 0; x < dekt.size(); ++x) {
                const bool under = x >= frå && x < til;
                if (!under && dekt[x] > Synleg) {
                    feil << kva("the covered text shows beside it");
                    break;
                }
                if (under && std::max(før[x], etter[x]) > Naboblekk) {
                    feil << kva("it hides more than blanks of the sentence");
                    break;
                }
            }
            if (measure::width(u8(f.vist)) > til - frå)
                feil << kva("its caption does not fit");
            if (frå < 0 || til > breidd)
                feil << kva("it reaches out of its sentence's label");
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // On the screen each sentence label draws its text from its left edge in the pinned font,
    // on one line, and each Feilord is what a click on its middle reaches, until it is hidden;
    // then the sentence beneath is.
    void onTheScreen_data() { layout_data(); }
    void onTheScreen()
    {
        QFETCH(QString, vindauge);
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(vindauge);
        Screen s(vindauge);
        for (int i = 1; i <= Setningstal; ++i) {
            auto* l = s.widget<QLabel>(setningsnamn(i));
            QVERIFY(l);
            QCOMPARE(l->text(), setning(r, i));
            QCOMPARE(l->font().pixelSize(), 13);
            QVERIFY(l->font().bold());
            QCOMPARE(l->margin(), 0);
            QVERIFY(l->indent() <= 0);
            QCOMPARE(l->contentsRect().left(), 0);
            QCOMPARE(l->x(), measure::px(setningRect(i).left));
            QVERIFY(!l->wordWrap());
        }
        for (std::size_t k = 0; k < r.feilord.size(); ++k) {
            auto* o = s.widget<QLabel>(feilordnamn(k));
            QVERIFY(o);
            const QPoint midt = o->geometry().center();
            QCOMPARE(s.window()->childAt(midt), o);
            s[feilordnamn(k)].visible = false;
            s.nav.handle([] {});
            QCOMPARE(s.window()->childAt(midt), s.widget(setningsnamn(r.feilord[k].setning)));
        }
    }
};

QTEST_MAIN(TestMarkeringLayout)
#include "tst_markering_layout_gui.moc"
