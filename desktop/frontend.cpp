#include "frontend.h"

#include "look.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A stored "\r" (or "\r\n") is a line break.
QString shownText(const QString& s)
{
    if (!s.contains(u'\r'))
        return s;
    QString t = s;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

Qt::Alignment horizontal(Alignment a)
{
    switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// Sets a colour in every colour group, so that nothing changes colour when the window is
// inactive (as it is while a message box is open). Disabled text greys as the desktop's does.
void setRole(QPalette& p, QPalette::ColorRole role, const QColor& c, bool isText)
{
    const QBrush b(c);
    p.setBrush(QPalette::Active, role, b);
    Look::sameWhenInactive(p, role);
    if (isText)
        p.setBrush(QPalette::Disabled, role, QApplication::palette().brush(QPalette::Disabled, role));
    else
        p.setBrush(QPalette::Disabled, role, b);
}

// An editable list shows the model's text in its field, whether or not it is an entry. A new
// current entry rewrites the field, so the learner's cursor is put back where it was.
void showEditText(QComboBox* b, QLineEdit* e, int index, const QString& text)
{
    if (b->currentIndex() == index && e->text() == text)
        return;
    const bool typed = e->text() == text;
    const int cursor = e->cursorPosition();
    if (b->currentIndex() != index)
        b->setCurrentIndex(index);
    if (e->text() != text)
        e->setText(text);  // emits no textEdited
    if (typed)
        e->setCursorPosition(cursor);
}

}  // namespace

Frontend::Frontend(Navigator& navigator, QObject* parent) : QObject(parent), m_nav(navigator)
{
    Look::prepareApplication();
    m_nav.setObserver(this);
    m_nav.setMeldingsport([this](const Melding& m) { showMessage(m); });
}

Frontend::~Frontend()
{
    m_nav.setObserver(nullptr);
    m_nav.setMeldingsport({});
    delete m_window.data();
}

bool Frontend::isCurrent(const QWidget* window) const
{
    return window && window == m_window.data();
}

QWidget* Frontend::window() const { return m_window.data(); }

QWidget* Frontend::widget(const QString& control) const { return m_byName.value(control); }

void Frontend::opened(Form& form)
{
    auto* w = new FormWindow;
    // Only the window on the screen closes the model's window, and only while no message box is
    // open over it. A close that reaches a window already closed and waiting for deletion does
    // nothing. A close under the box (from a program or a session manager; Qt itself keeps the
    // frame's close box from a window under a modal box) is refused: the handler that showed the
    // box goes on with this window's controls once the box is answered, and a close put off until
    // then could close a window that handler has opened meanwhile. The close returns false.
    w->setCloseRequested([this, w] {
        if (isCurrent(w) && !m_box)
            m_nav.closeCurrent();
    });
    w->setObjectName(form.name());
    // What waits until the learner has the window in front of them: making it the active window,
    // and the windows the navigator has yet to register.
    //
    // The program makes its window active itself, for where no window manager does (a kiosk
    // session, a bare X server): only an active window has a focused control, and only that
    // reaches assistive technology. Once the window has been painted it is on the screen (an X
    // window that is not mapped yet cannot take the focus), and its first picture is not held up
    // by the round trip to the display server that asking for the focus takes. A window manager
    // that has made the window active already leaves it as it is; headless, the window is active
    // as it is shown and the request changes nothing. Measured under Xvfb without a window manager
    // (bench_windows, 9 passes, three A/B rounds): asked for as the window is shown, the focus
    // made every opening 0.5 to 0.9 ms slower (its ratio to plain Qt 0.76 -> 0.80); asked for
    // here, 0.3 ms (0.77). Timed from the learner's click, with the closed window's deletion, the
    // two places are within the machine's noise of each other; here is where the window is mapped.
    const QPointer<FormWindow> shown = w;
    w->setFirstPainted([this, shown] {
        QTimer::singleShot(0, this, [this, shown] {
            if (isCurrent(shown))
                shown->activateWindow();
            m_nav.addPending();
        });
    });
    // The window's own colour and the font most controls have, before any control exists: the
    // controls inherit them as they are made, with no change to pass on to them later.
    w->setWindowTitle(form.caption);
    m_formColour = form.backColor;
    w->setBackground(Look::colour(form.backColor));
    m_windowFont = windowFont(form);
    if (!(m_windowFont == Control::standardFont()))
        w->setFont(font(m_windowFont));
    const QSize size(Look::pixels(form.clientWidth), Look::pixels(form.clientHeight));
    // A resizable window opens at its designed size and grows or shrinks around its controls,
    // which keep their places, up to the size of the desktop's screens (or its designed size,
    // where that is larger): larger than that nobody sees it, and its picture would grow with it.
    // Every other window keeps its size.
    if (form.resizable) {
        w->resize(size);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            w->setMaximumSize(size.expandedTo(screen->availableVirtualGeometry().size()));
    } else {
        w->setFixedSize(size);
    }
    m_window = w;
    m_shown.clear();
    m_byName.clear();

    for (auto& c : form.controls()) {
        QWidget* cw = create(*c);
        m_shown.push_back({c.get(), cw});
        m_byName.insert(c->name, cw);
    }
    // Labels lie beneath every other control; among themselves the later one is on top.
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it)
        if (it->control->isLabel())
            it->widget->lower();

    QWidget* previous = nullptr;
    for (Control* c : form.focusChain()) {
        QWidget* next = m_byName.value(c->name);
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }

    Control* first = form.initialFocus();
    form.focusRequest.clear();
    sweep(form);
    place(form);
    w->show();
    if (QWidget* f = first ? m_byName.value(first->name) : nullptr)
        f->setFocus(Qt::OtherFocusReason);
}

