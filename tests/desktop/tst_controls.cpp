// Every kind of control on the screen, in a small window of the test's own: what the learner
// types, ticks, picks and clicks reaches the model, and what the model writes reaches the screen.
#include "support.h"

#include "common/farger.h"
#include "desktop/look.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <memory>

namespace {

class Prøve : public Window {
public:
    Prøve() : Window(QStringLiteral("frmPrøve")) {}

    QStringList klikk;  // the controls whose handler ran, in order
    Melding melding;    // what "cmdMelding" shows

    void build(Form& f) override
    {
        f.caption = QStringLiteral("Prøve");
        f.backColor = 0x00C0C0;
        f.label("lblTekst", {150, 150, 4000, 600}, QStringLiteral("Ei linje\rog ei til")).border = true;
        // A small label in front of the one it was created after.
        f.label("lblFeil", {1500, 150, 1000, 300}, QStringLiteral("feil")).onClick = logg("lblFeil");
        f.textBox("Text1", {150, 900, 2000, 300});
        Control& text2 = f.textBox("Text2", {150, 1350, 2000, 300});
        text2.border = false;
        text2.alignment = Alignment::Right;
        f.button("cmdOk", {2400, 900, 1200, 400}, QStringLiteral("OK")).onClick = [this] {
            logg("cmdOk")();
            Form& form = *this->form();
            form["Text1"].text = form["Text1"].text.toUpper();
        };
        f.button("cmdAnnan", {2400, 1350, 1200, 400}, QStringLiteral("Annan")).onClick = logg("cmdAnnan");
        f.button("cmdIgjen", {3700, 900, 1200, 400}, QStringLiteral("Igjen")).onClick = [this] {
            logg("cmdIgjen")();
            skjermbyte(QStringLiteral("frmPrøve"));  // the same window, opened afresh
        };
        f.button("cmdNullstill", {2400, 1800, 1200, 400}, QStringLiteral("Nullstill")).onClick = [this] {
            logg("cmdNullstill")();
            for (auto& c : this->form()->controls())
                c->checked = false;
        };
        f.button("cmdMelding", {2400, 2250, 1200, 400}, QStringLiteral("Melding")).onClick = [this] {
            (*this->form())["lblTekst"].backColor = Ventebakgrunn;
            visMelding(melding.prompt, melding.tittel, melding.ikon);
            (*this->form())["lblTekst"].backColor = Rettbakgrunn;
        };
        f.checkBox("Check1", {150, 1800, 2000, 300}, QStringLiteral("Kryss")).onClick = logg("Check1");
        f.optionButton("Option1", {150, 2250, 1000, 300}, QStringLiteral("og")).onClick = logg("Option1");
        f.optionButton("Option2", {1150, 2250, 1000, 300}, QStringLiteral("å")).onClick = logg("Option2");
        Control& combo = f.comboBox("Combo1", {150, 2700, 1500, 360}, {"open", "ope", "opne"});
        combo.text = QStringLiteral("?");
        // A label made after the button it lies under.
        f.label("lblBak", {2250, 850, 1500, 1900});
        combo.onClick = [this] {
            logg("Combo1")();
            Control& c = (*this->form())["Combo1"];
            c.foreColor = c.text == "ope" ? Rettfarge : Feilfarge;
            c.underline = c.text != "ope";
        };
    }

private:
    std::function<void()> logg(const char* name)
    {
        return [this, name] { klikk << QString::fromUtf8(name); };
    }
};

struct PrøveScreen : Screen {
    Prøve* prøve;
    PrøveScreen() : Screen({}, false)
    {
        auto w = std::make_unique<Prøve>();
        prøve = w.get();
        nav.add(std::move(w));
        nav.start(QStringLiteral("frmPrøve"));
    }
};

}  // namespace

Q_DECLARE_METATYPE(Meldingsikon)

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void init() { WarningGuard::warnings().clear(); }
    void cleanup()
    {
        Screen::flush();
        QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join('\n')));
    }

    void controlsAreTheirKinds();
    void typingReachesTheModel();
    void textBoxesTakeAnyLength();
    void enterInATextBoxClicksNothing();
    void closedWidgetsReportNothing();
    void lateCloseOfClosedWindow();
    void ticksAndOptionsReachTheModel();
    void modelCanUntickEveryOption();
    void pickReachesTheModel();
    void labelClickRunsItsHandler();
    void controlLooksAsFusionDrawsIt_data();
    void controlLooksAsFusionDrawsIt();
    void buttonAndListLookAsQtPaintsThem_data();
    void buttonAndListLookAsQtPaintsThem();
    void boxesAreFilledAsQtFillsThem_data();
    void boxesAreFilledAsQtFillsThem();
    void otherColoursAreTheDesktops();
    void messageBoxShowsThePrompt_data();
    void messageBoxShowsThePrompt();
};

