// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIX_REGIONQUERIES_H
#define ALMANIX_REGIONQUERIES_H

#include <QString>

class QByteArray;

namespace Almanix {

/**
 * Writes a definition to a scratch file named as a region's file, builds a
 * region on it and runs the queries of the fuzzer and of the regression
 * test: a year and the first and last years of the Gregorian range, a range
 * of several years, one day, a category over the range and the metadata.
 *
 * Returns an empty text when the answers agree with each other (every entry
 * touches its range, lists are sorted, the category query keeps exactly the
 * entries of that category, the year query equals the query of its first to
 * last day, the day type follows the day's entries), else a description of
 * the first disagreement.
 */
QString runRegionQueries(const QByteArray &definition);

} // namespace Almanix

#endif // ALMANIX_REGIONQUERIES_H