// The font that spares the window's controls the most font changes. A list counts for more than
// other controls: a change of font makes it build its drop-down list there and then, and lay out
// every entry in it. Measured with bench_windows: the two comma-rule list windows (16 lists and 16
// labels in a smaller font) open at 0.36 of plain Qt instead of 0.63 offscreen, 0.49 instead of
// 0.69 under Xvfb; the windows whose controls mostly have the program's usual font are not
// touched. On every platform.
Control::FontKey Frontend::windowFont(const Form& form)
{
    std::vector<std::pair<Control::FontKey, int>> counts{{Control::standardFont(), 0}};
    for (const auto& c : form.controls()) {
        const Control::FontKey k = c->fontKey();
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == k; });
        if (it == counts.end())
            it = counts.insert(counts.end(), {k, 0});
        it->second += c->kind == ControlKind::ComboBox ? 10 : 1;
    }
    // The first of the most used, the application's own font on a tie.
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

QWidget* Frontend::create(Control& c)
{
    QWidget* parent = m_window;
    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Label: {
        auto* l = new ClickLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->setFocusPolicy(Qt::NoFocus);
        w = l;
        break;
    }
    case ControlKind::TextBox: {
        auto* e = c.selectAllOnTab ? new QLineEdit(parent) : new CaretLineEdit(parent);
        e->setMaxLength(std::numeric_limits<int>::max());
        w = e;
        break;
    }
    case ControlKind::Button: {
        auto* b = new WrapButton(parent);
        b->setAutoDefault(true);  // Enter clicks the focused button, and only that one
        w = b;
        break;
    }
    case ControlKind::CheckBox: {
        auto* b = new CheckBox(parent);
        w = b;
        break;
    }
    case ControlKind::OptionButton: {
        auto* b = new OptionButton(parent);
        b->setAutoExclusive(false);  // the model keeps the window's one group exclusive
        w = b;
        break;
    }
    case ControlKind::ComboBox: {
        auto* b = new ChoiceBox(parent);
        // Its place, colours and font before it has a text field, which takes them as it is made
        // instead of as changes passed on to it afterwards. (A change of font would also make Qt
        // build the drop-down list there and then; the window's own font needs none.)
        b->setGeometry(Look::pixelRect(c.rect));
        b->setPalette(palette(b, c.kind, c.foreColor, c.backColor));
        if (!(m_windowFont == c.fontKey()))
            b->setFont(font(c));
        b->setTypable(c.editable);
        b->addItems(c.items);
        w = b;
        break;
    }
    }
    w->setObjectName(c.name);
    w->setGeometry(Look::pixelRect(c.rect));
    if (!c.isLabel() && !c.focusable)
        w->setFocusPolicy(Qt::ClickFocus);
    connectSignals(c, w);
    return w;
}

void Frontend::connectSignals(const Control& c, QWidget* w)
{
    const QString name = c.name;
    FormWindow* owner = m_window;
    // Widgets of a window that has just closed report nothing more.
    auto live = [this, owner] { return isCurrent(owner); };
    switch (c.kind) {
    case ControlKind::Label:
        connect(static_cast<ClickLabel*>(w), &ClickLabel::clicked, this, [=, this] {
            if (live())
                m_nav.click(name);
        });
        break;
    case ControlKind::TextBox:
        connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this,
                [=, this](const QString& text) {
                    if (live())
                        m_nav.type(name, text);
                });
        break;
    case ControlKind::Button:
        connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [=, this] {
            if (live())
                m_nav.click(name);
        });
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
                [=, this](bool checked) {
                    if (live())
                        m_nav.check(name, checked);
                });
        break;
    case ControlKind::ComboBox:
        // activated, not currentIndexChanged: it comes again for the item already shown,
        // and never for a change the front-end makes itself.
        connect(static_cast<QComboBox*>(w), &QComboBox::activated, this, [=, this](int index) {
            if (live())
                m_nav.pick(name, index);
        });
        if (QLineEdit* e = static_cast<QComboBox*>(w)->lineEdit())
            connect(e, &QLineEdit::textEdited, this, [=, this](const QString& text) {
                if (live())
                    m_nav.type(name, text);
            });
        break;
    }
}

