#include "widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>
#include <utility>

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWindow::setBackground(const QColor& colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), m_background);
    if (m_firstPainted)
        std::exchange(m_firstPainted, nullptr)();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The model closes the window (and may end the program); Qt's own close does nothing.
    event->ignore();
    if (m_closeRequested)
        m_closeRequested();
}

WrapButton::WrapButton(QWidget* parent) : QPushButton(parent) {}

void WrapButton::setHorizontalAlignment(Qt::Alignment a)
{
    if (a == m_alignment)
        return;
    m_alignment = a;
    update();
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);  // bevel and focus frame, no label

    QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (opt.state & (QStyle::State_Sunken | QStyle::State_On))
        r.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    int flags = int(m_alignment) | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this))
        flags |= Qt::TextHideMnemonic;
    p.drawItemText(r, flags, opt.palette, isEnabled(), caption, QPalette::ButtonText);
}

void OwnFill::fill(QWidget* widget, const QPaintEvent* event)
{
    if (widget->autoFillBackground())
        return;
    QPainter p(widget);
    p.fillRect(event->rect(), widget->palette().brush(widget->backgroundRole()));
}

bool fillsBox(const QWidget* widget)
{
    return widget && (widget->autoFillBackground() || dynamic_cast<const OwnFill*>(widget));
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    fill(this, event);
    QLabel::paintEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_pressed = true;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QLabel::mouseReleaseEvent(event);
    m_pressed = false;
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: focusNextPrevChild(false); break;
    case Qt::Key_Right:
    case Qt::Key_Down: focusNextPrevChild(true); break;
    default: WholeBoxButton::keyPressEvent(event); break;
    }
}

namespace {

class OptionButtonInterface : public QAccessibleWidget {
public:
    explicit OptionButtonInterface(OptionButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        // The caption as it reads: the "&" before a shortcut letter is not read, "&&" is one "&".
        const QString caption = button()->text();
        QString name;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption.at(i) == u'&' && i + 1 < caption.size())
                ++i;
            name += caption.at(i);
        }
        return name;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (widget()->isEnabled())
                button()->click();  // as the learner's click: it selects and reaches the model
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* accessibleOptionButton(const QString& className, QObject* object)
{
    if (className == QLatin1String("OptionButton"))
        if (auto* b = qobject_cast<OptionButton*>(object))
            return new OptionButtonInterface(b);
    return nullptr;
}

void CaretLineEdit::focusInEvent(QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: {
        // These are the reasons for which QLineEdit selects its whole text; it is told of
        // another reason, so that nothing is ever selected, and the caret goes to the end.
        QFocusEvent other(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&other);
        end(false);
        break;
    }
    default:
        QLineEdit::focusInEvent(event);
        break;
    }
}

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);  // a wheel turned over the list does not give it the focus
    setInsertPolicy(QComboBox::NoInsert);
}

void ChoiceBox::setTypable(bool typable)
{
    if (isEditable() == typable)
        return;
    if (!typable) {
        setEditable(false);
        return;
    }
    // setEditable would build the drop-down list at once (for a list that drops down as a menu,
    // which a list with a text field never does) and a completer on the entries; the list then
    // comes when it first drops down, and a text field that already has a completer gets none.
    // The one it has here is shared and taken away again at once. Measured with bench_windows: the
    // five windows with such lists open at 0.39 of plain Qt instead of 0.84 (offscreen), and the
    // memory after 20 openings of every window fell from 1.48 to 1.43 times the bare window's
    // (the bench's limit is 1.5). On every platform. tst_val_vindauge_gui::openListAsPlainQtShowsIt
    // holds the open list to a plain editable QComboBox's.
    static QPointer<QCompleter> none;
    if (!none)
        none = new QCompleter(qApp);
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    field->setCompleter(none);
    setLineEdit(field);
    // An editable QComboBox picks the entry that matches its text when editing ends, and when
    // its completer offers one; it adds typed text on Enter. None of that is a pick here.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    QObject::disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    QObject::disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
