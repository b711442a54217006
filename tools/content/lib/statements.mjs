// Four-option statement questions: the authored sheet plus questions made from country facts.
import fs from 'node:fs';

export const CLASSES = [-1, 0, 1, 2, 3, 4];
const CONTINENTS = ['Africa', 'Asia', 'Europe', 'North America', 'South America', 'Oceania'];
const NEAREST = 8;

// The authored sheet: seven cells a row (question, four options, the right option's text,
// difficulty class), comma and line feed as separators, no quoting.
export function readSheet(text, file) {
  const rows = [];
  text.split('\n').forEach((line, i) => {
    if (line.trim() === '') return;
    const cells = line.split(',');
    const where = `${file}:${i + 1}`;
    if (cells.length !== 7) throw new Error(`${where}: expected 7 cells, found ${cells.length}`);
    const [statement, A, B, C, D, correctAnswer, cls] = cells;
    const options = [A, B, C, D];
    const difficulty = Number(cls);
    if (!CLASSES.includes(difficulty)) throw new Error(`${where}: difficulty ${cls} is not a class`);
    if (new Set(options).size !== 4 || options.some((o) => o === '')) throw new Error(`${where}: options must be four distinct texts`);
    if (options.filter((o) => o === correctAnswer).length !== 1) throw new Error(`${where}: the answer must be one of the options`);
    rows.push({ difficulty, correctAnswer, A, B, C, D, statement });
  });
  return rows;
}

// Three wrong option texts drawn from countries near the subject: same continent first,
// then the same subregion and a similar fame, so that they are plausible.
function nearbyTexts(subject, pool, textOf, exclude, rng) {
  const ranked = pool
    .filter((c) => c !== subject)
    .map((c) => ({ c, text: textOf(c) }))
    .filter(({ text }) => text && !exclude.has(text))
    .map((e) => ({
      ...e,
      score: (e.c.continent === subject.continent ? 0 : 1000) + (e.c.subregion === subject.subregion ? 0 : 8) +
        Math.abs(e.c.rank - subject.rank),
    }))
    .sort((a, b) => a.score - b.score || (a.c.code < b.c.code ? -1 : 1));
  const chosen = [];
  const seen = new Set();
  const pick = (list) => {
    for (const { text } of list) {
      if (chosen.length === 3) return;
      if (!seen.has(text)) {
        seen.add(text);
        chosen.push(text);
      }
    }
  };
  pick(rng.shuffled(ranked.slice(0, NEAREST)));
  pick(ranked.slice(NEAREST));
  return chosen.length === 3 ? chosen : null;
}

