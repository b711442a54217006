// A small seeded generator so that the same inputs always give the same document.
export class Random {
  constructor(seed) {
    this.state = seed >>> 0;
  }

  // Next 32-bit value (mulberry32).
  next() {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  }

  // Uniform integer from 0 to n - 1.
  int(n) {
    return this.next() % n;
  }

  // A shuffled copy of the list.
  shuffled(list) {
    const out = list.slice();
    for (let i = out.length - 1; i > 0; i--) {
      const j = this.int(i + 1);
      [out[i], out[j]] = [out[j], out[i]];
    }
    return out;
  }

  // A generator of its own for one named purpose, so that changing one part of the
  // document does not reshuffle every other part.
  fork(name) {
    let h = this.state ^ 0x9e3779b9;
    for (const ch of name) h = Math.imul(h ^ ch.codePointAt(0), 0x01000193) >>> 0;
    return new Random(h);
  }
}
