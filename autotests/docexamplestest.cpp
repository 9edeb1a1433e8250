// SPDX-License-Identifier: LGPL-2.1-or-later
// Every example file of the plan2 guide is evaluated, and the result its
// comment states is checked; the guide must show each file as it is.
#include "holidayregion.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Almanix;

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class DocExamplesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void example_data();
    void example();
};

void DocExamplesTest::example_data()
{
    QTest::addColumn<QString>("path");
    const QDir examples(QStringLiteral(ALMANIX_DOCS_DIR "/examples"));
    const QStringList files = examples.entryList(QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << examples.filePath(file);
}

void DocExamplesTest::example()
{
    QFETCH(QString, path);
    const QString text = readText(path);
    QVERIFY(readText(QStringLiteral(ALMANIX_DOCS_DIR "/plan2.md")).contains(text));

    // "# Evaluated for YEAR this file yields:" and then one "#   DATE NAME" per holiday.
    const QRegularExpression yearLine(
            QStringLiteral("^# Evaluated for (\\d{4}) this file yields:$"),
            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch yearMatch = yearLine.match(text);
    QVERIFY(yearMatch.hasMatch());
    const int year = yearMatch.captured(1).toInt();
    QStringList expected;
    const QRegularExpression entryLine(QStringLiteral("^#   (\\d{4}-\\d\\d-\\d\\d .+)$"),
                                       QRegularExpression::MultilineOption);
    auto entries = entryLine.globalMatch(text, yearMatch.capturedEnd());
    while (entries.hasNext())
        expected.append(entries.next().captured(1));
    QVERIFY(!expected.isEmpty());

    const HolidayRegion region{QFileInfo(path)};
    QVERIFY(region.isValid());
    QStringList actual;
    for (const Holiday &holiday : region.rawHolidays(QDate(year, 1, 1), QDate(year, 12, 31))) {
        actual.append(holiday.observedStartDate().toString(Qt::ISODate) + QLatin1Char(' ')
                      + holiday.name());
    }
    std::sort(actual.begin(), actual.end());
    QCOMPARE(actual, expected);
}

QTEST_GUILESS_MAIN(DocExamplesTest)

#include "docexamplestest.moc"
