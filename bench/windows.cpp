// Window opening against plain Qt, and memory over many openings.
//
// bench_windows --passes N: each of the program's windows is opened from the window before it as
// the learner opens it, by a click on a button of that window: the press, and the button painted
// pressed, come first; the clock runs from the release until the new window has been painted, in
// the event loop, as the program's own loop runs it (the click's handler closes the window
// before, builds the model's controls and their widgets, and the loop deletes the closed window
// before it paints the new one). The button is the first of the window before whose handler the
// bench makes one that opens the next window by Skjermbyte. Beside it, the yardstick for that
// window: a plain Qt program whose handler, connected to the same button, closes its window and
// opens a new top-level window with the same widgets. The program and the yardstick each run in
// a process of their own, as two programs would, and take turns, window by window, pass by pass.
// Prints "window <name> <program ms> <yardstick ms> <min> <median> <max>" (medians, then the
// per-pass ratios).
//
// bench_windows --only <window> --side program|yardstick: only that window (and the main menu),
// only that side, in this process, for a profiler to count what one opening costs.
//
// bench_windows --serve program|yardstick: one side for the comparison above; reads a window name
// per line and answers each with the milliseconds its opening took.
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
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Notes when the first paint of a top-level window other than the one that was open before has
// come to an end (the new window's picture is complete and has gone to the screen) and when the
// window before has been deleted, and ends the event loop it is given once both have happened.
// What either side leaves for later (the program tidies up after it) is not part of the opening.
class PaintWatch : public QObject {
public:
    QElapsedTimer clock;
    qint64 paintedNs = -1, deletedNs = -1;

    void start(QWidget* previous, QEventLoop* loop)
    {
        m_previous = previous;
        m_loop = loop;
        paintedNs = deletedNs = -1;
        clock.start();
    }
    bool done() const { return paintedNs >= 0 && deletedNs >= 0; }
    // Told by the application once it has delivered an event.
    void delivered(const QObject* receiver, const QEvent* event)
    {
        if (m_loop && receiver == m_previous && event->type() == QEvent::DeferredDelete) {
            deletedNs = clock.nsecsElapsed();
            endWhenDone();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_loop && event->type() == QEvent::Paint && watched != m_previous && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !m_waiting && paintedNs < 0) {
            // The paint runs inside one event; what is posted now comes after it, and before what
            // the paint itself posts.
            m_waiting = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_waiting = false;
        paintedNs = clock.nsecsElapsed();
        endWhenDone();
        return true;
    }

private:
    void endWhenDone()
    {
        if (m_loop && done()) {
            m_loop->quit();
            m_loop = nullptr;
        }
    }

    const QObject* m_previous = nullptr;
    QEventLoop* m_loop = nullptr;
    bool m_waiting = false;
};

// The application of a side: tells the watch of every event it has delivered, so that the watch
// knows when the deletion of the window before has come to its end.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    static void watch(PaintWatch* watch) { static_cast<Application*>(qApp)->m_watch = watch; }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool result = QApplication::notify(receiver, event);
        if (m_watch)
            m_watch->delivered(receiver, event);
        return result;
    }

private:
    PaintWatch* m_watch = nullptr;
};

// What the event loop does before the learner's next move: whatever either side left for later.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A press or release of the left mouse button at the middle of a widget, posted as the window
// system's events are.
void postMouse(QWidget* widget, QEvent::Type type, Qt::MouseButtons buttons)
{
    const QPointF at = QRectF(widget->rect()).center();
    auto* e = new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(e);
    QCoreApplication::postEvent(widget, e);
}

// Clicks the button, whose handler opens another window, and runs the event loop until that window
// has been painted and the button's window deleted; milliseconds from the release of the mouse
// button until the later of the two.
double timeClick(PaintWatch& watch, QWidget* button)
{
    postMouse(button, QEvent::MouseButtonPress, Qt::LeftButton);
    settle();
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    watch.start(button->window(), &loop);
    postMouse(button, QEvent::MouseButtonRelease, Qt::NoButton);
    loop.exec();
    if (!watch.done())
        qFatal("a click did not open its window, or left the window before it standing");
    const double ms = double(std::max(watch.paintedNs, watch.deletedNs)) / 1e6;
    settle();
    return ms;
}

