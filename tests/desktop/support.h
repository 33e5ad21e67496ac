#pragma once
// What the front-end tests share: a run of the program on the screen, a guard that turns every
// Qt warning into a failure, and a way to answer the message box a handler opens.

#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// A navigator with a front-end on it; the program's windows unless the test brings its own.
struct Screen {
    Navigator nav;
    Frontend front{nav};

    explicit Screen(const QString& first = QStringLiteral("frmHovudmeny"), bool programWindows = true)
    {
        if (programWindows)
            registrerVindauge(nav);
        if (!first.isEmpty())
            nav.start(first);
    }
    ~Screen() { flush(); }

    QWidget* window() const { return front.window(); }
    template <class W = QWidget> W* widget(const QString& name) const
    {
        return qobject_cast<W*>(front.widget(name));
    }
    Control& operator[](const QString& name) { return (*nav.current())[name]; }
    void goTo(const QString& target) { nav.handle([&] { nav.skjermbyte(target); }); }
    // Lets Qt deliver what is pending, the deferred deletion of closed windows included.
    static void flush()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Collects every warning and critical message Qt prints while it is installed, except the
// offscreen platform's notes on what it cannot do (raise, grab the keyboard, size hints).
class WarningGuard {
public:
    static void install()
    {
        warnings().clear();
        previous() = qInstallMessageHandler(&handler);
    }
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
    {
        if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) &&
            !msg.startsWith(QLatin1String("This plugin does not support")))
            warnings() << msg;
        if (previous())
            previous()(type, context, msg);
    }
};

// Waits for the next message box, hands it to inspect while it is open, then clicks its OK.
inline void answerNextMessageBox(std::function<void(QMessageBox*)> inspect)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            timer->stop();
            timer->deleteLater();
            if (inspect)
                inspect(box);
            box->button(QMessageBox::Ok)->click();
            return;
        }
    });
    timer->start();
}