void TestControls::controlsAreTheirKinds()
{
    PrøveScreen s;
    auto* label = s.widget<QLabel>("lblTekst");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Ei linje\nog ei til"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignTop | Qt::AlignLeft);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QCOMPARE(label->frameShape(), QFrame::Box);
    QCOMPARE(label->lineWidth(), 1);
    QCOMPARE(s.widget<QLabel>("lblFeil")->frameShape(), QFrame::NoFrame);
    QVERIFY(s.widget<QLineEdit>("Text1")->hasFrame());
    QVERIFY(!s.widget<QLineEdit>("Text2")->hasFrame());
    QCOMPARE(s.widget<QLineEdit>("Text2")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(s.widget<QPushButton>("cmdOk")->autoDefault());
    QVERIFY(s.widget<QCheckBox>("Check1"));
    QVERIFY(s.widget<QRadioButton>("Option1"));
    auto* combo = s.widget<QComboBox>("Combo1");
    QVERIFY(combo && !combo->isEditable());
    QCOMPARE(combo->currentIndex(), -1);  // "?" is none of the items
    QCOMPARE(combo->placeholderText(), QStringLiteral("?"));
    QCOMPARE(s.window()->grab().toImage().pixelColor(1, 1), QColor(0xC0, 0xC0, 0));
    // Labels lie beneath the other controls, the later label in front of the earlier.
    QWidget* ok = s.widget("cmdOk");
    QCOMPARE(s.window()->childAt(ok->geometry().center()), ok);
    QCOMPARE(s.window()->childAt(s.widget("lblFeil")->geometry().center()), s.widget("lblFeil"));
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    QCOMPARE(QApplication::focusWidget(), s.widget("Text1"));  // first in the tab order
    // What assistive technology is told each control is.
    const std::pair<const char*, QAccessible::Role> roles[] = {
        {"lblTekst", QAccessible::StaticText}, {"Text1", QAccessible::EditableText},
        {"cmdOk", QAccessible::Button},        {"Check1", QAccessible::CheckBox},
        {"Option1", QAccessible::RadioButton}, {"Combo1", QAccessible::ComboBox},
    };
    for (const auto& [name, role] : roles)
        QCOMPARE(QAccessible::queryAccessibleInterface(s.widget(name))->role(), role);
}

void TestControls::typingReachesTheModel()
{
    PrøveScreen s;
    auto* e = s.widget<QLineEdit>("Text1");
    QTest::keyClicks(e, QString::fromUtf8("båtar"));
    QCOMPARE(s["Text1"].text, QString::fromUtf8("båtar"));

    // A handler rewrites the text: the box shows it.
    s.nav.click("cmdOk");
    QCOMPARE(e->text(), QString::fromUtf8("BÅTAR"));

    // A handler that leaves the text alone leaves the cursor where it was.
    e->setCursorPosition(2);
    s.nav.click("cmdAnnan");
    QCOMPARE(e->cursorPosition(), 2);
    QTest::keyClicks(e, "x");
    QCOMPARE(s["Text1"].text, QString::fromUtf8("BÅxTAR"));
}

// A learner's answer of any length reaches the model whole, and what the model writes back is
// shown whole: no text box stops at Qt's usual 32 767 characters.
void TestControls::textBoxesTakeAnyLength()
{
    PrøveScreen s;
    auto* e = s.widget<QLineEdit>("Text1");
    const QString answer = QStringLiteral("eit langt svar ").repeated(3000);  // 45 000 characters
    QInputMethodEvent paste;
    paste.setCommitString(answer);
    QApplication::sendEvent(e, &paste);
    QCOMPARE(s["Text1"].text.size(), answer.size());
    QCOMPARE(e->text(), answer);
    s.nav.click("cmdOk");  // writes the text back in capitals
    QCOMPARE(e->text(), answer.toUpper());
}

void TestControls::enterInATextBoxClicksNothing()
{
    PrøveScreen s;
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    s.widget("Text2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(s.prøve->klikk.isEmpty());
    s.widget("cmdAnnan")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(s.prøve->klikk, QStringList{"cmdAnnan"});
}

void TestControls::closedWidgetsReportNothing()
{
    PrøveScreen s;
    QPointer<QLineEdit> old = s.widget<QLineEdit>("Text1");
    QTest::keyClicks(old, "gamal");
    QPointer<QWidget> before = s.window();
    QTest::mouseClick(s.widget("cmdIgjen"), Qt::LeftButton);

    // The window is built afresh: new widgets, designed state, one window on the screen.
    auto* e = s.widget<QLineEdit>("Text1");
    QVERIFY(e && e != old);
    QVERIFY(e->text().isEmpty());
    QVERIFY(old && !old->isVisible());
    QVERIFY(before && before->isHidden());  // the closed window has left the screen
    QVERIFY(s.window() != before);
    QVERIFY(s.window()->isVisible());
    // What still reaches the closed window's widgets goes nowhere.
    QTest::keyClicks(old, "x");
    QCOMPARE(s["Text1"].text, QString());
    QTest::keyClicks(e, "ny");
    QCOMPARE(s["Text1"].text, QStringLiteral("ny"));
    Screen::flush();
    QVERIFY(!old);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible();
    QCOMPARE(shown, 1);
}

// A close that reaches the window just closed, before its deletion, neither ends the program
// nor closes the window that took its place. The closed window keeps its native window until it
// is deleted, headless as under a display server.
void TestControls::lateCloseOfClosedWindow()
{
    PrøveScreen s;
    QPointer<QWidget> before = s.window();
    QVERIFY(before->windowHandle());
    QTest::mouseClick(s.widget("cmdIgjen"), Qt::LeftButton);
    QVERIFY(before && before->isHidden());
    QVERIFY(before->windowHandle());
    QCloseEvent close;
    QApplication::sendEvent(before, &close);
    QVERIFY(s.nav.running());
    QCOMPARE(s.nav.openCount(), 1);
    QVERIFY(s.window() && s.window() != before && s.window()->isVisible());
    Screen::flush();
    QVERIFY(!before);
    QVERIFY(s.nav.running());
}

// The program keeps pictures of the text boxes' frames and of the check boxes' and option
// buttons' marks; each control looks exactly as Fusion draws it, in each state and colour, one
// after the other in the same run, so that no control is drawn with the picture of another.
void TestControls::controlLooksAsFusionDrawsIt_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Farge>("back");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("width");  // pixels, where narrower than designed
    const Farge plain = Systemfarge::Vindauge;
    QTest::newRow("text box") << "Text1" << plain << true << false << false << 0;
    QTest::newRow("text box, focused") << "Text1" << plain << true << true << false << 0;
    QTest::newRow("text box, coloured") << "Text1" << Farge(Rettbakgrunn) << true << false << false << 0;
    QTest::newRow("text box, coloured, focused") << "Text1" << Farge(Rettbakgrunn) << true << true << false << 0;
    QTest::newRow("text box, disabled") << "Text1" << plain << false << false << false << 0;
    QTest::newRow("text box without frame") << "Text2" << plain << true << false << false << 0;
    QTest::newRow("check box") << "Check1" << Farge(Systemfarge::Knappeflate) << true << false << false << 0;
    QTest::newRow("check box, ticked") << "Check1" << Farge(Systemfarge::Knappeflate) << true << false << true << 0;
    QTest::newRow("check box, ticked, coloured") << "Check1" << Farge(Rettbakgrunn) << true << true << true << 0;
    QTest::newRow("check box, disabled") << "Check1" << Farge(Systemfarge::Knappeflate) << false << false << true << 0;
    QTest::newRow("option") << "Option1" << Farge(Systemfarge::Knappeflate) << true << false << false << 0;
    QTest::newRow("option, chosen") << "Option1" << Farge(Systemfarge::Knappeflate) << true << true << true << 0;
    QTest::newRow("option, chosen, coloured") << "Option1" << Farge(Feilbakgrunn) << true << false << true << 0;
    QTest::newRow("option, disabled") << "Option1" << Farge(Systemfarge::Knappeflate) << false << false << false << 0;
    // A caption with no room beside its box shows nothing, as in the comma and og/å windows.
    QTest::newRow("check box no wider than its box") << "Check1" << Farge(Systemfarge::Knappeflate) << true << false
                                                    << true << 17;
    QTest::newRow("check box no wider than its box, focused") << "Check1" << Farge(Rettbakgrunn) << true << true
                                                             << false << 17;
    QTest::newRow("option no wider than its box, focused") << "Option1" << Farge(Systemfarge::Knappeflate) << true
                                                          << true << true << 17;
}

void TestControls::controlLooksAsFusionDrawsIt()
{
    QFETCH(QString, control);
    QFETCH(Farge, back);
    QFETCH(bool, enabled);
    QFETCH(bool, focused);
    QFETCH(bool, checked);
    QFETCH(int, width);
    PrøveScreen s;
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    s.nav.handle([&] {
        Control& c = s[control];
        c.backColor = back;
        c.enabled = enabled;
        c.checked = checked;
        if (c.kind == ControlKind::TextBox)
            c.text = QStringLiteral("båt");
    });
    QWidget* w = s.widget(control);
    if (width)
        w->resize(width, w->height());
    if (focused)
        w->setFocus();
    else
        s.widget("cmdOk")->setFocus();
    QCOMPARE(w->hasFocus(), focused);
    const QImage shown = w->grab().toImage();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    w->setStyle(fusion.get());
    const QImage byFusion = w->grab().toImage();
    w->setStyle(nullptr);
    QCOMPARE(shown, byFusion);
}

// A button and a list look as Qt's own QPushButton and QComboBox do: a plain Qt widget beside
// it, of the same size, colours, font, text and state, comes out pixel for pixel the same.
void TestControls::buttonAndListLookAsQtPaintsThem_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Farge>("fore");
    QTest::addColumn<Farge>("back");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("text");  // a list's text: an entry, or what stands in its place
    QTest::addColumn<bool>("down");     // a button held down
    const Farge flate = Systemfarge::Knappeflate, tekst = Systemfarge::Knappetekst;
    QTest::newRow("button") << "cmdOk" << tekst << flate << true << false << "" << false;
    QTest::newRow("button, focused") << "cmdOk" << tekst << flate << true << true << "" << false;
    QTest::newRow("button, held down") << "cmdOk" << tekst << flate << true << true << "" << true;
    QTest::newRow("button, coloured") << "cmdOk" << Farge(Rettfarge) << Farge(Rettbakgrunn) << true << false << ""
                                      << false;
    QTest::newRow("button, disabled") << "cmdOk" << tekst << flate << false << false << "" << false;
    const Farge grunn = Systemfarge::Vindauge, svart = Systemfarge::Vindaugstekst;
    QTest::newRow("list, no entry") << "Combo1" << svart << grunn << true << false << "?" << false;
    QTest::newRow("list, an entry") << "Combo1" << svart << grunn << true << false << "ope" << false;
    QTest::newRow("list, an entry, focused") << "Combo1" << svart << grunn << true << true << "ope" << false;
    QTest::newRow("list, coloured") << "Combo1" << Farge(Feilfarge) << Farge(Feilbakgrunn) << true << false << "?"
                                    << false;
    QTest::newRow("list, an entry, disabled") << "Combo1" << svart << grunn << false << false << "opne" << false;
}

