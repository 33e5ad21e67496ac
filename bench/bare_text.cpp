// A second yardstick: the bare window with one line of text, which brings in the font system.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 573);
    QLabel text(QStringLiteral("Hovudmeny for øvingar i nynorsk"), &window);
    text.move(10, 10);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
