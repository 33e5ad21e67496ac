// The choice lists on the screen: only a real pick checks. Typing an entry's exact text and
// pressing Enter or Tab, and the wheel over a list without the focus, check nothing and add no
// entry; a pick with the mouse and one with the arrow keys each check once, the same entry
// again included. The marks and the result line reach the widgets, while a message is open too.
#include "choicelist/val_hjelp.h"
#include "desktop/support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QWheelEvent>

using namespace val;

namespace {

// Answers every message box that opens, as the learner clicks its OK, and notes its title and
// prompt; inspect runs while each box is open.
class Boksar {
public:
    explicit Boksar(std::function<void(QMessageBox*)> inspect = {}) : m_inspect(std::move(inspect))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || m_svara.contains(box))
                    continue;
                m_svara << box;
                sett << box->windowTitle() + u'|' + box->text();
                if (m_inspect)
                    m_inspect(box);
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start();
    }
    QStringList sett;

private:
    std::function<void(QMessageBox*)> m_inspect;
    QTimer m_timer;
    QList<QPointer<QMessageBox>> m_svara;
};

QComboBox* liste(Screen& s, int nummer) { return s.widget<QComboBox>(listenamn(nummer)); }

void velMedMusa(QComboBox* b, int rad)
{
    b->showPopup();
    auto* view = b->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect r = view->visualRect(view->model()->index(rad, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

// The key goes where the keyboard focus is, as a learner's key does.
void tast(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }

// The offscreen platform leaves no window active when a message box closes, as a desktop would
// give the window back its activation; the focus then returns to where it was.
void attende(Screen& s)
{
    s.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
}

QColor tekstfarge(QComboBox* b) { return b->lineEdit()->palette().color(QPalette::Text); }
QColor bakgrunn(QWidget* w) { return w->palette().color(QPalette::Window); }

const QColor Blå(0, 0, 0xFF), Raud(0xFF, 0, 0), Grå(0xC0, 0xC0, 0xC0), Lysgul(0xFF, 0xFF, 0x80),
    Lysraud(0xFF, 0x80, 0x80), Lysgrøn(0x80, 0xFF, 0x80);

}  // namespace

class TestValliste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup()
    {
        Screen::flush();
        QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n')));
    }

    // The right text typed in full and then Enter, Tab or a click elsewhere: no pick, no mark,
    // no score, no new entry; the typed text is the list's text in the model and on the screen.
    void typingChecksNothing_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("slutt");  // how the typing ends
        for (const char* slutt : {"Enter", "Return", "Tab", "click"}) {
            QTest::addRow("adjective, %s", slutt) << "frmCadjektiv" << 3 << "greitt" << slutt;
            QTest::addRow("comma rule, %s", slutt) << "frmCKomma1" << 1 << u8("Etter innskoten nødvendig leddsetning")
                                                   << slutt;
        }
        QTest::newRow("the start of an entry is not completed") << "frmCadjektiv" << 3 << "gr" << "Enter";
    }
    void typingChecksNothing()
    {
        QFETCH(QString, vindauge);
        QFETCH(int, nummer);
        QFETCH(QString, tekst);
        QFETCH(QString, slutt);
        Screen s(vindauge);
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        Boksar boksar;
        QComboBox* b = liste(s, nummer);
        const int oppføringar = b->count();
        b->setFocus(Qt::MouseFocusReason);
        b->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), tekst);
        if (slutt == "click")
            QTest::mouseClick(liste(s, nummer + 1)->lineEdit(), Qt::LeftButton);
        else
            tast(slutt == "Tab" ? Qt::Key_Tab : slutt == "Enter" ? Qt::Key_Enter : Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(boksar.sett, QStringList());
        const Control& c = s[listenamn(nummer)];
        QCOMPARE(c.text, tekst);
        QCOMPARE(c.listIndex, -1);
        QCOMPARE(merke(c), u'o');
        QCOMPARE(b->lineEdit()->text(), tekst);
        QCOMPARE(b->count(), oppføringar);
        QVERIFY(!b->completer());
        const Control& linje = s[val::linje(vindauge)];
        QCOMPARE(linje.backColor, Startbakgrunn);
        QVERIFY(linje.text.isEmpty());
        Valvindauge& w = *static_cast<Valvindauge*>(s.nav.window(vindauge));
        QCOMPARE(w.AkkumulerMulig(0), 0);
    }

    // The wheel over a list that does not have the focus neither picks nor takes the focus.
    void wheelPassesAnUnfocusedList()
    {
        Screen s(QStringLiteral("frmCubund"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        Boksar boksar;
        QComboBox* b = liste(s, 5);
        QCOMPARE(QApplication::focusWidget(), liste(s, 1)->focusProxy() ? liste(s, 1)->focusProxy() : liste(s, 1));
        for (int steg : {-120, -120, 120}) {
            const QPointF p(b->width() / 2.0, b->height() / 2.0);
            QWheelEvent e(p, b->mapToGlobal(p), QPoint(), QPoint(0, steg), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(b, &e);
        }
        QCoreApplication::processEvents();
        QCOMPARE(boksar.sett, QStringList());
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(b->lineEdit()->text(), QStringLiteral("?"));
        QCOMPARE(s[QStringLiteral("Combo5")].text, QStringLiteral("?"));
        QVERIFY(!b->hasFocus());
    }

    // A wrong pick with the mouse, then the right one, then the right one again: three checks,
    // each once; the marks and the result line on the screen while the hint is open and after.
    void mousePicks()
    {
        Screen s(QStringLiteral("frmCadjektiv"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QComboBox* b = liste(s, 2);
        QWidget* linje = s.widget(QStringLiteral("Label4"));
        QStringList underveis;
        Boksar boksar([&](QMessageBox*) {
            underveis << QStringLiteral("%1 %2 %3 '%4'")
                             .arg(tekstfarge(b) == Raud ? "raud" : "?")
                             .arg(b->lineEdit()->font().underline() ? "strek" : "-")
                             .arg(bakgrunn(linje) == Lysgul ? "lysgul" : bakgrunn(linje).name())
                             .arg(qobject_cast<QLabel*>(linje)->text());
        });
        QCOMPARE(bakgrunn(linje), Grå);
        velMedMusa(b, 0);  // "liten"
        QCOMPARE(boksar.sett, QStringList{u8("Prøv igjen!|Svaret er gale! Det skal vere hokjønnsform i samsvar med 'tid'.")});
        QCOMPARE(underveis, QStringList{"raud strek lysgul ''"});
        QCOMPARE(bakgrunn(linje), Lysraud);
        QCOMPARE(qobject_cast<QLabel*>(linje)->text(), QStringLiteral("No har du til saman 0 poeng av 1 moglege."));

        velMedMusa(b, 1);  // "lita"
        QCOMPARE(boksar.sett.size(), 1);
        QCOMPARE(tekstfarge(b), Blå);
        QVERIFY(b->lineEdit()->font().underline());
        QCOMPARE(b->lineEdit()->text(), u8("lita"));
        QCOMPARE(bakgrunn(linje), Lysgrøn);
        QCOMPARE(qobject_cast<QLabel*>(linje)->text(),
                 QStringLiteral("Gratulerer med rett svar! No har du til saman 1 poeng av 2 moglege."));

        velMedMusa(b, 1);  // the entry shown, picked again: checked again, and refused
        QCOMPARE(boksar.sett.size(), 2);
        QCOMPARE(boksar.sett.last(), u8("Melding|Denne setninga har du allereie gjort! Finn ei anna!"));
        QCOMPARE(tekstfarge(b), Blå);
    }

    // The arrow keys pick in a comma-rule list: a wrong rule leaves the list with no current
    // entry, so the next key picks the first rule again; then the right one with the mouse.
    void arrowKeyPicks()
    {
        Screen s(QStringLiteral("frmCKomma1"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QComboBox* b = liste(s, 1);
        QCOMPARE(QApplication::focusWidget(), b->focusProxy() ? b->focusProxy() : b);
        Boksar boksar;
        const QString feil = u8(Kommareglar[0]), rett = u8(Kommareglar[1]);

        tast(Qt::Key_Down);
        QCOMPARE(boksar.sett, QStringList{u8("Kontroller svaret!|Svaret er gale! Du fekk -1 poeng, men prøv igjen!")});
        QCOMPARE(s[QStringLiteral("Combo1")].text, feil + u' ');
        QCOMPARE(b->lineEdit()->text(), feil + u' ');
        QCOMPARE(b->currentIndex(), -1);
        QCOMPARE(tekstfarge(b), Raud);
        QVERIFY(b->lineEdit()->font().italic());

        attende(s);
        QCOMPARE(QApplication::focusWidget(), b->focusProxy() ? b->focusProxy() : b);
        tast(Qt::Key_Down);  // from no current entry: the first rule again
        QCOMPARE(boksar.sett.size(), 2);
        QCOMPARE(b->lineEdit()->text(), feil + u' ');
        QCOMPARE(qobject_cast<QLabel*>(s.widget(QStringLiteral("Label18")))->text(), QStringLiteral("Du har no -2 poeng."));

        velMedMusa(b, 1);  // the right rule
        QCOMPARE(boksar.sett.size(), 2);
        QCOMPARE(b->lineEdit()->text(), rett);
        QCOMPARE(tekstfarge(b), Blå);
        QVERIFY(!b->lineEdit()->font().italic());
        QCOMPARE(qobject_cast<QLabel*>(s.widget(QStringLiteral("Label18")))->text(),
                 QStringLiteral("Svaret er rett! Du fekk 5 poeng og har til saman 3 poeng av 5 moglege."));
    }

    // Typing after a pick edits the text where the learner's cursor is.
    void typingAfterAPick()
    {
        Screen s(QStringLiteral("frmB45"));
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        Boksar boksar;
        QComboBox* b = liste(s, 1);
        velMedMusa(b, 0);  // "skriven", right
        QCOMPARE(boksar.sett, QStringList());
        b->setFocus(Qt::MouseFocusReason);
        b->lineEdit()->setCursorPosition(3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QCOMPARE(b->lineEdit()->text(), QStringLiteral("skrxiven"));
        QCOMPARE(b->lineEdit()->cursorPosition(), 4);
        QCOMPARE(s[QStringLiteral("Combo1")].text, QStringLiteral("skrxiven"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
        QCOMPARE(b->lineEdit()->text(), QStringLiteral("skrxyiven"));
        QCOMPARE(tekstfarge(b), Blå);  // still solved
    }

    // A list with a text field gets its drop-down list only when it first opens: the list that
    // drops down is the one a plain editable QComboBox of the same size, colours, font and
    // entries shows.
    void openListAsPlainQtShowsIt_data()
    {
        QTest::addColumn<QString>("vindauge");
        QTest::newRow("adjective") << "frmCadjektiv";
        QTest::newRow("comma rule, small font") << "frmCKomma1";
    }
    void openListAsPlainQtShowsIt()
    {
        QFETCH(QString, vindauge);
        Screen s(vindauge);
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        QComboBox* b = liste(s, 1);
        auto* plain = new QComboBox(s.window());
        plain->setGeometry(b->geometry());
        plain->setPalette(b->palette());
        plain->setFont(b->font());
        for (int i = 0; i < b->count(); ++i)
            plain->addItem(b->itemText(i));
        plain->setEditable(true);
        plain->setCompleter(nullptr);
        plain->setCurrentIndex(b->currentIndex());
        plain->lineEdit()->setText(b->lineEdit()->text());
        plain->show();
        QImage open[2];
        QRect place[2];
        QComboBox* boxes[2] = {b, plain};
        for (int k = 0; k < 2; ++k) {
            boxes[k]->showPopup();
            QWidget* list = boxes[k]->view()->window();
            QVERIFY(QTest::qWaitForWindowExposed(list));
            open[k] = list->grab().toImage();
            place[k] = list->geometry();
            boxes[k]->hidePopup();
        }
        QCOMPARE(place[0], place[1]);
        QCOMPARE(b->view()->itemDelegate()->metaObject()->className(),
                 plain->view()->itemDelegate()->metaObject()->className());
        QCOMPARE(b->view()->verticalScrollBarPolicy(), plain->view()->verticalScrollBarPolicy());
        QCOMPARE(open[0], open[1]);
    }
};

QTEST_MAIN(TestValliste)
#include "tst_val_vindauge_gui.moc"
