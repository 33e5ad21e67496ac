// A ticking window on the screen, worked with the mouse: the focus starts on Check1, a click on
// a box ticks it, the success marks show behind the message box, and a click on a red Feilord
// takes it away and shows the right form beneath in the sentence's marks.
#include "common/farger.h"
#include "desktop/look.h"
#include "desktop/support.h"
#include "exercises/errorcorrection/markering_sjekk.h"
#include "exercises/errorcorrection/markering_vindauge.h"
#include "support/testing.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class TestMarkeringsvindaugeGui : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup() { QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n'))); }

    void solvedWithTheMouse()
    {
        const QString w = QStringLiteral("frmE10");
        const Markeringsoppgåve& r = *finnPost<Markeringsoppgåve>(w);
        Screen s(w);
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        QCOMPARE(QApplication::focusWidget(), s.widget(QStringLiteral("Check1")));

        for (int i = 1; i <= Setningstal; ++i)
            if (erFeilfri(r, i))
                QTest::mouseClick(s.widget<QCheckBox>(avkryssingsnamn(i)), Qt::LeftButton);
        for (int i = 1; i <= Setningstal; ++i)
            QCOMPARE(s[avkryssingsnamn(i)].checked, erFeilfri(r, i));

        // While the message is open the window already shows the marks.
        QString prompt;
        QColor setning, ord, blank;
        bool understreka = false;
        answerNextMessageBox([&](QMessageBox* box) {
            prompt = box->text();
            setning = s.widget(setningsnamn(3))->palette().color(QPalette::WindowText);
            understreka = s.widget(setningsnamn(3))->font().underline();
            ord = s.widget(QStringLiteral("Label33"))->palette().color(QPalette::WindowText);
            blank = s.widget(QStringLiteral("Label38"))->palette().color(QPalette::Window);
        });
        QTest::mouseClick(s.widget<QPushButton>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(prompt, u8(r.gratulasjon).replace(u'\r', u'\n'));
        QCOMPARE(setning, Look::colour(Rettfarge));
        QVERIFY(understreka);
        QCOMPARE(ord, Look::colour(Feilfarge));
        QCOMPARE(blank, Look::colour(Feilfarge));

        // One click on each of sentence 30's two Feilords, one at a time.
        auto* ein = s.widget<QLabel>(QStringLiteral("Label46"));
        auto* annan = s.widget<QLabel>(QStringLiteral("Label47"));
        QTest::mouseClick(ein, Qt::LeftButton, {}, ein->rect().center());
        QVERIFY(!ein->isVisible());
        QVERIFY(annan->isVisible());
        QTest::mouseClick(annan, Qt::LeftButton, {}, annan->rect().center());
        QVERIFY(!annan->isVisible());
        QCOMPARE(s.window()->childAt(annan->geometry().center()), s.widget(setningsnamn(30)));
    }

    // The system colours of the few sentence labels and Feilords that have them.
    void systemColours()
    {
        Screen s(QStringLiteral("frmE1"));
        const QPalette p = QApplication::palette();
        QCOMPARE(s.widget(setningsnamn(7))->palette().color(QPalette::Window), p.color(QPalette::Base));
        QCOMPARE(s.widget(setningsnamn(7))->palette().color(QPalette::WindowText), p.color(QPalette::WindowText));
        QCOMPARE(s.widget(setningsnamn(8))->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(s.widget(setningsnamn(8))->palette().color(QPalette::WindowText), p.color(QPalette::ButtonText));
        QCOMPARE(s.widget(QStringLiteral("Label32"))->palette().color(QPalette::Window), p.color(QPalette::Base));
        s.goTo(QStringLiteral("frmE10"));
        QCOMPARE(s.widget(QStringLiteral("Label32"))->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(s.widget(QStringLiteral("Label38"))->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
};

QTEST_MAIN(TestMarkeringsvindaugeGui)
#include "tst_markering_vindauge_gui.moc"
