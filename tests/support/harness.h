#pragma once
// A whole run of the program without a display: every window registered, the main menu open,
// and a recorder in place of the message box. A test drives it as a learner would.

#include "app/register.h"
#include "forms/navigator.h"
#include "support/testing.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

struct Harness {
    Navigator nav;
    QList<Melding> meldingar;
    // Runs while each message is "open", for rules about what the window shows meanwhile.
    std::function<void(const Melding&, Form*)> underMelding;
    // The controls named in snapshotNames, as snapshot() shows them, while each message was open.
    QStringList snapshotNames;
    QList<QStringList> snapshots;

    explicit Harness(const QString& first = QStringLiteral("frmHovudmeny"))
    {
        registrerVindauge(nav);
        nav.setMeldingsport([this](const Melding& m) {
            meldingar << m;
            if (!snapshotNames.isEmpty())
                snapshots << snapshot(*nav.current(), snapshotNames);
            if (underMelding)
                underMelding(m, nav.current());
        });
        nav.start(first);
    }

    Form& form() { return *nav.current(); }
    Control& operator[](const QString& name) { return form()[name]; }
    QString open() const { return nav.current() ? nav.current()->name() : QString(); }

    void click(const QString& name) { nav.click(name); }
    void type(const QString& name, const QString& text) { nav.type(name, text); }
    // Opens a window directly, as its menu button would.
    void goTo(const QString& window) { nav.handle([&] { nav.skjermbyte(window); }); }

    Melding last() const { return meldingar.isEmpty() ? Melding{} : meldingar.last(); }
    int count() const { return int(meldingar.size()); }
};
