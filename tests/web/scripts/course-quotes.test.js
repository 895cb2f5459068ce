// When a lesson quotes the page ("press «Новые обезьяны»", "the program writes «Не переносится»"), every
// translation of that line quotes the page's own words in that language, so the reader finds what they are told to.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { loadDocuments, loadOverlay } from "../../../scripts/i18n/course/documents.js";
import { LANGUAGES, pairLines } from "../../../scripts/i18n/lines.js";
import { ROOT } from "../../../scripts/site/files.js";

const dictionary = (lang) => JSON.parse(readFileSync(join(ROOT, "web/i18n", `${lang}.json`), "utf8"));
const QUOTED = /«([^«»]+)»|“([^“”]+)”|"([^"]+)"/g;

/** The page's texts that a Russian line quotes, in the order it quotes them. */
const quotedTexts = (line, dict) =>
  [...line.matchAll(QUOTED)]
    .map((match) => match[1] ?? match[2] ?? match[3])
    .filter((text) => Object.hasOwn(dict, text));

const documents = await loadDocuments(ROOT);

test("the lessons quote the page's texts, and the check finds them", () => {
  const russian = dictionary("en");
  const quoted = [...documents.values()].flatMap(({ texts }) =>
    pairLines(texts, texts).flatMap(([line]) => quotedTexts(line, russian)),
  );
  // The walk-forward verdicts and the monkeys' button, as the lesson on the full analysis and the one on the bar
  // quote them; if these are not found, the check has stopped looking.
  for (const text of ["Переносится на будущее", "Переносится частично", "Не переносится", "Новые обезьяны"]) {
    assert.ok(quoted.includes(text), text);
  }
});

for (const lang of LANGUAGES) {
  test(`${lang}: a lesson that quotes the page quotes the ${lang} page`, async () => {
    const dict = dictionary(lang);
    const faults = [];
    for (const [name, { texts }] of documents) {
      const overlay = await loadOverlay(ROOT, lang, name);
      for (const [line, translated] of pairLines(texts, overlay?.texts)) {
        for (const text of quotedTexts(line, dict)) {
          const shown = dict[text];
          if (typeof shown === "string" && !translated.includes(shown)) faults.push(`${name}: «${text}» → "${shown}"`);
        }
      }
    }
    assert.deepEqual(faults, []);
  });
}
