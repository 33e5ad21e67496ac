#include "form.h"

#include <QtGlobal>
#include <algorithm>

Form::Form(QString name) : m_name(std::move(name)) {}

Control& Form::add(ControlKind kind, const QString& name, TwipRect rect, const QString& text)
{
    auto c = std::make_unique<Control>(name, kind, rect);
    c->text = text;
    if (c->focusable)
        c->tabIndex = m_nextTab++;
    m_controls.push_back(std::move(c));
    return *m_controls.back();
}

Control& Form::label(const QString& name, TwipRect rect, const QString& text)
{
    return add(ControlKind::Label, name, rect, text);
}
Control& Form::button(const QString& name, TwipRect rect, const QString& caption)
{
    return add(ControlKind::Button, name, rect, caption);
}
Control& Form::textBox(const QString& name, TwipRect rect, const QString& text)
{
    return add(ControlKind::TextBox, name, rect, text);
}
Control& Form::checkBox(const QString& name, TwipRect rect, const QString& caption)
{
    return add(ControlKind::CheckBox, name, rect, caption);
}
Control& Form::optionButton(const QString& name, TwipRect rect, const QString& caption)
{
    return add(ControlKind::OptionButton, name, rect, caption);
}
Control& Form::comboBox(const QString& name, TwipRect rect, const QStringList& items)
{
    Control& c = add(ControlKind::ComboBox, name, rect);
    c.items = items;
    return c;
}

Control* Form::find(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    for (auto& c : m_controls)
        if (c->name == name)
            return c.get();
    return nullptr;
}

const Control* Form::find(const QString& name) const
{
    return const_cast<Form*>(this)->find(name);
}

Control& Form::operator[](const QString& name)
{
    Control* c = find(name);
    if (!c)
        qFatal("window %s has no control %s", qPrintable(m_name), qPrintable(name));
    return *c;
}

const Control& Form::operator[](const QString& name) const
{
    return const_cast<Form*>(this)->operator[](name);
}

void Form::setTabOrder(const QStringList& names)
{
    int next = 0;
    for (const QString& n : names)
        (*this)[n].tabIndex = next++;
    for (auto& c : m_controls)
        if (c->focusable && !names.contains(c->name))
            c->tabIndex = next++;
    m_nextTab = next;
}

std::vector<Control*> Form::focusChain() const
{
    std::vector<Control*> chain;
    for (auto& c : m_controls)
        if (c->focusable && c->tabIndex >= 0)
            chain.push_back(c.get());
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    return chain;
}

Control* Form::initialFocus() const
{
    if (!focusRequest.isEmpty())
        if (const Control* c = find(focusRequest))
            return const_cast<Control*>(c);
    for (Control* c : focusChain())
        if (c->visible && c->enabled)
            return c;
    return nullptr;
}
