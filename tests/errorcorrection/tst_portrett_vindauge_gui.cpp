// The portrait windows on the screen: every line, as first shown and as expected, shows whole in
// its box in the pinned font, the instruction fits its label, and a line box reached by Tab or by a click selects nothing, so
// that one keystroke never replaces a line the learner has mended.
#include "portrett_hjelp.h"

#include "desktop/support.h"
#include "support/measure.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Two boxes of the test's own: Text1 as any text box, Text2 as a line to correct.
class Prøve : public Window {
public:
    Prøve() : Window(QStringLiteral("frmPrøve")) {}
    void build(Form& f) override
    {
        f.caption = QStringLiteral("Prøve");
        f.textBox("Text1", {150, 150, 3000, 360}, QStringLiteral("ei heil linje"));
        f.textBox("Text2", {150, 600, 3000, 360}, QStringLiteral("ei anna linje")).selectAllOnTab = false;
    }
};

// Where the caret of the box stands, in pixels from its left edge, after a paint.
int caretX(QLineEdit* e, int position)
{
    e->setCursorPosition(position);
    e->grab();  // the box scrolls its text when it paints
    return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

}  // namespace

class TestPortrettGui : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup()
    {
        Screen::flush();
        QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n')));
    }

    // With the caret after the last character, the box has not scrolled: the caret stands as far
    // from the start of the text as the text is wide.
    void linesShowWhole_data()
    {
        portrett::radPerVindauge();
    }
    void linesShowWhole()
    {
        QFETCH(QString, vindauge);
        Screen s(vindauge);
        const Portrettoppgåve& r = *finnPost<Portrettoppgåve>(vindauge);
        QStringList feil;
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 10; ++k) {
                const QString namn = portrettboks(p, k);
                auto* e = s.widget<QLineEdit>(namn);
                QVERIFY(e);
                QCOMPARE(e->font().pixelSize(), measure::font().pixelSize());
                QCOMPARE(e->width(), measure::px(portrettplass(r, namn).left, portrettplass(r, namn).width));
                const Portrettlinje& l = r.portrett.at(std::size_t(p - 1)).linjer.at(std::size_t(k - 1));
                for (const QString& t : {u8(l.tekst), u8(l.forventa())}) {
                    e->setText(t);
                    const int start = caretX(e, 0);
                    const int slutt = caretX(e, int(t.size()));
                    const double breidd = measure::width(t);
                    if (slutt - start < breidd - 1.0 || slutt >= e->width())
                        feil << QStringLiteral("%1 (%2 px in %3): %4").arg(namn).arg(breidd).arg(e->width()).arg(t);
                }
            }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));

        // The instruction, wrapped, stays inside its label.
        auto* instruksjon = s.widget<QLabel>("Label3");
        QVERIFY(instruksjon->heightForWidth(instruksjon->width()) <= instruksjon->height());
    }

    // Tab and Backtab bring the caret to the end of the line with nothing selected, and a typed
    // letter is added there.
    void tabSelectsNothing()
    {
        Screen s(QStringLiteral("frmE11"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        auto* text1 = s.widget<QLineEdit>("Text1");
        auto* text2 = s.widget<QLineEdit>("Text2");
        QCOMPARE(QApplication::focusWidget(), text1);
        const QString linje2 = s["Text2"].text;

        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text2);
        QVERIFY(!text2->hasSelectedText());
        QCOMPARE(text2->cursorPosition(), int(linje2.size()));
        QTest::keyClicks(text2, "x");
        QCOMPARE(s["Text2"].text, linje2 + u'x');

        text2->setCursorPosition(3);
        QTest::keyClick(text2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), text1);
        QVERIFY(!text1->hasSelectedText());
        QCOMPARE(text1->cursorPosition(), int(text1->text().size()));
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(text2->cursorPosition(), int(text2->text().size()));  // not where it was left

        // From the last box of the first portrait, past its "OK", into the second portrait.
        s.widget("Text10")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.widget("cmdPortrett1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.widget("Text11"));
        QVERIFY(!s.widget<QLineEdit>("Text11")->hasSelectedText());
    }

    // A click puts the caret where it falls, with nothing selected.
    void clickPutsTheCaret()
    {
        Screen s(QStringLiteral("frmE12"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        auto* e = s.widget<QLineEdit>("Text7");
        const QString linje = e->text();
        const int i = int(linje.indexOf(QLatin1String("viktigere")));
        QVERIFY(i > 0);
        // A point of the box that falls between "viktige" and "re".
        QPoint punkt;
        for (int x = 0; x < e->width() && punkt.isNull(); ++x)
            if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == i + 7)
                punkt = QPoint(x, e->height() / 2);
        QVERIFY(!punkt.isNull());
        QTest::mouseClick(e, Qt::LeftButton, {}, punkt);
        QCOMPARE(QApplication::focusWidget(), e);
        QVERIFY(!e->hasSelectedText());
        QCOMPARE(e->cursorPosition(), i + 7);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, "a");
        QCOMPARE(s["Text7"].text, QString(linje).replace(QLatin1String("viktigere"), QLatin1String("viktigare")));
    }

    // The flag is the box's own: a box that keeps it still selects its text when reached by Tab.
    void flagIsPerBox()
    {
        Screen s({}, false);
        s.nav.add(std::make_unique<Prøve>());
        s.nav.start(QStringLiteral("frmPrøve"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        auto* text1 = s.widget<QLineEdit>("Text1");
        auto* text2 = s.widget<QLineEdit>("Text2");
        QVERIFY(qobject_cast<QLineEdit*>(text2));
        QTest::keyClick(text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text2);
        QVERIFY(!text2->hasSelectedText());
        QTest::keyClick(text2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(text1->selectedText(), QStringLiteral("ei heil linje"));
    }
};

QTEST_MAIN(TestPortrettGui)
#include "tst_portrett_vindauge_gui.moc"
