// The authored interface languages: texts, country name corrections and capital names.
import fs from 'node:fs';
import path from 'node:path';
import { LocaleNames } from './cldr.mjs';
import { LANGUAGE_TEXT_KEYS } from './fields.mjs';

// A text without any letter (a number, a sign) reads the same in every language.
export function sameByNature(text) {
  return !/\p{L}/u.test(text);
}

function check(lang, file, english) {
  const problems = [];
  const keys = Object.keys(lang.texts || {});
  for (const key of LANGUAGE_TEXT_KEYS) {
    const text = lang.texts?.[key];
    if (typeof text !== 'string' || text.trim() === '') problems.push(`missing text ${key}`);
    else if (english && text === english.texts[key] && !sameByNature(text)) problems.push(`${key} is the English text`);
  }
  for (const key of keys) if (!LANGUAGE_TEXT_KEYS.includes(key)) problems.push(`unknown text ${key}`);
  for (const field of ['name', 'displayName', 'icon', 'noCapital']) {
    if (typeof lang[field] !== 'string' || lang[field] === '') problems.push(`missing ${field}`);
  }
  if (typeof lang.isRtl !== 'boolean') problems.push('isRtl must be true or false');
  if (!lang.sources?.worldCountries || !lang.sources?.isoCountries || !lang.sources?.cldr) problems.push('missing name sources');
  if (problems.length) throw new Error(`${file}: ${problems.join('; ')}`);
}

// The language's question templates, its locale names and how it names a country inside a
// sentence (with an article for the few countries whose name takes one).
function readQuestions(dataDir, lang) {
  const file = path.join(dataDir, 'questions', `${lang.name}.json`);
  const questions = JSON.parse(fs.readFileSync(file, 'utf8'));
  lang.templates = questions.templates;
  lang.cldr = new LocaleNames(lang.sources.cldr);
  const article = questions.withArticle;
  const withArticle = new Set(article?.countries ?? []);
  lang.countryInSentence = (c) => (withArticle.has(c.code) ? `${article.word} ${c.names[lang.name]}` : c.names[lang.name]);
}

// Reads the languages in the order the tuning lists them; English must be one of them.
export function loadLanguages(dataDir, codes) {
  if (!codes.includes('en-US')) throw new Error('the languages must include en-US');
  const read = (code) => {
    const file = path.join(dataDir, 'languages', `${code}.json`);
    const lang = JSON.parse(fs.readFileSync(file, 'utf8'));
    if (lang.name !== code) throw new Error(`${file}: name is ${lang.name}, expected ${code}`);
    lang.countryNames ??= {};
    lang.capitals ??= {};
    readQuestions(dataDir, lang);
    return { lang, file };
  };
  const english = read('en-US');
  check(english.lang, english.file, null);
  return codes.map((code) => {
    if (code === 'en-US') return english.lang;
    const { lang, file } = read(code);
    check(lang, file, english.lang);
    return lang;
  });
}
