// Four-option statement questions: the authored sheet plus questions made from country facts.
import { factKey, factKinds } from './kinds.mjs';
import { demonymField } from './countries.mjs';

export const CLASSES = [-1, 0, 1, 2, 3, 4];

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


// The class of a question: how well known its country is (tier 0 the best known) and how hard
// its kind of fact is.
export function classOf(tier, hardness) {
  return Math.max(-1, Math.min(4, tier + hardness - 1));
}

// Every plan the facts make: one per kind and country that the kind applies to and that has
// three wrong options, with the right option's place drawn once for every language.
function plans(countries, tuning, rng) {
  const subjects = countries.filter((c) => c.independent);
  const out = [];
  for (const kind of factKinds(subjects, tuning)) {
    const kindRng = rng.fork(kind.kind);
    for (const s of subjects) {
      if (!kind.applies(s)) continue;
      const p = kind.plan(s, kindRng);
      if (!p.wrong || p.wrong.length !== 3) continue;
      const keys = new Set([p.right, ...p.wrong].map(factKey));
      if (keys.size !== 4) continue;
      const options = kindRng.shuffled(p.wrong);
      options.splice(kindRng.int(4), 0, p.right);
      out.push({
        kind: kind.kind,
        subject: s.code,
        fields: kind.fields,
        // Questions of a keyed kind share their text among subjects: the key tells them apart.
        textKey: kind.key ? `${kind.kind}:${kind.key(s)}` : null,
        difficulty: classOf(s.tier, kind.hardness),
        ask: p.ask,
        right: p.right,
        options,
      });
    }
  }
  return out;
}

// At most `limit` questions of one text in a class: the plans of a shared text are drawn.
function limitRepeats(all, limit, rng) {
  const groups = new Map();
  const kept = [];
  for (const p of all) {
    if (!p.textKey) {
      kept.push(p);
      continue;
    }
    const key = `${p.difficulty}|${p.textKey}`;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(p);
  }
  for (const key of [...groups.keys()].sort()) kept.push(...rng.fork(key).shuffled(groups.get(key)).slice(0, limit));
  return kept;
}

// Writes a plan out in one language; nothing when the language lacks a template for its kind
// or a name for one of its facts, or when two options would read alike.
function write(plan, lang, byCode) {
  const template = lang.templates[plan.kind];
  if (!template) return null;
  const textOf = (f) => {
    const c = byCode.get(f.v);
    switch (f.t) {
      case 'country': return c.names[lang.name];
      case 'capital': return c.capitals[lang.name];
      case 'demonym': return c.demonyms[lang.name];
      case 'region': return lang.cldr.region(f.v);
      case 'currency': return lang.cldr.currency(f.v);
      case 'language': return lang.cldr.language(f.v);
      default: return f.v;
    }
  };
  const options = plan.options.map(textOf);
  if (options.some((o) => !o) || new Set(options).size !== 4) return null;
  let missing = false;
  const statement = template.replace(/\{(\w+)\}/g, (_, name) => {
    const f = plan.ask[name];
    if (!f) throw new Error(`${lang.name}: the ${plan.kind} template names {${name}}, which it has not`);
    const text = name === 'country' ? lang.countryInSentence(byCode.get(f.v)) : textOf(f);
    if (!text) missing = true;
    return text;
  });
  if (missing) return null;
  const [A, B, C, D] = options;
  return { difficulty: plan.difficulty, correctAnswer: textOf(plan.right), A, B, C, D, statement };
}

// The statements of every language: the authored sheet's rows (English only) and the fact
// questions, in class order. Each statement has a trace entry naming where it came from.
export function buildStatements(countries, tuning, sheetRows, languages, rng) {
  const byCode = new Map(countries.map((c) => [c.code, c]));
  const all = limitRepeats(plans(countries, tuning, rng.fork('plans')), tuning.statements.sameTextPerClass,
    rng.fork('repeats'));
  const order = (list, name) => CLASSES.flatMap((cls) => rng.fork(`${name}${cls}`).shuffled(list.filter((e) => e.difficulty === cls)));
  const byLanguage = new Map();
  for (const lang of languages) {
    const entries = [];
    if (lang.name === 'en-US') {
      sheetRows.forEach((row, i) => entries.push({ difficulty: row.difficulty, statement: row,
        trace: { source: tuning.statements.curatedSheet, row: i + 1 } }));
    }
    for (const plan of all) {
      const statement = write(plan, lang, byCode);
      if (statement) {
        entries.push({ difficulty: plan.difficulty, statement, trace: {
          kind: plan.kind, country: plan.subject,
          fields: plan.fields.map((f) => (f === 'world-countries demonyms' ? demonymField(lang) : f)),
          options: plan.options.map((f) => `${f.t}:${f.v}`) } });
      }
    }
    const ordered = order(entries, lang.name);
    byLanguage.set(lang.name, {
      statements: ordered.map((e) => e.statement),
      trace: ordered.map((e) => e.trace),
    });
  }
  return byLanguage;
}
