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
