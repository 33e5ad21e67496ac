// Cleaning typed answers and matching them against accepted forms.
#include "common/normalisering.h"

#include <QtTest>

Q_DECLARE_METATYPE(Normalisering)

class TestNormalisering : public QObject {
    Q_OBJECT
private slots:
    void normaliser_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<Normalisering>("modus");
        QTest::addColumn<QString>("ut");
        const auto små = Normalisering::TrimOgSmå, stor = Normalisering::TrimOgStor,
                   trim = Normalisering::BerreTrim, ingen = Normalisering::Ingen;
        QTest::newRow("små: ends trimmed, lowered") << "  Forskarane " << små << "forskarane";
        QTest::newRow("små: Æ Ø Å") << "ÆRE ØY ÅRA" << små << "ære øy åra";
        QTest::newRow("små: accents") << "KAFÉ" << små << "kafé";
        QTest::newRow("små: inner spaces kept") << " fors karane " << små << "fors karane";
        QTest::newRow("små: only spaces") << "    " << små << "";
        QTest::newRow("små: tab is not a space") << "\tord" << små << "\tord";
        QTest::newRow("små: no-break space kept") << QString::fromUtf8("\u00A0ord") << små
                                                 << QString::fromUtf8("\u00A0ord");
        QTest::newRow("stor") << " æ ø å " << stor << "Æ Ø Å";
        QTest::newRow("trim keeps case") << " Dykk  " << trim << "Dykk";
        QTest::newRow("ingen keeps all") << " si" << ingen << " si";
    }
    void normaliser()
    {
        QFETCH(QString, inn);
        QFETCH(Normalisering, modus);
        QFETCH(QString, ut);
        QCOMPARE(::normaliser(inn, modus), ut);
    }

    void matching_data()
    {
        QTest::addColumn<QString>("svar");
        QTest::addColumn<QStringList>("variantar");
        QTest::addColumn<bool>("rett");
        QTest::newRow("exact") << "runer" << QStringList{"runer", "runene"} << true;
        QTest::newRow("second") << "runene" << QStringList{"runer", "runene"} << true;
        QTest::newRow("case counts") << "Runer" << QStringList{"runer"} << false;
        QTest::newRow("inner space") << "ru ner" << QStringList{"runer"} << false;
        QTest::newRow("empty never right") << "" << QStringList{""} << false;
        QTest::newRow("prefix") << "rune" << QStringList{"runer"} << false;
    }
    void matching()
    {
        QFETCH(QString, svar);
        QFETCH(QStringList, variantar);
        QFETCH(bool, rett);
        QCOMPARE(passarSvarvariant(svar, variantar), rett);
    }
};

QTEST_GUILESS_MAIN(TestNormalisering)
#include "tst_normalisering.moc"
