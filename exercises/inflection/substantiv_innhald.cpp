// The two noun drill windows, and what a noun row's explanation is made of.
#include "substantiv_innhald.h"

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

template <> const std::vector<Substantivoppsett>& postar<Substantivoppsett>()
{
    static const std::vector<Substantivoppsett> oppsett = {
        {.namn = "frmAA", .oppgåver = substantivoppgåver1til10, .cmd4Left = 4005, .breidd = 8065},
        {.namn = "frmAB", .oppgåver = substantivoppgåver11til20, .cmd4Left = 4000, .breidd = 8050},
    };
    return oppsett;
}

QString forklaring(const Substantivrad& rad)
{
    return u8(rad.innleiing) + QStringLiteral(": ") + u8(rad.artikkel) + u' ' + u8(rad.ord) + u'-' +
           u8(rad.bundenEintal) + u'-' + u8(rad.ubundenFleirtal) + u'-' + u8(rad.bundenFleirtal);
}
