#include "look.h"
#include "widgets.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>
#include <cmath>

namespace {

// Fusion, but what it draws of a text box (ground and frame), a check box and an option button
// (the box or ring and its mark) is drawn once for each element, size, state and set of colours
// and kept as a picture, as Fusion itself does for buttons: a window of sixty option buttons then
// copies one picture sixty times instead of drawing sixty rounded outlines.
//
// Measured with bench_windows on both platforms, against windows of plain Qt widgets: the kept
// pictures make the windows with many text boxes, check boxes or option buttons (gap-fill texts,
// og/å and da/når, comma boxes, crosswords, ticking) faster under X11: og/å, da/når and comma
// boxes 0.73 of plain Qt instead of 0.83 under Xvfb, and without them some crosswords come out
// at their yardstick, the bench's limit; offscreen the gain is within the machine's noise. The
// pictures live in the pixmap cache, within its limit (prepareApplication).
// tst_controls::controlLooksAsFusionDrawsIt holds them to Fusion's pixels.
class FormStyle : public QProxyStyle {
public:
    FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (!kept(element, option, widget) || !drawKept(element, option, painter, widget))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // A text with no room to show in, such as the caption beside a check box or option button
    // that is no wider than its box, is clipped away whole; Qt would still lay it out first. In
    // the og/å, da/når and comma-box windows it takes their openings from 0.75 to 0.60 of plain
    // Qt (bench_windows, offscreen); on every platform.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (rect.isEmpty() && !(flags & Qt::TextDontClip))
            return;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

private:
    // The colour a check box or option button fills its box with, on which its mark is drawn; none
    // where the box shows what lies behind it.
    static QColor ground(const QWidget* widget)
    {
        if (!fillsBox(widget))
            return {};
        const QBrush& b = widget->palette().brush(widget->backgroundRole());
        return b.style() == Qt::SolidPattern && b.isOpaque() ? b.color() : QColor();
    }

    static bool kept(PrimitiveElement element, const QStyleOption* option, const QWidget* widget)
    {
        switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
            // Drawn on the box's own colour, as on the screen: a round mark's soft edge then
            // comes out to the same pixels as when it is drawn in place.
            return ground(widget).isValid();
        case PE_PanelLineEdit:
            // A text box of its own: one inside a list or a spin box is drawn by its owner.
            return qstyleoption_cast<const QStyleOptionFrame*>(option) && qobject_cast<const QLineEdit*>(widget) &&
                   widget->parentWidget() && !qobject_cast<const QComboBox*>(widget->parentWidget()) &&
                   !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget());
        default: return false;
        }
    }

    bool drawKept(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        // Only where copying the picture comes to the same as drawing in place: opaque painting,
        // and the picture's pixels falling on whole pixels of the screen, as the drawing's would.
        if (option->rect.isEmpty() || painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        const qreal ratio = painter->device()->devicePixelRatio();
        const QTransform& t = painter->transform();
        if (t.type() > QTransform::TxTranslate || ratio != std::round(ratio) || t.dx() != std::round(t.dx()) ||
            t.dy() != std::round(t.dy()))
            return false;
        // The key is the raw values themselves, so that no two different pictures can share one.
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QColor under = element == PE_PanelLineEdit ? QColor(Qt::transparent) : ground(widget);
        std::array<quint32, 7 + QPalette::NColorRoles> values{
            0x6f760000u | quint32(element), quint32(option->rect.width()), quint32(option->rect.height()),
            quint32(option->state), frame ? quint32(frame->lineWidth) << 16 | quint32(frame->features) : 0u,
            quint32(ratio), under.rgba()};
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            values[std::size_t(7 + r)] = option->palette.color(QPalette::ColorRole(r)).rgba();
        const QString key(reinterpret_cast<const QChar*>(values.data()), qsizetype(values.size() * 2));
        QPixmap picture;
        if (!QPixmapCache::find(key, &picture)) {
            picture = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
            picture.setDevicePixelRatio(ratio);
            picture.fill(under);
            QPainter p(&picture);
            if (frame) {
                QStyleOptionFrame at(*frame);
                at.rect = QRect(QPoint(0, 0), option->rect.size());
                QProxyStyle::drawPrimitive(element, &at, &p, widget);
            } else {
                p.translate(-option->rect.topLeft());
                QProxyStyle::drawPrimitive(element, option, &p, widget);
            }
            p.end();
            QPixmapCache::insert(key, picture);
        }
        painter->drawPixmap(option->rect.topLeft(), picture);
        return true;
    }
};

}  // namespace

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

void sameWhenInactive(QPalette& p, QPalette::ColorRole role)
{
    const QBrush active = p.brush(QPalette::Active, role);
    // A brush equal to the one in place is not taken: the place is set to another one first.
    if (p.brush(QPalette::Inactive, role) == active)
        p.setBrush(QPalette::Inactive, role, active.style() == Qt::NoBrush ? QBrush(Qt::black) : QBrush());
    p.setBrush(QPalette::Inactive, role, active);
}

void prepareApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The style keeps pictures of what it has drawn (Fusion's buttons and lists, and FormStyle's
    // text boxes and marks), keyed by size, state and colours. The windows share a few palettes
    // and sizes, which 256 kB holds; a larger cache only fills up with pictures of controls long
    // closed. Measured with bench_windows: a 4 MB limit (or Qt's own 10 MB) makes the menus and the
    // windows with many buttons about 10 % faster, but puts the memory after 20 openings of every
    // window at 1.52 times the bare window's offscreen, over the bench's limit of 1.5; with 256 kB
    // it is 1.47 (1.39 under Xvfb, where the limit is not at stake). On every platform.
    QPixmapCache::setCacheLimit(256);
    QApplication::setStyle(new FormStyle);
    QPalette p = QApplication::style()->standardPalette();
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
        const auto role = QPalette::ColorRole(r);
        if (role == QPalette::NoRole)
            continue;
        sameWhenInactive(p, role);
    }
    QApplication::setPalette(p);
    // The font most controls have, so that they need none of their own.
    const Control::FontKey k = Control::standardFont();
    QApplication::setFont(font(k.pt, k.bold, k.italic, k.underline));
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(accessibleOptionButton);
}

}  // namespace Look
