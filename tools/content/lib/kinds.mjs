// The fact kinds: what each asks about a country, which data field the answer comes from, how
// hard it is, and how its three wrong options are drawn. A kind turns a country into a plan:
// the question and its options as facts, written out in each language later.
import { CONTINENT_CODES } from './cldr.mjs';

const NEAREST = 8;

// A fact as an option or a part of a question: a country, its capital, demonym, a region, a
// currency or language by code, or a literal text (a domain, a calling code, a number).
export const fact = {
  country: (c) => ({ t: 'country', v: c.code }),
  capital: (c) => ({ t: 'capital', v: c.code }),
  demonym: (c) => ({ t: 'demonym', v: c.code }),
  region: (code) => ({ t: 'region', v: code }),
  currency: (code) => ({ t: 'currency', v: code }),
  language: (code) => ({ t: 'language', v: code }),
  literal: (text) => ({ t: 'literal', v: String(text) }),
};

export const factKey = (f) => `${f.t}:${f.v}`;

// Countries ordered by how plausible they are beside the subject: same continent first, then
// same subregion and a similar familiarity.
function nearby(subject, pool) {
  return pool
    .filter((c) => c !== subject)
    .map((c) => ({
      c,
      score: (c.continent === subject.continent ? 0 : 1000) + (c.subregion === subject.subregion ? 0 : 8) +
        Math.abs(c.rank - subject.rank),
    }))
    .sort((a, b) => a.score - b.score || (a.c.code < b.c.code ? -1 : 1))
    .map(({ c }) => c);
}

// Three distinct wrong facts from the countries near the subject: `factOf` gives a country's
// fact of the asked kind, or nothing when that country cannot serve. A few of the nearest are
// drawn at random so that one subject does not always meet the same three.
function nearbyFacts(subject, pool, factOf, rightKeys, rng) {
  const candidates = [];
  const seen = new Set(rightKeys);
  for (const c of nearby(subject, pool)) {
    const f = factOf(c);
    if (!f || seen.has(factKey(f))) continue;
    seen.add(factKey(f));
    candidates.push(f);
  }
  if (candidates.length < 3) return null;
  const near = rng.shuffled(candidates.slice(0, NEAREST));
  return near.concat(candidates.slice(NEAREST)).slice(0, 3);
}

function otherCodes(codes, right, rng) {
  const others = codes.filter((k) => k !== right);
  return others.length < 3 ? null : rng.shuffled(others).slice(0, 3);
}

// Numbers near the right one, none below zero.
function nearbyNumbers(right, rng) {
  const choices = [-3, -2, -1, 1, 2, 3].map((d) => right + d).filter((n) => n >= 0);
  return rng.shuffled(choices).slice(0, 3);
}

