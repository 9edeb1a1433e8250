// SPDX-License-Identifier: LGPL-2.1-or-later
#include "regionqueries.h"

#include "holidayregion.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

namespace Almanix {

namespace {

// A leap year, the first and the last year of the Gregorian range, a range of
// several years with partial years at both ends, a day on which a holiday of
// the range may fall, and the category that decides the day type.
constexpr int Year = 2024;
constexpr int EdgeYears[] = {-4800, 9999};
const QDate RangeStart(2020, 12, 15);
const QDate RangeEnd(2022, 1, 15);
const QDate Day(2021, 12, 27);
const QLatin1String Category("public");

bool touches(const Holiday &holiday, const QDate &start, const QDate &end)
{
    const QDate first = holiday.observedStartDate();
    const qint64 last = first.toJulianDay() + holiday.duration() - 1;
    return first.isValid() && first <= end && last >= start.toJulianDay();
}

bool sameEntry(const Holiday &a, const Holiday &b)
{
    return a.observedStartDate() == b.observedStartDate() && a.duration() == b.duration()
            && a.name() == b.name() && a.description() == b.description()
            && a.categoryList() == b.categoryList() && a.dayType() == b.dayType();
}

bool sameEntries(const Holiday::List &a, const Holiday::List &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), sameEntry);
}

// Empty when the list is sorted and every entry touches the range.
QString checkRange(const Holiday::List &list, const QDate &start, const QDate &end,
                   const QString &query)
{
    if (!std::is_sorted(list.cbegin(), list.cend()))
        return query + QStringLiteral(": not sorted by date");
    for (const Holiday &holiday : list) {
        if (!touches(holiday, start, end)) {
            return query + QStringLiteral(": \"") + holiday.name() + QStringLiteral("\" on ")
                    + holiday.observedStartDate().toString(Qt::ISODate)
                    + QStringLiteral(" lies outside the range");
        }
    }
    return QString();
}

QString checkQueries(const HolidayRegion &region)
{
    // An empty country or language entry, or none, leaves the one of the
    // file name.
    if (!region.isValid() || region.countryCode().isEmpty() || region.languageCode().isEmpty())
        return QStringLiteral("the region lacks a country or a language");
    // The display texts are made of whatever the file gave; they only have to come out.
    const QString texts = region.name() + region.description();
    Q_UNUSED(texts)

    const Holiday::List year = region.holidays(Year);
    const QDate yearStart(Year, 1, 1);
    const QDate yearEnd(Year, 12, 31);
    QString problem = checkRange(year, yearStart, yearEnd, QStringLiteral("year"));
    if (problem.isEmpty() && !sameEntries(year, region.holidays(yearStart, yearEnd)))
        problem = QStringLiteral("the year and its first to last day differ");
    for (const int edgeYear : EdgeYears) {
        const Holiday::List edge = region.holidays(edgeYear);
        if (problem.isEmpty()) {
            problem = checkRange(edge, QDate(edgeYear, 1, 1), QDate(edgeYear, 12, 31),
                                 QStringLiteral("year ") + QString::number(edgeYear));
        }
    }

    const Holiday::List range = region.holidays(RangeStart, RangeEnd);
    if (problem.isEmpty())
        problem = checkRange(range, RangeStart, RangeEnd, QStringLiteral("range"));
    Holiday::List inCategory;
    std::copy_if(range.cbegin(), range.cend(), std::back_inserter(inCategory),
                 [](const Holiday &holiday) { return holiday.categoryList().contains(Category); });
    if (problem.isEmpty()
        && !sameEntries(inCategory, region.rawHolidays(RangeStart, RangeEnd, Category)))
        problem = QStringLiteral("the category query keeps other entries than its category");

    const Holiday::List day = region.holidays(Day);
    if (problem.isEmpty())
        problem = checkRange(day, Day, Day, QStringLiteral("day"));
    const bool dayOff = std::any_of(day.cbegin(), day.cend(), [](const Holiday &holiday) {
        return holiday.dayType() == Holiday::NonWorkday;
    });
    if (problem.isEmpty() && region.isHoliday(Day) != dayOff)
        problem = QStringLiteral("the day's entries and its day type differ");
    return problem;
}

} // namespace

QString runRegionQueries(const QByteArray &definition)
{
    // One scratch file, rewritten for every definition; its name gives the
    // region a country and a language.
    static const QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("holiday_xx_en"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(definition) != definition.size()) {
        return QStringLiteral("cannot write ") + path;
    }
    file.close();
    return checkQueries(HolidayRegion(QFileInfo(path)));
}

} // namespace Almanix
