// The crossword windows measured in the pinned font: every clue line shows whole on its one
// line, the panels stand clear of the frame and of each other, and the instruction and the
// buttons lie below them.
#include "desktop/look.h"
#include "desktop/support.h"
#include "exercises/crossword/kryssord_innhald.h"
#include "exercises/crossword/kryssord_vindauge.h"
#include "support/measure.h"
#include "support/testing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

namespace {

// A given caption that the pinned font draws a little wider than its line: its words stay on
// the line, and only the end of its last letter is cut off.
const QSet<QString> Breie = {u8(" I2:  Tilgjengelege; baklengs")};

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The clue lines are drawn in the regular 11 px face of the pinned font.
        const QFont f = measure::font(8.25, false);
        QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(f.pixelSize(), 11);
        QVERIFY(!f.bold());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Kryssordoppgåve& r : postar<Kryssordoppgåve>())
            QTest::newRow(r.namn) << u8(r.namn);
    }

    // Each line's caption is no wider than its label, but for a given one a few pixels wider;
    // on the screen a line never wraps.
    void cluesFitTheirLines_data() { layout_data(); }
    void cluesFitTheirLines()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        Screen s(vindauge);
        QStringList feil;
        for (Retning retning : {Retning::Vassrett, Retning::Loddrett}) {
            const std::vector<Panellinje>& l = linjer(r, retning);
            for (std::size_t i = 0; i < l.size(); ++i) {
                const QString tekst = linjetekst(l[i]);
                const TwipRect rect = linjeRect(r, retning, int(i));
                const int plass = measure::px(rect.left, rect.width) + (Breie.contains(tekst) ? 4 : 0);
                if (measure::width(tekst, 8.25, false) > plass)
                    feil << QStringLiteral("\"%1\" is wider than its line").arg(tekst);
                auto* label = s.widget<QLabel>(u8(l[i].namn));
                QVERIFY(label);
                QCOMPARE(label->text(), tekst);
                QCOMPARE(label->width(), measure::px(rect.left, rect.width));
                if (label->wordWrap())
                    feil << QStringLiteral("\"%1\" may wrap on the screen").arg(tekst);
            }
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // Each wide given caption is on a line and does run past it, so that the allowance stays needed.
    void wideCaptionsAreWide()
    {
        QSet<QString> funne;
        for (const Kryssordoppgåve& r : postar<Kryssordoppgåve>())
            for (Retning retning : {Retning::Vassrett, Retning::Loddrett})
                for (std::size_t i = 0; i < linjer(r, retning).size(); ++i) {
                    const QString tekst = linjetekst(linjer(r, retning)[i]);
                    const TwipRect rect = linjeRect(r, retning, int(i));
                    if (Breie.contains(tekst) && measure::width(tekst, 8.25, false) > measure::px(rect.left, rect.width))
                        funne.insert(tekst);
                }
        QCOMPARE(funne, Breie);
    }

    // The panels stand right of the frame, the across panel left of the down panel; the
    // instruction and the buttons stand below the panels, and the instruction shows whole.
    void partsStandApart_data() { layout_data(); }
    void partsStandApart()
    {
        QFETCH(QString, vindauge);
        const Kryssordoppgåve& r = *finnPost<Kryssordoppgåve>(vindauge);
        int rammeHøgre = 0, rammeBotn = 0;
        for (const Rammelabel& l : ramme(r)) {
            rammeHøgre = std::max(rammeHøgre, l.rect.right());
            rammeBotn = std::max(rammeBotn, l.rect.bottom());
        }
        auto venstre = [&](Retning retning) {
            int v = overskriftRect(r, retning).left;
            for (std::size_t i = 0; i < linjer(r, retning).size(); ++i)
                v = std::min(v, linjeRect(r, retning, int(i)).left);
            return v;
        };
        auto høgre = [&](Retning retning) {
            int h = overskriftRect(r, retning).right();
            for (std::size_t i = 0; i < linjer(r, retning).size(); ++i)
                h = std::max(h, linjeRect(r, retning, int(i)).right());
            return h;
        };
        QVERIFY(venstre(Retning::Vassrett) >= rammeHøgre);
        QVERIFY(høgre(Retning::Vassrett) <= venstre(Retning::Loddrett));
        QVERIFY(høgre(Retning::Loddrett) <= 11880);
        QVERIFY(r.instruksjon.top >= std::max(rammeBotn, panelbotn(r)));
        QVERIFY(r.instruksjon.left >= 0 && r.instruksjon.right() <= r.loddrettX);
        QVERIFY(r.knappY >= panelbotn(r));
        QVERIFY(knappRect(r, 2).bottom() <= 8595 && r.instruksjon.bottom() <= 8595);

        const QFontMetrics fm(measure::font());
        const QRect l73 = Look::pixelRect(r.instruksjon);
        const QRect lagt = fm.boundingRect(QRect(0, 0, l73.width(), 10000), int(Qt::TextWordWrap),
                                           instruksjonstekst(r.kontrollmåte, r.staving));
        QVERIFY2(lagt.height() <= l73.height(), qPrintable(QString::number(lagt.height())));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_kryssord_layout_gui.moc"
