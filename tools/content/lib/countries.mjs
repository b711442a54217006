// Country facts merged from the data packages with the texts authored per language.
import { createRequire } from 'node:module';
import { CONTINENT_CODES, SUBREGION_CODES, territoryFacts } from './cldr.mjs';

const require = createRequire(import.meta.url);

// Continents as the questions name them, from the data's region and subregion.
function continentOf(raw) {
  if (raw.region === 'Americas') return raw.subregion === 'South America' ? 'South America' : 'North America';
  if (raw.region === 'Antarctic') return 'Antarctica';
  return raw.region;
}

// A key for ordering names the same way on every machine, whatever its locale.
export function sortKey(text) {
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

export function compareText(a, b) {
  const ka = sortKey(a);
  const kb = sortKey(b);
  if (ka !== kb) return ka < kb ? -1 : 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

// The country's one calling code, or '' when the data gives it several.
function callingCode(idd) {
  if (!idd || !idd.root) return '';
  if (!idd.suffixes || idd.suffixes.length !== 1) return '';
  return idd.root + idd.suffixes[0];
}

// How a calling code is written: the shared +1 zone with a space before the area code.
function callingCodeText(idd) {
  const code = callingCode(idd);
  return code && idd.root === '+1' ? `+1 ${idd.suffixes[0]}` : code;
}

// Familiarity: how well known a country is, measured rather than judged. Each country is ranked
// by population and by gross domestic product (the locale data's figures), and its familiarity
// rank orders the countries by the mean of those two ranks, independent countries before
// territories, a larger area first on a tie.
function rankCountries(raws) {
  const figures = new Map(raws.map((r) => [r.cca2, territoryFacts(r.cca2)]));
  const rankBy = (key) => {
    const order = raws.slice().sort((a, b) => figures.get(b.cca2)[key] - figures.get(a.cca2)[key] ||
      compareText(a.cca2, b.cca2));
    return new Map(order.map((r, i) => [r.cca2, i]));
  };
  const population = rankBy('population');
  const gdp = rankBy('gdp');
  const score = (r) => population.get(r.cca2) + gdp.get(r.cca2);
  const order = raws.slice().sort((a, b) => (b.independent === true) - (a.independent === true) ||
    score(a) - score(b) || b.area - a.area || compareText(a.cca2, b.cca2));
  return { rank: new Map(order.map((r, i) => [r.cca2, i])), figures };
}

function tierOf(rank, bounds) {
  let tier = 0;
  while (tier < bounds.length && rank >= bounds[tier]) tier++;
  return tier;
}

// The word for a country's people in one language: world-countries' own where it has that
// language; otherwise the nationality of i18n-nationality, in lower case where the language
// writes it so (`demonymsLowerCase`), as corrected in the language file (`demonyms`, null for
// a word the data gets wrong and nobody has checked). None where that data only repeats the
// English word or the country's own name, or qualifies itself in brackets: such a language
// asks no demonym of that country.
function demonymIn(lang, raw, countryName, nationalities) {
  if (lang.demonyms && raw.cca2 in lang.demonyms) return lang.demonyms[raw.cca2] ?? '';
  const own = raw.demonyms?.[lang.sources.worldCountries]?.m;
  if (own) return own;
  const word = nationalities.get(lang.name)?.[raw.cca2];
  if (!word || /[()]/.test(word) || word === raw.demonyms?.eng?.m) return '';
  const name = sortKey(countryName);
  if (name === sortKey(word) || name.startsWith(`${sortKey(word)} `)) return '';
  return lang.demonymsLowerCase ? word.toLowerCase() : word;
}

// Where a language's demonyms come from, as the trace names the field.
export function demonymField(lang) {
  return lang.sources.nationalities ? 'i18n-nationality nationalities' : 'world-countries demonyms';
}

// Loads every country of the data and resolves its name and capital in every language.
export function loadCountries(tuning, languages) {
  const raws = require('world-countries');
  const nationalities = new Map(languages.filter((l) => l.sources.nationalities).map((l) =>
    [l.name, require(`i18n-nationality/langs/${l.sources.nationalities}.json`).nationalities]));
  const iso = require('i18n-iso-countries');
  for (const lang of languages) {
    iso.registerLocale(require(`i18n-iso-countries/langs/${lang.sources.isoCountries}.json`));
  }
  const english = languages.find((l) => l.name === 'en-US');
  const { rank, figures } = rankCountries(raws);
  const byCca3 = new Map(raws.map((r) => [r.cca3, r.cca2]));
  const excluded = new Set(tuning.borders.excluded.map(({ pair }) => pair.slice().sort().join('-')));
  const landBorder = (a, b) => !excluded.has([a, b].sort().join('-'));

  const countries = raws.map((raw) => {
    const code = raw.cca2;
    const englishName = raw.name.common;
    const dataCapital = raw.capital && raw.capital.length ? raw.capital[0] : '';
    const englishCapital = english.capitals[code] ?? dataCapital;
    const names = {};
    const capitals = {};
    for (const lang of languages) {
      const wc = lang.sources.worldCountries;
      const fromData = wc === 'eng' ? englishName : raw.translations[wc]?.common;
      names[lang.name] =
        lang.countryNames[code] ?? fromData ?? iso.getName(code, lang.sources.isoCountries) ?? englishName;
      capitals[lang.name] = lang.capitals[code] ?? (englishCapital || lang.noCapital);
    }
    const listed = Object.keys(raw.currencies || {}).length ? raw.currencies : undefined;
    const missing = tuning.missingCurrencies?.[code];
    const currencies = Object.entries(listed ?? (missing ? { [missing.code]: missing } : {}))
      .map(([currencyCode, c]) => ({
        code: currencyCode,
        symbol: c.symbol || '',
      }));
    const r = rank.get(code);
    return {
      code,
      cca3: raw.cca3,
      name: englishName,
      names,
      capital: englishCapital,
      allCapitals: new Set([englishCapital, ...(raw.capital || [])].filter(Boolean)),
      capitals,
      region: raw.region,
      subregion: raw.subregion || '',
      continent: continentOf(raw),
      borders: (raw.borders || []).map((b) => byCca3.get(b)).filter((b) => b && landBorder(code, b)),
      area: raw.area,
      landlocked: raw.landlocked,
      tld: raw.tld && raw.tld.length ? raw.tld[0] : '',
      callingCode: callingCode(raw.idd),
      callingCodeText: callingCodeText(raw.idd),
      allCallingCodes: (raw.idd?.suffixes || []).map((suffix) => raw.idd.root + suffix),
      demonym: raw.demonyms?.eng?.m || '',
      demonyms: Object.fromEntries(languages.map((l) => [l.name, demonymIn(l, raw, names[l.name], nationalities)])),
      continentCode: CONTINENT_CODES[continentOf(raw)] || '',
      subregionCode: SUBREGION_CODES[raw.subregion] || '',
      population: figures.get(code).population,
      officialLanguages: figures.get(code).officialLanguages,
      currencies,
      independent: raw.independent === true,
      rank: r,
      tier: tierOf(r, tuning.fameTiers),
    };
  });

  countries.sort((a, b) => compareText(a.name, b.name));
  for (const lang of languages) {
    const seen = new Map();
    for (const c of countries) {
      const n = c.names[lang.name];
      if (seen.has(n)) throw new Error(`${lang.name}: ${seen.get(n)} and ${c.code} share the name "${n}"`);
      seen.set(n, c.code);
    }
  }
  return countries;
}
