// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Benchmarks of the library: queries against the bare scanner pass over the
// same text, construction, catalogue calls and the astronomy functions. The
// counters "allocs" and "holidays" come from one extra query outside the timed
// loop, so counting never slows what is timed.

#include "allocationcounter.h"

#include "astroseasons.h"
#include "holidayparserplan.hpp"
#include "holidayregion.h"
#include "holidayregion_p.h"
#include "holidayscannerplan_p.h"
#include "lunarphase.h"
#include "sunriseset.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace Almanix;
using AlmanixBench::AllocationCounter;

namespace {

struct BenchFile
{
    QString label;
    QFileInfo file;
    QString code; // empty for a file outside the data set
};

// The one-rule file of the benchmarks, Bavaria and the largest file of the data set.
std::vector<BenchFile> benchFiles()
{
    QString largest;
    qint64 largestSize = -1;
    for (const QString &path : allHolidayFiles()) {
        const qint64 size = QFileInfo(path).size();
        if (size > largestSize) {
            largestSize = size;
            largest = path;
        }
    }
    const QString largestCode = QFileInfo(largest).fileName().mid(8);
    return {
            {QStringLiteral("one-rule"),
             QFileInfo(QStringLiteral(ALMANIX_BENCH_DATA "/holiday_xx_one")), QString()},
            {QStringLiteral("de-by_de"),
             QFileInfo(QStringLiteral(":/org.vantor.almanix/plan2/holiday_de-by_de")),
             QStringLiteral("de-by_de")},
            {QStringLiteral("largest:") + largestCode, QFileInfo(largest), largestCode},
    };
}

HolidayRegion regionOf(const BenchFile &file)
{
    return file.code.isEmpty() ? HolidayRegion(file.file) : HolidayRegion(file.code);
}

// A day of the year without any holiday or season, for the query that
// evaluates every rule and emits nothing.
QDate dayWithoutHoliday(const HolidayRegion &region, int year)
{
    for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
        if (region.holidays(day).isEmpty())
            return day;
    }
    return QDate();
}

template<typename Query>
void countAllocations(benchmark::State &state, Query query)
{
    std::uint64_t allocations = 0;
    qsizetype holidays = 0;
    {
        AllocationCounter counter;
        holidays = query().size();
        allocations = counter.allocations();
    }
    state.counters["allocs"] = double(allocations);
    state.counters["holidays"] = double(holidays);
}

void yearQuery(benchmark::State &state, const BenchFile &file)
{
    const HolidayRegion region = regionOf(file);
    for (auto _ : state)
        benchmark::DoNotOptimize(region.holidays(2026));
    countAllocations(state, [&region] { return region.holidays(2026); });
}

void emptyDayQuery(benchmark::State &state, const BenchFile &file)
{
    const HolidayRegion region = regionOf(file);
    const QDate day = dayWithoutHoliday(region, 2026);
    for (auto _ : state)
        benchmark::DoNotOptimize(region.holidays(day));
    countAllocations(state, [&region, day] { return region.holidays(day); });
}

void rangeQuery(benchmark::State &state, const BenchFile &file)
{
    const HolidayRegion region = regionOf(file);
    const QDate start(2000, 1, 1);
    const QDate end(2099, 12, 31);
    for (auto _ : state)
        benchmark::DoNotOptimize(region.holidays(start, end));
    countAllocations(state, [&] { return region.holidays(start, end); });
}

// Tokens only: what one evaluated year cannot go below.
void scannerPass(benchmark::State &state, const BenchFile &file)
{
    QFile input(file.file.absoluteFilePath());
    if (!input.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the file");
        return;
    }
    const QByteArray text = input.readAll();
    HolidayScannerPlan scanner;
    std::string fileName = file.file.fileName().toStdString();
    HolidayParserPlan::semantic_type value;
    HolidayParserPlan::location_type place(&fileName);
    int tokens = 0;
    for (auto _ : state) {
        // The same input path as a query's run: the text in place, to its first zero byte.
        scanner.restart(text.constData(), qstrlen(text.constData()));
        place.initialize(&fileName);
        tokens = 0;
        for (;;) {
            const int code = scanner.lex(&value, &place);
            if (code == HolidayParserPlan::token::END)
                break;
            ++tokens;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.counters["tokens"] = tokens;
}

void construction(benchmark::State &state, const BenchFile &file)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(regionOf(file));
}

// The heap that one constructed region holds, averaged over a few.
void regionMemory(benchmark::State &state, const BenchFile &file)
{
    constexpr int Count = 20;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<HolidayRegion> regions;
        regions.reserve(Count);
        const std::size_t before = AlmanixBench::heapInUse();
        for (int i = 0; i < Count; ++i)
            regions.push_back(regionOf(file));
        bytes = (AlmanixBench::heapInUse() - before) / Count;
    }
    state.counters["bytes"] = double(bytes);
}

