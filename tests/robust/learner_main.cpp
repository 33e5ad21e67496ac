// Runs the random learner: ovingar_learner [--seed N] [--actions N]. Prints its figures; exits 1
// at the first fault, with the seed and the last actions that led to it.
#include "learner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv)
{
    std::uint64_t seed = 20261221;
    long long actions = 20000;
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--seed")
            seed = QByteArray(argv[++i]).toULongLong();
        else if (a == "--actions")
            actions = QByteArray(argv[++i]).toLongLong();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);

    QElapsedTimer t;
    t.start();
    Learner learner(seed, actions);
    const bool ok = learner.run();
    const double s = t.nsecsElapsed() / 1e9;
    const Learner::Figures& f = learner.figures();
    QTextStream(stdout) << "seed " << seed << ": " << f.actions << " actions in " << QString::number(s, 'f', 1)
                        << " s (" << QString::number(f.actions / s, 'f', 0) << " a second), "
                        << f.windows.size() << " windows visited, " << f.messages << " messages answered, "
                        << f.underBox << " clicks and closes under a message box, "
                        << f.runs << " program runs" << (ok ? "" : "; FAULT") << "\n";
    return ok ? 0 : 1;
}
