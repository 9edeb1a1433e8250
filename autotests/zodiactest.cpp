// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sourcekeytranslator.h"
#include "zodiac.h"

#include <QTest>

using namespace Almanix;

namespace {

// The days on which the sign changes; it holds until the next change.
using SignChanges = QMap<QDate, Zodiac::ZodiacSigns>;

SignChanges tropicalChanges(int year)
{
    return {
            {{year, 1, 1}, Zodiac::Capricorn},   {{year, 1, 20}, Zodiac::Aquarius},
            {{year, 2, 19}, Zodiac::Pisces},     {{year, 3, 21}, Zodiac::Aries},
            {{year, 4, 20}, Zodiac::Taurus},     {{year, 5, 21}, Zodiac::Gemini},
            {{year, 6, 21}, Zodiac::Cancer},     {{year, 7, 23}, Zodiac::Leo},
            {{year, 8, 23}, Zodiac::Virgo},      {{year, 9, 23}, Zodiac::Libra},
            {{year, 10, 23}, Zodiac::Scorpio},   {{year, 11, 22}, Zodiac::Sagittarius},
            {{year, 12, 22}, Zodiac::Capricorn},
    };
}

SignChanges siderealChanges(int year)
{
    return {
            {{year, 1, 1}, Zodiac::Sagittarius},   {{year, 1, 15}, Zodiac::Capricorn},
            {{year, 2, 13}, Zodiac::Aquarius},     {{year, 3, 15}, Zodiac::Pisces},
            {{year, 4, 14}, Zodiac::Aries},        {{year, 5, 15}, Zodiac::Taurus},
            {{year, 6, 15}, Zodiac::Gemini},       {{year, 7, 17}, Zodiac::Cancer},
            {{year, 8, 17}, Zodiac::Leo},          {{year, 9, 17}, Zodiac::Virgo},
            {{year, 10, 18}, Zodiac::Libra},       {{year, 11, 17}, Zodiac::Scorpio},
            {{year, 12, 16}, Zodiac::Sagittarius},
    };
}

} // namespace

Q_DECLARE_METATYPE(SignChanges)
Q_DECLARE_METATYPE(Almanix::Zodiac::ZodiacType)
Q_DECLARE_METATYPE(Almanix::Zodiac::ZodiacSigns)

class ZodiacTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signAtDate_data();
    void signAtDate();
    void leapDay();
    void invalidInput();
    void copies();
    void texts_data();
    void texts();
};

void ZodiacTest::signAtDate_data()
{
    QTest::addColumn<Zodiac::ZodiacType>("type");
    QTest::addColumn<int>("year");
    QTest::addColumn<SignChanges>("changes");

    for (const int year : {2004, 2005}) {
        QTest::addRow("tropical %d", year) << Zodiac::Tropical << year << tropicalChanges(year);
        QTest::addRow("sidereal %d", year) << Zodiac::Sidereal << year << siderealChanges(year);
    }
}

void ZodiacTest::signAtDate()
{
    QFETCH(Zodiac::ZodiacType, type);
    QFETCH(int, year);
    QFETCH(SignChanges, changes);

    const Zodiac zodiac(type);
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        const Zodiac::ZodiacSigns expected = std::prev(changes.upperBound(date)).value();
        QVERIFY2(zodiac.signAtDate(date) == expected, qPrintable(date.toString(Qt::ISODate)));
        QCOMPARE(zodiac.signNameAtDate(date), Zodiac::signName(expected));
    }
}

void ZodiacTest::leapDay()
{
    QCOMPARE(Zodiac(Zodiac::Tropical).signAtDate(QDate(2004, 2, 29)), Zodiac::Pisces);
    QCOMPARE(Zodiac(Zodiac::Sidereal).signAtDate(QDate(2004, 2, 29)), Zodiac::Aquarius);
    // The ranges after February keep their days in leap years.
    QCOMPARE(Zodiac(Zodiac::Tropical).signAtDate(QDate(2004, 3, 20)), Zodiac::Pisces);
    QCOMPARE(Zodiac(Zodiac::Sidereal).signAtDate(QDate(2004, 4, 13)), Zodiac::Pisces);
}

