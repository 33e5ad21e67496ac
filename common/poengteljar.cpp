#include "poengteljar.h"

std::int64_t Poengteljar::Akkumuler(std::int64_t poeng)
{
    m_poeng += poeng;
    return m_poeng;
}

std::int64_t Poengteljar::AkkumulerMulig(std::int64_t muligPoeng)
{
    m_muligPoeng += muligPoeng;
    return m_muligPoeng;
}

void Poengtavle::leggTilPoeng()
{
    m_poengsum = Akkumuler(poeng);
    akkPoeng = avgrens16(m_poengsum);
}

void Poengtavle::leggTilMogleg(std::int16_t mogleg)
{
    muligPoeng = mogleg;
    m_moglegsum = AkkumulerMulig(muligPoeng);
    akkMuligPoeng = avgrens16(m_moglegsum);
}
