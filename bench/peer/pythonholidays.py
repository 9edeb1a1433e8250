# SPDX-License-Identifier: LGPL-2.1-or-later
#
# Timing peer: Debian's python3-holidays, used as a black box. Reads region
# codes (country[-subdivision]_language) as arguments and prints, as JSON,
# which of them the package knows and the processor time of one region-year
# for each: after a warm-up over 1880-1899, the mean over the years 1900-2099,
# one holiday set per year.
import json
import sys
import time

import holidays


def region_class(country, subdivision):
    try:
        holidays.CountryHoliday(country)
    except (KeyError, AttributeError, NotImplementedError):
        return None
    if not subdivision:
        return lambda year: holidays.CountryHoliday(country, years=year)
    probe = holidays.CountryHoliday(country)
    if subdivision in getattr(probe, 'PROVINCES', []):
        return lambda year: holidays.CountryHoliday(country, prov=subdivision, years=year)
    if subdivision in getattr(probe, 'STATES', []):
        return lambda year: holidays.CountryHoliday(country, state=subdivision, years=year)
    return None


def time_region(make):
    sink = 0
    for year in range(1880, 1900):
        sink += len(make(year))
    start = time.process_time_ns()
    for year in range(1900, 2100):
        sink += len(make(year))
    elapsed = time.process_time_ns() - start
    return {'ns': elapsed / 200, 'holidays': sink}


def main():
    result = {'label': 'python3-holidays ' + holidays.__version__ + ' (Debian)', 'regions': {}}
    for code in sys.argv[1:]:
        country, _, subdivision = code.split('_')[0].upper().partition('-')
        make = region_class(country, subdivision)
        if make is None:
            continue
        try:
            result['regions'][code] = time_region(make)
        except Exception as error:  # a region that fails for some year is left out
            print(f'{result["label"]}: {code} left out: {error}', file=sys.stderr)
    print(json.dumps(result))


main()
