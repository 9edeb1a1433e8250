// SPDX-License-Identifier: LGPL-2.1-or-later
#include "regionqueries.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Almanix;

// Replays the inputs of fuzz/regressions/, which the fuzzer failed on or which
// once made the engine run away, through the fuzzer's own queries: each must
// run to the end with answers that agree.
class Plan2RegressionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replay_data();
    void replay();
};

void Plan2RegressionTest::replay_data()
{
    QTest::addColumn<QString>("path");
    const QDir directory(QStringLiteral(ALMANIX_FUZZ_REGRESSIONS));
    const QStringList files = directory.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), qPrintable(directory.path()));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << directory.filePath(file);
}

void Plan2RegressionTest::replay()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString problem = runRegionQueries(file.readAll());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_APPLESS_MAIN(Plan2RegressionTest)

#include "plan2regressiontest.moc"
