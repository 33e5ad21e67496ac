// The Nynorsk of the gap-fill exercises: every run of text, every accepted form and every word
// of the lists passes the spelling dictionary, but for a few names and terms it lacks.
#include "exercises/gapfill/luketekstvindauge.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>
#include <optional>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Proper names of the texts: authors, works, societies and places.
const QSet<QString> Namn = {
    "Aasen", "Brandes", "Duun", "Émile", "Hoel", "Krohg", "Obstfelder", "Paal", "Selskab", "Sult", "Vesaas", "Zola",
    "Ørstavik",
};
// Good Nynorsk that the dictionary does not know.
const QSet<QString> Fagord = {
    "gudedikt", "innsamlar", "innsamlarar", "innsamlarane", "kollegaene", "nyrealist", "nyrealistar",
    "poetiske",
};

// An initial, as in "J. P. Jacobsen".
bool erInitial(const QString& o) { return o.size() == 1 && o.at(0).isUpper(); }

QStringList ord(const QString& tekst)
{
    static const QRegularExpression skilje(QStringLiteral("[^\\p{L}\\p{N}]+"));
    static const QRegularExpression bokstav(QStringLiteral("\\p{L}"));
    QStringList l;
    for (const QString& o : tekst.split(skilje, Qt::SkipEmptyParts))
        if (o.contains(bokstav))
            l << o;
    return l;
}

bool harOrdbok()
{
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
        return false;
    for (const char* mappe : {"/usr/share/hunspell/", "/usr/share/myspell/", "/usr/share/myspell/dicts/"})
        if (QFile::exists(QString::fromLatin1(mappe) + "nn_NO.dic"))
            return true;
    return false;
}

// The words that hunspell does not know; nullopt when it could not be asked.
std::optional<QStringList> ukjende(const QStringList& ord)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("hunspell"), {"-d", "nn_NO", "-l", "-i", "UTF-8"});
    if (!p.waitForStarted())
        return std::nullopt;
    p.write((ord.join(u'\n') + u'\n').toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace

QStringList ordIRecord(const Luketekst& r)
{
    QStringList alle;
    for (const Tekstbit& b : r.tekst)
        alle << ord(u8(b.tekst));
    for (const Luke& l : r.luker)
        for (const auto* sett : {&l.sett1, &l.sett2})
            for (const char* f : *sett)
                alle << ord(u8(f));
    for (const Ordlisteord& o : r.ordliste)
        alle << ord(u8(o.tekst));
    alle.removeDuplicates();
    return alle;
}

class TestStaving : public QObject {
    Q_OBJECT
    QSet<QString> m_ukjende;  // of all records, asked once

private slots:
    void initTestCase()
    {
        if (!harOrdbok())
            QSKIP("hunspell or its nn_NO dictionary is not installed");
        QStringList alle;
        for (const Luketekst& r : alleLuketekstar())
            alle << ordIRecord(r);
        alle.removeDuplicates();
        const auto u = ukjende(alle);
        QVERIFY2(u, "hunspell failed");
        m_ukjende = QSet<QString>(u->begin(), u->end());
    }

    // The checker itself: it knows good Nynorsk and rejects Bokmål.
    void checker()
    {
        QCOMPARE(ukjende({"forfattarane", "lærebøker", "åra", "ikkje"}), QStringList());
        QCOMPARE(ukjende({"forfatterne", "ikke", "Émile"}), QStringList({"forfatterne", "ikke", "Émile"}));
    }

    void spelling_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Luketekst& r : alleLuketekstar())
            QTest::newRow(r.namn) << u8(r.namn);
        if (alleLuketekstar().empty())
            QTest::newRow("ingen") << QString();
    }
    void spelling()
    {
        QFETCH(QString, vindauge);
        if (vindauge.isEmpty())
            QSKIP("no gap-fill records yet");
        QStringList feil;
        for (const QString& o : ordIRecord(*finnLuketekst(vindauge)))
            if (m_ukjende.contains(o) && !Namn.contains(o) && !Fagord.contains(o) && !erInitial(o))
                feil << o;
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u' ')));
    }
};

QTEST_GUILESS_MAIN(TestStaving)
#include "tst_staving.moc"
