#include "oppgaveskjema.h"

Oppgåveskjema::Oppgåveskjema(const Oppgåveinfo& info) : Window(QString::fromUtf8(info.namn)), m_info(info) {}

void Oppgåveskjema::byggRamme(Form& form) const
{
    form.caption = QString::fromUtf8(m_info.caption);
    form.backColor = seksjonsfarge(m_info.seksjon);
}

Control& Oppgåveskjema::tilbakeKnapp(Form& form, TwipRect rect, double pt)
{
    Control& c = form.button(QString::fromUtf8(m_info.tilbake), rect, QStringLiteral("Tilbake"));
    c.fontPt = pt;
    c.onClick = [this] { skjermbyte(seksjonsmeny(m_info.seksjon)); };
    return c;
}

Control& Oppgåveskjema::hovudKnapp(Form& form, TwipRect rect, double pt)
{
    Control& c = form.button(QString::fromUtf8(m_info.hovud), rect, QStringLiteral("Hovudmenyen"));
    c.fontPt = pt;
    c.onClick = [this] { skjermbyte(Hovudmeny); };
    return c;
}

// The bare frame, for a window whose exercise kind does not exist yet: only its caption,
// its colour and its two ways back.
void Oppgåveskjema::build(Form& form)
{
    byggRamme(form);
    tilbakeKnapp(form, {8100, 6750, 1900, 400});
    hovudKnapp(form, {8100, 7200, 1900, 400});
}
