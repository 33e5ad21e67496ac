#include "navigator.h"

#include <QtGlobal>
#include <utility>

Navigator::Navigator() = default;
Navigator::~Navigator()
{
    if (m_currentWindow)
        m_currentWindow->m_form = nullptr;
}

void Navigator::add(std::unique_ptr<Window> window)
{
    const QString name = window->name();
    if (m_byName.count(name))
        qFatal("window %s registered twice", qPrintable(name));
    window->m_navigator = this;
    m_byName[name] = window.get();
    m_windows.push_back(std::move(window));
}

void Navigator::addLater(std::function<void()> adding)
{
    if (m_pending)
        qFatal("windows are already waiting to be added");
    m_pending = std::move(adding);
}

void Navigator::addPending()
{
    if (m_pending)
        std::exchange(m_pending, nullptr)();
}

Window* Navigator::window(const QString& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

QStringList Navigator::windowNames() const
{
    QStringList names;
    for (auto& w : m_windows)
        names << w->name();
    return names;
}

Form* Navigator::current() const { return m_current.get(); }

void Navigator::start(const QString& first)
{
    m_running = true;
    handle([&] { open(first); });
}

void Navigator::open(const QString& name)
{
    Window* w = window(name);
    if (!w) {
        addPending();
        w = window(name);
    }
    if (!w)
        qFatal("no window named %s", qPrintable(name));
    Q_ASSERT(!m_current);
    auto form = std::make_unique<Form>(name);
    w->build(*form);
    m_current = std::move(form);
    m_currentWindow = w;
    w->m_form = m_current.get();
    if (m_observer)
        m_observer->opened(*m_current);
}

void Navigator::closeOpen()
{
    if (!m_current)
        return;
    m_currentWindow->m_form = nullptr;
    m_currentWindow = nullptr;
    if (m_observer)
        m_observer->closed(*m_current);
    // The handler that closes a window may still be running on one of its controls.
    m_discarded.push_back(std::move(m_current));
}

void Navigator::skjermbyte(const QString& target)
{
    handle([&] {
        closeOpen();
        open(target);
    });
}

void Navigator::closeCurrent()
{
    handle([&] { closeOpen(); });
}

void Navigator::leaveHandler()
{
    if (--m_depth > 0)
        return;
    m_discarded.clear();
    if (m_observer)
        m_observer->settled(m_current.get());
    if (m_running && !m_current) {
        m_running = false;
        if (m_observer)
            m_observer->ended();
    }
}

void Navigator::visMelding(const QString& prompt, const QString& tittel, Meldingsikon ikon)
{
    if (m_observer)
        m_observer->beforeMessage(m_current.get());
    if (m_port)
        m_port(Melding{prompt, tittel, ikon});
}

void Navigator::click(const QString& name)
{
    handle([&] {
        if (!m_current)
            return;
        Control* c = m_current->find(name);
        if (c && c->enabled && c->onClick) {
            auto fn = c->onClick;  // the handler may discard the control it sits on
            fn();
        }
    });
}

void Navigator::type(const QString& name, const QString& text)
{
    handle([&] {
        if (Control* c = m_current ? m_current->find(name) : nullptr)
            c->text = text;
    });
}

void Navigator::check(const QString& name, bool checked)
{
    handle([&] {
        Control* c = m_current ? m_current->find(name) : nullptr;
        if (!c)
            return;
        c->checked = checked;
        if (c->kind == ControlKind::OptionButton && checked)
            for (auto& other : m_current->controls())
                if (other.get() != c && other->kind == ControlKind::OptionButton)
                    other->checked = false;
        if (c->onClick) {
            auto fn = c->onClick;
            fn();
        }
    });
}

void Navigator::pick(const QString& name, int index)
{
    handle([&] {
        Control* c = m_current ? m_current->find(name) : nullptr;
        if (!c || index < 0 || index >= c->items.size())
            return;
        c->listIndex = index;
        c->text = c->items.at(index);
        if (c->onClick) {
            auto fn = c->onClick;
            fn();
        }
    });
}

void Window::skjermbyte(const QString& target) { m_navigator->skjermbyte(target); }
void Window::lukk() { m_navigator->closeCurrent(); }
void Window::visMelding(const QString& prompt, const QString& tittel, Meldingsikon ikon)
{
    m_navigator->visMelding(prompt, tittel, ikon);
}
