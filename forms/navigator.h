#pragma once
// The program's windows and the one that is open. Every window is registered once; opening one
// builds its controls afresh, closing it discards them. Exactly one window is open between two
// handlers, and the program ends when a handler or a close through the frame leaves none open.

#include "form.h"
#include "melding.h"
#include "window.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;
    virtual void opened(Form&) {}
    // The form leaves the screen now; it is destroyed once the running handler has returned.
    virtual void closed(Form&) {}
    // A handler has run to its end; the open form's controls may have changed.
    virtual void settled(Form*) {}
    // About to show a message: the open form's controls should be on the screen as they stand.
    virtual void beforeMessage(Form*) {}
    virtual void ended() {}
};

class Navigator {
public:
    Navigator();
    ~Navigator();

    void add(std::unique_ptr<Window> window);
    // Windows that need not exist yet when the first window opens: adding adds them when
    // addPending() is called, or else as soon as a window not yet added is opened.
    void addLater(std::function<void()> adding);
    void addPending();
    Window* window(const QString& name) const;
    QStringList windowNames() const;  // in the order of registration

    void setObserver(NavigatorObserver* observer) { m_observer = observer; }
    void setMeldingsport(Meldingsport port) { m_port = std::move(port); }

    // Opens the first window of the run.
    void start(const QString& first);
    // Closes the open window and opens the target, within the running handler.
    void skjermbyte(const QString& target);
    // Closes the open window, as its frame's close box does; with no window left the run ends.
    void closeCurrent();

    Form* current() const;
    bool running() const { return m_running; }
    int openCount() const { return m_current ? 1 : 0; }

    void visMelding(const QString& prompt, const QString& tittel, Meldingsikon ikon);

    // What the learner does, as the front-end reports it.
    void click(const QString& control);
    void type(const QString& control, const QString& text);
    void check(const QString& control, bool checked);  // check boxes and option buttons
    void pick(const QString& control, int index);     // drop-down lists

    // Runs fn as one handler of the user-interface thread.
    template <class F> void handle(F&& fn)
    {
        ++m_depth;
        fn();
        leaveHandler();
    }

private:
    void open(const QString& name);
    void closeOpen();
    void leaveHandler();

    std::vector<std::unique_ptr<Window>> m_windows;
    std::function<void()> m_pending;
    std::map<QString, Window*> m_byName;
    std::unique_ptr<Form> m_current;
    Window* m_currentWindow = nullptr;
    std::vector<std::unique_ptr<Form>> m_discarded;
    NavigatorObserver* m_observer = nullptr;
    Meldingsport m_port;
    int m_depth = 0;
    bool m_running = false;
};