void ZodiacTest::invalidInput()
{
    const Zodiac unknown(Zodiac::ZodiacType(2));
    for (QDate date(2004, 1, 1); date.year() == 2004; date = date.addDays(1)) {
        QCOMPARE(unknown.signAtDate(date), Zodiac::None);
        QVERIFY(unknown.signNameAtDate(date).isEmpty());
    }
    QCOMPARE(Zodiac(Zodiac::Tropical).signAtDate(QDate()), Zodiac::None);
    QCOMPARE(Zodiac(Zodiac::Sidereal).signAtDate(QDate()), Zodiac::None);
}

void ZodiacTest::copies()
{
    const QDate date(2005, 1, 10);
    const Zodiac sidereal(Zodiac::Sidereal);
    Zodiac zodiac(Zodiac::Tropical);
    QCOMPARE(zodiac.signAtDate(date), Zodiac::Capricorn);
    zodiac = sidereal;
    QCOMPARE(zodiac.signAtDate(date), Zodiac::Sagittarius);
    const Zodiac copy(zodiac);
    QCOMPARE(copy.signAtDate(date), Zodiac::Sagittarius);
}

void ZodiacTest::texts_data()
{
    QTest::addColumn<Zodiac::ZodiacSigns>("sign");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("comment");

    const struct
    {
        Zodiac::ZodiacSigns sign;
        const char *name;
        const char *symbol;
        const char *comment;
    } table[] = {
            {Zodiac::Aries, "Aries", "ram", "zodiac symbol for Aries"},
            {Zodiac::Taurus, "Taurus", "bull", "zodiac symbol for Taurus"},
            {Zodiac::Gemini, "Gemini", "twins", "zodiac symbol for Gemini"},
            {Zodiac::Cancer, "Cancer", "crab", "zodiac symbol for Cancer"},
            {Zodiac::Leo, "Leo", "lion", "zodiac symbol for Leo"},
            {Zodiac::Virgo, "Virgo", "virgin", "zodiac symbol for Virgo"},
            {Zodiac::Libra, "Libra", "scales", "zodiac symbol for Libra"},
            {Zodiac::Scorpio, "Scorpio", "scorpion", "zodiac symbol for Scorpion"},
            {Zodiac::Sagittarius, "Sagittarius", "archer", "zodiac symbol for Sagittarius"},
            {Zodiac::Capricorn, "Capricorn", "goat", "zodiac symbol for Capricorn"},
            {Zodiac::Aquarius, "Aquarius", "water carrier", "zodiac symbol for Aquarius"},
            {Zodiac::Pisces, "Pisces", "fish", "zodiac symbol for Pices"},
    };
    for (const auto &row : table) {
        QTest::newRow(row.name) << row.sign << QString::fromLatin1(row.name)
                                << QString::fromLatin1(row.symbol)
                                << QString::fromLatin1(row.comment);
    }
    QTest::newRow("None") << Zodiac::None << QString() << QString() << QString();
    QTest::newRow("below the enumeration")
            << Zodiac::ZodiacSigns(-1) << QString() << QString() << QString();
    QTest::newRow("above the enumeration")
            << Zodiac::ZodiacSigns(13) << QString() << QString() << QString();
}

void ZodiacTest::texts()
{
    QFETCH(Zodiac::ZodiacSigns, sign);
    QFETCH(QString, name);
    QFETCH(QString, symbol);
    QFETCH(QString, comment);

    QCOMPARE(Zodiac::signName(sign), name);
    QCOMPARE(Zodiac::signSymbol(sign), symbol);

    // What a catalogue is asked for: names in "Zodiac" without a disambiguation,
    // symbols in "HolidayRegion" with the comment that translations key on.
    const SourceKeyTranslator translator;
    if (name.isEmpty()) {
        QCOMPARE(Zodiac::signName(sign), QString());
        QCOMPARE(Zodiac::signSymbol(sign), QString());
        return;
    }
    QCOMPARE(Zodiac::signName(sign), SourceKeyTranslator::key("Zodiac", qPrintable(name)));
    QCOMPARE(Zodiac::signSymbol(sign),
             SourceKeyTranslator::key("HolidayRegion", qPrintable(symbol), qPrintable(comment)));
}

QTEST_GUILESS_MAIN(ZodiacTest)

#include "zodiactest.moc"
