// SPDX-License-Identifier: LGPL-2.1-or-later
#include "listing.h"

namespace AlmanixTool {

Listing::Listing(const QStringList &fields)
    : m_fields(fields)
{ }

void Listing::addRow(const QVariantList &values)
{
    Q_ASSERT(values.size() == m_fields.size());
    m_rows.append(values);
}

QStringList Listing::fields() const { return m_fields; }

QList<QVariantList> Listing::rows() const { return m_rows; }

} // namespace AlmanixTool
