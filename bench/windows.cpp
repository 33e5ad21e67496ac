// Window opening against plain Qt, and memory over many openings.
//
// bench_windows --passes N: each of the program's windows is opened by Skjermbyte from the window
// before it (closing that one, building the model's controls and their widgets) until it has been
// painted; beside it, the yardstick for that window: a plain Qt program's handler that closes its
// window and opens a new top-level window with the same widgets. Program and yardstick take turns,
// window by window, pass by pass. Prints "window <name> <program ms> <yardstick ms> <min> <median>
// <max>" (medians, then the per-pass ratios).
//
// bench_windows --only <window> --side program|yardstick: only that window (and the main menu),
// only that side, for a profiler to count what one opening costs.
//
// bench_windows --events: for each window, the palette and font changes and the paints that one
// opening sends, and those of its yardstick.
//
// bench_windows --memory N: the program alone opens every window N times over; prints the resident
// memory after the main menu, after the first, the tenth and the last pass, and whether the live
// widgets came back to their count of the second pass after every switch.
#include "plainqt.h"

#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// Notes the first paint of a top-level window other than the one that was open before.
class PaintWatch : public QObject {
public:
    const QObject* previous = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched != previous && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            painted = true;
        return false;
    }
};

// What the event loop does before the learner's next move: the rest of what is pending, the
// deletion of the closed window's widgets among it.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs open() as one handler and waits until the new window has been painted; milliseconds.
template <class Open> double timeOpening(PaintWatch& watch, const QWidget* previous, Open open)
{
    watch.painted = false;
    watch.previous = previous;
    QElapsedTimer t;
    t.start();
    open();
    while (!watch.painted && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = t.nsecsElapsed() / 1e6;
    settle();
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QStringList openingOrder(const Navigator& nav)
{
    // Every window once, the main menu last, so that each opening closes another window.
    QStringList order = nav.windowNames();
    order.removeAll(QStringLiteral("frmHovudmeny"));
    order << QStringLiteral("frmHovudmeny");
    return order;
}

// What one opening of each window costs in events: palette and font changes sent to widgets, and
// paints of the window itself.
class EventCount : public QObject {
public:
    int palette = 0, font = 0, windowPaints = 0, paints = 0;
    const QObject* previous = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::PaletteChange: ++palette; break;
        case QEvent::FontChange: ++font; break;
        case QEvent::Paint:
            ++paints;
            if (static_cast<QWidget*>(watched)->isWindow() && watched != previous)
                ++windowPaints;
            break;
        default: break;
        }
        return false;
    }
};

int events()
{
    Navigator nav;
    registrerVindauge(nav);
    Frontend frontend(nav);
    nav.start(QStringLiteral("frmHovudmeny"));
    settle();
    EventCount count;
    qApp->installEventFilter(&count);
    QTextStream out(stdout);
    QPointer<QWidget> plain;
    auto report = [&] {
        out << " palette " << count.palette << " font " << count.font << " window-paints " << count.windowPaints
            << " paints " << count.paints;
        count.palette = count.font = count.windowPaints = count.paints = 0;
    };
    for (const QString& name : openingOrder(nav)) {
        delete plain.data();
        settle();
        count.palette = count.font = count.windowPaints = count.paints = 0;
        count.previous = frontend.window();
        nav.handle([&] { nav.skjermbyte(name); });
        settle();
        settle();
        out << "events " << name;
        report();
        // The same for the window's plain-Qt yardstick, for comparison: Qt's own widgets send
        // some changes to themselves as they are made.
        Form form(name);
        nav.window(name)->build(form);
        count.previous = frontend.window();
        plain = plainqt::window(form);
        plain->show();
        settle();
        settle();
        out << " yardstick";
        report();
        out << '\n';
    }
    delete plain.data();
    return 0;
}