void TestControls::buttonAndListLookAsQtPaintsThem()
{
    QFETCH(QString, control);
    QFETCH(Farge, fore);
    QFETCH(Farge, back);
    QFETCH(bool, enabled);
    QFETCH(bool, focused);
    QFETCH(QString, text);
    QFETCH(bool, down);
    PrøveScreen s;
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    s.nav.handle([&] {
        Control& c = s[control];
        c.foreColor = fore;
        c.backColor = back;
        c.enabled = enabled;
        if (c.kind == ControlKind::ComboBox) {
            c.text = text;
            c.listIndex = int(c.items.indexOf(text));
        }
    });
    QWidget* w = s.widget(control);
    QCOMPARE(w->isEnabled(), enabled);
    QWidget* plain = nullptr;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        auto* p = new QPushButton(b->text(), s.window());
        p->setAutoDefault(b->autoDefault());
        p->setDown(down);
        b->setDown(down);
        plain = p;
    } else {
        auto* list = qobject_cast<QComboBox*>(w);
        QVERIFY(list);
        auto* p = new QComboBox(s.window());
        for (int i = 0; i < list->count(); ++i)
            p->addItem(list->itemText(i));
        p->setCurrentIndex(list->currentIndex());
        p->setPlaceholderText(list->placeholderText());
        plain = p;
    }
    const std::unique_ptr<QWidget> owned(plain);
    plain->setGeometry(w->geometry());
    plain->setPalette(w->palette());
    plain->setFont(w->font());
    plain->setEnabled(enabled);
    plain->show();
    QWidget* away = s.widget("Text1");
    (focused ? w : away)->setFocus();
    QCOMPARE(w->hasFocus(), focused);
    const QImage shown = w->grab().toImage();
    (focused ? plain : away)->setFocus();
    QCOMPARE(plain->hasFocus(), focused);
    QCOMPARE(shown, plain->grab().toImage());
}

