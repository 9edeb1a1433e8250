// SPDX-License-Identifier: LGPL-2.1-or-later
#include "yearholidaysmodel.h"

#include <Almanix/HolidayRegion>

#include <QQmlEngine>

using Almanix::Holiday;
using Almanix::HolidayRegion;

YearHolidaysModel::YearHolidaysModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_year(QDate::currentDate().year())
{ }

QString YearHolidaysModel::regionCode() const { return m_regionCode; }

void YearHolidaysModel::setRegionCode(const QString &regionCode)
{
    if (regionCode == m_regionCode)
        return;
    m_regionCode = regionCode;
    reload();
    Q_EMIT regionCodeChanged();
}

int YearHolidaysModel::year() const { return m_year; }

void YearHolidaysModel::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    reload();
    Q_EMIT yearChanged();
}

int YearHolidaysModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_holidays.size();
}

QVariant YearHolidaysModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Holiday &holiday = m_holidays.at(index.row());
    switch (role) {
    case DateRole:
        return holiday.observedStartDate();
    case Qt::DisplayRole:
    case NameRole:
        return holiday.name();
    case DayOffRole:
        return holiday.dayType() == Holiday::NonWorkday;
    }
    return QVariant();
}

QHash<int, QByteArray> YearHolidaysModel::roleNames() const
{
    return {{DateRole, "date"}, {NameRole, "name"}, {DayOffRole, "dayOff"}};
}

void YearHolidaysModel::registerType()
{
    qmlRegisterType<YearHolidaysModel>("Almanac", 1, 0, "YearHolidaysModel");
}

void YearHolidaysModel::reload()
{
    beginResetModel();
    // Sorted by date, with the equinoxes and solstices among them.
    m_holidays = HolidayRegion(m_regionCode).holidays(m_year);
    endResetModel();
}
