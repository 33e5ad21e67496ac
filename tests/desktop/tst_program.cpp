// The program itself, started as a learner starts it.
#include <QProcess>
#include <QtTest>

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    // It takes no command line: not even the toolkit's own options change what it does.
    void startsAndIgnoresItsCommandLine()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(OVINGAR_PROGRAM),
                      {QStringLiteral("-platform"), QStringLiteral("ingen-slik-plattform"),
                       QStringLiteral("-style"), QStringLiteral("ingen-slik-stil")});
        QVERIFY(program.waitForStarted());
        QVERIFY2(!program.waitForFinished(1500), "the program ended by itself");
        program.kill();
        program.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
