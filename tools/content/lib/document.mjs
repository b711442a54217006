// Assembles the content document from the facts, the authored texts and the tuning.
import fs from 'node:fs';
import path from 'node:path';
import { LANGUAGE_TEXT_KEYS, POINTS_KEYS, SETTINGS_FLOAT_KEYS, SETTINGS_KEYS } from './fields.mjs';
import { loadCountries } from './countries.mjs';
import { loadLanguages } from './languages.mjs';
import { Random } from './random.mjs';
import { CLASSES, buildStatements, readSheet } from './statements.mjs';
import { assignLearnPacks, packageRecords, tilesMode, wordBlocksMode } from './packages.mjs';

// Copies the listed keys in their order; every one of them must be present.
function ordered(source, keys, what) {
  const out = {};
  for (const key of keys) {
    if (!(key in source)) throw new Error(`${what}: missing ${key}`);
    out[key] = source[key];
  }
  for (const key of Object.keys(source)) if (!keys.includes(key)) throw new Error(`${what}: unknown ${key}`);
  return out;
}

function countryRecord(c, languages) {
  const currency = c.currencies[0];
  return {
    id: c.cca3,
    countryCode: c.code.toLowerCase(),
    currencyCode: currency ? currency.code : '',
    currrencySymbol: currency ? currency.symbol : '',
    language: languages.map((l) => ({ langId: l.name, name: c.names[l.name], capital: c.capitals[l.name] })),
    name: c.name,
    learnPackName: c.learnPackName,
  };
}

function languageRecord(l) {
  const texts = {};
  for (const key of LANGUAGE_TEXT_KEYS) texts[key] = l.texts[key];
  // The level map's places and the packages' names in this language, in an added member that
  // older readers pass over.
  const places = Object.entries(l.places ?? {}).map(([name, text]) => ({ name, text }));
  return { data: [texts], displayName: l.displayName, icon: l.icon, name: l.name, isRtl: l.isRtl, places };
}

function profileIcons(spec) {
  const ids = [];
  for (let i = 1; i <= spec.male; i++) ids.push(`m${i}`);
  for (let i = 1; i <= spec.female; i++) ids.push(`f${i}`);
  return ids.map((id, i) => {
    const free = i < spec.freeCount;
    return { discountAmount: 0, id, isVisible: free, name: id, price: free ? '0' : spec.price };
  });
}

const FLOAT_MARK = '\u0001float:';

// A number that the document writes with a decimal point (1.0, not 1).
class Float {
  constructor(value) {
    if (typeof value !== 'number' || !Number.isFinite(value)) throw new Error(`${value} is not a number`);
    this.value = value;
  }

  toJSON() {
    return `${FLOAT_MARK}${this.value}`;
  }
}

// The document as JSON text, compact, one line.
export function documentText(document) {
  const text = JSON.stringify(document).replace(/"\\u0001float:([^"]+)"/g, (_, v) => (/[.eE]/.test(v) ? v : `${v}.0`));
  return `${text}\n`;
}

function settingsRecord(settings) {
  const out = ordered(settings, SETTINGS_KEYS, 'settings');
  for (const key of SETTINGS_FLOAT_KEYS) out[key] = new Float(out[key]);
  return out;
}

function checkPoints(points) {
  for (const key of POINTS_KEYS) {
    if (!/^-?\d+$/.test(points[key])) throw new Error(`points: ${key} must be a decimal integer written as text`);
  }
}

function classCounts(byLanguage) {
  const counts = {};
  for (const [name, { statements }] of byLanguage) {
    counts[name] = Object.fromEntries(CLASSES.map((k) => [k, statements.filter((st) => st.difficulty === k).length]));
  }
  return counts;
}

// Every language must hold a bank worth many matches.
function checkBank(byLanguage, limits) {
  for (const [name, counts] of Object.entries(classCounts(byLanguage))) {
    const total = Object.values(counts).reduce((a, b) => a + b, 0);
    if (total < limits.perLanguage) throw new Error(`${name}: only ${total} statements; at least ${limits.perLanguage} are needed`);
    for (const cls of CLASSES) {
      if (counts[cls] < limits.perClass) {
        throw new Error(`${name}: only ${counts[cls]} statements of class ${cls}; at least ${limits.perClass} are needed`);
      }
    }
  }
}

// Builds the document object; `countries` comes back too for the flag copy.
export function buildDocument(dataDir) {
  const tuning = JSON.parse(fs.readFileSync(path.join(dataDir, 'tuning.json'), 'utf8'));
  const rng = new Random(tuning.seed);
  const languages = loadLanguages(dataDir, tuning.languages);
  tuning.borders = JSON.parse(fs.readFileSync(path.join(dataDir, 'borders.json'), 'utf8'));
  const countries = loadCountries(tuning, languages);
  assignLearnPacks(countries, tuning.packages);

  const sheetFile = path.join(dataDir, tuning.statements.curatedSheet);
  const sheet = readSheet(fs.readFileSync(sheetFile, 'utf8'), tuning.statements.curatedSheet);
  const byLanguage = buildStatements(countries, tuning, sheet, languages, rng.fork('statements'));
  checkBank(byLanguage, tuning.statements);

  checkPoints(tuning.points);
  const packages = packageRecords(tuning.packages);
  const document = {
    countries: countries.map((c) => countryRecord(c, languages)),
    languages: { supportedLanguages: languages.map(languageRecord) },
    packages,
    levels: packages.map((p) => ({ id: p.id, isVisible: p.isVisible, packageName: p.packageName })),
    points: ordered(tuning.points, POINTS_KEYS, 'points'),
    profileIcons: profileIcons(tuning.profileIcons),
    questions: {
      tilesMode: tilesMode(countries, tuning.packages, tuning.tilesCategoriesPerLevel, rng.fork('tiles')),
      statements: byLanguage.get('en-US').statements,
      wordBlocksMode: wordBlocksMode(countries, tuning.packages, tuning.wordBlocksPerLevel, rng.fork('words')),
    },
    roulette: tuning.roulette,
    settings: settingsRecord(tuning.settings),
    urls: { privacyPolicyUrl: tuning.urls.privacyPolicyUrl },
  };
  // The other languages' statements, in a member that readers of the English ones pass over.
  document.questions.languageStatements = languages.filter((l) => l.name !== 'en-US')
    .map((l) => ({ langId: l.name, statements: byLanguage.get(l.name).statements }));
  const sources = {
    about: 'Where each statement comes from: the sheet row, or the fact kind, its country, the data fields and the options as facts, in statement order.',
    borders: tuning.borders.excluded,
    languages: Object.fromEntries(languages.map((l) => [l.name, byLanguage.get(l.name).trace])),
  };
  return { document, countries, sources, counts: classCounts(byLanguage) };
}