void Frontend::closed(Form& form)
{
    Q_UNUSED(form);
    if (FormWindow* w = m_window) {
        w->hide();
        // The running handler may sit on one of its widgets. The window and its place on the
        // screen go together once the handler has returned, headless as under a display server.
        w->deleteLater();
    }
    m_window = nullptr;
    m_shown.clear();
    m_byName.clear();
}

void Frontend::settled(Form* form)
{
    if (form && m_window)
        sweep(*form);
}

void Frontend::beforeMessage(Form* form)
{
    if (form && m_window)
        sweep(*form);
}

void Frontend::ended()
{
    QCoreApplication::quit();
}

const QPalette& Frontend::palette(const QWidget* widget, ControlKind kind, Farge foreColor, Farge backColor)
{
    const auto key = std::make_tuple(int(kind), foreColor, backColor);
    auto it = m_palettes.find(key);
    if (it != m_palettes.end())
        return it->second;
    QPalette p = QApplication::palette();
    const QColor fore = Look::colour(foreColor), back = Look::colour(backColor);
    const QColor frame = p.color(QPalette::Active, QPalette::Window);
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        setRole(p, QPalette::Window, back, false);
        setRole(p, QPalette::WindowText, fore, true);
        break;
    case ControlKind::TextBox:
        setRole(p, QPalette::Window, frame, false);  // Fusion draws the frame from it
        setRole(p, QPalette::Base, back, false);
        setRole(p, QPalette::Text, fore, true);
        break;
    case ControlKind::Button:
        setRole(p, QPalette::Window, frame, false);
        setRole(p, QPalette::Button, back, false);
        setRole(p, QPalette::ButtonText, fore, true);
        break;
    case ControlKind::ComboBox:
        setRole(p, QPalette::Window, frame, false);
        setRole(p, QPalette::Button, back, false);
        setRole(p, QPalette::Base, back, false);
        setRole(p, QPalette::ButtonText, fore, true);
        setRole(p, QPalette::Text, fore, true);
        setRole(p, QPalette::PlaceholderText, fore, true);
        break;
    }
    // Every other colour as the widget has it from the desktop (a kind is always the same class
    // of widget), and every one of them set: the palette is then the widget's whole palette as it
    // stands, and Qt need not work it out anew against the window's for every control, and the
    // controls of the same kind and colours share one palette, under which the style keeps its
    // pictures of buttons and lists. Measured with bench_windows: the drills went from 0.77-0.79
    // to 0.65-0.66 of plain Qt, all windows from 0.72 to 0.67 on average (now 0.71 to 0.69
    // offscreen), and 170 kB less memory after 20 openings of every window. On every platform.
    const QPalette natural = QApplication::palette(widget);
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            if (!p.isBrushSet(group, role))
                p.setBrush(group, role, natural.brush(group, role));
        }
    return m_palettes.emplace(key, p).first->second;
}

const QFont& Frontend::font(const Control& c) { return font(c.fontKey()); }

const QFont& Frontend::font(const Control::FontKey& k)
{
    const auto key = std::make_tuple(k.pt, k.bold, k.italic, k.underline);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end())
        it = m_fonts.emplace(key, Look::font(k.pt, k.bold, k.italic, k.underline)).first;
    return it->second;
}

void Frontend::sweep(Form& form)
{
    FormWindow* w = m_window;
    if (w->windowTitle() != form.caption)
        w->setWindowTitle(form.caption);
    if (m_formColour != form.backColor) {
        m_formColour = form.backColor;
        w->setBackground(Look::colour(form.backColor));
    }

    for (Shown& s : m_shown)
        show(s);

    if (!form.focusRequest.isEmpty()) {
        if (QWidget* f = m_byName.value(form.focusRequest))
            f->setFocus(Qt::OtherFocusReason);
        form.focusRequest.clear();
    }
}

