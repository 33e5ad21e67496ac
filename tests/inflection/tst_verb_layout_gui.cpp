// The verb drill windows on the screen, in the pinned font: every infinitive fits its label,
// every shown form and spelling its box, and every caption its label or button.
#include "app/register.h"
#include "desktop/frontend.h"
#include "exercises/inflection/verb_vindauge.h"
#include "support/measure.h"
#include "support/testing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

namespace {

// The width a line edit has for its text: inside its frame and its own margins.
int textbreidd(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins m = e->textMargins();
    constexpr int Innermarg = 2;  // what QLineEdit keeps clear on either side of its text
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right() -
           2 * Innermarg;
}

// The width a push button has for its caption.
int textbreidd(const QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    opt.features = QStyleOptionButton::AutoDefaultButton;
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
}

struct Skjerm {
    Navigator nav;
    Frontend frontend{nav};
    explicit Skjerm(const QString& vindauge)
    {
        registrerVindauge(nav);
        nav.start(vindauge);
    }
    ~Skjerm() { nav.closeCurrent(); }
    template <class W>
    W* widget(const QString& namn)
    {
        return qobject_cast<W*>(frontend.widget(namn));
    }
};

// What does not fit: a text wider than the room its widget gives it.
void sjå(QStringList& feil, const QString& kva, const QString& tekst, double breidd, int rom)
{
    if (breidd > rom)
        feil << QStringLiteral("%1: \"%2\" is %3 px in %4 px").arg(kva, tekst).arg(breidd).arg(rom);
}
}  // namespace

class TestVerblayout : public QObject {
    Q_OBJECT
private slots:
    void window_data()
    {
        QTest::addColumn<QString>("vindauge");
        for (const Verboppsett& o : postar<Verboppsett>())
            QTest::newRow(o.namn) << u8(o.namn);
    }

    // Every infinitive, shown form and spelling of every task. A box judged wrong shows its text
    // italic and underlined, a right one upright; each text is measured both ways.
    void tasks_data() { window_data(); }
    void tasks()
    {
        QFETCH(QString, vindauge);
        Skjerm s(vindauge);
        const Verboppsett& o = *std::find_if(postar<Verboppsett>().begin(), postar<Verboppsett>().end(),
                                             [&](const Verboppsett& v) { return u8(v.namn) == vindauge; });
        QStringList feil;
        auto* inf = s.widget<QLabel>("Label5");
        QVERIFY(inf);
        const int infRom = inf->contentsRect().width();
        for (const Verboppgåve& oppgåve : o.oppgåver())
            for (std::size_t r = 0; r < oppgåve.rader.size(); ++r) {
                const Verbrad& v = oppgåve.rader[r];
                const QString kvar = QStringLiteral("task %1 row %2").arg(oppgåve.nummer).arg(r + 1);
                sjå(feil, kvar, infinitivlabel(v), measure::width(infinitivlabel(v)), infRom);
                const Verbform* former[] = {&v.presens, &v.preteritum, &v.perfektum};
                for (int k = 0; k < 3; ++k) {
                    auto* boks = s.widget<QLineEdit>(QStringLiteral("Text%1").arg(3 * int(r) + k + 1));
                    QVERIFY(boks);
                    const int rom = textbreidd(boks);
                    for (const QString& t : QStringList{u8(former[k]->vis)} + stavingar(*former[k]))
                        for (bool kursiv : {false, true})
                            sjå(feil, kvar, t, measure::width(t, 9.75, true, kursiv), rom);
                }
            }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The headers, the task number, the "har" labels, the buttons' captions and the longest
    // result line of a long run fit on one line; the instruction fits its label, wrapped.
    void captions_data() { window_data(); }
    void captions()
    {
        QFETCH(QString, vindauge);
        Skjerm s(vindauge);
        Form& f = *s.nav.current();
        QStringList feil;
        auto label = [&](const QString& namn, const QString& tekst) {
            auto* l = s.widget<QLabel>(namn);
            QVERIFY(l);
            const Control& c = f[namn];
            sjå(feil, namn, tekst, measure::width(tekst, c.fontPt, c.bold, c.italic), l->contentsRect().width());
        };
        for (const char* n : {"Label1", "Label2", "Label3", "Label4"})
            label(n, f[n].text);
        label("Label27", "30");
        for (int r = 1; r <= 10; ++r)
            label(QStringLiteral("Label%1").arg(2 * r + 4), f[QStringLiteral("Label%1").arg(2 * r + 4)].text);
        label("Label26", "Du fekk 2 rette svar av 3 moglege og har i alt 32769 poeng av 32772 moglege.");
        for (const auto& c : f.controls())
            if (c->kind == ControlKind::Button) {
                auto* b = s.widget<QPushButton>(c->name);
                QVERIFY(b);
                sjå(feil, c->name, c->text, measure::width(c->text, c->fontPt), textbreidd(b));
            }

        auto* instruksjon = s.widget<QLabel>("Label25");
        QVERIFY(instruksjon);
        const QFontMetrics fm(measure::font());
        const QRect lagt = fm.boundingRect(QRect(0, 0, instruksjon->contentsRect().width(), 10000), Qt::TextWordWrap,
                                           f["Label25"].text);
        if (lagt.height() > instruksjon->contentsRect().height())
            feil << QStringLiteral("Label25: %1 px of text in %2 px").arg(lagt.height()).arg(instruksjon->height());
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }
};

QTEST_MAIN(TestVerblayout)
#include "tst_verb_layout_gui.moc"
