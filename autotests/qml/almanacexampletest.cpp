// SPDX-License-Identifier: LGPL-2.1-or-later
#include "yearholidaysmodel.h"

#include <Almanix/HolidayRegion>
#include <Almanix/LunarPhase>
#include <Almanix/SunRiseSet>

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

using namespace Almanix;

namespace {

// The "text" of an item and of every item it shows.
QStringList shownTexts(const QQuickItem *item)
{
    QStringList texts;
    const QVariant text = item->property("text");
    if (text.isValid())
        texts.append(text.toString());
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children)
        texts += shownTexts(child);
    return texts;
}

} // namespace

// The almanac example renders offscreen and shows what the library answers.
class AlmanacExampleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendered();
    void texts_data();
    void texts();

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
};

void AlmanacExampleTest::initTestCase()
{
    m_engine.addImportPath(QStringLiteral(ALMANIX_QML_IMPORT_DIR));
    YearHolidaysModel::registerType();
    m_engine.load(QUrl(QStringLiteral("qrc:/almanac/main.qml")));
    QCOMPARE(m_engine.rootObjects().size(), 1);
    m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void AlmanacExampleTest::rendered()
{
    const QImage image = m_window->grabWindow();
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), m_window->size() * m_window->effectiveDevicePixelRatio());
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colors.insert(image.pixel(x, y));
    }
    // Background, text and highlight at the least; an empty scene is one colour.
    QVERIFY2(colors.size() > 2, qPrintable(QString::number(colors.size())));
}

void AlmanacExampleTest::texts_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");

    // The first region is selected at start.
    const QString region = HolidayRegion::regionCodes().value(0);
    QCOMPARE(m_window->property("selectedRegion").toString(), region);
    const Holiday::List holidays = HolidayRegion(region).holidays(QDate::currentDate().year());
    QVERIFY(!holidays.isEmpty());

    const QDate today = QDate::currentDate();
    const double latitude = m_window->property("latitude").toDouble();
    const double longitude = m_window->property("longitude").toDouble();
    const auto utc = [](const QTime &time) -> QString {
        return time.toString(QStringLiteral("hh:mm")) + QLatin1String(" UTC");
    };

    QTest::newRow("region name") << QStringLiteral("regionList") << HolidayRegion::name(region);
    if (!HolidayRegion::description(region).isEmpty())
        QTest::newRow("region description")
                << QStringLiteral("regionList") << HolidayRegion::description(region);
    QTest::newRow("first holiday") << QStringLiteral("holidayList") << holidays.first().name();
    QTest::newRow("sunrise") << QStringLiteral("sunriseLabel")
                             << QString(QLatin1String("Sunrise: ")
                                        + utc(SunRiseSet::utcSunrise(today, latitude, longitude)));
    QTest::newRow("sunset") << QStringLiteral("sunsetLabel")
                            << QString(QLatin1String("Sunset: ")
                                       + utc(SunRiseSet::utcSunset(today, latitude, longitude)));
    QTest::newRow("moon") << QStringLiteral("moonLabel")
                          << QString(QLatin1String("Moon: ") + LunarPhase::phaseNameAtDate(today));
}

void AlmanacExampleTest::texts()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);

    QVERIFY(!expected.isEmpty());
    const auto *shown = m_window->findChild<QQuickItem *>(item);
    QVERIFY(shown);
    const QStringList texts = shownTexts(shown);
    QVERIFY2(texts.contains(expected),
             qPrintable(expected + QLatin1String(" not among ") + texts.join(QLatin1String(", "))));
}

QTEST_MAIN(AlmanacExampleTest)

#include "almanacexampletest.moc"
