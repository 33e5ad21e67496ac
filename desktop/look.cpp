#include "look.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <cmath>

namespace Look {

int pixelSize(double pt) { return int(std::lround(pt * 4.0 / 3.0)); }

QFont font(double pt, bool bold, bool italic, bool underline)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize(pt));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont font(const Control& c) { return font(c.fontPt, c.bold, c.italic, c.underline); }

QFont messageFont() { return font(9.75, false); }

int pixels(int twips) { return int(std::lround(twips / 15.0)); }

QRect pixelRect(const TwipRect& r)
{
    const int left = pixels(r.left), top = pixels(r.top);
    return QRect(QPoint(left, top), QPoint(pixels(r.right()) - 1, pixels(r.bottom()) - 1));
}

QColor colour(Farge f)
{
    if (Systemfarge::erSystemfarge(f)) {
        QPalette::ColorRole role = QPalette::WindowText;
        switch (f) {
        case Systemfarge::Knappeflate: role = QPalette::Button; break;
        case Systemfarge::Knappetekst: role = QPalette::ButtonText; break;
        case Systemfarge::Vindauge: role = QPalette::Base; break;
        case Systemfarge::Rullefelt: role = QPalette::Midlight; break;  // a light grey, as scroll bars are
        default: break;
        }
        return QApplication::palette().color(QPalette::Active, role);
    }
    return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
}

void prepareApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p = QApplication::style()->standardPalette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        if (role == QPalette::NoRole)
            continue;
        p.setBrush(QPalette::Inactive, role, p.brush(QPalette::Active, role));
    }
    QApplication::setPalette(p);
    // The font most controls have, so that they need none of their own.
    const Control::FontKey k = Control::standardFont();
    QApplication::setFont(font(k.pt, k.bold, k.italic, k.underline));
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace Look
