#pragma once
// Ends the program as soon as a window has been painted for the first time, and prints the
// moment it was on the screen (CLOCK_REALTIME, in nanoseconds), so that the time the process
// takes to tear itself down does not count.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : m_window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // After this paint and the flush of the whole window to the screen.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    timespec t{};
                    clock_gettime(CLOCK_REALTIME, &t);
                    std::printf("%lld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_window;
    bool m_done = false;
};
