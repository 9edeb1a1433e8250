// SPDX-License-Identifier: LGPL-2.1-or-later
#include "jsonwriter.h"

#include "listing.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTime>

namespace AlmanixTool {

static QJsonValue jsonValue(const QVariant &value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        return time.isValid() ? QJsonValue(time.toString(QStringLiteral("HH:mm"))) : QJsonValue();
    }
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::QString:
        return value.toString();
    default:
        return QJsonValue();
    }
}

QByteArray JsonWriter::write(const Listing &listing)
{
    const QStringList fields = listing.fields();
    QJsonArray array;
    for (const QVariantList &row : listing.rows()) {
        QJsonObject object;
        for (int i = 0; i < fields.size(); ++i)
            object.insert(fields.at(i), jsonValue(row.at(i)));
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace AlmanixTool