int memory(int passes, const QString& only)
{
    Navigator nav;
    registrerVindauge(nav);
    Frontend frontend(nav);
    nav.start(QStringLiteral("frmHovudmeny"));
    settle();
    QTextStream out(stdout);
    out << "rss-menu " << plainqt::residentKb() << '\n';
    QStringList order = openingOrder(nav);
    if (!only.isEmpty())
        order = {only, QStringLiteral("frmHovudmeny")};
    std::map<QString, int> widgets;
    int drifted = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const QString& name : order) {
            nav.handle([&] { nav.skjermbyte(name); });
            settle();
            // The first pass creates what the toolkit makes once, on first use; the counts of the
            // second pass are the baseline.
            const int n = int(QApplication::allWidgets().size());
            if (pass == 2)
                widgets[name] = n;
            else if (pass > 2 && widgets[name] != n)
                ++drifted;
        }
        if (pass == 1 || pass == 10 || pass == passes)
            out << "rss-pass " << pass << ' ' << plainqt::residentKb() << '\n';
    }
    out << "widget-drift " << drifted << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    int passes = 7, memoryPasses = 0;
    QString only, side;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--passes")
            passes = std::max(0, QByteArray(argv[i + 1]).toInt());
        else if (QByteArray(argv[i]) == "--only")
            only = QString::fromUtf8(argv[i + 1]);
        else if (QByteArray(argv[i]) == "--side")
            side = QString::fromUtf8(argv[i + 1]);
        else if (QByteArray(argv[i]) == "--memory")
            memoryPasses = std::max(1, QByteArray(argv[i + 1]).toInt());
    }
    if (!only.isEmpty()) {
        Navigator nav;
        registrerVindauge(nav);
        if (!nav.windowNames().contains(only)) {
            QTextStream(stderr) << "no window is named " << only << '\n';
            return 2;
        }
    }
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--events")
            return events();
    if (memoryPasses)
        return memory(memoryPasses, only);

    Navigator nav;
    registrerVindauge(nav);
    Frontend frontend(nav);
    PaintWatch watch;
    app.installEventFilter(&watch);
    nav.start(QStringLiteral("frmHovudmeny"));
    settle();

    QStringList order = openingOrder(nav);
    if (!only.isEmpty())
        order = {QStringLiteral("frmHovudmeny"), only};
    // The yardsticks' designs: the controls each window is built with.
    std::map<QString, std::unique_ptr<Form>> forms;
    for (const QString& name : order) {
        auto f = std::make_unique<Form>(name);
        nav.window(name)->build(*f);
        forms.emplace(name, std::move(f));
    }

    QPointer<QWidget> plain;
    std::map<QString, std::vector<double>> program, yardstick;
    for (int pass = 0; pass < passes; ++pass) {
        for (const QString& name : order) {
            auto runProgram = [&] {
                program[name].push_back(timeOpening(watch, frontend.window(),
                                                    [&] { nav.handle([&] { nav.skjermbyte(name); }); }));
            };
            auto runYardstick = [&] {
                yardstick[name].push_back(timeOpening(watch, plain.data(), [&] {
                    if (plain) {
                        plain->hide();
                        plain->deleteLater();
                    }
                    plain = plainqt::window(*forms.at(name));
                    plain->show();
                }));
            };
            if (side == QLatin1String("program")) {
                runProgram();
            } else if (side == QLatin1String("yardstick")) {
                runYardstick();
            } else if (pass % 2) {
                runYardstick();
                runProgram();
            } else {
                runProgram();
                runYardstick();
            }
        }
    }
    delete plain.data();

    QTextStream out(stdout);
    for (const QString& name : order) {
        if (!side.isEmpty() || passes == 0)
            continue;
        const std::vector<double>& p = program[name];
        const std::vector<double>& y = yardstick[name];
        std::vector<double> r;
        for (std::size_t i = 0; i < p.size(); ++i)
            r.push_back(p[i] / y[i]);
        std::sort(r.begin(), r.end());
        out << "window " << name << ' ' << QString::number(median(p), 'f', 2) << ' '
            << QString::number(median(y), 'f', 2) << ' ' << QString::number(r.front(), 'f', 2) << ' '
            << QString::number(median(r), 'f', 2) << ' ' << QString::number(r.back(), 'f', 2) << '\n';
    }
    return 0;
}
