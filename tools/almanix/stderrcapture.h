// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ALMANIXTOOL_STDERRCAPTURE_H
#define ALMANIXTOOL_STDERRCAPTURE_H

#include <QByteArray>

#include <cstdio>

namespace AlmanixTool {

/**
 * Sends everything the process writes to standard error into a temporary
 * file, from construction until finish() (or destruction), by pointing file
 * descriptor 2 at that file. A file rather than a pipe, so that no amount of
 * output can block the writer.
 */
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    /** Restores standard error and returns what was written meanwhile. */
    QByteArray finish();

private:
    std::FILE *m_file = nullptr;
    int m_savedDescriptor = -1;
};

} // namespace AlmanixTool

#endif // ALMANIXTOOL_STDERRCAPTURE_H
