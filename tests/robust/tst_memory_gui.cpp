// Opening windows leaves nothing behind: after every switch, once the closed window has been
// deleted, the live widgets and objects are exactly as many as when that window was open before
// (after a first round, in which the toolkit makes what it makes once, on first use).
#include "desktop/support.h"

#include <QtTest>
#include <map>

namespace {
// Every object of the program: the application's, and those of every top-level widget.
int liveObjects()
{
    int n = int(qApp->findChildren<QObject*>().size());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->parent())
            n += 1 + int(w->findChildren<QObject*>().size());
    return n;
}
}  // namespace

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { WarningGuard::install(); }

    void switchesLeaveNothingBehind()
    {
        Screen s;
        QStringList order = s.nav.windowNames();
        order.removeAll(QStringLiteral("frmHovudmeny"));
        order << QStringLiteral("frmHovudmeny");
        std::map<QString, std::pair<int, int>> første;
        for (int runde = 0; runde < 4; ++runde)
            for (const QString& namn : order) {
                s.goTo(namn);
                Screen::flush();
                if (runde == 0)
                    continue;
                const std::pair<int, int> no{int(QApplication::allWidgets().size()), liveObjects()};
                auto [it, ny] = første.emplace(namn, no);
                if (!ny) {
                    QVERIFY2(no.first == it->second.first,
                             qPrintable(QStringLiteral("%1: %2 widgets, first %3").arg(namn).arg(no.first).arg(it->second.first)));
                    QVERIFY2(no.second == it->second.second,
                             qPrintable(QStringLiteral("%1: %2 objects, first %3").arg(namn).arg(no.second).arg(it->second.second)));
                }
            }
        QCOMPARE(int(første.size()), 128);
        QVERIFY2(WarningGuard::warnings().isEmpty(), qPrintable(WarningGuard::warnings().join("\n")));
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory_gui.moc"
