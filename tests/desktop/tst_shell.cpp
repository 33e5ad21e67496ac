// The program's own windows on the screen: where their controls sit, their colours and fonts,
// where the windows open, and that clicks, Enter and Tab do what the model says.
#include "support.h"

#include "common/farger.h"
#include "desktop/look.h"
#include "desktop/widgets.h"

#include <QAccessible>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The control that Qt's accessibility layer tells assistive technology has the focus: the focused
// control of the application's focused window, as long as it says that it is focused.
QString focusedForAssistiveTechnology()
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(qApp);
    for (QAccessibleInterface* next = i ? i->focusChild() : nullptr; next && next != i; next = next->focusChild())
        i = next;
    if (!i || i->role() == QAccessible::Application || !i->state().focused || !i->object())
        return QString();
    return i->object()->objectName();
}

// Runs the event loop, as the program runs it, until done() holds or five seconds have passed.
template <class Done> bool runLoopUntil(Done done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

}  // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup()
    {
        Screen::flush();
        QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n')));
    }

    void controlSitsAtItsTwips_data();
    void controlSitsAtItsTwips();
    void controlCarriesItsColours_data();
    void controlCarriesItsColours();
    void fontFollowsPointSize_data();
    void fontFollowsPointSize();
    void marksSetByTheModelReachTheWidget();
    void wideCaptionWraps_data();
    void wideCaptionWraps();
    void windowOpensInItsPlace_data();
    void windowOpensInItsPlace();
    void clickNavigates();
    void openedWindowBecomesActiveInTheEventLoop();
    void exerciseWindowsComeOnceTheMenuIsShown();
    void enterClicksTheFocusedButton();
    void tabFollowsTheModelsOrder_data();
    void tabFollowsTheModelsOrder();
    void frameCloseEndsTheProgram();
    void programEndEndsTheEventLoop_data();
    void programEndEndsTheEventLoop();
    void closeUnderTheMessageBoxIsRefused_data();
    void closeUnderTheMessageBoxIsRefused();
    void everyWindowOpensAndCloses();
};

void TestShell::controlSitsAtItsTwips_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    // Edges rounded one by one: 1000..6500 twips is 67..433, so 366 wide (not 5500/15 = 367).
    QTest::newRow("frmG Label1") << "frmG" << "Label1" << QRect(67, 433, 366, 50);
    // Top 500 → 33, bottom 6850 → 457: 424 high (not 6350/15 = 423).
    QTest::newRow("frmC Label1") << "frmC" << "Label1" << QRect(67, 33, 667, 424);
    QTest::newRow("frmA Label2") << "frmA" << "Label2" << QRect(67, 273, 413, 240);
    QTest::newRow("frmA Command1") << "frmA" << "Command1" << QRect(90, 152, 367, 40);
    QTest::newRow("frmB Command32") << "frmB" << "Command32" << QRect(507, 207, 40, 40);
    QTest::newRow("main cmdAvslutt") << "frmHovudmeny" << "cmdAvslutt" << QRect(533, 460, 167, 40);
}

void TestShell::controlSitsAtItsTwips()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    Screen s(window);
    QWidget* w = s.widget(control);
    QVERIFY(w);
    QCOMPARE(w->geometry(), pixels);
    QCOMPARE(w->parentWidget(), s.window());
}

void TestShell::controlCarriesItsColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // empty: the window itself
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    const int back = QPalette::Window, text = QPalette::WindowText;
    // The model writes 0xBBGGRR: 0xFF0000 is blue, 0x0000C0 dark red.
    QTest::newRow("blue panel") << "frmHovudmeny" << "Label5" << back << QColor(0, 0, 0xFF);
    QTest::newRow("red panel") << "frmHovudmeny" << "Label1" << back << QColor(0xC0, 0, 0);
    QTest::newRow("blue text") << "frmHovudmeny" << "Label4" << text << QColor(0, 0, 0xCC);
    QTest::newRow("navy text") << "frmHovudmeny" << "Label7" << text << QColor(0, 0, 0x80);
    QTest::newRow("orange panel") << "frmHovudmeny" << "Label2" << back << QColor(0xFF, 0x80, 0);
    QTest::newRow("desktop's text colour") << "frmA" << "Label2" << text
                                           << QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("button face") << "frmA" << "cmdHovud" << int(QPalette::Button)
                                 << QApplication::palette().color(QPalette::Button);
    QTest::newRow("section A") << "frmA" << "" << back << QColor(0xC0, 0, 0);
    QTest::newRow("section E") << "frmE" << "" << back << QColor(0, 0, 0xC0);
    QTest::newRow("section F") << "frmF" << "" << back << QColor(0x99, 0x33, 0x99);
}

