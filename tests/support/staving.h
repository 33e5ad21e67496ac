#pragma once
// Spelling: the words of a text, and which of them hunspell does not know in the Nynorsk (nn_NO)
// or Bokmål (nb_NO) dictionary. The set-up installs both; a test that cannot ask fails.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <optional>

namespace staving {

inline const QString Nynorsk = QStringLiteral("nn_NO");
inline const QString Bokmål = QStringLiteral("nb_NO");

// The words of a text: runs of letters and digits that hold a letter.
inline QStringList ord(const QString& tekst)
{
    static const QRegularExpression skilje(QStringLiteral("[^\\p{L}\\p{N}]+"));
    static const QRegularExpression bokstav(QStringLiteral("\\p{L}"));
    QStringList l;
    for (const QString& o : tekst.split(skilje, Qt::SkipEmptyParts))
        if (o.contains(bokstav))
            l << o;
    return l;
}

// An initial, as in "J. P. Jacobsen".
inline bool erInitial(const QString& o) { return o.size() == 1 && o.at(0).isUpper(); }

inline bool harOrdbok(const QString& språk)
{
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
        return false;
    for (const char* mappe : {"/usr/share/hunspell/", "/usr/share/myspell/", "/usr/share/myspell/dicts/"})
        if (QFile::exists(QString::fromLatin1(mappe) + språk + QStringLiteral(".dic")))
            return true;
    return false;
}

// The words that hunspell does not know, in the order given; nullopt when it could not be asked.
inline std::optional<QStringList> ukjende(const QStringList& ord, const QString& språk)
{
    if (!harOrdbok(språk))
        return std::nullopt;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("hunspell"), {"-d", språk, "-l", "-i", "UTF-8"});
    if (!p.waitForStarted())
        return std::nullopt;
    p.write((ord.join(u'\n') + u'\n').toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The words of the texts that the dictionary does not know and that are neither on the allowed
// list nor initials; nullopt when hunspell could not be asked.
inline std::optional<QStringList> feilstava(const QStringList& tekstar, const QString& språk,
                                            const QSet<QString>& tillatne = {})
{
    QStringList alle;
    for (const QString& t : tekstar)
        alle << ord(t);
    alle.removeDuplicates();
    const auto u = ukjende(alle, språk);
    if (!u)
        return std::nullopt;
    QStringList feil;
    for (const QString& o : *u)
        if (!tillatne.contains(o) && !erInitial(o))
            feil << o;
    return feil;
}

}  // namespace staving
