// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIX_LUNARPHASEWRAPPER_H
#define ALMANIX_LUNARPHASEWRAPPER_H

#include <Almanix/LunarPhase>

#include <QDateTime>
#include <QMetaType>

// The "Lunar" singleton: the lunar phase functions for script code. Each
// method uses the calendar date of the given date-time in its own time spec.
class LunarPhaseWrapper
{
    Q_GADGET

public:
    Q_INVOKABLE Almanix::LunarPhase::Phase phaseAtDate(const QDateTime &date) const;
    Q_INVOKABLE QString phaseNameAtDate(const QDateTime &date) const;
    Q_INVOKABLE QString phaseName(Almanix::LunarPhase::Phase phase) const;
};

Q_DECLARE_METATYPE(LunarPhaseWrapper)

#endif // ALMANIX_LUNARPHASEWRAPPER_H