void TestShell::controlCarriesItsColours()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    Screen s(window);
    QWidget* w = control.isEmpty() ? s.window() : s.widget(control);
    QVERIFY(w);
    if (control.isEmpty()) {
        // The window paints its own colour behind its controls, in a corner where none stands.
        QCOMPARE(static_cast<FormWindow*>(w)->background(), colour);
        QCOMPARE(w->grab().toImage().pixelColor(1, 1), colour);
        return;
    }
    const auto r = QPalette::ColorRole(role);
    QCOMPARE(w->palette().color(QPalette::Active, r), colour);
    // The same while another window (a message box) is active.
    QCOMPARE(w->palette().color(QPalette::Inactive, r), colour);

    if (role == QPalette::Window) {
        // What is drawn: a corner of the panel, or of the window, away from any text.
        QVERIFY(QTest::qWaitForWindowExposed(s.window()));
        const QImage shot = s.window()->grab().toImage();
        const QPoint corner = control.isEmpty() ? QPoint(2, 2) : w->geometry().bottomRight() - QPoint(2, 2);
        QCOMPARE(QColor(shot.pixel(corner * shot.devicePixelRatio())), colour);
    }
}

void TestShell::fontFollowsPointSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("12 pt button") << "frmHovudmeny" << "cmdA" << 16;
    QTest::newRow("9.75 pt panel") << "frmHovudmeny" << "Label1" << 13;
    QTest::newRow("9.75 pt button") << "frmD" << "Command4" << 13;
    QTest::newRow("8.25 pt button") << "frmD" << "Command5" << 11;
    // A window whose controls mostly have another font than the program's usual one.
    QTest::newRow("8.25 pt list") << "frmCKomma1" << "Combo1" << 11;
    QTest::newRow("8.25 pt list's text field") << "frmCKomma1" << "Combo1/edit" << 11;
    QTest::newRow("9.75 pt label beside them") << "frmCKomma1" << "Label17" << 13;
    QTest::newRow("12 pt button beside them") << "frmCKomma1" << "Command1" << 16;
}

void TestShell::fontFollowsPointSize()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, pixelSize);
    Screen s(window);
    const bool field = control.endsWith(QLatin1String("/edit"));
    QWidget* w = s.widget(field ? control.chopped(5) : control);
    QVERIFY(w);
    if (field) {
        QVERIFY(qobject_cast<QComboBox*>(w) && static_cast<QComboBox*>(w)->lineEdit());
        w = static_cast<QComboBox*>(w)->lineEdit();
    }
    const QFont f = w->font();
    QCOMPARE(f.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(f.pixelSize(), pixelSize);
    QVERIFY(f.bold());
    QVERIFY(!f.italic());
    QVERIFY(!f.underline());
    QCOMPARE(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));  // installed, not a stand-in
}

void TestShell::marksSetByTheModelReachTheWidget()
{
    Screen s;
    Control& c = s["Label3"];
    c.italic = true;
    c.underline = true;
    c.foreColor = Rettfarge;
    c.backColor = Merkefarge;
    c.text = QStringLiteral("Første linje\rAndre linje");
    s.nav.handle([] {});  // any handler's end brings the screen up to date
    auto* l = s.widget<QLabel>("Label3");
    QVERIFY(l->font().italic());
    QVERIFY(l->font().underline());
    QVERIFY(l->font().bold());
    QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    QCOMPARE(l->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0));
    QCOMPARE(l->text(), QStringLiteral("Første linje\nAndre linje"));

    c.italic = false;
    c.underline = false;
    c.visible = false;
    s["cmdB"].enabled = false;
    s.nav.handle([] {});
    QVERIFY(!l->font().italic());
    QVERIFY(!l->font().underline());
    QVERIFY(l->isHidden());
    QVERIFY(!s.widget("cmdB")->isEnabled());
}

