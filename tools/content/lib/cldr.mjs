// Names and figures from the Unicode common locale data (the cldr-* npm packages): currency,
// region and language names in each interface language, and each country's population, economy
// and official languages.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

// The continents and regions the questions name, as UN M49 region codes, keyed by the data's
// region (and, for the Americas, subregion) and subregion.
export const CONTINENT_CODES = {
  Africa: '002',
  Asia: '142',
  Europe: '150',
  Oceania: '009',
  'South America': '005',
  'North America': '003',
};

export const SUBREGION_CODES = {
  'Northern Africa': '015',
  'Western Africa': '011',
  'Middle Africa': '017',
  'Eastern Africa': '014',
  'Southern Africa': '018',
  'Central Asia': '143',
  'Eastern Asia': '030',
  'South-Eastern Asia': '035',
  'Southern Asia': '034',
  'Western Asia': '145',
  Caribbean: '029',
  'Central America': '013',
  'South America': '005',
  'North America': '021',
};

// One language's names; `locale` is the CLDR locale that the language's file names.
export class LocaleNames {
  constructor(locale) {
    const names = (part) => require(`cldr-localenames-full/main/${locale}/${part}.json`).main[locale].localeDisplayNames;
    this.regions = names('territories').territories;
    this.languages = names('languages').languages;
    this.currencies = require(`cldr-numbers-full/main/${locale}/currencies.json`).main[locale].numbers.currencies;
  }

  region(code) {
    const name = this.regions[code];
    if (!name) throw new Error(`no name for region ${code}`);
    return name;
  }

  // Undefined when the locale data has no name of its own for it.
  currency(code) {
    return this.currencies[code]?.displayName;
  }

  language(code) {
    return this.languages[code];
  }
}

const territoryInfo = require('cldr-core/supplemental/territoryInfo.json').supplemental.territoryInfo;

// Population, gross domestic product and official languages of a country (ISO alpha-2); zero
// figures and no languages when the data has none.
export function territoryFacts(code) {
  const info = territoryInfo[code] || {};
  const official = Object.entries(info.languagePopulation || {})
    .filter(([, l]) => l._officialStatus === 'official' || l._officialStatus === 'de_facto_official')
    .map(([language]) => language)
    .sort();
  return { population: Number(info._population || 0), gdp: Number(info._gdp || 0), officialLanguages: official };
}