void regionCodes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HolidayRegion::regionCodes());
}

void defaultRegionCode(benchmark::State &state, const QString &country, const QString &language)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(HolidayRegion::defaultRegionCode(country, language));
}

// What a model of every region does for a full view.
void allNames(benchmark::State &state)
{
    const QStringList codes = HolidayRegion::regionCodes();
    for (auto _ : state) {
        for (const QString &code : codes)
            benchmark::DoNotOptimize(HolidayRegion(code).name());
    }
    state.counters["regions"] = codes.size();
}

// The astronomy functions walk through the days of four centuries, one per call.
QDate nthDay(int n) { return QDate(1900, 1, 1).addDays(n % 146097); }

void sunrise(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SunRiseSet::utcSunrise(nthDay(n++), 52.52, 13.40));
}

void lunarPhase(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(LunarPhase::phaseAtDate(nthDay(n++)));
}

void seasonDate(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state) {
        const auto season = AstroSeasons::Season(n % 4);
        benchmark::DoNotOptimize(AstroSeasons::seasonDate(season, 1900 + n / 4 % 400));
        ++n;
    }
}

// One region-year: the years 1900 to 2099 in turn, on a region built and
// warmed up beforehand; the peers are timed the same way.
void peerYear(benchmark::State &state, const QString &code)
{
    const HolidayRegion region(code);
    if (!region.isValid()) {
        state.SkipWithError("no such region");
        return;
    }
    for (int year = 1900; year < 2100; ++year)
        benchmark::DoNotOptimize(region.holidays(year));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(region.holidays(1900 + i++ % 200));
}

template<typename... Args>
benchmark::internal::Benchmark *add(const QString &name, Args &&...args)
{
    return benchmark::RegisterBenchmark(name.toStdString().c_str(), std::forward<Args>(args)...);
}

void registerBenchmarks(const QStringList &peerRegions)
{
    const std::vector<BenchFile> files = benchFiles();
    for (const BenchFile &file : files) {
        add(QStringLiteral("year/") + file.label, yearQuery, file);
        add(QStringLiteral("scan/") + file.label, scannerPass, file);
        add(QStringLiteral("emptyday/") + file.label, emptyDayQuery, file);
        add(QStringLiteral("construct/") + file.label, construction, file);
        add(QStringLiteral("memory/") + file.label, regionMemory, file)->Iterations(5);
    }
    add(QStringLiteral("range100/de-by_de"), rangeQuery, files.at(1));
    add(QStringLiteral("regionCodes"), regionCodes);
    const std::pair<const char *, const char *> locales[]
            = {{"de", "de"}, {"us", "en_US"}, {"ch", "fr"}, {"gb", "en_GB"}};
    for (const auto &[country, language] : locales) {
        add(QStringLiteral("defaultRegionCode/") + QLatin1String(country) + QLatin1Char('_')
                    + QLatin1String(language),
            defaultRegionCode, QString::fromLatin1(country), QString::fromLatin1(language));
    }
    add(QStringLiteral("allNames"), allNames);
    add(QStringLiteral("sunrise"), sunrise);
    add(QStringLiteral("lunarPhase"), lunarPhase);
    add(QStringLiteral("seasonDate"), seasonDate);
    for (const QString &code : peerRegions)
        add(QStringLiteral("peer/") + code, peerYear, code);
}

} // namespace

// Besides Google Benchmark's own options: --peer-regions=<code>,<code>,...
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList peerRegions;
    std::vector<char *> arguments;
    const QByteArray peerOption("--peer-regions=");
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith(peerOption))
            peerRegions = QString::fromLocal8Bit(argument.mid(peerOption.size()))
                                  .split(QLatin1Char(','), Qt::SkipEmptyParts);
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    registerBenchmarks(peerRegions);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
