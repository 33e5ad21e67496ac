#include "boying_vindauge.h"

#include "common/farger.h"
#include "common/meldingar.h"


Bøyingsøving::Bøyingsøving(const Oppgåveinfo& info, Rammenamn namn)
    : Oppgåveskjema(info), m_namn(std::move(namn))
{
}

QString Bøyingsøving::boksnamn(int rad, int k) const
{
    return QStringLiteral("Text%1").arg(m_namn.boksarPerRad * (rad - 1) + k);
}

QString Bøyingsøving::okNamn(int rad) { return QStringLiteral("cmd") + QChar(u'A' + rad - 1); }

bool Bøyingsøving::erKontrollert(const Control& førsteBoks)
{
    return førsteBoks.foreColor == Rettfarge || førsteBoks.foreColor == Feilfarge;
}

void Bøyingsøving::visDom(const Raddom& dom)
{
    if (!dom.melding.tittel.isEmpty())
        visMelding(dom.melding);
}

bool Bøyingsøving::opnaRad(const std::vector<Control*>& boksar, const Raddom& dom)
{
    if (dom.utfall == Radutfall::AllereieKontrollert || dom.utfall == Radutfall::Uferdig) {
        visDom(dom);
        return false;
    }
    for (std::size_t k = 0; k < boksar.size(); ++k)
        boksar[k]->text = dom.tekstar.at(qsizetype(k));
    return true;
}

void Bøyingsøving::skårRad(const std::vector<Control*>& boksar, const Raddom& dom, bool rettUtanKursiv)
{
    for (std::size_t k = 0; k < boksar.size(); ++k) {
        Control& boks = *boksar[k];
        if (dom.rett.at(qsizetype(k))) {
            if (rettUtanKursiv)
                boks.italic = false;
            boks.foreColor = Rettfarge;
        } else {
            feilmerk(boks);
        }
    }
    poeng = std::int16_t(dom.poeng);
    leggTilPoeng();
    leggTilMogleg(std::int16_t(dom.mogleg));

    Control& linje = (*form())[m_namn.resultatlinje];
    if (dom.poeng == dom.mogleg) {
        linje.backColor = Rettbakgrunn;
    } else {
        linje.text.clear();
        linje.backColor = Ventebakgrunn;
        visDom(dom);
        for (std::size_t k = 0; k < boksar.size(); ++k) {
            boksar[k]->foreColor = Rettfarge;
            boksar[k]->text = dom.avslørt.at(qsizetype(k));
        }
        linje.backColor = Feilbakgrunn;
    }
    linje.text = resultattekst();
}

QString Bøyingsøving::resultattekst() const
{
    return QStringLiteral("Du fekk ") + QString::number(poeng) +
           (poeng == 1 ? QStringLiteral(" rett svar av ") : QStringLiteral(" rette svar av ")) +
           QString::number(muligPoeng) + QStringLiteral(" moglege og har i alt ") +
           QString::number(poengsum()) + QStringLiteral(" poeng av ") + QString::number(moglegsum()) +
           QStringLiteral(" moglege.");
}

void Bøyingsøving::feilmerk(Control& boks)
{
    boks.italic = true;
    boks.underline = true;
    boks.foreColor = Feilfarge;
}

void Bøyingsøving::nyOppgåve()
{
    Form& f = *form();
    f[m_namn.oppgåvelabel].text.clear();
    for (const QString& l : m_namn.ordlabels)
        f[l].text.clear();
    for (int i = 1; i <= Bøyingsrader * m_namn.boksarPerRad; ++i) {
        Control& boks = f[QStringLiteral("Text%1").arg(i)];
        boks.text.clear();
        boks.foreColor = Grunnfarge;
        boks.italic = false;
        boks.underline = false;
    }
    Control& linje = f[m_namn.resultatlinje];
    linje.text.clear();
    linje.backColor = Startbakgrunn;
}
