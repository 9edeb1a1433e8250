// SPDX-License-Identifier: LGPL-2.1-or-later
#include "definitionchecker.h"

#include "stderrcapture.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>

using Almanix::HolidayRegion;

namespace AlmanixTool {

static const char logCategory[] = "org.vantor.almanix";

struct LoggedMessage
{
    QByteArray category;
    QString text;
};

// The messages logged during one evaluation; the handler has no other way in.
static QList<LoggedMessage> *loggedMessages = nullptr;

static void collectMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    loggedMessages->append({context.category, message});
}

DefinitionChecker::DefinitionChecker(int firstYear, int lastYear)
    : m_first(firstYear, 1, 1)
    , m_last(lastYear, 12, 31)
{
    QLoggingCategory::setFilterRules(QLatin1String(logCategory) + QLatin1String(".debug=true"));
}

QStringList DefinitionChecker::checkFile(const QString &path) const
{
    return evaluate([&path] { return HolidayRegion(QFileInfo(path)); });
}

QStringList DefinitionChecker::checkRegion(const QString &regionCode) const
{
    return evaluate([&regionCode] { return HolidayRegion(regionCode); });
}

QStringList DefinitionChecker::evaluate(const std::function<HolidayRegion()> &open) const
{
    QList<LoggedMessage> logged;
    loggedMessages = &logged;
    const QtMessageHandler previousHandler = qInstallMessageHandler(collectMessage);
    StderrCapture capture;
    // Opening the region reads the file's header, which can fail too.
    open().rawHolidays(m_first, m_last);
    const QByteArray scannerOutput = capture.finish();
    qInstallMessageHandler(previousHandler);
    loggedMessages = nullptr;

    QStringList problems;
    for (const LoggedMessage &message : qAsConst(logged)) {
        if (message.category == logCategory)
            problems.append(message.text);
        else // not about the file: passed on as it came
            std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
    }
    for (const QByteArray &line : scannerOutput.split('\n')) {
        if (!line.isEmpty())
            problems.append(QStringLiteral("lexical error: '%1'").arg(QString::fromUtf8(line)));
    }
    problems.removeDuplicates();
    return problems;
}

} // namespace AlmanixTool
