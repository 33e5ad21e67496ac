#include "learner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cstdio>

namespace {

// Every warning Qt prints is a fault, but for the offscreen platform's notes on what it cannot do.
QStringList& warnings()
{
    static QStringList list;
    return list;
}

void onMessage(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (msg.startsWith(QLatin1String("This plugin does not support")))
        return;
    warnings() << msg;
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(msg));
        std::abort();
    }
}

QString shown(const QString& s)
{
    QString t = s.left(24);
    t.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r")).replace(u'\t', QLatin1String("\\t"));
    return s.size() > 24 ? t + QStringLiteral("... (%1 chars)").arg(s.size()) : t;
}

// The program's own windows on the screen; message boxes and list popups are not among them.
QList<QWidget*> programWindows()
{
    QList<QWidget*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("FormWindow"))
            l << w;
    return l;
}

// The controls of a window that a click can reach, and among them the buttons and lists.
QList<QWidget*> shownControls(QWidget* window, QList<QWidget*>* buttons = nullptr)
{
    QList<QWidget*> all;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->objectName().isEmpty() ||
            c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        all << c;
        if (buttons && (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c)))
            *buttons << c;
    }
    return all;
}

// A click of the left button (or a double click) at p in the window, delivered as the window
// system delivers it, and nothing more: QTest's own click on a window runs the event loop after
// it, which would take the learner's next action along.
void clickThroughWindowSystem(QWindow* window, QPoint p, bool twice)
{
    const QPointF global = window->mapToGlobal(QPointF(p));
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        qt_handleMouseEvent(window, p, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, {},
                            ++QTest::lastMouseTimestamp);
        qt_handleMouseEvent(window, p, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, {},
                            ++QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

// A stored "\r" (or "\r\n") is shown as a line break.
QString shownText(QString s)
{
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QList<QMessageBox*> messageBoxes()
{
    QList<QMessageBox*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
            l << b;
    return l;
}

const QStringList Words = {
    "ein", "ei", "eit", "og", "å", "da", "når", "då", "ikkje", "ikke", "kva", "hva", "berre", "bare",
    "båten", "båtar", "båtane", "kasta", "kasta", "las", "skreiv", "Dykk", "dykk", "De", "ho", "han",
    ",", "?", "OK", "Ja", "Nei", "Ø", "A", "E",
};

}  // namespace

Learner::Program::Program()
{
    registrerVindauge(nav);
    front = std::make_unique<Frontend>(nav);
    nav.start(QStringLiteral("frmHovudmeny"));
}

Learner::Learner(std::uint64_t seed, long long actions) : m_rng(seed), m_seed(seed), m_target(actions) {}

Learner::~Learner()
{
    m_program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Learner::below(int n) { return n <= 1 ? 0 : int(m_rng() % std::uint64_t(n)); }

QString Learner::text()
{
    switch (below(24)) {
    case 0: return QString();
    case 1: return QStringLiteral("   ");
    case 2: return QStringLiteral("\u00a0ein\u00a0");
    case 3: return QStringLiteral("\tkasta\t");
    case 4: return QStringLiteral("æøåÆØÅ");
    case 5: return QStringLiteral("kafé");
    case 6: return QStringLiteral("kafe\u0301");
    case 7: return QStringLiteral("😀🇳🇴");
    case 8: return QStringLiteral("\u200fein\u202e");
    case 9: return QStringLiteral("\x01\x07\x1b\x7f");
    case 10:
        if (below(40) == 0)
            return QString(100000, QChar(u'a' + below(26)));
        return QStringLiteral("langt ord ").repeated(1 + below(30));
    case 11: return Words.at(below(int(Words.size()))).toUpper();
    case 12: return QStringLiteral(" ") + Words.at(below(int(Words.size()))) + QStringLiteral(" ");
    default: return Words.at(below(int(Words.size())));
    }
}

void Learner::note(const QString& action)
{
    m_last.push_back(QStringLiteral("%1 %2").arg(m_figures.actions).arg(action));
    if (m_last.size() > 50)
        m_last.pop_front();
}

void Learner::fail(const QString& why)
{
    if (m_failed)
        return;
    m_failed = true;
    QTextStream err(stderr);
    err << "FAULT after " << m_figures.actions << " actions, seed " << m_seed << ": " << why << "\n"
        << "last actions:\n";
    for (const QString& a : m_last)
        err << "  " << a << "\n";
    err.flush();
}

bool Learner::run()
{
    qInstallMessageHandler(onMessage);
    m_program = std::make_unique<Program>();
    ++m_figures.runs;
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(0, [this] { step(); });
    loop.exec();
    m_loop = nullptr;
    qInstallMessageHandler(nullptr);
    return !m_failed;
}

void Learner::step()
{
    if (m_failed || (m_done && messageBoxes().isEmpty() && m_depth == 0)) {
        m_loop->quit();
        return;
    }
    // The next action is due as soon as the event loop runs again: in the message box's own loop
    // when this one opens a box, so that the box gets answered.
    QTimer::singleShot(0, [this] { step(); });
    if (!m_program->nav.running()) {
        note(QStringLiteral("the program has ended: a new run"));
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!programWindows().isEmpty())
            return fail(QStringLiteral("a window of the ended program is still on the screen"));
        m_program = std::make_unique<Program>();
        ++m_figures.runs;
    }
    if (m_done && messageBoxes().isEmpty())
        return;
    ++m_figures.actions;
    if (m_figures.actions >= m_target)
        m_done = true;
    ++m_depth;
    act();
    --m_depth;
    check();
}

void Learner::act()
{
    const QList<QMessageBox*> boxes = messageBoxes();
    if (!boxes.isEmpty())
        return actOnMessageBox(boxes.last());
    if (QWidget* popup = QApplication::activePopupWidget())
        return actOnPopup(popup);
    if (m_done)
        return;
    actOnWindow();
}

void Learner::actOnMessageBox(QWidget* w)
{
    auto* box = static_cast<QMessageBox*>(w);
    const int what = below(10);
    if (what <= 1 && m_program->front->window()) {
        ++m_figures.underBox;
        return what == 0 ? clickUnderBox(box) : closeUnderBox(box);
    }
    ++m_figures.messages;
    switch (what) {
    case 2: note(QStringLiteral("box: Return")); QTest::keyClick(box, Qt::Key_Return); break;
    case 3: note(QStringLiteral("box: Escape")); QTest::keyClick(box, Qt::Key_Escape); break;
    case 4: note(QStringLiteral("box: Space")); QTest::keyClick(box, Qt::Key_Space); break;
    case 5:
        note(QStringLiteral("box: close box"));
        box->windowHandle()->close();
        break;
    default:
        note(QStringLiteral("box: click OK"));
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            fail(QStringLiteral("a message box without its OK button"));
        break;
    }
}

// A click on a control of the window under the box, through the window as the window system
// delivers it: the box keeps it from the window, and nothing in the model changes.
void Learner::clickUnderBox(QWidget* box)
{
    QWidget* window = m_program->front->window();
    const QList<QWidget*> controls = shownControls(window);
    QWidget* c = controls.isEmpty() ? window : controls.at(below(int(controls.size())));
    const QPoint p = c->mapTo(window, QPoint(below(std::max(1, c->width())), below(std::max(1, c->height()))));
    note(QStringLiteral("click %1 under the box").arg(c->objectName()));
    const QStringList before = modelState();
    const QPointer<QWidget> open = box;
    clickThroughWindowSystem(window->windowHandle(), p, below(8) == 0);
    if (!open || !open->isVisible())
        return fail(QStringLiteral("a click on %1 under the message box closed the box").arg(c->objectName()));
    if (modelState() != before)
        fail(QStringLiteral("a click on %1 under the message box reached the model").arg(c->objectName()));
}

// A close of the window under the box, as another program or a session manager asks for it: it
// is refused, and the window, the box and the model stay as they are.
void Learner::closeUnderBox(QWidget* box)
{
    const QPointer<QWidget> window = m_program->front->window();
    const QPointer<QWidget> open = box;
    const QString name = window->objectName();
    note(QStringLiteral("close %1 under the box").arg(name));
    const QStringList before = modelState();
    if (window->windowHandle()->close())
        return fail(QStringLiteral("a close of %1 under the message box was accepted").arg(name));
    if (!window || window != m_program->front->window() || !window->isVisible() || !open || !open->isVisible() ||
        !m_program->nav.running())
        return fail(QStringLiteral("a close under the message box took the window or the box"));
    if (modelState() != before)
        fail(QStringLiteral("a close under the message box changed the model"));
}

void Learner::actOnPopup(QWidget* popup)
{
    auto* view = popup->findChild<QAbstractItemView*>();
    const int what = below(6);
    if (view && view->model() && view->model()->rowCount() > 0 && what < 3) {
        const QModelIndex i = view->model()->index(below(view->model()->rowCount()), 0);
        view->scrollTo(i);
        const QRect r = view->visualRect(i);
        note(QStringLiteral("list: click item %1").arg(i.row()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        return;
    }
    static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape};
    const Qt::Key k = keys[below(4)];
    note(QStringLiteral("list: key %1").arg(int(k), 0, 16));
    QTest::keyClick(view ? static_cast<QWidget*>(view) : popup, k);
}

void Learner::clickSomewhere(QWidget* w)
{
    const QPoint p(below(std::max(1, w->width())), below(std::max(1, w->height())));
    if (below(8) == 0)
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    else
        QTest::mouseClick(w, Qt::LeftButton, {}, p);
}

void Learner::typeInto(QWidget* w)
{
    const QString t = text();
    note(QStringLiteral("type into %1: \"%2\"").arg(w->objectName(), shown(t)));
    // Plain ASCII is typed key by key; the test library's keys know no more.
    bool plain = t.size() < 200;
    for (QChar c : t)
        plain = plain && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (plain) {
        QTest::keyClicks(w, t);
        return;
    }
    // What the keyboard cannot send key by key arrives as input, as from a paste or an input method.
    QInputMethodEvent e;
    e.setCommitString(t);
    QApplication::sendEvent(w, &e);
}

void Learner::actOnWindow()
{
    QWidget* window = m_program->front->window();
    if (!window)
        return fail(QStringLiteral("no window on the screen while the program runs"));
    QList<QWidget*> buttons;
    const QList<QWidget*> all = shownControls(window, &buttons);
    const int what = below(100);
    QWidget* focus = QApplication::focusWidget();
    if (what < 45 && !all.isEmpty()) {
        QWidget* c = (below(2) == 0 && !buttons.isEmpty()) ? buttons.at(below(int(buttons.size())))
                                                           : all.at(below(int(all.size())));
        note(QStringLiteral("click %1/%2").arg(window->objectName(), c->objectName()));
        clickSomewhere(c);
    } else if (what < 65) {
        typeInto(focus ? focus : window);
    } else if (what < 95) {
        static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab,  Qt::Key_Return, Qt::Key_Enter,
                                       Qt::Key_Space, Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Left,
                                       Qt::Key_Right, Qt::Key_Home,    Qt::Key_End,    Qt::Key_Backspace,
                                       Qt::Key_Delete, Qt::Key_Escape, Qt::Key_PageDown, Qt::Key_Tab};
        const Qt::Key k = keys[below(16)];
        QWidget* to = focus ? focus : window;
        note(QStringLiteral("key %1 on %2").arg(int(k), 0, 16).arg(to->objectName()));
        QTest::keyClick(to, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (what < 99 || below(5) != 0) {
        if (all.isEmpty())
            return;
        QWidget* c = all.at(below(int(all.size())));
        note(QStringLiteral("wheel over %1").arg(c->objectName()));
        const QPointF p(c->width() / 2.0, c->height() / 2.0);
        QWheelEvent e(p, c->mapToGlobal(p), QPoint(), QPoint(0, below(2) ? 120 : -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &e);
    } else {
        note(QStringLiteral("close box of %1").arg(window->objectName()));
        // As the window manager asks it to close: through the window, not the widget.
        window->windowHandle()->close();
    }
}

void Learner::check()
{
    if (m_failed)
        return;
    if (!warnings().isEmpty())
        return fail(QStringLiteral("Qt warned: ") + warnings().join(QStringLiteral(" | ")));
    if (messageBoxes().size() > 1)
        return fail(QStringLiteral("%1 message boxes open").arg(messageBoxes().size()));

    Navigator& nav = m_program->nav;
    const QList<QWidget*> shownWindows = programWindows();
    if (!nav.running()) {
        if (!shownWindows.isEmpty())
            fail(QStringLiteral("the program has ended but a window is on the screen"));
        return;
    }
    if (shownWindows.size() != 1)
        return fail(QStringLiteral("%1 program windows on the screen").arg(shownWindows.size()));
    Form* form = nav.current();
    if (!form)
        return fail(QStringLiteral("the program runs with no window open"));
    if (shownWindows.first() != m_program->front->window() || shownWindows.first()->objectName() != form->name())
        return fail(QStringLiteral("the screen shows %1 but %2 is open")
                        .arg(shownWindows.first()->objectName(), form->name()));
    m_figures.windows.insert(form->name());
    checkScreenShowsModel(*form);
    if (m_failed)
        return;

    // No tally wraps: points never exceed the possible points, and no total runs away.
    static const QRegularExpression tally(QStringLiteral("(-?\\d+) poeng av (-?\\d+) moglege"));
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const auto& c : form->controls()) {
        if (!c->isLabel() || c->text.isEmpty() || c->text.size() > 400)
            continue;
        const QRegularExpressionMatch m = tally.match(c->text);
        if (m.hasMatch() && m.captured(1).toLongLong() > m.captured(2).toLongLong())
            return fail(QStringLiteral("%1 shows more points than possible: %2").arg(c->name, c->text));
        for (auto it = number.globalMatch(c->text); it.hasNext();) {
            const long long n = it.next().captured().toLongLong();
            if (n > 10'000'000 || n < -10'000'000)
                return fail(QStringLiteral("%1 shows %2").arg(c->name, c->text));
        }
    }
}

// Every control shows what the model holds: its text, its mark, its entries, whether it is shown
// and whether it takes input. The front-end writes the model onto the screen after every handler
// and before every message, and the learner's edits reach the model as they are made, so between
// two actions the two never differ.
void Learner::checkScreenShowsModel(const Form& form)
{
    for (const auto& c : form.controls()) {
        QWidget* w = m_program->front->widget(c->name);
        if (!w)
            return fail(QStringLiteral("%1 has no widget").arg(c->name));
        QString shows;
        switch (c->kind) {
        case ControlKind::Label: shows = static_cast<QLabel*>(w)->text(); break;
        case ControlKind::TextBox: shows = static_cast<QLineEdit*>(w)->text(); break;
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton: {
            auto* b = static_cast<QAbstractButton*>(w);
            shows = b->text();
            if (c->kind != ControlKind::Button && b->isChecked() != c->checked)
                return fail(QStringLiteral("%1 is %2 on the screen but %3 in the model")
                                .arg(c->name, b->isChecked() ? "ticked" : "clear", c->checked ? "ticked" : "clear"));
            break;
        }
        case ControlKind::ComboBox: {
            auto* b = static_cast<QComboBox*>(w);
            QStringList items;
            for (int i = 0; i < b->count(); ++i)
                items << b->itemText(i);
            if (items != c->items)
                return fail(QStringLiteral("%1 lists other entries than the model").arg(c->name));
            shows = b->lineEdit() ? b->lineEdit()->text() : b->currentIndex() >= 0 ? b->currentText() : b->placeholderText();
            break;
        }
        }
        const QString holds = c->kind == ControlKind::Label ? shownText(c->text) : c->text;
        if (shows != holds)
            return fail(QStringLiteral("%1 shows \"%2\" but the model holds \"%3\"").arg(c->name, shown(shows), shown(holds)));
        if (w->isVisibleTo(w->window()) != c->visible || w->isEnabled() != c->enabled)
            return fail(QStringLiteral("%1 is shown or enabled otherwise than the model says").arg(c->name));
    }
}

// What the model holds of the open window, to compare before and after an action that must
// change nothing.
QStringList Learner::modelState() const
{
    QStringList state;
    const Form* form = m_program->nav.current();
    if (!form)
        return state;
    for (const auto& c : form->controls()) {
        const Control::FontKey f = c->fontKey();
        state << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                     .arg(c->name, c->text, c->items.join(u'|'))
                     .arg(c->listIndex)
                     .arg(c->checked)
                     .arg(c->visible)
                     .arg(c->enabled)
                     .arg(c->foreColor)
                     .arg(c->backColor)
              << QStringLiteral("%1 %2 %3 %4").arg(f.pt).arg(f.bold).arg(f.italic).arg(f.underline);
    }
    state << form->focusRequest;
    return state;
}