// Every kind, with the data fields its question and options come from (for the trace).
export function factKinds(countries, tuning) {
  const byCode = new Map(countries.map((c) => [c.code, c]));
  const transcontinental = new Set(tuning.transcontinental);
  const notAsked = new Set(tuning.capitalsNotAsked);
  const noDemonym = new Set(tuning.noDemonym);
  const count = (key) => {
    const m = new Map();
    for (const c of countries) if (c[key]) m.set(c[key], (m.get(c[key]) || 0) + 1);
    return m;
  };
  const tldCount = count('tld');
  const codeCount = count('callingCode');
  const currencyUsers = new Map();
  for (const c of countries) {
    for (const k of c.currencies) currencyUsers.set(k.code, (currencyUsers.get(k.code) || 0) + 1);
  }
  // A city-state whose capital carries its own name makes no question.
  const hasCapital = (c) => c.capital !== '' && c.capital !== c.name && !notAsked.has(c.code);
  const inContinent = (c) => !transcontinental.has(c.code) && c.continentCode !== '';
  const neighbours = (c) => c.borders.map((b) => byCode.get(b)).filter(Boolean);
  const usesCurrency = (c, code) => c.currencies.some((k) => k.code === code);
  const hasDemonym = (c) => c.demonym !== '' && c.demonym !== c.name && !noDemonym.has(c.code) &&
    !/,| or /.test(c.demonym);
  const capitalFact = (c) => (hasCapital(c) ? fact.capital(c) : null);

  return [
    {
      kind: 'capital', hardness: 0, fields: ['world-countries capital'], applies: hasCapital,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.capital(s),
        wrong: nearbyFacts(s, countries, (c) => (c.allCapitals.has(s.capital) ? null : capitalFact(c)), [], rng) }),
    },
    {
      kind: 'capitalOf', hardness: 0, fields: ['world-countries capital', 'world-countries name'], applies: hasCapital,
      plan: (s, rng) => ({ ask: { capital: fact.capital(s) }, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.allCapitals.has(s.capital) ? null : fact.country(c)), [], rng) }),
    },
    {
      kind: 'continent', hardness: -1, fields: ['world-countries region', 'world-countries subregion'], applies: inContinent,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.region(s.continentCode),
        wrong: otherCodes(Object.values(CONTINENT_CODES), s.continentCode, rng)?.map(fact.region) }),
    },
    {
      kind: 'inContinent', hardness: -1, fields: ['world-countries region', 'world-countries subregion'], applies: inContinent,
      key: (s) => s.continentCode,
      plan: (s, rng) => ({ ask: { region: fact.region(s.continentCode) }, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.continentCode !== s.continentCode && inContinent(c) ? fact.country(c) : null), [], rng) }),
    },
    {
      kind: 'capitalInContinent', hardness: 0, fields: ['world-countries capital', 'world-countries region'],
      applies: (c) => inContinent(c) && hasCapital(c), key: (s) => s.continentCode,
      plan: (s, rng) => ({ ask: { region: fact.region(s.continentCode) }, right: fact.capital(s),
        wrong: nearbyFacts(s, countries, (c) => (c.continentCode !== s.continentCode && inContinent(c) ? capitalFact(c) : null), [], rng) }),
    },
    {
      kind: 'subregion', hardness: 2, fields: ['world-countries subregion'], applies: (c) => c.subregionCode !== '' && inContinent(c),
      plan: (s, rng) => {
        const same = [...new Set(countries.filter((c) => c.continentCode === s.continentCode && c.subregionCode)
          .map((c) => c.subregionCode))].sort();
        return { ask: { country: fact.country(s) }, right: fact.region(s.subregionCode),
          wrong: otherCodes(same, s.subregionCode, rng)?.map(fact.region) };
      },
    },
    {
      kind: 'currency', hardness: 1, fields: ['world-countries currencies'], applies: (c) => c.currencies.length > 0,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.currency(s.currencies[0].code),
        wrong: nearbyFacts(s, countries, (c) => (c.currencies.length && !usesCurrency(s, c.currencies[0].code)
          ? fact.currency(c.currencies[0].code) : null), [], rng) }),
    },
    {
      kind: 'currencyUser', hardness: 1, fields: ['world-countries currencies'],
      applies: (c) => c.currencies.length > 0 && currencyUsers.get(c.currencies[0].code) > 1,
      key: (s) => s.currencies[0].code,
      plan: (s, rng) => ({ ask: { currency: fact.currency(s.currencies[0].code) }, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (usesCurrency(c, s.currencies[0].code) ? null : fact.country(c)), [], rng) }),
    },
    {
      kind: 'officialLanguage', hardness: 1, fields: ['cldr-core territoryInfo languagePopulation _officialStatus'],
      applies: (c) => c.officialLanguages.length > 0,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.language(s.officialLanguages[0]),
        wrong: nearbyFacts(s, countries, (c) => {
          const other = c.officialLanguages.find((l) => !s.officialLanguages.includes(l));
          return other ? fact.language(other) : null;
        }, [], rng) }),
    },
    {
      kind: 'largestArea', hardness: 0, fields: ['world-countries area'], applies: () => true, key: () => '',
      plan: (s, rng) => ({ ask: {}, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.area <= s.area * 0.7 ? fact.country(c) : null), [], rng) }),
    },
    {
      kind: 'smallestArea', hardness: 1, fields: ['world-countries area'], applies: () => true, key: () => '',
      plan: (s, rng) => ({ ask: {}, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.area >= s.area * 1.5 ? fact.country(c) : null), [], rng) }),
    },
    {
      kind: 'mostPopulous', hardness: 1, fields: ['cldr-core territoryInfo _population'], applies: (c) => c.population > 0,
      key: () => '',
      plan: (s, rng) => ({ ask: {}, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.population > 0 && c.population <= s.population * 0.7
          ? fact.country(c) : null), [], rng) }),
    },
    {
      kind: 'neighbour', hardness: 1, fields: ['world-countries borders'], applies: (c) => neighbours(c).length > 0,
      plan: (s, rng) => {
        const near = neighbours(s).sort((a, b) => a.rank - b.rank);
        return { ask: { country: fact.country(s) }, right: fact.country(near[0]),
          wrong: nearbyFacts(s, countries, (c) => (s.borders.includes(c.code) ? null : fact.country(c)), [fact.country(s)].map(factKey), rng) };
      },
    },
    {
      kind: 'notNeighbour', hardness: 2, fields: ['world-countries borders'], applies: (c) => neighbours(c).length >= 3,
      plan: (s, rng) => {
        const right = nearby(s, countries).find((c) => !s.borders.includes(c.code));
        return { ask: { country: fact.country(s) }, right: fact.country(right),
          wrong: rng.shuffled(neighbours(s)).slice(0, 3).map(fact.country) };
      },
    },
    {
      kind: 'borderCount', hardness: 3, fields: ['world-countries borders'], applies: (c) => neighbours(c).length > 0,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.literal(neighbours(s).length),
        wrong: nearbyNumbers(neighbours(s).length, rng).map(fact.literal) }),
    },
    {
      kind: 'landlocked', hardness: 2, fields: ['world-countries landlocked'], applies: (c) => c.landlocked, key: () => '',
      plan: (s, rng) => ({ ask: {}, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.landlocked ? null : fact.country(c)), [], rng) }),
    },
    {
      kind: 'coastal', hardness: 2, fields: ['world-countries landlocked'], applies: (c) => !c.landlocked, key: () => '',
      plan: (s, rng) => ({ ask: {}, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.landlocked ? fact.country(c) : null), [], rng) }),
    },
    {
      kind: 'demonym', hardness: 2, fields: ['world-countries demonyms'], applies: hasDemonym,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.demonym(s),
        wrong: nearbyFacts(s, countries, (c) => (hasDemonym(c) && c.demonym !== s.demonym ? fact.demonym(c) : null), [], rng) }),
    },
    {
      kind: 'domain', hardness: 2, fields: ['world-countries tld'], applies: (c) => c.tld !== '' && tldCount.get(c.tld) === 1,
      plan: (s, rng) => ({ ask: { text: fact.literal(s.tld) }, right: fact.country(s),
        wrong: nearbyFacts(s, countries, fact.country, [], rng) }),
    },
    {
      kind: 'domainOf', hardness: 2, fields: ['world-countries tld'], applies: (c) => c.tld !== '' && tldCount.get(c.tld) === 1,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.literal(s.tld),
        wrong: nearbyFacts(s, countries, (c) => (c.tld ? fact.literal(c.tld) : null), [], rng) }),
    },
    {
      kind: 'callingCode', hardness: 3, fields: ['world-countries idd'],
      applies: (c) => c.callingCode !== '' && codeCount.get(c.callingCode) === 1,
      plan: (s, rng) => ({ ask: { text: fact.literal(s.callingCodeText) }, right: fact.country(s),
        wrong: nearbyFacts(s, countries, (c) => (c.allCallingCodes.some((k) => k.startsWith(s.callingCode) ||
          s.callingCode.startsWith(k)) ? null : fact.country(c)), [], rng) }),
    },
    {
      kind: 'callingCodeOf', hardness: 3, fields: ['world-countries idd'],
      applies: (c) => c.callingCode !== '' && codeCount.get(c.callingCode) === 1,
      plan: (s, rng) => ({ ask: { country: fact.country(s) }, right: fact.literal(s.callingCodeText),
        wrong: nearbyFacts(s, countries, (c) => (c.callingCode && codeCount.get(c.callingCode) === 1
          ? fact.literal(c.callingCodeText) : null), [], rng) }),
    },
  ];
}
