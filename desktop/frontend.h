#pragma once
// The desktop front-end: shows the navigator's one open window as Qt widgets, passes the
// learner's typing, ticks, picks and clicks back into the model, and shows its messages.

#include "forms/navigator.h"

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <map>
#include <tuple>
#include <vector>

class QMessageBox;
class QWidget;
class FormWindow;

class Frontend : public QObject, public NavigatorObserver {
    Q_OBJECT
public:
    // Becomes the navigator's observer and message port. Needs a QApplication.
    explicit Frontend(Navigator& navigator, QObject* parent = nullptr);
    ~Frontend() override;

    // The top-level widget of the open window, and the widget of one of its controls.
    QWidget* window() const;
    QWidget* widget(const QString& control) const;

    // The message port: a modal message box over the open window.
    void showMessage(const Melding& melding);

    void opened(Form& form) override;
    void closed(Form& form) override;
    void settled(Form* form) override;
    void beforeMessage(Form* form) override;
    void ended() override;

private:
    struct Shown {
        Control* control;
        QWidget* widget;
        // What the widget shows now, so that a sweep writes only what the model changed.
        bool fresh = true;
        Farge fore = 0, back = 0;
        Control::FontKey font{};
    };

    QWidget* create(Control& control);
    void connectSignals(const Control& control, QWidget* widget);
    void sweep(Form& form);
    void show(Shown& shown);
    const QPalette& palette(const QWidget* widget, ControlKind kind, Farge fore, Farge back);
    const QFont& font(const Control& control);
    const QFont& font(const Control::FontKey& key);
    static Control::FontKey windowFont(const Form& form);
    void place(const Form& form);
    bool isCurrent(const QWidget* window) const;

    Navigator& m_nav;
    QPointer<FormWindow> m_window;
    // The message box on the screen, while one is.
    QPointer<QMessageBox> m_box;
    std::vector<Shown> m_shown;
    QHash<QString, QWidget*> m_byName;
    Farge m_formColour = 0;
    Control::FontKey m_windowFont = Control::standardFont();
    // Palettes and fonts are made once for each combination the windows use.
    std::map<std::tuple<int, Farge, Farge>, QPalette> m_palettes;
    std::map<std::tuple<double, bool, bool, bool>, QFont> m_fonts;
};
