// A verb drill on the screen, worked from the keyboard: only a click of a row's "OK" checks the
// row (Enter or Space on the focused button), Enter in a box does nothing, and while the
// explanation is open the boxes show their marks.
#include "common/farger.h"
#include "desktop/look.h"
#include "desktop/support.h"
#include "support/testing.h"

#include <QLabel>
#include <QLineEdit>

namespace {
QWidget* fokus() { return QApplication::focusWidget(); }

void skriv(const QString& tekst) { QTest::keyClicks(fokus(), tekst); }
void tast(Qt::Key k) { QTest::keyClick(fokus(), k); }
}  // namespace

class TestVerbtaster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void cleanupTestCase() { QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n'))); }

    void keyboard()
    {
        Screen s("frmB1");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QCOMPARE(fokus(), s.widget("Text1"));
        QTest::mouseClick(s.widget("cmd1"), Qt::LeftButton);
        QCOMPARE(s.widget<QLabel>("Label27")->text(), QString("1"));
        QCOMPARE(fokus(), s.widget("Text1"));

        // Enter in a box checks nothing; Tab leads through the row to its "OK", Enter checks it.
        skriv("Bringar");
        tast(Qt::Key_Tab);
        skriv("bringa");
        tast(Qt::Key_Tab);
        skriv("bringa");
        tast(Qt::Key_Return);
        QCOMPARE(s["Text1"].text, QString("Bringar"));
        QCOMPARE(s["Label26"].text, QString());
        tast(Qt::Key_Tab);
        QCOMPARE(fokus(), s.widget("cmdA"));
        tast(Qt::Key_Return);
        QCOMPARE(s.widget<QLineEdit>("Text1")->text(), QString("bringar"));
        QCOMPARE(s["Label26"].text, u8("Du fekk 3 rette svar av 3 moglege og har i alt 3 poeng av 3 moglege."));

        // Space on the next row's "OK": the explanation, with the row's marks on the screen.
        tast(Qt::Key_Tab);
        QCOMPARE(fokus(), s.widget("Text4"));
        skriv("endrar");
        tast(Qt::Key_Tab);
        skriv("endre");
        tast(Qt::Key_Tab);
        skriv("endra");
        tast(Qt::Key_Tab);
        QCOMPARE(fokus(), s.widget("cmdB"));
        bool vist = false;
        answerNextMessageBox([&](QMessageBox* box) {
            vist = true;
            QCOMPARE(box->text(), u8("Dette er eit regelrett a-verb (1. klasse): endre-endrar-endra-endra"));
            auto* rett = s.widget<QLineEdit>("Text4");
            auto* feil = s.widget<QLineEdit>("Text5");
            QCOMPARE(rett->palette().color(QPalette::Text), QColor(Qt::blue));
            QVERIFY(!rett->font().italic() && !rett->font().underline());
            QCOMPARE(feil->palette().color(QPalette::Text), QColor(Qt::red));
            QVERIFY(feil->font().italic() && feil->font().underline());
            QCOMPARE(s.widget<QLabel>("Label26")->text(), QString());
            QCOMPARE(s.widget("Label26")->palette().color(QPalette::Window), Look::colour(Ventebakgrunn));
        });
        tast(Qt::Key_Space);
        QVERIFY(vist);
        auto* feil = s.widget<QLineEdit>("Text5");
        QCOMPARE(feil->text(), QString("endra"));
        QCOMPARE(feil->palette().color(QPalette::Text), QColor(Qt::blue));
        QVERIFY(feil->font().italic() && feil->font().underline());
        QCOMPARE(s.widget("Label26")->palette().color(QPalette::Window), Look::colour(Feilbakgrunn));
    }
};

QTEST_MAIN(TestVerbtaster)
#include "tst_verb_vindauge_gui.moc"
