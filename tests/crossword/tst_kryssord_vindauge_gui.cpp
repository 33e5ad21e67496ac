// The crossword window on the screen: it can be resized, up to the size of the screens, and
// maximised while every control keeps its place, Tab runs through the boxes and round again,
// typing stays in its box, and Enter in a box runs nothing.
#include "desktop/look.h"
#include "desktop/support.h"
#include "exercises/crossword/kryssord_innhald.h"
#include "exercises/crossword/kryssord_vindauge.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Every control's place in its window.
QMap<QString, QRect> plassar(const Screen& s)
{
    QMap<QString, QRect> m;
    for (QWidget* w : s.window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty())
            m.insert(w->objectName(), w->geometry());
    return m;
}

}  // namespace

class TestKryssordvindauge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup() { QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n'))); }

    void resizeMovesNothing()
    {
        Screen s(QStringLiteral("frmF1"));
        QWidget* w = s.window();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize designa(Look::pixels(11880), Look::pixels(8595));
        QCOMPARE(w->size(), designa);
        QVERIFY(w->minimumSize() != w->maximumSize());
        const QMap<QString, QRect> før = plassar(s);
        QCOMPARE(før.value(QStringLiteral("Text7")), Look::pixelRect({4200, 1395, 360, 360}));

        // It grows as far as the screens reach, and no further.
        const QSize skjerm = QGuiApplication::primaryScreen()->availableVirtualGeometry().size();
        QVERIFY(skjerm.width() > designa.width() && skjerm.height() > designa.height());
        w->resize(skjerm - QSize(1, 1));
        QCOMPARE(w->size(), skjerm - QSize(1, 1));
        QCOMPARE(plassar(s), før);
        w->resize(32000, 32000);
        QCOMPARE(w->size(), skjerm);
        w->resize(designa - QSize(300, 200));
        QCOMPARE(w->size(), designa - QSize(300, 200));
        QCOMPARE(plassar(s), før);
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        QCOMPARE(plassar(s), før);

        // The other windows keep their size.
        s.goTo(QStringLiteral("frmF"));
        QCOMPARE(s.window()->minimumSize(), s.window()->maximumSize());
    }

    void tabRunsRound()
    {
        Screen s(QStringLiteral("frmF2"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QTRY_COMPARE(QApplication::focusWidget(), s.widget(QStringLiteral("Text1")));
        QStringList venta;
        for (int i = 2; i <= 53; ++i)
            venta << rutenamn(i);
        venta << "cmdOK" << "cmdTilbake" << "cmdHovud" << "Text1";
        QStringList fekk;
        for (int i = 0; i < venta.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            fekk << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(fekk, venta);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdHovud"));
    }

    void typingAndEnterStayInTheBox()
    {
        Screen s(QStringLiteral("frmF1"));
        QList<Melding> meldingar;
        s.nav.setMeldingsport([&](const Melding& m) { meldingar << m; });
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        auto* text1 = s.widget<QLineEdit>(QStringLiteral("Text1"));
        QTRY_COMPARE(QApplication::focusWidget(), text1);
        QTest::keyClicks(text1, QStringLiteral(" tr"));
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(s[QStringLiteral("Text1")].text, QStringLiteral(" tr"));
        QTest::keyClick(text1, Qt::Key_Return);
        QTest::keyClick(text1, Qt::Key_Enter);
        Screen::flush();
        QVERIFY(meldingar.isEmpty());
        QCOMPARE(s[QStringLiteral("Text1")].text, QStringLiteral(" tr"));
        QCOMPARE(QApplication::focusWidget(), text1);
        QVERIFY(!s.widget<QPushButton>(QStringLiteral("cmdOK"))->isDefault());
    }

    // Puzzle 6's instruction stands on the scroll-bar colour, a light grey, not on black; the
    // others on the button face.
    void scrollBarColour()
    {
        const QColor c = Look::colour(Systemfarge::Rullefelt);
        QVERIFY(c.lightness() > 150);
        QVERIFY(c != Look::colour(Systemfarge::Knappeflate));
        Screen s(QStringLiteral("frmF6"));
        auto* l73 = s.widget<QLabel>(QStringLiteral("Label73"));
        QVERIFY(l73);
        QCOMPARE(l73->palette().color(l73->backgroundRole()), c);
        QCOMPARE(s.window()->grab().toImage().pixel(l73->geometry().bottomRight() - QPoint(1, 1)), c.rgb());
        QCOMPARE(l73->palette().color(l73->foregroundRole()), QColor(Qt::black));
        s.goTo(QStringLiteral("frmF5"));
        l73 = s.widget<QLabel>(QStringLiteral("Label73"));
        QCOMPARE(l73->palette().color(l73->backgroundRole()), Look::colour(Systemfarge::Knappeflate));
    }
};

QTEST_MAIN(TestKryssordvindauge)
#include "tst_kryssord_vindauge_gui.moc"