void Frontend::show(Shown& s)
{
    const Control& c = *s.control;
    QWidget* w = s.widget;
    if (s.fresh || s.fore != c.foreColor || s.back != c.backColor) {
        // A widget given a palette holds that very palette (it sets every colour), so a list,
        // which has its palette before its text field, is not given it again.
        const QPalette& p = palette(w, c.kind, c.foreColor, c.backColor);
        if (!w->palette().isCopyOf(p))
            w->setPalette(p);
        s.fore = c.foreColor;
        s.back = c.backColor;
    }
    const Control::FontKey f = c.fontKey();
    // A new widget has the window's font.
    if (s.fresh ? !(f == m_windowFont) : !(f == s.font))
        w->setFont(font(f));
    s.font = f;
    s.fresh = false;

    switch (c.kind) {
    case ControlKind::Label: {
        auto* l = static_cast<QLabel*>(w);
        const QString t = shownText(c.text);
        if (l->text() != t)
            l->setText(t);
        const Qt::Alignment a = Qt::AlignTop | horizontal(c.alignment);
        if (l->alignment() != a)
            l->setAlignment(a);
        if (l->wordWrap() != c.wordWrap)
            l->setWordWrap(c.wordWrap);
        // A new label has no frame, and plain shadow: as it is, it needs no change.
        const int frame = int(c.border ? QFrame::Box : QFrame::NoFrame) | int(QFrame::Plain);
        if (l->frameStyle() != frame)
            l->setFrameStyle(frame);
        break;
    }
    case ControlKind::TextBox: {
        auto* e = static_cast<QLineEdit*>(w);
        if (e->text() != c.text)
            e->setText(c.text);  // emits no textEdited
        const Qt::Alignment a = Qt::AlignVCenter | horizontal(c.alignment);
        if (e->alignment() != a)
            e->setAlignment(a);
        if (e->hasFrame() != c.border)
            e->setFrame(c.border);
        break;
    }
    case ControlKind::Button: {
        auto* b = static_cast<WrapButton*>(w);
        if (b->text() != c.text)
            b->setText(c.text);
        b->setHorizontalAlignment(horizontal(c.alignment));
        break;
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (b->text() != c.text)
            b->setText(c.text);
        if (b->isChecked() != c.checked)
            b->setChecked(c.checked);  // emits no clicked
        break;
    }
    case ControlKind::ComboBox: {
        auto* b = static_cast<QComboBox*>(w);
        const QSignalBlocker block(b);
        QStringList items;
        for (int i = 0; i < b->count(); ++i)
            items << b->itemText(i);
        if (items != c.items) {
            b->clear();
            b->addItems(c.items);
        }
        // The list shows the picked item, or else the control's text (such as a "?" that is
        // not among the items) in the empty list's place.
        const bool picked = c.listIndex >= 0 && c.listIndex < c.items.size() &&
                            c.items.at(c.listIndex) == c.text;
        const int index = picked ? c.listIndex : -1;
        if (QLineEdit* e = b->lineEdit()) {
            showEditText(b, e, index, c.text);
            break;
        }
        if (b->currentIndex() != index)
            b->setCurrentIndex(index);
        const QString placeholder = picked ? QString() : c.text;
        if (b->placeholderText() != placeholder)
            b->setPlaceholderText(placeholder);
        break;
    }
    }

    if (w->isVisibleTo(m_window) != c.visible)
        w->setVisible(c.visible);
    if (w->isEnabled() != c.enabled)
        w->setEnabled(c.enabled);
}

void Frontend::place(const Form& form)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QSize size = m_window->size();
    QPoint topLeft;
    if (form.position)
        topLeft = s.topLeft() + QPoint(Look::pixels(form.position->x), Look::pixels(form.position->y));
    else
        topLeft = s.topLeft() + QPoint((s.width() - size.width()) / 2, (s.height() - size.height()) / 2);
    m_window->setGeometry(QRect(topLeft, size));  // the client area, not the frame
}

void Frontend::showMessage(const Melding& m)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (m.ikon) {
    case Meldingsikon::Stopp: icon = QMessageBox::Critical; break;
    case Meldingsikon::Åtvaring: icon = QMessageBox::Warning; break;
    case Meldingsikon::Info: icon = QMessageBox::Information; break;
    }
    // Modal over the open window; as a window of its own it takes none of that window's colours.
    // On the heap: should the window go while the box is open, it takes the box with it, and
    // the box's own event loop then ends instead of a box on the stack being freed twice.
    QPointer<QMessageBox> box =
        new QMessageBox(icon, m.tittel, shownText(m.prompt), QMessageBox::Ok, m_window.data());
    box->setTextFormat(Qt::PlainText);
    box->setFont(Look::messageFont());
    const QPointer<QMessageBox> outer = std::exchange(m_box, box);
    box->exec();
    m_box = outer;
    delete box.data();
    // The window under the box becomes active again; where no window manager gives it back the
    // focus, the focus would otherwise stay with the box that has gone.
    if (m_window)
        m_window->activateWindow();
}
