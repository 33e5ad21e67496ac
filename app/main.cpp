// The program: the main menu on the screen, and the toolkit's event loop.
#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Navigator nav;
    registrerVindauge(nav);
    Frontend frontend(nav);
    nav.start(QStringLiteral("frmHovudmeny"));
    return app.exec();
}
