#pragma once
// The running score of one scored window: the points won and the points that were possible,
// each summed over every answer the window has scored since the program started. A window owns
// one and never resets it; the totals are exact 64-bit sums and do not wrap at 16 bits.

#include <cstdint>
#include <limits>

class Poengteljar {
public:
    // Adds poeng to the points total and returns the new total.
    std::int64_t Akkumuler(std::int64_t poeng);
    // Adds muligPoeng to the possible-points total and returns the new total.
    std::int64_t AkkumulerMulig(std::int64_t muligPoeng);

private:
    std::int64_t m_poeng = 0;
    std::int64_t m_muligPoeng = 0;
};

// The tally that a scored window offers: Akkumuler and AkkumulerMulig on the window's own
// Poengteljar, each taking its 16-bit argument by reference and leaving it as it is, and the four
// public 16-bit fields of the windows that keep them, with the steps that store the totals in them.
// A window that has no such fields inherits it protected and makes only the two operations public.
class Poengtavle {
public:
    // Each adds its argument to its total and returns the new total.
    std::int64_t Akkumuler(const std::int16_t& poeng) { return m_teljar.Akkumuler(poeng); }
    std::int64_t AkkumulerMulig(const std::int16_t& muligPoeng) { return m_teljar.AkkumulerMulig(muligPoeng); }

    // Points of the row or pick just scored, the points total after it, the possible points of
    // the row or pick and the possible-points total. A total beyond 16 bits is held at the
    // nearest limit here; poengsum() and moglegsum() keep it exact.
    std::int16_t poeng = 0;
    std::int16_t akkPoeng = 0;
    std::int16_t muligPoeng = 0;
    std::int16_t akkMuligPoeng = 0;

protected:
    // Adds poeng to the points total and keeps the total in akkPoeng.
    void leggTilPoeng();
    // Sets muligPoeng and adds it to the possible-points total, kept in akkMuligPoeng.
    void leggTilMogleg(std::int16_t mogleg);
    // The totals as the tally last returned them.
    std::int64_t poengsum() const { return m_poengsum; }
    std::int64_t moglegsum() const { return m_moglegsum; }

private:
    Poengteljar m_teljar;
    std::int64_t m_poengsum = 0;
    std::int64_t m_moglegsum = 0;
};

// A total as a window's 16-bit field can hold it: beyond the range it stays at the nearest
// limit, so it never turns to the wrong sign.
inline std::int16_t avgrens16(std::int64_t verdi)
{
    using L = std::numeric_limits<std::int16_t>;
    if (verdi > L::max())
        return L::max();
    if (verdi < L::min())
        return L::min();
    return static_cast<std::int16_t>(verdi);
}
