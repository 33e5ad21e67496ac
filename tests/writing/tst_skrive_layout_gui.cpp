// The writing windows on the screen, in the pinned font: every prompt shows whole on its one
// line, every text a box may show as right fits its box upright and in italics, the heads,
// instruction and button captions fit; the tab order runs as the model says, the marks show while
// a message is open, and "Repetisjon" puts the focus in the first box.
#include "desktop/look.h"
#include "desktop/support.h"
#include "exercises/writing/skrive_innhald.h"
#include "exercises/writing/skrive_sjekk.h"
#include "exercises/writing/skrive_vindauge.h"
#include "support/measure.h"
#include "support/testing.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

namespace {

// The room a line edit gives its text: its contents rectangle less its text margins and the two
// pixels the line edit keeps clear on either side.
int textRom(QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    return r.width() - 2 * 2;
}

QStringList rette(const Skrivepunkt& p)
{
    QStringList l = okSvar(p) + fasitliste(p);
    l << fasittekst(p);
    l.removeDuplicates();
    return l;
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QFontInfo(measure::font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(measure::font().pixelSize(), 13);
    }

    void fit_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Skriveinnhald& r : postar<Skriveinnhald>())
            QTest::newRow(r.namn) << u8(r.namn);
    }
    void fit()
    {
        QFETCH(QString, vindauge);
        const Skriveinnhald& r = *finnPost<Skriveinnhald>(vindauge);
        Screen s(vindauge);
        QStringList feil;
        for (int i = 1; i <= int(r.punkt.size()); ++i) {
            const Skrivepunkt& p = r.punkt[std::size_t(i - 1)];
            auto* l = s.widget<QLabel>(promptlabel(r.type, i));
            QVERIFY(l);
            QCOMPARE(l->text(), u8(p.prompt));
            const double w = QFontMetricsF(l->font()).horizontalAdvance(l->text());
            if (w > l->contentsRect().width())
                feil << QStringLiteral("prompt %1 \"%2\": %3 px in %4").arg(i).arg(l->text()).arg(w).arg(l->width());

            auto* e = s.widget<QLineEdit>(skriveboks(i));
            QVERIFY(e);
            const int rom = textRom(e);
            for (const QString& t : rette(p)) {
                const double breidd = std::max(measure::width(t), measure::width(t, 9.75, true, true));
                if (breidd > rom)
                    feil << QStringLiteral("box %1 \"%2\": %3 px in %4").arg(i).arg(t).arg(breidd).arg(rom);
            }
        }
        for (const char* namn : {"Label21", "Label22", "Label11", "Label12", "Command1", "Command2", "Command3",
                                 "Command4", "Command5"}) {
            QWidget* w = s.widget(u8(namn));
            if (!w)
                continue;
            const Control& c = s[u8(namn)];
            const double breidd = measure::width(c.text, c.fontPt, true, c.italic);
            if (breidd > w->width() - (c.isLabel() ? 0 : 8))
                feil << QStringLiteral("%1 \"%2\": %3 px in %4").arg(u8(namn), c.text).arg(breidd).arg(w->width());
        }
        auto* instr = s.widget<QLabel>("Label25");
        QVERIFY(instr && instr->wordWrap());
        const QRect lagt = QFontMetrics(instr->font())
                               .boundingRect(QRect(0, 0, instr->width(), 10000), Qt::TextWordWrap, instr->text());
        if (lagt.height() > instr->height())
            feil << QStringLiteral("Label25: %1 px of text in %2").arg(lagt.height()).arg(instr->height());
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join("\n")));
    }

    // On the screen Tab runs from the first box to the last, then "OK" before "Fasit", then
    // "Repetisjon", "Tilbake" and "Hovudmenyen", and back to the first box.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::newRow("word list") << u8("frmD2");
        QTest::newRow("sentences") << u8("frmD10");
    }
    void tabOrder()
    {
        QFETCH(QString, vindauge);
        Screen s(vindauge);
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        const int n = int(finnPost<Skriveinnhald>(vindauge)->punkt.size());
        QStringList venta;
        for (int i = 1; i <= n; ++i)
            venta << skriveboks(i);
        venta << "Command1" << "Command2" << "Command3" << "Command4" << "Command5" << "Text1";
        QCOMPARE(QApplication::focusWidget(), s.widget("Text1"));
        QStringList fått;
        for (int i = 0; i < venta.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            fått << QApplication::focusWidget()->objectName();
        }
        venta.removeFirst();
        venta << "Text2";
        QCOMPARE(fått, venta);
    }

    // "OK" through the screen: red italics while the count is open, then blue and empty; "Fasit"
    // underlines; "Repetisjon" clears and puts the focus in Text1.
    void marksAndFocus()
    {
        WarningGuard::install();
        Screen s("frmD1");
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        auto* første = s.widget<QLineEdit>("Text1");
        auto* andre = s.widget<QLineEdit>("Text2");
        QTest::keyClicks(første, "kjelde");
        QTest::keyClicks(andre, "skuespill");
        QString tittel;
        bool raudKursiv = false;
        answerNextMessageBox([&](QMessageBox* box) {
            tittel = box->windowTitle();
            raudKursiv = andre->font().italic() && andre->text() == "skuespill" &&
                         andre->palette().color(QPalette::Text) == QColor(0xFF, 0, 0);
        });
        QTest::mouseClick(s.widget("Command1"), Qt::LeftButton);
        QCOMPARE(tittel, u8("Kontroller svaret!"));
        QVERIFY(raudKursiv);
        QCOMPARE(andre->text(), QString());
        QVERIFY(andre->font().italic());
        QCOMPARE(andre->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
        QCOMPARE(første->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
        QVERIFY(!første->font().italic());

        QTest::mouseClick(s.widget("Command2"), Qt::LeftButton);
        QVERIFY(første->font().underline() && andre->font().underline());
        QCOMPARE(andre->text(), u8("skodespel"));

        // The offscreen platform gives the window back no activation once the message box is gone.
        s.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        andre->setFocus();
        QTest::mouseClick(s.widget("Command3"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), første);
        for (auto* e : {første, andre}) {
            QCOMPARE(e->text(), QString());
            QVERIFY(!e->font().italic() && !e->font().underline());
            QCOMPARE(e->palette().color(QPalette::Text), QColor(0, 0, 0));
        }
        QCOMPARE(WarningGuard::warnings(), QStringList());
    }
};

QTEST_MAIN(TestLayout)
#include "tst_skrive_layout_gui.moc"