void TestShell::wideCaptionWraps_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lines");
    QTest::newRow("fits") << "frmHovudmeny" << "cmdD" << 1;
    QTest::newRow("too wide at 12 pt") << "frmB" << "Command11" << 2;
    QTest::newRow("too wide at 9.75 pt") << "frmC" << "Command3" << 2;
    QTest::newRow("hyphenated") << "frmB" << "Command45" << 2;
}

void TestShell::wideCaptionWraps()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(int, lines);
    Screen s(window);
    QWidget* b = s.widget(button);
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    // The rows of the button that hold caption pixels (dark on the light button face).
    const QImage shot = b->grab().toImage();
    int top = -1, bottom = -1, left = shot.width(), right = -1;
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = 2; x < shot.width() - 2; ++x)
            if (qGray(shot.pixel(x, y)) < 100) {
                if (top < 0)
                    top = y;
                bottom = y;
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY(top >= 0);
    const int lineSpacing = QFontMetrics(b->font()).lineSpacing() * shot.devicePixelRatio();
    const int shownLines = qRound(double(bottom - top + 1) / lineSpacing);
    QCOMPARE(shownLines, lines);
    // Centred, and clear of the button's edges.
    QVERIFY(qAbs(left - (shot.width() - 1 - right)) <= 3);
    QVERIFY(left > 2 && right < shot.width() - 3);
}

void TestShell::windowOpensInItsPlace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("centred");
    QTest::newRow("main menu") << "frmHovudmeny" << true;
    QTest::newRow("frmA") << "frmA" << true;
    QTest::newRow("frmG") << "frmG" << false;
    QTest::newRow("exercise of G") << "frmG1" << true;
}

void TestShell::windowOpensInItsPlace()
{
    QFETCH(QString, window);
    QFETCH(bool, centred);
    Screen s;
    if (window != "frmHovudmeny")
        s.goTo(window);
    QWidget* w = s.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect screen = w->screen()->geometry();
    QCOMPARE(w->size(), QSize(792, 573));  // 11880 × 8595 twips of client area
    if (centred)  // the client area in the middle of the screen
        QCOMPARE(w->geometry().topLeft(),
                 screen.topLeft() + QPoint((screen.width() - 792) / 2, (screen.height() - 573) / 2));
    else  // 60, 345 twips from the screen's top-left corner
        QCOMPARE(w->geometry().topLeft(), screen.topLeft() + QPoint(4, 23));
}

void TestShell::clickNavigates()
{
    Screen s;
    QPointer<QWidget> menu = s.window();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(s.widget("cmdA"), Qt::LeftButton);
    QCOMPARE(s.nav.current()->name(), QStringLiteral("frmA"));
    QVERIFY(menu && menu->isHidden());
    QCOMPARE(s.window()->windowTitle(), QString::fromUtf8("Substantivbøying"));
    QVERIFY(s.window()->isVisible());
    Screen::flush();
    QVERIFY(!menu);  // the closed window's widgets are gone
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    QCOMPARE(QApplication::focusWidget(), s.widget("Command1"));

    QTest::mouseClick(s.widget("cmdHovud"), Qt::LeftButton);
    QCOMPARE(s.nav.current()->name(), QStringLiteral("frmHovudmeny"));
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    QCOMPARE(QApplication::focusWidget(), s.widget("cmdA"));
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible();
    QCOMPARE(shown, 1);
}

