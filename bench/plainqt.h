#pragma once
// The yardstick windows: what a plain Qt Widgets program does to show the same widgets as one of
// the program's windows, with the same kinds, places, texts, fonts and colours, and nothing of the
// program's own machinery.

#include "forms/form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace plainqt {

inline int px(int twips) { return int(std::lround(twips / 15.0)); }

inline QColor colour(Farge f) { return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF)); }

inline QFont font(const Control::FontKey& k)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(std::lround(k.pt * 4.0 / 3.0)));
    f.setBold(k.bold);
    f.setItalic(k.italic);
    f.setUnderline(k.underline);
    return f;
}

// What a plain program does once, before its first window: Fusion, and the font that most of its
// controls have as the application's font.
inline void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(font(Control::standardFont()));
}

// A top-level window holding one plain widget for each control of the form, each made with its
// text, then given its place, its font where it is not the application's and its colours where
// the design gives them, and a list its items last. Each widget is named after its control.
inline QWidget* window(const Form& form)
{
    auto* w = new QWidget(nullptr, Qt::Window);
    const QSize size(px(form.clientWidth), px(form.clientHeight));
    w->setFixedSize(size);
    // Where the program puts it: at its stored place, or in the middle of the screen. Under a display
    // server that decides which of its widgets the pointer rests on, and so what hovering costs.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        const QPoint topLeft = form.position ? QPoint(px(form.position->x), px(form.position->y))
                                             : QPoint((s.width() - size.width()) / 2, (s.height() - size.height()) / 2);
        w->setGeometry(QRect(s.topLeft() + topLeft, size));
    }
    w->setWindowTitle(form.caption);
    QPalette wp = w->palette();
    wp.setColor(QPalette::Window, colour(form.backColor));
    w->setPalette(wp);
    w->setAutoFillBackground(true);
    for (const auto& c : form.controls()) {
        QWidget* cw = nullptr;
        QString text = c->text;
        text.replace(u'\r', u'\n');
        switch (c->kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(text, w);
            l->setWordWrap(c->wordWrap);
            l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            l->setAutoFillBackground(true);
            if (c->border)
                l->setFrameStyle(QFrame::Box | QFrame::Plain);
            cw = l;
            break;
        }
        case ControlKind::TextBox: cw = new QLineEdit(text, w); break;
        case ControlKind::Button: cw = new QPushButton(text, w); break;
        // Check boxes and option buttons show their own colour behind their text, as labels do.
        case ControlKind::CheckBox:
            cw = new QCheckBox(text, w);
            cw->setAutoFillBackground(true);
            break;
        case ControlKind::OptionButton:
            cw = new QRadioButton(text, w);
            cw->setAutoFillBackground(true);
            break;
        case ControlKind::ComboBox: {
            auto* b = new QComboBox(w);
            b->setEditable(c->editable);
            cw = b;
            break;
        }
        }
        cw->setObjectName(c->name);
        cw->setGeometry(px(c->rect.left), px(c->rect.top), px(c->rect.right()) - px(c->rect.left),
                        px(c->rect.bottom()) - px(c->rect.top));
        if (!(c->fontKey() == Control::standardFont()))
            cw->setFont(font(c->fontKey()));
        // Colours of their own where the design gives them; the desktop's elsewhere.
        if (!Systemfarge::erSystemfarge(c->foreColor) || !Systemfarge::erSystemfarge(c->backColor)) {
            QPalette p = cw->palette();
            if (!Systemfarge::erSystemfarge(c->foreColor)) {
                p.setColor(QPalette::WindowText, colour(c->foreColor));
                p.setColor(QPalette::Text, colour(c->foreColor));
                p.setColor(QPalette::ButtonText, colour(c->foreColor));
            }
            if (!Systemfarge::erSystemfarge(c->backColor)) {
                p.setColor(QPalette::Window, colour(c->backColor));
                p.setColor(QPalette::Base, colour(c->backColor));
                p.setColor(QPalette::Button, colour(c->backColor));
            }
            cw->setPalette(p);
        }
        if (c->kind == ControlKind::ComboBox)
            static_cast<QComboBox*>(cw)->addItems(c->items);
    }
    return w;
}

// Resident memory of this process in kB.
inline long residentKb()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(f);
    return kb;
}

}  // namespace plainqt
