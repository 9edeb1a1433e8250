// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIXTOOL_COMMANDDISPATCHER_H
#define ALMANIXTOOL_COMMANDDISPATCHER_H

#include <QStringList>

namespace AlmanixTool {

/**
 * The top level of the command line: --help, --version and the choice of
 * the subcommand, which gets the remaining arguments.
 */
class CommandDispatcher
{
public:
    /** Runs the command line @p arguments (program name first); returns the exit status. */
    static int run(const QStringList &arguments);
};

} // namespace AlmanixTool

#endif // ALMANIXTOOL_COMMANDDISPATCHER_H
