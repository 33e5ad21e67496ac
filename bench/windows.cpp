// How long each of the program's windows takes to open: Skjermbyte from the window before it
// (closing that one, building the model's controls and their widgets) until it has been painted
// on the screen; what the event loop still has to do after that paint is done before the next
// opening, outside the time. Prints one line per window, "window <name> <ms>", the median of
// --passes N runs (5), then "max <ms> <name>" and "mean <ms>".
#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

namespace {

class PaintWatch : public QObject {
public:
    const Frontend* frontend = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == frontend->window())
            painted = true;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int passes = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i)
        if (args[i] == QLatin1String("--passes"))
            passes = std::max(1, args[i + 1].toInt());

    Navigator nav;
    registrerVindauge(nav);
    Frontend frontend(nav);
    PaintWatch watch;
    watch.frontend = &frontend;
    app.installEventFilter(&watch);
    nav.start(QStringLiteral("frmHovudmeny"));
    QCoreApplication::processEvents();

    // Every window once, the main menu last, so that each opening closes another window.
    QStringList order = nav.windowNames();
    order.removeAll(QStringLiteral("frmHovudmeny"));
    order << QStringLiteral("frmHovudmeny");

    std::map<QString, std::vector<double>> times;
    for (int pass = 0; pass < passes; ++pass) {
        for (const QString& name : order) {
            watch.painted = false;
            QElapsedTimer t;
            t.start();
            nav.handle([&] { nav.skjermbyte(name); });
            while (!watch.painted && t.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            times[name].push_back(t.nsecsElapsed() / 1e6);
            // Then what the event loop does before the learner's next move: the rest of what is
            // pending, the deletion of the closed window's widgets among it.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QTextStream out(stdout);
    double max = 0, sum = 0;
    QString slowest;
    for (const QString& name : order) {
        std::vector<double>& v = times[name];
        std::sort(v.begin(), v.end());
        const double median = v[v.size() / 2];
        out << "window " << name << ' ' << QString::number(median, 'f', 2) << '\n';
        sum += median;
        if (median > max) {
            max = median;
            slowest = name;
        }
    }
    out << "max " << QString::number(max, 'f', 2) << ' ' << slowest << '\n';
    out << "mean " << QString::number(sum / order.size(), 'f', 2) << '\n';
    return 0;
}
