#pragma once
// Base of every window of the program. A Window object lives for the whole run and keeps the
// window's own variables; its controls live in a Form that exists only while the window is open.

#include "form.h"
#include "melding.h"

#include <QString>

class Navigator;

class Window {
public:
    explicit Window(QString name) : m_name(std::move(name)) {}
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const QString& name() const { return m_name; }

    // Creates the window's controls in their designed state.
    virtual void build(Form& form) = 0;

    // The open form of this window, or nullptr while it is closed.
    Form* form() const { return m_form; }

protected:
    // Closes this window and opens the target, as the whole body of a navigation click. From here
    // on form() is nullptr and the closed form's controls are gone once the handler returns: a
    // handler returns right after it and touches no control it held.
    void skjermbyte(const QString& target);
    // Closes this window and opens nothing; the same holds after it.
    void lukk();
    void visMelding(const QString& prompt, const QString& tittel, Meldingsikon ikon);
    void visMelding(const Melding& melding) { visMelding(melding.prompt, melding.tittel, melding.ikon); }
    Navigator& navigator() const { return *m_navigator; }

private:
    friend class Navigator;
    QString m_name;
    Navigator* m_navigator = nullptr;
    Form* m_form = nullptr;
};
