#pragma once
// Ends the program as soon as a window has been painted for the first time, and prints the
// moment it was on the screen (CLOCK_REALTIME, in nanoseconds) and the process's resident memory
// then (kB), so that the time the process takes to tear itself down does not count.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
                    long kb = 0;
                    if (FILE* f = std::fopen("/proc/self/status", "r")) {
                        char line[256];
                        while (std::fgets(line, sizeof line, f))
                            if (std::strncmp(line, "VmRSS:", 6) == 0)
                                kb = std::atol(line + 6);
                        std::fclose(f);
                    }
                    std::printf("%lld %ld\n", (long long)t.tv_sec * 1000000000LL + t.tv_nsec, kb);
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
