// The two-way choice windows on the screen. Every option button is a tab stop of its own, in
// the window's order: the buttons, then lines 3 to 30, then lines 1 and 2. The arrow keys move
// the focus along that order as Tab does and select nothing, so that passing over a line writes
// nothing into its gap; Space or a click selects a button, and a click on the selected one
// writes its word again. The comma boxes and the spelling switch work with the mouse.
#include "desktop/support.h"
#include "toval_hjelp.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using namespace toval;

namespace {

void tast(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }
QString fokus() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

QStringList luker(Screen& s)
{
    QStringList l;
    for (int k = 1; k <= 30; ++k)
        l << s[luke(k)].text;
    return l;
}

}  // namespace

class TestTovalsGui : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup()
    {
        Screen::flush();
        QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n')));
    }

    void tabAndArrows()
    {
        Screen s("frmCog1");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(fokus(), QStringLiteral("cmdOk"));
        QStringList gjennom;
        for (int i = 0; i < 64; ++i) {
            tast(Qt::Key_Tab);
            gjennom << fokus();
        }
        QCOMPARE(gjennom.mid(0, 4), (QStringList{"cmdTilbake", "cmdHovud", "Option5", "Option6"}));
        QCOMPARE(gjennom.mid(57, 7), (QStringList{"Option60", "Option1", "Option2", "Option3", "Option4", "cmdOk", "cmdTilbake"}));
        // Back to Option5; the arrows walk the same order and write nothing.
        tast(Qt::Key_Tab);
        QCOMPARE(fokus(), QStringLiteral("cmdHovud"));
        tast(Qt::Key_Tab);
        tast(Qt::Key_Right);
        QCOMPARE(fokus(), QStringLiteral("Option6"));
        tast(Qt::Key_Down);
        QCOMPARE(fokus(), QStringLiteral("Option7"));
        tast(Qt::Key_Up);
        tast(Qt::Key_Left);
        QCOMPARE(fokus(), QStringLiteral("Option5"));
        QCOMPARE(luker(s), QStringList(30, QString()));
        QVERIFY(s.widget<QRadioButton>("Option60")->isChecked());
        // Space selects the button that has the focus.
        tast(Qt::Key_Right);
        tast(Qt::Key_Space);
        QCOMPARE(s["lbl3"].text, QStringLiteral("å"));
        QVERIFY(s.widget<QRadioButton>("Option6")->isChecked());
        QVERIFY(!s.widget<QRadioButton>("Option60")->isChecked());
    }

    // A click selects; a click on the selected button keeps it and writes its word again.
    void clicks()
    {
        Screen s("frmCog4");
        auto* b = s.widget<QRadioButton>("Option9");
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(s["lbl5"].text, QStringLiteral("og"));
        s["lbl5"].text.clear();  // as if written by another route, to see the next click write
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isChecked());
        QCOMPARE(s["lbl5"].text, QStringLiteral("og"));
        QTest::mouseClick(s.widget("Option10"), Qt::LeftButton);
        QVERIFY(!b->isChecked());
        QCOMPARE(s["lbl5"].text, QStringLiteral("å"));
    }

    // The gap labels lie in front of their lines; option buttons are 8.25 pt, not bold.
    void stackingAndFonts()
    {
        Screen s("frmCog2");
        QWidget* w = s.window();
        const auto barn = w->children();
        QVERIFY(barn.indexOf(s.widget("lbl12")) > barn.indexOf(s.widget("Label12")));
        QVERIFY(barn.indexOf(s.widget("Label12")) < barn.indexOf(s.widget("Option23")));
        QCOMPARE(s.widget("Option23")->font().pixelSize(), 11);
        QVERIFY(!s.widget("Option23")->font().bold());
        QCOMPARE(s.widget<QLabel>("lbl30")->text(), QString());
        QVERIFY(!s.widget<QLabel>("Label7")->wordWrap());
    }

    // Assistive technology is told that an option button is an option button (a radio button)
    // and whether it is selected, and its action selects it as a click does; the comma boxes
    // stay check boxes.
    void announcedAsOptionButtons()
    {
        Screen s("frmCog1");
        const QList<QRadioButton*> options = s.window()->findChildren<QRadioButton*>();
        QCOMPARE(options.size(), 60);
        for (QRadioButton* b : options) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            QVERIFY2(a && a->role() == QAccessible::RadioButton, qPrintable(b->objectName()));
            QVERIFY(a->state().checkable && a->state().focusable);
            QCOMPARE(a->state().checked, b->isChecked());
            QCOMPARE(a->text(QAccessible::Name), b->text());
        }
        auto* b = s.widget<QRadioButton>("Option6");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QAccessibleActionInterface* action = a->actionInterface();
        QVERIFY(action);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        action->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(s["lbl3"].text, QStringLiteral("å"));
        QVERIFY(b->isChecked() && a->state().checked);
        // Like a click, it never clears the selected button.
        action->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(b->isChecked() && a->state().checked);
        QCOMPARE(s["lbl3"].text, QStringLiteral("å"));

        s.goTo("frmCKomma6");
        QCOMPARE(QAccessible::queryAccessibleInterface(s.widget("Check13"))->role(), QAccessible::CheckBox);
    }

    // The comma pairs and the spelling switch with the mouse.
    void boxes()
    {
        Screen s("frmCKomma6");
        auto* ja = s.widget<QCheckBox>("Check13");
        auto* nei = s.widget<QCheckBox>("Check14");
        QTest::mouseClick(ja, Qt::LeftButton);
        QCOMPARE(s.widget<QLabel>("lbl7")->text(), QStringLiteral(","));
        QTest::mouseClick(nei, Qt::LeftButton);
        QVERIFY(!ja->isChecked());
        QVERIFY(nei->isChecked());
        QCOMPARE(s.widget<QLabel>("lbl7")->text(), QString());
        s.goTo("frmCda");
        QTest::mouseClick(s.widget("Option11"), Qt::LeftButton);
        QTest::mouseClick(s.widget("Check1"), Qt::LeftButton);
        QVERIFY(!s.widget<QCheckBox>("Check2")->isChecked());
        QCOMPARE(s.widget<QLabel>("lbl6")->text(), QStringLiteral("då"));
    }
};

QTEST_MAIN(TestTovalsGui)
#include "tst_toval_vindauge_gui.moc"
