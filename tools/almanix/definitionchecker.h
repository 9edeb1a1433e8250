// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIXTOOL_DEFINITIONCHECKER_H
#define ALMANIXTOOL_DEFINITIONCHECKER_H

#include <Almanix/HolidayRegion>

#include <QDate>
#include <QStringList>

#include <functional>

namespace AlmanixTool {

/**
 * Evaluates holiday definition files over a range of years and collects
 * what the library reports about them: the syntax and rule errors of its
 * debug log and the scanner's lexical errors on standard error.
 *
 * Constructing a checker switches on the library's debug log for the rest of
 * the process.
 */
class DefinitionChecker
{
public:
    DefinitionChecker(int firstYear, int lastYear);

    /** Returns the distinct problems of the plan2 file @p path: logged ones first, then lexical
     * ones. */
    QStringList checkFile(const QString &path) const;
    /** Returns the distinct problems of the catalogue's region @p regionCode. */
    QStringList checkRegion(const QString &regionCode) const;

private:
    QStringList evaluate(const std::function<Almanix::HolidayRegion()> &open) const;

    QDate m_first;
    QDate m_last;
};

} // namespace AlmanixTool

#endif // ALMANIXTOOL_DEFINITIONCHECKER_H
