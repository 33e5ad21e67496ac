#include "seksjon.h"

Farge seksjonsfarge(Seksjon s)
{
    switch (s) {
    case Seksjon::A: return 0x0000C0;
    case Seksjon::B: return 0x0080FF;
    case Seksjon::C: return 0x80FFFF;
    case Seksjon::D: return 0x66CC66;
    case Seksjon::E: return 0xC00000;
    case Seksjon::F: return 0x993399;
    case Seksjon::G: return 0xC0C000;
    }
    return 0xFFFFFF;
}

QString seksjonsmeny(Seksjon s)
{
    return QStringLiteral("frm") + QChar(u'A' + static_cast<int>(s));
}
