// Level packages and the learn packs, tile questions and word blocks that go with them.
import { compareText } from './countries.mjs';

// Shares the countries out among the learn packs by fame: the best known in the first pack.
export function assignLearnPacks(countries, packages) {
  const packs = packages.filter((p) => p.learnPack).map((p) => p.packageName);
  if (!packs.length) throw new Error('at least one package must be a learn pack');
  const byFame = countries.slice().sort((a, b) => a.rank - b.rank);
  const base = Math.floor(byFame.length / packs.length);
  const extra = byFame.length % packs.length;
  let next = 0;
  packs.forEach((pack, i) => {
    const size = base + (i < extra ? 1 : 0);
    for (const c of byFame.slice(next, next + size)) c.learnPackName = pack;
    next += size;
  });
}

export function packageRecords(packages) {
  let seenHidden = false;
  return packages.map((p, id) => {
    if (!p.isVisible) seenHidden = true;
    else if (seenHidden) throw new Error(`visible package ${p.packageName} comes after a hidden one`);
    return { id, isVisible: p.isVisible, packageName: p.packageName };
  });
}

// The countries a package asks about: its learn pack, or every country for the others.
function packCountries(countries, pkg) {
  const own = countries.filter((c) => c.learnPackName === pkg.packageName);
  return own.length ? own : countries;
}

function lettersOf(name, rng) {
  const letters = [...name.normalize('NFD').replace(/[^A-Za-z]/g, '').toUpperCase()];
  const original = letters.join('');
  let shuffled = original;
  for (let tries = 0; tries < 8 && shuffled === original && new Set(letters).size > 1; tries++) {
    shuffled = rng.shuffled(letters).join('');
  }
  return shuffled;
}

// One entry per package: which of four countries is the named one.
export function tilesMode(countries, packages, perLevel, rng) {
  return packages.map((pkg) => {
    const pool = packCountries(countries, pkg);
    const r = rng.fork(`tiles${pkg.packageName}`);
    const chosen = r.shuffled(pool).slice(0, perLevel).sort((a, b) => compareText(a.name, b.name));
    const data = chosen.map((c, i) => {
      const others = pool.length > 3 ? pool : countries;
      const near = others
        .filter((o) => o !== c)
        .sort((a, b) => (a.continent === c.continent ? 0 : 1) - (b.continent === c.continent ? 0 : 1) ||
          Math.abs(a.rank - c.rank) - Math.abs(b.rank - c.rank) || (a.code < b.code ? -1 : 1));
      const wrong = r.shuffled(near.slice(0, 8)).slice(0, 3).map((o) => o.name);
      const options = r.shuffled(wrong);
      options.splice(r.int(4), 0, c.name);
      return { id: i + 1, correctAnswer: c.name, countries: options };
    });
    return { data, packageName: pkg.packageName };
  });
}

// One entry per package: country names with their letters mixed up.
export function wordBlocksMode(countries, packages, perLevel, rng) {
  return packages.map((pkg) => {
    const r = rng.fork(`words${pkg.packageName}`);
    const chosen = r.shuffled(packCountries(countries, pkg)).slice(0, perLevel)
      .sort((a, b) => compareText(a.name, b.name));
    const data = chosen.map((c, i) => ({ id: i + 1, country: c.name, letters: lettersOf(c.name, r) }));
    return { data, packageName: pkg.packageName };
  });
}
