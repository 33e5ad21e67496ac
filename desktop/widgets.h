#pragma once
// The few widgets the front-end needs beyond Qt's own.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

class QAccessibleInterface;

// A top-level window of the program. Its frame's close box does not close it: it asks the
// navigator, which closes the window like any other.
// It paints its own colour, which is no palette of its: a window palette would pass on to every
// control as a change of palette, at every opening and at every change of the window's colour.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow();
    void setCloseRequested(std::function<void()> closeRequested) { m_closeRequested = std::move(closeRequested); }
    // Called once, when the window has been painted for the first time.
    void setFirstPainted(std::function<void()> firstPainted) { m_firstPainted = std::move(firstPainted); }
    // The window's own colour, painted behind its controls. It is no palette of the window's, so
    // its controls do not inherit it and a change of it passes on to none of them.
    void setBackground(const QColor& colour);
    QColor background() const { return m_background; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_closeRequested;
    std::function<void()> m_firstPainted;
    QColor m_background;
};

// A push button whose caption wraps at word boundaries when it is wider than the button.
// QPushButton's caption never wraps, so the button paints itself: QPushButton's own sequence as in
// Qt 6.4.2 (CE_PushButton for the bevel and focus frame, with no caption; then the caption in the
// contents rectangle, shifted while the button is down, mnemonics as the style shows them), with
// the caption drawn wrapped. Should a later Qt paint a push button otherwise, the program's buttons
// would keep the old look beside Qt's own (those of the message boxes):
// tst_controls::buttonAndListLookAsQtPaintsThem compares one with a QPushButton.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(QWidget* parent);
    void setHorizontalAlignment(Qt::Alignment a);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Alignment m_alignment = Qt::AlignHCenter;
};

// A control that fills its box with its own colour (its background role's brush) as it paints,
// to the same picture as Qt's automatic fill (autoFillBackground). Qt counts every control that it
// fills as opaque and cuts each one out of the region it paints beneath them, which in a window of
// a hundred labels and option buttons costs more than painting the window's colour under them
// first. A control that is set to have Qt fill it after all leaves the fill to Qt.
// Measured with bench_windows: the og/å, da/når and comma-box windows went from 0.82-0.85 to
// 0.65-0.71 of plain Qt offscreen and from 0.90 to 0.76 under Xvfb; over the 73 windows with many
// labels it saves 5 % under Xvfb, and without it a dozen windows come out slower than their
// yardstick, the bench's limit. On every platform. tst_controls::boxesAreFilledAsQtFillsThem holds
// the picture to Qt's own fill.
class OwnFill {
public:
    virtual ~OwnFill() = default;

protected:
    static void fill(QWidget* widget, const QPaintEvent* event);
};

// Whether a widget fills its box before it paints, by itself or by Qt's automatic fill.
bool fillsBox(const QWidget* widget);

// A label that reports a click of the left mouse button released over it.
class ClickLabel : public QLabel, public OwnFill {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

// A check box or option button that takes a click anywhere in its box, not only on its
// indicator and caption.
template <class Button> class WholeBoxButton : public Button, public OwnFill {
public:
    explicit WholeBoxButton(QWidget* parent) : Button(parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override
    {
        fill(this, event);
        Button::paintEvent(event);
    }
};
using CheckBox = WholeBoxButton<QCheckBox>;

// An option button of the window's one exclusive group, which the model keeps: clicking one
// clears the others there, and the sweep shows it. Each button is a tab stop of its own in the
// window's tab order. A click or Space selects the button and never clears it, and the arrow
// keys move the focus along the tab order, as Tab and Shift+Tab do, without selecting anything,
// so that passing over a line writes nothing into its gap.
// To assistive technology it is a radio button (see accessibleOptionButton).
class OptionButton : public WholeBoxButton<QRadioButton> {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent) : WholeBoxButton(parent) {}

protected:
    void nextCheckState() override { setChecked(true); }
    void keyPressEvent(QKeyEvent* event) override;
};

// What assistive technology is told of an option button, for QAccessible::installFactory. Qt
// reports a checkable button that is not auto-exclusive as a check box; the program's option
// buttons are kept exclusive by the model instead, and are radio buttons all the same. The rest
// is what Qt tells of any button: its caption, whether it is checked, and its action, which
// selects it as a click does.
QAccessibleInterface* accessibleOptionButton(const QString& className, QObject* object);

// A text box that selects nothing when it is reached by Tab: the caret goes after the last
// character instead. A click puts the caret where it falls, as in any text box.
class CaretLineEdit : public QLineEdit {
public:
    explicit CaretLineEdit(QWidget* parent) : QLineEdit(parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A drop-down list that reports only a real pick of an entry (activated): with the mouse in its
// open list, with the arrow keys, or with the wheel while it has the focus. The wheel over a
// list without the focus goes past it. A list with a text field takes typing, but typing,
// Enter, Tab and leaving the field pick nothing, nothing completes the text, and typed text is
// never added to the entries.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget* parent);
    // Gives the list a text field that takes typing.
    void setTypable(bool typable);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
