// Prints the width of each line of standard input in the program's pinned font:
// pixels, then twips (15 to the pixel), then the text. Options: --px N (13), --plain (not bold).
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextStream>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int px = 13;
    bool bold = true;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--px" && i + 1 < args.size())
            px = args[++i].toInt();
        else if (args[i] == "--plain")
            bold = false;
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(px);
    font.setBold(bold);
    const QFontMetricsF fm(font);
    QTextStream in(stdin), out(stdout);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const double w = fm.horizontalAdvance(line);
        out << QString::number(w, 'f', 1) << '\t' << int(std::ceil(w)) * 15 << '\t' << line << '\n';
    }
    return 0;
}
