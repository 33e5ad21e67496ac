// The yardstick: the least a Qt Widgets program does to put a window on the screen.
#include "firstpaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(792, 573);
    QuitAfterFirstPaint quit(&window);
    window.show();
    return app.exec();
}
