// SPDX-License-Identifier: LGPL-2.1-or-later
// Every definition file of the embedded data set is evaluated over a long span
// of years: no syntax or rule error, no lexical error, metadata present and at
// least one day off per year.
#include "holidayregion.h"

#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace Almanix;

namespace {

QStringList g_messages;

void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// Captures what the library writes to the standard error stream (the
// scanner's lexical errors) while it is alive.
class StandardErrorCapture
{
public:
    StandardErrorCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class DataSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void file_data();
    void file();
};

void DataSetTest::initTestCase()
{
    // Only the embedded data set.
    qputenv("XDG_DATA_HOME", "/nonexistent");
    qputenv("XDG_DATA_DIRS", "/nonexistent");
    QLoggingCategory::setFilterRules(QStringLiteral("org.vantor.almanix.debug=true"));
    QVERIFY(!HolidayRegion::regionCodes().isEmpty());
}

void DataSetTest::file_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : HolidayRegion::regionCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void DataSetTest::file()
{
    QFETCH(QString, code);
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
    StandardErrorCapture standardError;

    const HolidayRegion region(code);
    QList<int> yearsWithoutDayOff;
    for (int year = 1970; year <= 2100; ++year) {
        const Holiday::List holidays = region.holidays(year);
        const bool dayOff
                = std::any_of(holidays.cbegin(), holidays.cend(), [](const Holiday &holiday) {
                      return holiday.dayType() == Holiday::NonWorkday;
                  });
        if (!dayOff && year >= 2000 && year <= 2040)
            yearsWithoutDayOff.append(year);
    }

    const QByteArray lexicalErrors = standardError.text();
    qInstallMessageHandler(previous);
    QVERIFY(region.isValid());
    QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.value(0)));
    QVERIFY2(lexicalErrors.isEmpty(), lexicalErrors.constData());
    QVERIFY(!region.countryCode().isEmpty());
    QVERIFY(!region.languageCode().isEmpty());
    QVERIFY(!region.description().isEmpty());
    // Files of religious calendars without a country carry no days off.
    if (!code.startsWith(QLatin1String("xx_"))) {
        QVERIFY2(yearsWithoutDayOff.isEmpty(),
                 qPrintable(QStringLiteral("no day off in %1").arg(yearsWithoutDayOff.value(0))));
    }
}

QTEST_GUILESS_MAIN(DataSetTest)

#include "datasettest.moc"
