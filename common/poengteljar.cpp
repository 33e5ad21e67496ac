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