// The fact kinds: how hard each is, which countries it can ask about, and how it asks.
function factKinds(countries, tuning) {
  const transcontinental = new Set(tuning.transcontinental);
  // Capitals that are disputed or that the data names differently from common usage.
  const notAsked = new Set(tuning.capitalsNotAsked);
  const codeCount = new Map();
  for (const c of countries) if (c.callingCode) codeCount.set(c.callingCode, (codeCount.get(c.callingCode) || 0) + 1);
  const tldCount = new Map();
  for (const c of countries) if (c.tld) tldCount.set(c.tld, (tldCount.get(c.tld) || 0) + 1);
  const byCode = new Map(countries.map((c) => [c.code, c]));
  // A city-state whose capital carries its own name makes no question.
  const hasCapital = (c) => c.capital !== '' && c.capital !== c.name && !notAsked.has(c.code);
  const name = (c) => c.name;
  const withArticle = new Set(tuning.englishArticle);
  const noDemonym = new Set(tuning.noDemonym);
  // The country's name inside a sentence: "the United States", "the Bahamas".
  const inText = (c) => (withArticle.has(c.code) ? `the ${c.name}` : c.name);

  return [
    {
      kind: 'capital', hardness: 0, applies: hasCapital,
      ask: (s) => ({ statement: `What is the capital of ${inText(s)}?`, right: s.capital,
        textOf: (c) => (hasCapital(c) ? c.capital : ''), exclude: s.allCapitals }),
    },
    {
      kind: 'continent', hardness: 0, applies: (c) => !transcontinental.has(c.code) && CONTINENTS.includes(c.continent),
      ask: (s, rng) => ({ statement: `On which continent is ${inText(s)}?`, right: s.continent,
        wrong: rng.shuffled(CONTINENTS.filter((k) => k !== s.continent)).slice(0, 3) }),
    },
    {
      kind: 'capitalOf', hardness: 1, applies: hasCapital,
      ask: (s) => ({ statement: `${s.capital} is the capital of which country?`, right: s.name,
        textOf: (c) => (c.allCapitals.has(s.capital) ? '' : c.name), exclude: new Set([s.name]) }),
    },
    {
      kind: 'currency', hardness: 1, applies: (c) => c.currencies.length > 0,
      ask: (s) => ({ statement: `Which of these currencies is used in ${inText(s)}?`, right: s.currencies[0].name,
        textOf: (c) => (c.currencies.length ? c.currencies[0].name : ''),
        exclude: new Set(s.currencies.map((k) => k.name)) }),
    },
    {
      kind: 'area', hardness: 1, applies: () => true,
      ask: (s) => ({ statement: 'Which of these countries is the largest by area?', right: s.name,
        textOf: (c) => (c.area <= s.area * 0.7 ? c.name : ''), exclude: new Set([s.name]) }),
    },
    {
      kind: 'neighbour', hardness: 1, applies: (c) => c.borders.some((b) => byCode.get(b)?.independent),
      ask: (s) => {
        const neighbours = s.borders.map((b) => byCode.get(b)).filter((c) => c?.independent)
          .sort((a, b) => a.rank - b.rank);
        const borders = new Set(s.borders);
        return { statement: `Which of these countries shares a border with ${inText(s)}?`, right: neighbours[0].name,
          textOf: (c) => (borders.has(c.code) ? '' : c.name), exclude: new Set([s.name]) };
      },
    },
    {
      kind: 'demonym', hardness: 2,
      applies: (c) => c.demonym !== '' && c.demonym !== c.name && !noDemonym.has(c.code),
      ask: (s) => ({ statement: `What is a person from ${inText(s)} called?`, right: s.demonym,
        textOf: (c) => c.demonym, exclude: new Set([s.demonym]) }),
    },
    {
      kind: 'landlocked', hardness: 2, applies: (c) => c.landlocked,
      ask: (s) => ({ statement: 'Which of these countries is landlocked?', right: s.name,
        textOf: (c) => (c.landlocked ? '' : c.name), exclude: new Set([s.name]) }),
    },
    {
      kind: 'domain', hardness: 2, applies: (c) => c.tld !== '' && tldCount.get(c.tld) === 1,
      ask: (s) => ({ statement: `Which country uses the internet domain ${s.tld}?`, right: s.name,
        textOf: name, exclude: new Set([s.name]) }),
    },
    {
      kind: 'callingCode', hardness: 3, applies: (c) => c.callingCode !== '' && codeCount.get(c.callingCode) === 1,
      ask: (s) => ({ statement: `Which country has the international calling code ${s.callingCodeText}?`, right: s.name,
        textOf: (c) => (c.allCallingCodes.some((k) => k.startsWith(s.callingCode) || s.callingCode.startsWith(k)) ? '' : c.name),
        exclude: new Set([s.name]) }),
    },
  ];
}

function classOf(tier, hardness) {
  return Math.max(-1, Math.min(4, tier + hardness - 1));
}

// Puts the right option at a drawn place among the three wrong ones.
function place(statement, right, wrong, difficulty, rng) {
  const options = rng.shuffled(wrong);
  options.splice(rng.int(4), 0, right);
  const [A, B, C, D] = options;
  return { difficulty, correctAnswer: right, A, B, C, D, statement };
}

// Every question the facts can make, by class and kind.
function generate(countries, tuning, rng) {
  const subjects = countries.filter((c) => c.independent);
  const byClass = new Map(CLASSES.map((k) => [k, new Map()]));
  for (const kind of factKinds(subjects, tuning)) {
    const kindRng = rng.fork(kind.kind);
    for (const s of subjects) {
      if (!kind.applies(s)) continue;
      const q = kind.ask(s, kindRng);
      const wrong = q.wrong ?? nearbyTexts(s, subjects, q.textOf, q.exclude, kindRng);
      if (!wrong) continue;
      const difficulty = classOf(s.tier, kind.hardness);
      const list = byClass.get(difficulty);
      if (!list.has(kind.kind)) list.set(kind.kind, []);
      list.get(kind.kind).push(place(q.statement, q.right, wrong, difficulty, kindRng));
    }
  }
  return byClass;
}

// Per class: the authored rows, then generated questions taken in turn from each fact kind
// until the class is full.
export function buildStatements(countries, tuning, sheetRows, rng) {
  const generated = generate(countries, tuning, rng.fork('generate'));
  const limit = tuning.statements.perClassLimit;
  const out = [];
  const counts = {};
  for (const cls of CLASSES) {
    const picked = sheetRows.filter((r) => r.difficulty === cls);
    const queues = [...generated.get(cls).entries()]
      .sort(([a], [b]) => (a < b ? -1 : 1))
      .map(([kind, list]) => rng.fork(`pick${cls}${kind}`).shuffled(list));
    while (picked.length < limit && queues.some((q) => q.length)) {
      for (const q of queues) if (q.length && picked.length < limit) picked.push(q.shift());
    }
    counts[cls] = picked.length;
    out.push(...picked);
  }
  return { statements: out, counts };
}