// Labels, check boxes and option buttons fill their boxes with their own colours themselves: the
// window looks as it does when Qt fills them, with a label in front of another, a framed label,
// a label beneath buttons, and disabled controls.
void TestControls::boxesAreFilledAsQtFillsThem_data()
{
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("as opened") << false << true;
    QTest::newRow("coloured") << true << true;
    QTest::newRow("coloured, disabled") << true << false;
}

void TestControls::boxesAreFilledAsQtFillsThem()
{
    QFETCH(bool, coloured);
    QFETCH(bool, enabled);
    const QStringList filled = {"lblTekst", "lblFeil", "lblBak", "Check1", "Option1", "Option2"};
    PrøveScreen s;
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    s.nav.handle([&] {
        for (const QString& name : filled) {
            Control& c = s[name];
            c.enabled = enabled;
            if (coloured)
                c.backColor = name == "lblFeil" || name == "Option2" ? Farge(Feilbakgrunn) : Farge(Rettbakgrunn);
        }
        s["Option2"].checked = true;
    });
    const QImage own = s.window()->grab().toImage();
    for (const QString& name : filled)
        s.widget(name)->setAutoFillBackground(true);
    const QImage byQt = s.window()->grab().toImage();
    QCOMPARE(own, byQt);
    // and the colours are there to be seen
    const QPoint corner = s.widget("lblFeil")->geometry().bottomRight() - QPoint(1, 1);
    QCOMPARE(own.pixel(corner), (coloured ? Look::colour(Feilbakgrunn) : Look::colour(Systemfarge::Knappeflate)).rgb());
}

