// A worksheet numbers the lines of one document that wait for translation and gathers their translations. It is
// kept between runs, so a number goes on meaning the same line even if the Russian text is edited meanwhile.

import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { faultOf, hasRussian, linesOf, mapLines, numberLinks, restoreLinks } from "./lines.js";

export class Worksheet {
  /** @param {string} file @param {object} texts the Russian document @param {Map<string, string>} known */
  constructor(file, texts, known) {
    const saved = existsSync(file) ? JSON.parse(readFileSync(file, "utf8")) : { numbered: [], done: [] };
    this.file = file;
    this.texts = texts;
    this.known = known;
    this.done = new Map(saved.done);
    this.numbered = [...new Set([...saved.numbered, ...this.pending()])];
  }

  pending() {
    const lines = new Set(linesOf(this.texts));
    return [...lines].filter((line) => hasRussian(line) && !this.done.has(line) && !this.known.has(line));
  }

  /** The waiting lines, each as its number, a blank and its text. */
  print() {
    return this.pending().map((line) => `${this.numbered.indexOf(line) + 1} ${numberLinks(line)}`);
  }

  /** Takes translations in the printed form and answers the faults of those it could not take. */
  accept(input) {
    const rows = input.split("\n").filter((row) => row.trim());
    return rows.flatMap((row) => {
      const [, number, line] = row.trim().match(/^(\d+)\s*(.*)$/) ?? [];
      const source = this.numbered[number - 1];
      if (!source) return `not a numbered line of this worksheet: ${row.slice(0, 60)}`;
      const fault = faultOf(source, line);
      if (fault) return `line ${number}: ${fault}`;
      this.done.set(source, restoreLinks(source, line));
      return [];
    });
  }

  translation() {
    return mapLines(this.texts, (line) => this.done.get(line) ?? this.known.get(line) ?? line);
  }

  save() {
    mkdirSync(dirname(this.file), { recursive: true });
    writeFileSync(this.file, JSON.stringify({ numbered: this.numbered, done: [...this.done] }));
  }

  discard() {
    rmSync(this.file, { force: true });
  }
}
