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

namespace spelling {

inline const QString Nynorsk = QStringLiteral("nn_NO");
inline const QString Bokmal = QStringLiteral("nb_NO");

// The words of a text: runs of letters and digits that hold a letter.
inline QStringList words(const QString& text)
{
    static const QRegularExpression separator(QStringLiteral("[^\\p{L}\\p{N}]+"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    QStringList l;
    for (const QString& o : text.split(separator, Qt::SkipEmptyParts))
        if (o.contains(letter))
            l << o;
    return l;
}

// An initial, as in "J. P. Jacobsen".
inline bool isInitial(const QString& o) { return o.size() == 1 && o.at(0).isUpper(); }

inline bool hasDictionary(const QString& language)
{
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
        return false;
    for (const char* folder : {"/usr/share/hunspell/", "/usr/share/myspell/", "/usr/share/myspell/dicts/"})
        if (QFile::exists(QString::fromLatin1(folder) + language + QStringLiteral(".dic")))
            return true;
    return false;
}

// The words that hunspell does not know, in the order given; nullopt when it could not be asked.
inline std::optional<QStringList> unknown(const QStringList& words, const QString& language)
{
    if (!hasDictionary(language))
        return std::nullopt;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("hunspell"), {"-d", language, "-l", "-i", "UTF-8"});
    if (!p.waitForStarted())
        return std::nullopt;
    p.write((words.join(u'\n') + u'\n').toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The words of the texts that the dictionary does not know and that are neither on the allowed
// list nor initials; nullopt when hunspell could not be asked.
inline std::optional<QStringList> misspelt(const QStringList& texts, const QString& language,
                                            const QSet<QString>& allowed = {})
{
    QStringList all;
    for (const QString& t : texts)
        all << words(t);
    all.removeDuplicates();
    const auto u = unknown(all, language);
    if (!u)
        return std::nullopt;
    QStringList faults;
    for (const QString& o : *u)
        if (!allowed.contains(o) && !isInitial(o))
            faults << o;
    return faults;
}

}  // namespace spelling
