#pragma once
// The controls of one open window, built afresh at every opening.

#include "control.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct TwipPoint {
    int x = 0, y = 0;
    bool operator==(const TwipPoint&) const = default;
};

class Form {
public:
    explicit Form(QString name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return m_name; }

    QString caption;
    int clientWidth = 11880;
    int clientHeight = 8595;
    Farge backColor = 0xFFFFFF;
    // Where the client area's top-left corner goes on the screen; centred when empty.
    std::optional<TwipPoint> position;
    // The learner may resize and maximise the window; its controls stay where they are.
    bool resizable = false;

    Control& add(ControlKind kind, const QString& name, TwipRect rect, const QString& text = {});
    Control& label(const QString& name, TwipRect rect, const QString& text = {});
    Control& button(const QString& name, TwipRect rect, const QString& caption);
    Control& textBox(const QString& name, TwipRect rect, const QString& text = {});
    Control& checkBox(const QString& name, TwipRect rect, const QString& caption = {});
    Control& optionButton(const QString& name, TwipRect rect, const QString& caption = {});
    Control& comboBox(const QString& name, TwipRect rect, const QStringList& items = {});

    // The control of that name; a missing name is a programming error.
    Control& operator[](const QString& name);
    const Control& operator[](const QString& name) const;
    Control* find(const QString& name);
    const Control* find(const QString& name) const;

    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }

    // Tab order: the listed controls first, in the given order, then the rest as created.
    void setTabOrder(const QStringList& names);
    // Controls that take focus, in tab order.
    std::vector<Control*> focusChain() const;
    // The control that has the keyboard focus when the window opens.
    Control* initialFocus() const;

    // Asks the front-end to move the keyboard focus; cleared once carried out.
    void setFocus(const QString& name) { focusRequest = name; }
    QString focusRequest;

private:
    QString m_name;
    std::vector<std::unique_ptr<Control>> m_controls;
    int m_nextTab = 0;
};
