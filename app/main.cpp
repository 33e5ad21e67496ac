// The program: the main menu on the screen, and the toolkit's event loop.
#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QApplication>
#include <thread>

int main(int, char** argv)
{
    // The program takes no command line: the toolkit sees the program's name and nothing else.
    int toolkitArgc = 1;
    // The exercise tables are built on another core while the toolkit starts.
    std::thread tabellar(byggTabellar);
    QApplication app(toolkitArgc, argv);
    tabellar.join();
    Navigator nav;
    registrerVindauge(nav);
    Frontend frontend(nav);
    nav.start(QStringLiteral("frmHovudmeny"));
    return app.exec();
}
