// The program's own start, as in app/main.cpp, ending once the main menu has been painted.
#include "firstpaint.h"

#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QApplication>

int main(int, char** argv)
{
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    Navigator nav;
    registrerVedStart(nav);
    Frontend frontend(nav);
    nav.start(QStringLiteral("frmHovudmeny"));
    QuitAfterFirstPaint quit(frontend.window());
    return app.exec();
}
