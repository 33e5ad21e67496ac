// The window model on its own: opening builds afresh, closing discards after the handler,
// own variables survive, option buttons exclude each other, picks set the list's text.
#include "forms/navigator.h"

#include <QtTest>

namespace {
class Proeve : public Window {
public:
    explicit Proeve(const char* name, const char* target) : Window(name), m_target(target) {}
    int opningar = 0;        // an own variable: lives for the run
    bool kontrollLevde = false;
    void build(Form& f) override
    {
        ++opningar;
        f.caption = name();
        f.textBox("Text1", {0, 0, 100, 100});
        Control& b = f.button("cmdGaa", {0, 0, 100, 100}, "Gå");
        b.onClick = [this, &b] {
            skjermbyte(m_target);
            // The button this handler sits on is still alive until the handler returns.
            kontrollLevde = b.name == "cmdGaa";
        };
        f.button("cmdMeld", {0, 0, 10, 10}, "M").onClick = [this] {
            visMelding("a\rb", "T", Meldingsikon::Åtvaring);
        };
        f.optionButton("Option1", {0, 0, 10, 10});
        f.optionButton("Option2", {0, 0, 10, 10}).checked = true;
        f.comboBox("Combo1", {0, 0, 10, 10}, {"ein", "ei", "eit"});
        f.label("Label1", {0, 0, 10, 10}, "x");
    }
    QString m_target;
};

struct Logg : NavigatorObserver {
    QStringList hendingar;
    void opened(Form& f) override { hendingar << "open " + f.name(); }
    void closed(Form& f) override { hendingar << "close " + f.name(); }
    void beforeMessage(Form* f) override { hendingar << "msg " + (f ? f->name() : QString()); }
    void ended() override { hendingar << "end"; }
};
}  // namespace

class TestNavigator : public QObject {
    Q_OBJECT
private slots:
    void skjermbyteClosesThenOpens()
    {
        Navigator nav;
        auto* a = new Proeve("frmX", "frmY");
        nav.add(std::unique_ptr<Window>(a));
        nav.add(std::make_unique<Proeve>("frmY", "frmX"));
        Logg logg;
        nav.setObserver(&logg);
        nav.start("frmX");
        nav.type("Text1", "skrive");
        nav.click("cmdGaa");
        QVERIFY(a->kontrollLevde);
        QCOMPARE(nav.current()->name(), QString("frmY"));
        QCOMPARE(a->form(), nullptr);
        nav.click("cmdGaa");
        QCOMPARE(nav.current()->name(), QString("frmX"));
        QCOMPARE(nav.current()->find("Text1")->text, QString());  // designed state again
        QCOMPARE(a->opningar, 2);                                 // own variable kept
        nav.closeCurrent();
        QCOMPARE(logg.hendingar, (QStringList{"open frmX", "close frmX", "open frmY", "close frmY",
                                              "open frmX", "close frmX", "end"}));
        QVERIFY(!nav.running());
    }

    void learnerInput()
    {
        Navigator nav;
        nav.add(std::make_unique<Proeve>("frmX", "frmX"));
        QList<Melding> meldingar;
        nav.setMeldingsport([&](const Melding& m) { meldingar << m; });
        nav.start("frmX");
        Form& f = *nav.current();
        nav.check("Option1", true);
        QVERIFY(f["Option1"].checked);
        QVERIFY(!f["Option2"].checked);
        nav.pick("Combo1", 2);
        QCOMPARE(f["Combo1"].listIndex, 2);
        QCOMPARE(f["Combo1"].text, QString("eit"));
        nav.pick("Combo1", 7);  // out of range: ignored
        QCOMPARE(f["Combo1"].listIndex, 2);
        nav.click("cmdMeld");
        QCOMPARE(meldingar, (QList<Melding>{{"a\rb", "T", Meldingsikon::Åtvaring}}));
        QCOMPARE(int(Meldingsikon::Stopp), 16);
        QCOMPARE(int(Meldingsikon::Åtvaring), 48);
        QCOMPARE(int(Meldingsikon::Info), 64);
    }

    void tabOrderAndFocus()
    {
        Form f("frmZ");
        f.label("Label1", {});
        f.button("B1", {}, "b");
        f.textBox("T1", {});
        f.button("B2", {}, "b");
        QCOMPARE(f.initialFocus()->name, QString("B1"));
        f.setTabOrder({"T1", "B2"});
        QStringList l;
        for (Control* c : f.focusChain())
            l << c->name;
        QCOMPARE(l, (QStringList{"T1", "B2", "B1"}));
        f["T1"].visible = false;
        QCOMPARE(f.initialFocus()->name, QString("B2"));
        f.setFocus("B1");
        QCOMPARE(f.initialFocus()->name, QString("B1"));
    }

    // Windows registered later: they are there when the front-end asks for them, or as soon as
    // one of them is opened before that, and their registration runs once.
    void laterWindowsComeWhenNeeded_data()
    {
        QTest::addColumn<bool>("askedFirst");
        QTest::newRow("asked for once the first window is shown") << true;
        QTest::newRow("opened before that") << false;
    }
    void laterWindowsComeWhenNeeded()
    {
        QFETCH(bool, askedFirst);
        Navigator nav;
        nav.add(std::make_unique<Proeve>("frmX", "frmY"));
        int registreringar = 0;
        nav.addLater([&] {
            ++registreringar;
            nav.add(std::make_unique<Proeve>("frmY", "frmX"));
        });
        nav.start("frmX");
        QCOMPARE(registreringar, 0);
        QCOMPARE(nav.window("frmY"), nullptr);
        if (askedFirst) {
            nav.addPending();
            QCOMPARE(registreringar, 1);
            QVERIFY(nav.window("frmY"));
        }
        nav.click("cmdGaa");
        QCOMPARE(nav.current()->name(), QString("frmY"));
        nav.click("cmdGaa");
        nav.click("cmdGaa");
        nav.addPending();
        QCOMPARE(registreringar, 1);
        QCOMPARE(nav.windowNames(), (QStringList{"frmX", "frmY"}));
    }
};

QTEST_GUILESS_MAIN(TestNavigator)
#include "tst_navigator.moc"
