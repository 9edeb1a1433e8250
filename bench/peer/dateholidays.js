// SPDX-License-Identifier: LGPL-2.1-or-later
//
// Timing peer: the date-holidays package, used as a black box. Reads region
// codes (country[-subdivision]_language) as arguments and prints, as JSON,
// which of them the package knows and the processor time of one region-year
// for each: after a warm-up over 1880-1899, the mean over the years 1900-2099.
'use strict';
const Holidays = require('date-holidays');

const label = 'date-holidays (npm)';
const countries = new Holidays().getCountries();
const result = { label, regions: {} };
for (const code of process.argv.slice(2)) {
  const [country, subdivision] = code.split('_')[0].toUpperCase().split('-');
  if (!countries[country])
    continue;
  if (subdivision) {
    const states = new Holidays().getStates(country) || {};
    if (!states[subdivision])
      continue;
  }
  const holidays = subdivision ? new Holidays(country, subdivision) : new Holidays(country);
  const time = () => {
    let sink = 0;
    for (let year = 1880; year < 1900; ++year)
      sink += holidays.getHolidays(year).length;
    const start = process.cpuUsage();
    for (let year = 1900; year < 2100; ++year)
      sink += holidays.getHolidays(year).length;
    const used = process.cpuUsage(start);
    return { ns: (used.user + used.system) * 1000 / 200, holidays: sink };
  };
  // A region that fails for some year is left out of the comparison.
  try {
    result.regions[code] = time();
  } catch (error) {
    process.stderr.write(`${label}: ${code} left out: ${error.message}\n`);
  }
}
process.stdout.write(JSON.stringify(result) + '\n');
