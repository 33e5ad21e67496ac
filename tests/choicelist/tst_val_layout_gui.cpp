// The choice-list windows measured in the pinned font: every list lies over its run of spaces
// with no word under it and no hole beside it, every line of the running text fits its label,
// every entry fits its list's text field, and the sentences, instructions and result captions
// fit their labels.
#include "choicelist/val_hjelp.h"
#include "desktop/support.h"
#include "support/measure.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

Q_DECLARE_METATYPE(TwipRect)

using namespace val;
using measure::px;

namespace {

// The widest hole, in pixels, between a word and the list after it or the list and the word
// after it: less than three spaces of the 12 pt font.
constexpr double Hol = 12;

// What the text field of a list has room for: its width less the line edit's own margins.
int rom(const QLineEdit* e) { return e->width() - 2 * 2 - 1; }

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QFontInfo(measure::font(12)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(measure::font(12).pixelSize(), 16);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Valtekst& r : postar<Valtekst>())
            QTest::newRow(r.namn) << u8(r.namn);
    }

    // Each run of spaces lies under its lists: the word before it ends at the first list's
    // left edge, the word after it starts at the last list's right edge, and the run reaches
    // past that edge by less than a space.
    void runsOfSpaces_data() { texts_data(); }
    void runsOfSpaces()
    {
        QFETCH(QString, vindauge);
        const Valtekst& r = *finnPost<Valtekst>(vindauge);
        const double mellomrom = measure::width(QStringLiteral(" "), 12);
        QStringList feil;
        int nummer = 1;
        for (int s = 1; s <= 2; ++s) {
            const TwipRect spalte = s == 1 ? r.oppsett.label1 : r.oppsett.label2;
            const auto& linjer = s == 1 ? r.venstre : r.høgre;
            for (std::size_t i = 0; i < linjer.size(); ++i) {
                const TwipRect rect = linjeRect(spalte, int(i) + 1);
                const int x0 = px(rect.left);
                const QStringList bitar = u8(linjer[i]).split(u8(Lukemerke));
                QString før = bitar.first();  // the text of the line up to the gap
                auto kva = [&](int k, const char* kvifor) {
                    return QStringLiteral("Combo%1 on \"%2\": %3").arg(k).arg(u8(linjer[i]), u8(kvifor));
                };
                for (int b = 1; b < bitar.size(); ++b, ++nummer) {
                    const Valpunkt& p = r.punkt[std::size_t(nummer - 1)];
                    const int venstre = px(p.left), høgre = px(p.left + p.width);
                    // A list at the end of a line may stand a pixel over the column's frame.
                    if (venstre < px(spalte.left) || høgre > px(spalte.right()) + 1)
                        feil << kva(nummer, "outside its column");
                    // A gap that follows a gap straight on shares its run of spaces.
                    if (!bitar.at(b - 1).isEmpty() || b == 1) {
                        const QString ord = QString(før).remove(QRegularExpression(QStringLiteral(" +$")));
                        const double slutt = x0 + measure::width(ord, 12);
                        if (!ord.isEmpty() && slutt > venstre + 1)
                            feil << kva(nummer, "the word before it runs under it");
                        if (!ord.isEmpty() && venstre - slutt > Hol)
                            feil << kva(nummer, "leaves a hole before it");
                        if (ord.isEmpty() && std::abs(venstre - x0) > 1)
                            feil << kva(nummer, "does not start its line");
                    } else if (px(r.punkt[std::size_t(nummer - 2)].left + r.punkt[std::size_t(nummer - 2)].width) > venstre) {
                        feil << kva(nummer, "overlaps the list before it");
                    }
                    før += QString(p.mellomrom, u' ');
                    if (!bitar.at(b).isEmpty() || b == bitar.size() - 1) {
                        const double løpet = x0 + measure::width(før, 12);
                        if (løpet < høgre)
                            feil << kva(nummer, "its run of spaces ends under it");
                        if (løpet - høgre >= mellomrom)
                            feil << kva(nummer, "its run of spaces is a space too long");
                    }
                    før += bitar.at(b);
                }
                const QString heile = QString(før).remove(QRegularExpression(QStringLiteral(" +$")));
                if (x0 + measure::width(heile, 12) > px(rect.right()))
                    feil << QStringLiteral("line \"%1\" is wider than its label").arg(u8(linjer[i]));
            }
        }
        QCOMPARE(nummer, 31);
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // On the screen: each line shows its text on one line, whole, inside its column's frame.
    void linesOnScreen_data() { texts_data(); }
    void linesOnScreen()
    {
        QFETCH(QString, vindauge);
        Screen skjerm(vindauge);
        const Frontend& front = skjerm.front;
        Form& f = *skjerm.nav.current();
        for (int s = 1; s <= 2; ++s) {
            const QWidget* spalte = front.widget(QStringLiteral("Label%1").arg(s));
            for (int l = 1; l <= 17; ++l) {
                auto* label = qobject_cast<QLabel*>(front.widget(linjenamn(s, l)));
                QVERIFY(label && spalte);
                QCOMPARE(label->text(), f[linjenamn(s, l)].text);
                QVERIFY(!label->wordWrap());
                const QFontMetrics fm(label->font());
                QCOMPARE(label->font().pixelSize(), 16);
                QVERIFY2(fm.horizontalAdvance(label->text().trimmed()) <= label->width(), qPrintable(label->text()));
                QVERIFY(fm.height() <= label->height());
                // Inside the frame, which stays visible around the lines.
                const QRect inne = spalte->geometry().adjusted(1, 1, -1, -1);
                QVERIFY2(inne.contains(label->geometry()), qPrintable(label->objectName()));
            }
        }
    }

    // Every entry, and the start text, fits the list's text field in every look it can take.
    void entriesFit_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const char* v : {"frmCadjektiv", "frmB45", "frmCubund", "frmCKomma1", "frmCKomma2"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void entriesFit()
    {
        QFETCH(QString, vindauge);
        Screen skjerm(vindauge);
        Form& f = *skjerm.nav.current();
        QStringList feil;
        for (int k = 1; k <= lister(vindauge); ++k) {
            const Control& c = f[listenamn(k)];
            auto* b = skjerm.widget<QComboBox>(c.name);
            QVERIFY(b && b->lineEdit());
            for (bool kursiv : {false, true}) {
                QFont font = b->lineEdit()->font();
                font.setItalic(kursiv);
                const QFontMetrics fm(font);
                for (const QString& t : c.items + QStringList{c.text})
                    if (fm.horizontalAdvance(t) > rom(b->lineEdit()))
                        feil << QStringLiteral("%1: \"%2\"%3 is wider than its field").arg(c.name, t,
                                                                                     kursiv ? " in italic" : "");
            }
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The sentences stand on one line; the instructions wrap within their labels; the longest
    // result captions that the totals give in ordinary use fit on one line.
    void labelsFit_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("pt");
        QTest::addColumn<TwipRect>("rect");
        QTest::addColumn<bool>("brytast");
        QTest::addColumn<int>("marg");  // pixels the label keeps free: a frame and its indent
        for (const Kommaoppgåve& r : postar<Kommaoppgåve>()) {
            for (int k = 1; k <= 16; ++k)
                QTest::addRow("%s Label%d", r.namn, k) << u8(r.punkt[std::size_t(k - 1)].setning) << 8.25
                                                     << TwipRect{900, 630 + 350 * (k - 1), 5120, 270} << false << 0;
            QTest::addRow("%s Label17", r.namn) << u8(r.instruksjon) << 9.75
                                                << TwipRect{900, r.instruksjonstopp, 7800, 1000} << true << 0;
        }
        for (const Valtekst& r : postar<Valtekst>()) {
            QTest::addRow("%s Label3", r.namn) << u8(r.instruksjon) << 9.75 << r.oppsett.label3 << true << 0;
            QTest::addRow("%s Label4 right", r.namn)
                << QStringLiteral("Gratulerer med rett svar! No har du til saman 360 poeng av 9999 moglege.") << 9.75
                << r.oppsett.label4 << false << 8;
        }
        QTest::newRow("Label18 right") << QStringLiteral("Svaret er rett! Du fekk 5 poeng og har til saman -400 poeng av 9995 moglege.")
                                       << 9.75 << TwipRect{900, 7500, 7800, 360} << false << 8;
    }
    void labelsFit()
    {
        QFETCH(QString, tekst);
        QFETCH(double, pt);
        QFETCH(TwipRect, rect);
        QFETCH(bool, brytast);
        QFETCH(int, marg);
        const QFontMetrics fm(measure::font(pt));
        const int breidd = measure::px(rect.left, rect.width) - marg;
        const QRect lagt = fm.boundingRect(QRect(0, 0, breidd, 10000), brytast ? int(Qt::TextWordWrap) : 0, tekst);
        QVERIFY2(lagt.width() <= breidd, qPrintable(tekst));
        QVERIFY2(lagt.height() <= measure::px(rect.top, rect.height), qPrintable(tekst));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_val_layout_gui.moc"
