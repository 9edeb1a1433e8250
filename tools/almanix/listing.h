// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIXTOOL_LISTING_H
#define ALMANIXTOOL_LISTING_H

#include <QList>
#include <QStringList>
#include <QVariant>

namespace AlmanixTool {

/**
 * The machine-readable result of a command: named fields and rows of typed
 * values, rendered by the JSON and CSV writers.
 *
 * A value is a QString, QStringList, QDate, QTime, bool or int; a null
 * QVariant or an invalid QTime stands for "no value".
 */
class Listing
{
public:
    explicit Listing(const QStringList &fields);

    /** Appends a row; @p values holds one value per field, in field order. */
    void addRow(const QVariantList &values);

    QStringList fields() const;
    QList<QVariantList> rows() const;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

} // namespace AlmanixTool

#endif // ALMANIXTOOL_LISTING_H
