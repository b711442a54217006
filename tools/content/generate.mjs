// Writes the built-in content document and copies the flag pictures of its countries.
//
//   node tools/content/generate.mjs --out <gameData.json> --flags <folder>
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const toolsDir = path.dirname(here);
const PACKAGES = ['world-countries', 'i18n-iso-countries', 'i18n-nationality', 'svg-country-flags', 'cldr-core', 'cldr-localenames-full',
  'cldr-numbers-full'];

function fail(message) {
  process.stderr.write(`content: ${message}\n`);
  process.exit(1);
}

function parseArgs(argv) {
  const args = { data: path.join(here, 'data') };
  for (let i = 0; i < argv.length; i++) {
    const key = argv[i];
    const value = argv[i + 1];
    if (!['--out', '--flags', '--data'].includes(key) || value === undefined) {
      fail('usage: generate.mjs --out <gameData.json> --flags <folder> [--data <folder>]');
    }
    args[key.slice(2)] = value;
    i++;
  }
  if (!args.out || !args.flags) fail('both --out and --flags are needed');
  return args;
}

// Writes next to the target and renames, so a failed run never leaves half a file.
function writeAtomic(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temp = `${file}.tmp`;
  fs.writeFileSync(temp, bytes);
  fs.renameSync(temp, file);
}

const args = parseArgs(process.argv.slice(2));
const missing = PACKAGES.filter((p) => !fs.existsSync(path.join(toolsDir, 'node_modules', p, 'package.json')));
if (missing.length) {
  fail(`the npm packages ${missing.join(', ')} are not installed in tools/node_modules; run scripts/setup.sh`);
}

try {
  const { buildDocument, documentText } = await import('./lib/document.mjs');
  const { document, countries, sources, counts } = buildDocument(args.data);

  const flagSource = path.join(toolsDir, 'node_modules', 'svg-country-flags', 'png250px');
  fs.mkdirSync(args.flags, { recursive: true });
  for (const c of document.countries) {
    const source = path.join(flagSource, `${c.countryCode}.png`);
    if (!fs.existsSync(source)) throw new Error(`no flag picture for ${c.countryCode}`);
    fs.copyFileSync(source, path.join(args.flags, `${c.countryCode}.png`));
  }

  const text = documentText(document);
  writeAtomic(args.out, text);
  writeAtomic(args.out.replace(/\.json$/, '.sources.json'), `${JSON.stringify(sources)}\n`);
  const perLanguage = Object.entries(counts).map(([name, byClass]) => {
    const classes = Object.keys(byClass).map(Number).sort((a, b) => a - b).map((k) => `${k}:${byClass[k]}`).join(' ');
    return `${name} ${Object.values(byClass).reduce((a, b) => a + b, 0)} (${classes})`;
  });
  process.stdout.write(`content: ${countries.length} countries, ` +
    `${document.languages.supportedLanguages.length} languages, ${document.packages.length} packages, ` +
    `${Buffer.byteLength(text)} bytes; statements: ${perLanguage.join(', ')}\n`);
} catch (error) {
  fail(error.message);
}
