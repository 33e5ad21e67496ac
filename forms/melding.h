#pragma once
// The modal message box of the program: a prompt, a title, an icon and one OK button.

#include <QString>
#include <functional>

enum class Meldingsikon { Stopp = 16, Åtvaring = 48, Info = 64 };

struct Melding {
    QString prompt;  // a line break inside it is a single "\r"
    QString tittel;
    Meldingsikon ikon = Meldingsikon::Info;
    bool operator==(const Melding&) const = default;
};

// Shows the message and returns when the learner has closed it.
using Meldingsport = std::function<void(const Melding&)>;
