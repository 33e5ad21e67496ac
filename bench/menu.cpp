// The start-up yardstick that pays what the program pays: a plain Qt Widgets program showing the
// main menu's widgets, with their texts, fonts and colours.
#include "firstpaint.h"
#include "plainqt.h"

#include "app/menyar.h"

#include <QApplication>

int main(int, char** argv)
{
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    plainqt::prepareApplication();
    Form form(QStringLiteral("frmHovudmeny"));
    lagMenyar().front()->build(form);
    QWidget* window = plainqt::window(form);
    QuitAfterFirstPaint quit(window);
    window->show();
    return app.exec();
}
