// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef YEARHOLIDAYSMODEL_H
#define YEARHOLIDAYSMODEL_H

#include <Almanix/Holiday>

#include <QAbstractListModel>

// The holidays of one region in one year, one row per holiday, for QML views.
class YearHolidaysModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString regionCode READ regionCode WRITE setRegionCode NOTIFY regionCodeChanged)
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged)

public:
    enum Roles {
        DateRole = Qt::UserRole + 1,
        NameRole,
        DayOffRole,
    };

    explicit YearHolidaysModel(QObject *parent = nullptr);

    QString regionCode() const;
    void setRegionCode(const QString &regionCode);
    int year() const;
    void setYear(int year);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Registers the type for QML as Almanac.YearHolidaysModel 1.0.
    static void registerType();

Q_SIGNALS:
    void regionCodeChanged();
    void yearChanged();

private:
    void reload();

    QString m_regionCode;
    int m_year;
    Almanix::Holiday::List m_holidays;
};

#endif // YEARHOLIDAYSMODEL_H
