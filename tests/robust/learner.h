#pragma once
// A random learner: from a seed, it opens windows through the menus and does only what a learner
// can do, through events on the real widgets of the program on the screen: clicks anywhere on
// what is shown, typing, Tab and the other keys, picks in lists, the frame's close box, and
// answering every message box; and, while a box is open, clicks on the controls of the window
// under it and a close of that window, as another program can ask for. After every action it
// checks what must always hold (among it, that every control shows what the model holds), and
// on the first fault prints the seed and its last actions.

#include "app/register.h"
#include "desktop/frontend.h"
#include "forms/navigator.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

class QEventLoop;
class QWidget;

class Learner {
public:
    struct Figures {
        long long actions = 0;
        long long runs = 0;      // program runs: a close through the frame ends one
        long long messages = 0;  // message boxes answered
        long long underBox = 0;  // clicks on, and closes of, the window under an open box
        QSet<QString> windows;   // windows seen open
    };

    Learner(std::uint64_t seed, long long actions);
    ~Learner();

    // Runs every action; false at the first fault, which has then been printed.
    bool run();
    const Figures& figures() const { return m_figures; }

private:
    struct Program {
        Navigator nav;
        std::unique_ptr<Frontend> front;
        Program();
    };

    void step();
    void act();
    void actOnMessageBox(QWidget* box);
    void clickUnderBox(QWidget* box);
    void closeUnderBox(QWidget* box);
    void actOnPopup(QWidget* popup);
    void actOnWindow();
    void typeInto(QWidget* w);
    void clickSomewhere(QWidget* w);
    void check();
    void checkScreenShowsModel(const Form& form);
    QStringList modelState() const;
    void fail(const QString& why);
    void note(const QString& action);

    int below(int n);  // 0 .. n-1
    QString text();

    std::mt19937_64 m_rng;
    std::uint64_t m_seed;
    long long m_target;
    std::unique_ptr<Program> m_program;
    std::deque<QString> m_last;
    Figures m_figures;
    bool m_failed = false;
    bool m_done = false;
    int m_depth = 0;
    QEventLoop* m_loop = nullptr;
};
