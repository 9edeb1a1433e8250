// SPDX-License-Identifier: LGPL-2.1-or-later
#include "stderrcapture.h"

#include <iostream>

#include <unistd.h>

namespace AlmanixTool {

// Both C and C++ streams may hold text for descriptor 2.
static void flushStandardError()
{
    std::cerr.flush();
    std::fflush(stderr);
}

StderrCapture::StderrCapture()
{
    flushStandardError();
    m_file = std::tmpfile();
    if (!m_file)
        return;
    m_savedDescriptor = ::dup(STDERR_FILENO);
    if (m_savedDescriptor < 0 || ::dup2(::fileno(m_file), STDERR_FILENO) < 0) {
        if (m_savedDescriptor >= 0)
            ::close(m_savedDescriptor);
        m_savedDescriptor = -1;
        std::fclose(m_file);
        m_file = nullptr;
    }
}

StderrCapture::~StderrCapture() { finish(); }

QByteArray StderrCapture::finish()
{
    if (!m_file)
        return QByteArray();
    flushStandardError();
    ::dup2(m_savedDescriptor, STDERR_FILENO);
    ::close(m_savedDescriptor);
    m_savedDescriptor = -1;

    QByteArray captured;
    std::rewind(m_file);
    char buffer[4096];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, m_file)) > 0)
        captured.append(buffer, int(count));
    std::fclose(m_file);
    m_file = nullptr;
    return captured;
}

} // namespace AlmanixTool
