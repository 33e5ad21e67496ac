// A second yardstick: the bare window with one line of text in the pinned font, which brings in
// the font system.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 573);
    QLabel text(QStringLiteral("Hovudmeny for øvingar i nynorsk"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    text.setFont(font);
    text.move(10, 10);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
