# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Prints the summary table of bench/run from the benchmark executable's JSON
# output, the peers' JSON outputs and a measurement of the command-line tool.
# With --shared it prints only the region codes that every peer knows.
import argparse
import json
import statistics
import subprocess
import tempfile


def load(path):
    with open(path) as f:
        return json.load(f)


def shared_codes(peers):
    # One code per peer region: the first of the codes that name the same
    # country and subdivision (be_fr and be_nl are one region to a peer).
    common = set.intersection(*(set(p['regions']) for p in peers))
    seen = set()
    codes = []
    for code in sorted(common):
        region = code.split('_')[0]
        if region not in seen:
            seen.add(region)
            codes.append(code)
    return codes


def microseconds(ns):
    return f'{ns / 1000:.2f} µs' if ns < 1e6 else f'{ns / 1e6:.2f} ms'


class Table:
    def __init__(self):
        self.rows = []

    def section(self, title):
        self.rows.append((title,))

    def row(self, what, figure, ratio='', verdict=''):
        self.rows.append((what, figure, ratio, verdict))

    def print(self):
        widths = [0, 0, 0, 0]
        for row in self.rows:
            if len(row) == 4:
                widths = [max(w, len(c)) for w, c in zip(widths, row)]
        rule = '+'.join('-' * (w + 2) for w in widths)
        for row in self.rows:
            if len(row) == 1:
                print(f'\n{row[0]}\n{rule}')
            else:
                print(' | '.join(c.ljust(w) for c, w in zip(row, widths)).rstrip())


def verdict(met):
    return 'met' if met else 'NOT met'


def peak_rss_kib(command):
    # GNU time forks the command from its own small process: a child forked
    # from this script would count this script's memory as its own.
    with tempfile.NamedTemporaryFile('r') as report:
        result = subprocess.run(['/usr/bin/time', '-f', '%M', '-o', report.name] + command,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if result.returncode != 0:
            return None
        return int(report.read().split()[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--shared', action='store_true')
    parser.add_argument('--bench')
    parser.add_argument('--tool')
    parser.add_argument('--peers', nargs='+', required=True)
    args = parser.parse_args()
    peers = [load(p) for p in args.peers]
    if args.shared:
        print(','.join(shared_codes(peers)))
        return

    results = {}
    for b in load(args.bench)['benchmarks']:
        if b.get('run_type', 'iteration') == 'iteration' and 'error_occurred' not in b:
            results[b['run_name'] if 'run_name' in b else b['name']] = b

    def find(prefix):
        return [name for name in results if name.startswith(prefix)]

    def ns(name):
        return results[name]['cpu_time']  # the executable reports in nanoseconds

    table = Table()
    files = [name[len('year/'):] for name in find('year/')]

    table.section('1-2. One-year query (holidays(2026)) against the bare scanner pass over the same text')
    table.row('file', 'query | scan | tokens', 'query / scan', 'target <= 3x')
    for f in files:
        q, s = ns('year/' + f), ns('scan/' + f)
        table.row(f, f'{microseconds(q)} | {microseconds(s)} | {int(results["scan/" + f]["tokens"])}',
                  f'{q / s:.2f}x', verdict(q / s <= 3))

    table.section('3. Construction of a region (lookup, read, metadata pass)')
    table.row('file', 'construction', 'construct / year query', 'target <= 2x')
    for f in files:
        c, q = ns('construct/' + f), ns('year/' + f)
        how = ' (from a file)' if f == 'one-rule' else ' (by code)'
        table.row(f + how, microseconds(c), f'{c / q:.2f}x', verdict(c / q <= 2))

    table.section('4. Range query, 100 years (2000-2099)')
    for name in find('range100/'):
        r = results[name]
        table.row(name[len('range100/'):], microseconds(ns(name)),
                  f'{microseconds(ns(name) / 100)} per year', f'{int(r["holidays"])} holidays')

    table.section('5. Catalogue')
    table.row('regionCodes()', microseconds(ns('regionCodes')))
    for name in find('defaultRegionCode/'):
        table.row(name.replace('/', '(') + ')', microseconds(ns(name)))
    regions = int(results['allNames']['regions'])
    table.row(f'name() of every region ({regions})', microseconds(ns('allNames')),
              f'{microseconds(ns("allNames") / regions)} per region')

    table.section('6. Astronomy, per call')
    table.row('SunRiseSet::utcSunrise', microseconds(ns('sunrise')))
    table.row('LunarPhase::phaseAtDate', microseconds(ns('lunarPhase')))
    table.row('AstroSeasons::seasonDate', microseconds(ns('seasonDate')))

    table.section('7. Memory and allocations')
    if args.tool:
        peak = peak_rss_kib([args.tool, 'holidays', 'de-by_de', '--year', '2026'])
        idle = peak_rss_kib([args.tool, '--version'])
        if peak is not None and idle is not None:
            table.row("peak RSS, 'almanix holidays de-by_de --year 2026'", f'{peak} KiB',
                      f'{idle} KiB for --version', f'+{peak - idle} KiB')
    for name in find('memory/'):
        f = name[len('memory/'):].split('/iterations')[0]
        table.row(f'heap of one constructed region, {f}', f'{results[name]["bytes"] / 1024:.1f} KiB')
    table.row('allocations per query', 'query: allocs (holidays)', 'day without holidays: allocs',
              'target: only per holiday')
    empty = []
    for f in files:
        y, e = results['year/' + f], results['emptyday/' + f]
        empty.append(e['allocs'])
        table.row(f'  {f}', f'{int(y["allocs"])} ({int(y["holidays"])})', f'{int(e["allocs"])}', '')
    for name in find('range100/'):
        r = results[name]
        table.row(f'  {name}', f'{int(r["allocs"])} ({int(r["holidays"])})', '', '')
    # The files range from one rule to the largest of the data set: a count
    # that grew with the rules would differ by far more than a factor of 2.
    table.row('  allocations of a query that emits nothing, by file', '',
              ', '.join(str(int(a)) for a in empty),
              verdict(max(empty) <= 2 * min(empty)) + ': independent of the rules')

    table.section('8. Peers: one region-year, processor time, warm (mean over 1900-2099)')
    codes = sorted(name[len('peer/'):] for name in find('peer/'))
    table.row('region', 'Almanix | ' + ' | '.join(p['label'] for p in peers), 'peer / Almanix', '')
    ratios = [[] for _ in peers]
    for code in codes:
        ours = ns('peer/' + code)
        theirs = [p['regions'][code]['ns'] for p in peers]
        for r, t in zip(ratios, theirs):
            r.append(t / ours)
        table.row(code, ' | '.join(microseconds(t) for t in [ours] + theirs),
                  ' | '.join(f'{t / ours:.1f}x' for t in theirs))
    targets = [100, 20]
    for p, r, target in zip(peers, ratios, targets):
        if r:
            median = statistics.median(r)
            table.row(f'median over {len(r)} shared regions', p['label'], f'{median:.1f}x faster',
                      f'target >= {target}x: {verdict(median >= target)}')
    table.print()


main()