// In the event loop, as the learner has it: the window a click closes leaves the screen but stays
// whole, its native window too, until the loop deletes it after the click; the window opened in
// its place becomes the active window with its first control focused, which is what assistive
// technology is told has the focus, at the start, at the opening and after Tab.
void TestShell::openedWindowBecomesActiveInTheEventLoop()
{
    Screen s;
    QVERIFY(runLoopUntil([&] { return QApplication::activeWindow() == s.window(); }));
    QCOMPARE(QApplication::focusWidget(), s.widget("cmdA"));
    QCOMPARE(focusedForAssistiveTechnology(), QStringLiteral("cmdA"));

    QPointer<QWidget> menu = s.window();
    QPointer<QWidget> opened;
    bool keptUntilDeleted = false;
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(s.widget("cmdA"), Qt::LeftButton);
        keptUntilDeleted = menu && menu->isHidden() && menu->windowHandle();
        opened = s.window();
    });
    QVERIFY(runLoopUntil([&] { return opened && !menu && QApplication::activeWindow() == opened; }));
    QVERIFY(keptUntilDeleted);
    QCOMPARE(opened->objectName(), QStringLiteral("frmA"));
    QCOMPARE(QApplication::focusWidget(), s.widget("Command1"));
    QCOMPARE(focusedForAssistiveTechnology(), QStringLiteral("Command1"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), s.widget("Command11"));
    QCOMPARE(focusedForAssistiveTechnology(), QStringLiteral("Command11"));
}

// As the program starts: the menus are there at once, the exercise windows once the main menu
// is on the screen, ready before a section menu can open one.
void TestShell::exerciseWindowsComeOnceTheMenuIsShown()
{
    Screen s(QString(), false);
    registrerVedStart(s.nav);
    s.nav.start(QStringLiteral("frmHovudmeny"));
    QCOMPARE(s.nav.window(QStringLiteral("frmAA")), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    QTRY_VERIFY(s.nav.window(QStringLiteral("frmAA")));
    QCOMPARE(s.nav.windowNames().size(), 128);
    QTest::mouseClick(s.widget("cmdA"), Qt::LeftButton);
    QTest::mouseClick(s.widget("Command1"), Qt::LeftButton);
    QCOMPARE(s.nav.current()->name(), QStringLiteral("frmAA"));
}

void TestShell::enterClicksTheFocusedButton()
{
    Screen s;
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    QCOMPARE(QApplication::focusWidget(), s.widget("cmdA"));
    s.widget("cmdC")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(s.nav.current()->name(), QStringLiteral("frmC"));
}

void TestShell::tabFollowsTheModelsOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("next");
    QTest::newRow("main menu") << "frmHovudmeny" << "cmdF" << QStringList{"cmdAvslutt", "cmdG", "cmdA"};
    QTest::newRow("frmA") << "frmA" << "Command30" << QStringList{"cmdHovud", "Command31"};
    QTest::newRow("frmC") << "frmC" << "Command17" << QStringList{"cmdCog2"};
}

void TestShell::tabFollowsTheModelsOrder()
{
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QStringList, next);
    Screen s(window);
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    s.widget(from)->setFocus(Qt::OtherFocusReason);
    for (const QString& n : next) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), n);
    }
}

void TestShell::frameCloseEndsTheProgram()
{
    Screen s;
    s.goTo("frmB");
    QPointer<QWidget> w = s.window();
    QVERIFY(!w->close());  // Qt's own close is refused: the model closes the window
    QVERIFY(!s.nav.running());
    QCOMPARE(s.nav.openCount(), 0);
    QVERIFY(!s.window());
    QVERIFY(w->isHidden());
    Screen::flush();
    QVERIFY(!w);
}

// The program's event loop returns, and so the program ends, after "Avslutt" and after the close
// box of the main menu.
void TestShell::programEndEndsTheEventLoop_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Avslutt") << false;
    QTest::newRow("close box") << true;
}

