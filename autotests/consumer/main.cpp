// SPDX-License-Identifier: LGPL-2.1-or-later
#include <Almanix/AstroSeasons>
#include <Almanix/HolidayRegion>
#include <Almanix/LunarPhase>
#include <Almanix/SunRiseSet>
#include <Almanix/Zodiac>

#include <QCoreApplication>
#include <QTextStream>

using namespace Almanix;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const HolidayRegion region(QStringLiteral("de_de"));
    if (!region.isValid())
        return 1;
    const Holiday::List holidays = region.holidays(QDate(2024, 10, 3));
    if (holidays.isEmpty() || !region.isHoliday(QDate(2024, 10, 3)))
        return 2;
    out << holidays.first().name() << '\n'
        << AstroSeasons::seasonDate(AstroSeasons::MarchEquinox, 2024).toString(Qt::ISODate) << '\n'
        << SunRiseSet::utcSunrise(QDate(2012, 1, 1), 40.72, -74.02).toString(QStringLiteral("HH:mm"))
        << '\n'
        << LunarPhase::phaseNameAtDate(QDate(2022, 1, 17)) << '\n'
        << Zodiac(Zodiac::Tropical).signNameAtDate(QDate(2024, 3, 21)) << '\n';
    return 0;
}
