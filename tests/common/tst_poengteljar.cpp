// The points tally: two independent exact totals, and how a 16-bit field holds them.
#include "common/poengteljar.h"

#include <QtTest>

class TestPoengteljar : public QObject {
    Q_OBJECT
private slots:
    // Calls in order: "P n" is Akkumuler(n), "M n" AkkumulerMulig(n); each with its return value.
    void totals_data()
    {
        QTest::addColumn<QStringList>("kall");
        QTest::addColumn<QList<qint64>>("svar");
        QTest::newRow("fresh totals count as 0") << QStringList{"P 0", "M 4"} << QList<qint64>{0, 4};
        QTest::newRow("a first -2 goes negative") << QStringList{"P -2"} << QList<qint64>{-2};
        QTest::newRow("penalty, then a full row")
            << QStringList{"P -2", "P 4", "M 4"} << QList<qint64>{-2, 2, 4};
        QTest::newRow("the totals are independent")
            << QStringList{"M 4", "P 0", "M 4", "P 3"} << QList<qint64>{4, 0, 8, 3};
        QTest::newRow("no wrap above 32767")
            << QStringList{"P 32767", "P 1", "M 32766", "M 4"} << QList<qint64>{32767, 32768, 32766, 32770};
        QTest::newRow("no wrap below -32768")
            << QStringList{"P -32767", "P -2", "P -2"} << QList<qint64>{-32767, -32769, -32771};
        QTest::newRow("far beyond 32 bits")
            << QStringList{"M 2147483647", "M 2147483647", "M 2"} << QList<qint64>{2147483647, 4294967294, 4294967296};
    }
    void totals()
    {
        QFETCH(QStringList, kall);
        QFETCH(QList<qint64>, svar);
        Poengteljar t;
        QList<qint64> fått;
        for (const QString& k : kall) {
            const qint64 n = k.mid(2).toLongLong();
            fått << (k.startsWith(u'P') ? t.Akkumuler(n) : t.AkkumulerMulig(n));
        }
        QCOMPARE(fått, svar);
    }

    void field_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("felt");
        for (auto [t, f] : {std::pair<qint64, int>{0, 0}, {-2, -2}, {32767, 32767}, {32768, 32767},
                            {32772, 32767}, {65536, 32767}, {-32768, -32768}, {-32769, -32768},
                            {-65538, -32768}, {qint64(1) << 40, 32767}})
            QTest::newRow(qPrintable(QString::number(t))) << t << f;
    }
    void field()
    {
        QFETCH(qint64, total);
        QFETCH(int, felt);
        QCOMPARE(int(avgrens16(total)), felt);
    }
};

QTEST_GUILESS_MAIN(TestPoengteljar)
#include "tst_poengteljar.moc"