void TestShell::programEndEndsTheEventLoop()
{
    QFETCH(bool, closeBox);
    Screen s;
    QCOMPARE(s.widget<QPushButton>("cmdAvslutt")->text(), QStringLiteral("Avslutt"));
    QTimer::singleShot(0, [&] {
        if (closeBox)
            s.window()->windowHandle()->close();
        else
            QTest::mouseClick(s.widget("cmdAvslutt"), Qt::LeftButton);
    });
    // A loop that does not return by itself is ended after five seconds, with another code.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stop.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!s.nav.running());
}

// A window asked to close while its message box is open (by another program, or a session
// manager) stays open, as Qt keeps it open against its frame's close box then: the handler that
// showed the box goes on with the window once the box is answered. After that it closes as ever.
void TestShell::closeUnderTheMessageBoxIsRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("entry");  // the entry picked in the list, or -1 where the control is clicked
    QTest::newRow("gap-fill") << "frmA21" << "cmdOk" << -1;
    QTest::newRow("noun drill") << "frmAA" << "cmdA" << -1;
    QTest::newRow("verb drill") << "frmB1" << "cmdA" << -1;
    QTest::newRow("choice list") << "frmCadjektiv" << "Combo1" << 2;
    QTest::newRow("comma rules list") << "frmCKomma1" << "Combo1" << 0;
    QTest::newRow("og/å") << "frmCog1" << "cmdOk" << -1;
    QTest::newRow("da/når") << "frmCda" << "cmdOk" << -1;
    QTest::newRow("comma places") << "frmCKomma3" << "cmdOk" << -1;
    QTest::newRow("writing") << "frmD1" << "Command1" << -1;
    QTest::newRow("rewriting") << "frmG1" << "Command1" << -1;
    QTest::newRow("ticking") << "frmE1" << "cmdOk" << -1;
    QTest::newRow("portrait") << "frmE11" << "cmdPortrett1" << -1;
    QTest::newRow("crossword") << "frmF1" << "cmdOK" << -1;
}

void TestShell::closeUnderTheMessageBoxIsRefused()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, entry);
    Screen s(window);
    QPointer<QWidget> w = s.window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    bool shown = false, closed = true, boxStayed = false;
    answerNextMessageBox([&](QMessageBox* box) {
        shown = true;
        const QPointer<QMessageBox> open = box;
        closed = w->windowHandle()->close();
        Screen::flush();  // where a closed window would be deleted, in the box's own event loop
        boxStayed = open && open->isVisible() && w && w->isVisible() && s.window() == w;
    });
    if (entry < 0)
        QTest::mouseClick(s.widget(control), Qt::LeftButton);
    else
        s.nav.pick(control, entry);
    QVERIFY(shown);
    QVERIFY(!closed);
    QVERIFY(boxStayed);
    QVERIFY(s.nav.running());
    QCOMPARE(s.nav.current()->name(), window);
    QCOMPARE(s.window(), w.data());
    QVERIFY(w->isVisible());
    Screen::flush();
    QVERIFY(w);

    w->windowHandle()->close();
    QVERIFY(!s.nav.running());
    Screen::flush();
    QVERIFY(!w);
}

void TestShell::everyWindowOpensAndCloses()
{
    Screen s;
    const QStringList names = s.nav.windowNames();
    QCOMPARE(names.size(), 128);
    for (const QString& name : names) {
        if (name != "frmHovudmeny")
            s.goTo(name);
        Form& form = *s.nav.current();
        QCOMPARE(form.name(), name);
        QWidget* w = s.window();
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        QCOMPARE(w->windowTitle(), form.caption);
        QCOMPARE(w->size(), QSize(Look::pixels(form.clientWidth), Look::pixels(form.clientHeight)));
        for (auto& c : form.controls()) {
            QWidget* cw = s.widget(c->name);
            QVERIFY2(cw && cw->objectName() == c->name, qPrintable(name + ' ' + c->name));
            QCOMPARE(cw->isVisibleTo(w), c->visible);
        }
        Screen::flush();
        int shown = 0;
        for (QWidget* t : QApplication::topLevelWidgets())
            shown += t->isVisible();
        QVERIFY2(shown == 1, qPrintable(name));
    }
    s.window()->close();
    QVERIFY(!s.nav.running());
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
