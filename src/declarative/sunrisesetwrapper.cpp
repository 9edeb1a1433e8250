// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sunrisesetwrapper.h"

#include <Almanix/SunRiseSet>

namespace {

QDateTime onDate(const QDateTime &date, const QTime &utcTime)
{
    return utcTime.isValid() ? QDateTime(date.date(), utcTime, Qt::UTC) : QDateTime();
}

} // namespace

QDateTime SunRiseSetWrapper::utcSunrise(const QDateTime &date, double latitude,
                                        double longitude) const
{
    return onDate(date, Almanix::SunRiseSet::utcSunrise(date.date(), latitude, longitude));
}

QDateTime SunRiseSetWrapper::utcSunset(const QDateTime &date, double latitude,
                                       double longitude) const
{
    return onDate(date, Almanix::SunRiseSet::utcSunset(date.date(), latitude, longitude));
}

QDateTime SunRiseSetWrapper::utcDawn(const QDateTime &date, double latitude, double longitude) const
{
    return onDate(date, Almanix::SunRiseSet::utcDawn(date.date(), latitude, longitude));
}

QDateTime SunRiseSetWrapper::utcDusk(const QDateTime &date, double latitude, double longitude) const
{
    return onDate(date, Almanix::SunRiseSet::utcDusk(date.date(), latitude, longitude));
}

bool SunRiseSetWrapper::isPolarDay(const QDateTime &date, double latitude) const
{
    return Almanix::SunRiseSet::isPolarDay(date.date(), latitude);
}

bool SunRiseSetWrapper::isPolarTwilight(const QDateTime &date, double latitude) const
{
    return Almanix::SunRiseSet::isPolarTwilight(date.date(), latitude);
}

bool SunRiseSetWrapper::isPolarNight(const QDateTime &date, double latitude) const
{
    return Almanix::SunRiseSet::isPolarNight(date.date(), latitude);
}