// A control's palette gives the colours of its own; every other colour, in every colour group, is
// the one the desktop gives that kind of widget (the selection, the shades of a frame, links).
void TestControls::otherColoursAreTheDesktops()
{
    PrøveScreen s;
    s.nav.handle([&] { s["lblTekst"].backColor = Rettbakgrunn; });
    const QList<QPalette::ColorRole> others = {
        QPalette::Light,     QPalette::Midlight,        QPalette::Dark, QPalette::Mid,         QPalette::Shadow,
        QPalette::Highlight, QPalette::HighlightedText, QPalette::Link, QPalette::ToolTipBase, QPalette::BrightText};
    for (const char* name : {"lblTekst", "Text1", "cmdOk", "Check1", "Option1", "Combo1"}) {
        QWidget* w = s.widget(name);
        const QPalette desktop = QApplication::palette(w);
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (QPalette::ColorRole r : others)
                QVERIFY2(w->palette().brush(g, r) == desktop.brush(g, r),
                         qPrintable(QStringLiteral("%1: group %2, role %3").arg(name).arg(g).arg(r)));
    }
    // Controls of one kind and the same colours share one palette: the style keeps one picture of
    // a button or list of a size and state for all of them, keyed by it.
    QVERIFY(s.widget("cmdOk")->palette().isCopyOf(s.widget("cmdAnnan")->palette()));
    QVERIFY(s.widget("Option1")->palette().isCopyOf(s.widget("Option2")->palette()));
    QVERIFY(!s.widget("lblTekst")->palette().isCopyOf(s.widget("lblFeil")->palette()));  // other colours
}

void TestControls::ticksAndOptionsReachTheModel()
{
    PrøveScreen s;
    QTest::mouseClick(s.widget("Check1"), Qt::LeftButton);
    QVERIFY(s["Check1"].checked);
    QTest::mouseClick(s.widget("Option1"), Qt::LeftButton);
    QTest::mouseClick(s.widget("Option2"), Qt::LeftButton);
    QVERIFY(!s["Option1"].checked);
    QVERIFY(s["Option2"].checked);
    QVERIFY(!s.widget<QRadioButton>("Option1")->isChecked());
    QCOMPARE(s.prøve->klikk, (QStringList{"Check1", "Option1", "Option2"}));
    QTest::mouseClick(s.widget("Check1"), Qt::LeftButton);
    QVERIFY(!s["Check1"].checked);
}

