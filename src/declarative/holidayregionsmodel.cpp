// SPDX-License-Identifier: LGPL-2.1-or-later
#include "holidayregionsmodel.h"

#include <Almanix/HolidayRegion>

using Almanix::HolidayRegion;

class HolidayRegionsDeclarativeModelPrivate
{
public:
    QStringList regionCodes;
};

HolidayRegionsDeclarativeModel::HolidayRegionsDeclarativeModel(QObject *parent)
    : QAbstractTableModel(parent)
    , d(new HolidayRegionsDeclarativeModelPrivate)
{
    d->regionCodes = HolidayRegion::regionCodes();
    // The catalogue is sorted, so equal codes are neighbours; one row each.
    d->regionCodes.removeDuplicates();
}

HolidayRegionsDeclarativeModel::~HolidayRegionsDeclarativeModel() { delete d; }

int HolidayRegionsDeclarativeModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->regionCodes.size();
}

int HolidayRegionsDeclarativeModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 3;
}

QVariant HolidayRegionsDeclarativeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= d->regionCodes.size())
        return QVariant();
    const QString &code = d->regionCodes.at(index.row());
    switch (index.column()) {
    case RegionColumn:
        switch (role) {
        case Qt::DisplayRole:
        case RegionRole:
            return code;
        case NameRole:
            return HolidayRegion::name(code);
        case DescriptionRole:
            return HolidayRegion::description(code);
        }
        break;
    case NameColumn:
        if (role == Qt::DisplayRole)
            return HolidayRegion::name(code);
        break;
    case DescriptionColumn:
        if (role == Qt::DisplayRole)
            return HolidayRegion::description(code);
        break;
    }
    return QVariant();
}

QVariant HolidayRegionsDeclarativeModel::headerData(int section, Qt::Orientation orientation,
                                                    int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case RegionColumn:
            return tr("Region");
        case NameColumn:
            return tr("Name");
        case DescriptionColumn:
            return tr("Description");
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QHash<int, QByteArray> HolidayRegionsDeclarativeModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractTableModel::roleNames();
    roles.insert(RegionRole, "region");
    roles.insert(NameRole, "name");
    roles.insert(DescriptionRole, "description");
    return roles;
}
