// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIXTOOL_ASTRONOMYCOMMANDS_H
#define ALMANIXTOOL_ASTRONOMYCOMMANDS_H

#include <QStringList>

namespace AlmanixTool {

/**
 * The commands that need no holiday data: sun, moon, seasons and zodiac.
 * Each takes the arguments after its name and returns the exit status.
 */
class AstronomyCommands
{
public:
    static int sun(const QStringList &arguments);
    static int moon(const QStringList &arguments);
    static int seasons(const QStringList &arguments);
    static int zodiac(const QStringList &arguments);
};

} // namespace AlmanixTool

#endif // ALMANIXTOOL_ASTRONOMYCOMMANDS_H
