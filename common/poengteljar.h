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