// The button the bench clicks in a window: the first that is shown and enabled as it opens.
QString clickedButton(const Form& form)
{
    for (const auto& c : form.controls())
        if (c->kind == ControlKind::Button && c->visible && c->enabled)
            return c->name;
    qFatal("%s has no button to click", qPrintable(form.name()));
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

// One side of the comparison: opens a window, closing the one before, and says how long it took.
class Side {
public:
    virtual ~Side() = default;
    virtual double open(const QString& name) = 0;
};

class ProgramSide : public Side {
public:
    ProgramSide()
    {
        registrerVindauge(m_nav);
        m_frontend = std::make_unique<Frontend>(m_nav);
        qApp->installEventFilter(&m_watch);
        Application::watch(&m_watch);
        m_nav.start(QStringLiteral("frmHovudmeny"));
        settle();
    }
    ~ProgramSide() override
    {
        Application::watch(nullptr);
        qApp->removeEventFilter(&m_watch);
    }

    double open(const QString& name) override
    {
        Control* button = m_nav.current()->find(clickedButton(*m_nav.current()));
        button->onClick = [this, name] { m_nav.skjermbyte(name); };
        return timeClick(m_watch, m_frontend->widget(button->name));
    }

private:
    Navigator m_nav;
    std::unique_ptr<Frontend> m_frontend;
    PaintWatch m_watch;
};

class YardstickSide : public Side {
public:
    explicit YardstickSide(const QStringList& names)
    {
        plainqt::prepareApplication();
        registrerVindauge(m_nav);
        // The designs of the windows: the controls each is built with.
        for (const QString& name : names) {
            auto f = std::make_unique<Form>(name);
            m_nav.window(name)->build(*f);
            m_forms.emplace(name, std::move(f));
        }
        qApp->installEventFilter(&m_watch);
        Application::watch(&m_watch);
        show(QStringLiteral("frmHovudmeny"));
        settle();
    }
    ~YardstickSide() override
    {
        Application::watch(nullptr);
        qApp->removeEventFilter(&m_watch);
        delete m_window.data();
    }

    double open(const QString& name) override
    {
        auto* button = m_window->findChild<QPushButton*>(clickedButton(*m_forms.at(m_shown)));
        QObject::connect(
            button, &QPushButton::clicked, button,
            [this, name] {
                m_window->hide();
                m_window->deleteLater();
                show(name);
            },
            Qt::SingleShotConnection);
        return timeClick(m_watch, button);
    }

private:
    void show(const QString& name)
    {
        m_window = plainqt::window(*m_forms.at(name));
        m_window->show();
        m_shown = name;
    }

    Navigator m_nav;
    std::map<QString, std::unique_ptr<Form>> m_forms;
    QPointer<QWidget> m_window;
    QString m_shown;
    PaintWatch m_watch;
};

std::unique_ptr<Side> makeSide(const QString& side, const QStringList& names)
{
    if (side == QLatin1String("program"))
        return std::make_unique<ProgramSide>();
    return std::make_unique<YardstickSide>(names);
}

QStringList benchOrder(const QString& only)
{
    Navigator nav;
    registrerVindauge(nav);
    if (!only.isEmpty())
        return {QStringLiteral("frmHovudmeny"), only};
    return openingOrder(nav);
}

// Answers window names read from the standard input, one per line, with opening times.
int serve(const QString& side)
{
    std::unique_ptr<Side> s = makeSide(side, benchOrder(QString()));
    std::string line;
    while (std::getline(std::cin, line)) {
        const double ms = s->open(QString::fromStdString(line));
        std::printf("%.4f\n", ms);
        std::fflush(stdout);
    }
    return 0;
}

// A side running in a process of its own.
class SideProcess {
public:
    SideProcess(const QString& program, const QString& side)
    {
        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("--serve"), side});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted())
            qFatal("cannot start %s", qPrintable(program));
    }
    ~SideProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished())
            m_process.kill();
    }

    double open(const QString& name)
    {
        m_process.write(name.toUtf8() + '\n');
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(30000))
                qFatal("the %s side stopped answering at %s", qPrintable(m_process.arguments().last()),
                       qPrintable(name));
        return m_process.readLine().trimmed().toDouble();
    }

private:
    QProcess m_process;
};

}  // namespace

int main(int argc, char** argv)
{
    int passes = 7, memoryPasses = 0;
    QString only, side, serving;
    bool countEvents = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (arg == "--events")
            countEvents = true;
        else if (arg == "--passes" && hasValue)
            passes = std::max(0, QByteArray(argv[++i]).toInt());
        else if (arg == "--only" && hasValue)
            only = QString::fromUtf8(argv[++i]);
        else if (arg == "--side" && hasValue)
            side = QString::fromUtf8(argv[++i]);
        else if (arg == "--serve" && hasValue)
            serving = QString::fromUtf8(argv[++i]);
        else if (arg == "--memory" && hasValue)
            memoryPasses = std::max(1, QByteArray(argv[++i]).toInt());
    }
    for (const QString& s : {side, serving})
        if (!s.isEmpty() && s != QLatin1String("program") && s != QLatin1String("yardstick")) {
            std::fprintf(stderr, "a side is program or yardstick\n");
            return 2;
        }

    int toolkitArgc = 1;
    // The comparison itself shows no window: its two sides do, each in its own process.
    const bool comparing = side.isEmpty() && serving.isEmpty() && !countEvents && !memoryPasses;
    std::unique_ptr<QCoreApplication> app;
    if (comparing)
        app = std::make_unique<QCoreApplication>(toolkitArgc, argv);
    else
        app = std::make_unique<Application>(toolkitArgc, argv);

    if (!only.isEmpty() && !benchOrder(QString()).contains(only)) {
        QTextStream(stderr) << "no window is named " << only << '\n';
        return 2;
    }
    if (countEvents)
        return events();
    if (memoryPasses)
        return memory(memoryPasses, only);
    if (!serving.isEmpty())
        return serve(serving);

    const QStringList order = benchOrder(only);
    if (!side.isEmpty()) {
        std::unique_ptr<Side> s = makeSide(side, order);
        for (int pass = 0; pass < passes; ++pass)
            for (const QString& name : order)
                s->open(name);
        return 0;
    }

    const QString self = QCoreApplication::applicationFilePath();
    SideProcess programSide(self, QStringLiteral("program"));
    SideProcess yardstickSide(self, QStringLiteral("yardstick"));
    std::map<QString, std::vector<double>> program, yardstick;
    for (int pass = 0; pass < passes; ++pass) {
        for (const QString& name : order) {
            if (pass % 2) {
                yardstick[name].push_back(yardstickSide.open(name));
                program[name].push_back(programSide.open(name));
            } else {
                program[name].push_back(programSide.open(name));
                yardstick[name].push_back(yardstickSide.open(name));
            }
        }
    }

    QTextStream out(stdout);
    for (const QString& name : order) {
        if (passes == 0)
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