void TestControls::modelCanUntickEveryOption()
{
    PrøveScreen s;
    QTest::mouseClick(s.widget("Option2"), Qt::LeftButton);
    QTest::mouseClick(s.widget("Check1"), Qt::LeftButton);
    s.nav.click("cmdNullstill");
    QVERIFY(!s.widget<QRadioButton>("Option2")->isChecked());
    QVERIFY(!s.widget<QCheckBox>("Check1")->isChecked());
    // and the group is exclusive again
    QTest::mouseClick(s.widget("Option1"), Qt::LeftButton);
    QTest::mouseClick(s.widget("Option2"), Qt::LeftButton);
    QVERIFY(!s.widget<QRadioButton>("Option1")->isChecked());
}

void TestControls::pickReachesTheModel()
{
    PrøveScreen s;
    auto* combo = s.widget<QComboBox>("Combo1");
    QVERIFY(QTest::qWaitForWindowExposed(s.window()));
    auto pick = [&](int row) {
        combo->showPopup();
        auto* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    };
    pick(2);
    QCOMPARE(s["Combo1"].listIndex, 2);
    QCOMPARE(s["Combo1"].text, QStringLiteral("opne"));
    QCOMPARE(combo->palette().color(QPalette::ButtonText), QColor(0xFF, 0, 0));  // Feilfarge is red
    QVERIFY(combo->font().underline());
    // The same item again is a pick again.
    pick(2);
    QCOMPARE(s.prøve->klikk, (QStringList{"Combo1", "Combo1"}));
    // The arrow keys pick too.
    QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(s["Combo1"].text, QStringLiteral("ope"));
    QCOMPARE(combo->currentText(), QStringLiteral("ope"));
    QCOMPARE(combo->palette().color(QPalette::ButtonText), QColor(0, 0, 0xFF));  // Rettfarge is blue
    QVERIFY(!combo->font().underline());
    QCOMPARE(s.prøve->klikk.size(), 3);

    // The model puts back a text that is none of the items.
    s["Combo1"].text = QStringLiteral("?");
    s["Combo1"].listIndex = -1;
    s.nav.handle([] {});
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), QStringLiteral("?"));
    QCOMPARE(s.prøve->klikk.size(), 3);
}

void TestControls::labelClickRunsItsHandler()
{
    PrøveScreen s;
    QTest::mouseClick(s.widget("lblFeil"), Qt::LeftButton);
    QCOMPARE(s.prøve->klikk, QStringList{"lblFeil"});
}

void TestControls::messageBoxShowsThePrompt_data()
{
    QTest::addColumn<Meldingsikon>("ikon");
    QTest::addColumn<int>("icon");
    QTest::newRow("Stopp") << Meldingsikon::Stopp << int(QMessageBox::Critical);
    QTest::newRow("Åtvaring") << Meldingsikon::Åtvaring << int(QMessageBox::Warning);
    QTest::newRow("Info") << Meldingsikon::Info << int(QMessageBox::Information);
}

void TestControls::messageBoxShowsThePrompt()
{
    QFETCH(Meldingsikon, ikon);
    QFETCH(int, icon);
    PrøveScreen s;
    s.prøve->melding = {QStringLiteral("Du veit jo at du har klart det.\rFinn på noko anna å gjere!"),
                        QStringLiteral("Melding"), ikon};
    QWidget* w = s.window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QPoint inLabel = s.widget("lblTekst")->geometry().bottomRight() - QPoint(2, 2);
    const QPoint inWindow(w->width() - 2, w->height() - 2);
    const QColor windowColour = w->grab().toImage().pixelColor(inWindow);

    bool shown = false;
    answerNextMessageBox([&](QMessageBox* box) {
        shown = true;
        QCOMPARE(int(box->icon()), icon);
        QCOMPARE(box->windowTitle(), QStringLiteral("Melding"));
        QCOMPARE(box->text(), QString::fromUtf8("Du veit jo at du har klart det.\nFinn på noko anna å gjere!"));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->parentWidget(), w);
        QVERIFY(box->isModal());
        QCOMPARE(box->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        // The window shows what the handler wrote before the message, in the same colours
        // as when it was active.
        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(inLabel), QColor(0xFF, 0xFF, 0x80));  // Ventebakgrunn
        QCOMPARE(shot.pixelColor(inWindow), windowColour);
    });
    QTest::mouseClick(s.widget("cmdMelding"), Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(s.widget("lblTekst")->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
