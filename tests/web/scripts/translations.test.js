// Every language is whole: each Russian text of the sources has its translation, no translation outlives its text,
// and every course overlay was made from the Russian module as it stands.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { COURSE, loadDocuments, loadOverlay } from "../../../scripts/i18n/course/documents.js";
import { collectKeys } from "../../../scripts/i18n/keys.js";
import { LANGUAGES, linkKeys, placeholdersOf } from "../../../scripts/i18n/lines.js";
import { ROOT } from "../../../scripts/site/files.js";

const keys = collectKeys();
const dictionary = (lang) => JSON.parse(readFileSync(join(ROOT, "web/i18n", `${lang}.json`), "utf8"));
const sample = (list) => `${list.length}: ${list.slice(0, 5).join(" | ")}`;

/** The texts a value can become: itself, or each of its counted forms. */
const formsOf = (value) =>
  typeof value === "string" ? [value] : Object.entries(value ?? {}).flatMap(([k, v]) => (k === "count" ? [] : [v]));

/** Every text inside an overlay's exports, but its fingerprints. */
const textsOf = (value) =>
  typeof value === "string"
    ? [value]
    : Object.entries(value ?? {}).flatMap(([key, inner]) => (key === "src" ? [] : textsOf(inner)));

// Every language here groups digits with a comma, a full stop or a no-break space, so digits on both sides of a plain
// space are two numbers that read as one ("loses $10 70 times"). Spanish keeps the per cent sign on its number's line
// with a no-break space; the others write it close up.
const NUMBER_FAULTS = [/\S*\d \d\S*/g, /\S*\d[ \u00a0]%/g];
const SPANISH_NUMBER_FAULTS = [/\S*\d \d\S*/g, /\S*\d %/g];

/** The words of a text, glossary keys aside, whose numbers are set wrongly for the language. */
const misset = (lang, text) => {
  const shown = text.replace(/\[\[[^\]|]*\|/g, "[[");
  return (lang === "es" ? SPANISH_NUMBER_FAULTS : NUMBER_FAULTS).flatMap((fault) => shown.match(fault) ?? []);
};

const sameLinks = (a, b) => linkKeys(a).sort().join("|") === linkKeys(b).sort().join("|");

for (const lang of LANGUAGES) {
  test(`${lang}: every text of the sources is translated, and nothing else`, () => {
    const dict = dictionary(lang);
    assert.equal(sample([...keys.keys()].filter((key) => !Object.hasOwn(dict, key))), sample([]), "untranslated");
    assert.equal(sample(Object.keys(dict).filter((key) => !keys.has(key))), sample([]), "used nowhere");
  });

  test(`${lang}: translations keep their values and glossary links`, () => {
    const faults = Object.entries(dictionary(lang)).flatMap(([key, value]) => {
      const forms = formsOf(value);
      if (!forms.length || !forms.every((form) => typeof form === "string" && form)) return [`${key}: no text`];
      if (typeof value === "object" && typeof value.other !== "string") return [`${key}: no "other" form`];
      return forms
        .filter((form) => placeholdersOf(form) !== placeholdersOf(key) || !sameLinks(form, key))
        .map((form) => `${key} → ${form}`);
    });
    assert.equal(sample(faults), sample([]));
  });

  test(`${lang}: numbers are set as the language sets them`, async () => {
    const faults = Object.values(dictionary(lang))
      .flatMap(formsOf)
      .flatMap((text) => misset(lang, text));
    for (const name of (await loadDocuments(ROOT)).keys()) {
      const overlay = await loadOverlay(ROOT, lang, name);
      faults.push(...textsOf(overlay?.texts).flatMap((text) => misset(lang, text).map((words) => `${name}: ${words}`)));
    }
    assert.equal(sample(faults), sample([]));
  });

  test(`${lang}: every course overlay is current`, async () => {
    const stale = [];
    for (const [name, { src }] of await loadDocuments(ROOT)) {
      const overlay = await loadOverlay(ROOT, lang, name);
      if (overlay?.src !== src) stale.push(`${COURSE}/${lang}/${name}.js ${overlay ? "stale" : "missing"}`);
    }
    assert.deepEqual(stale, []);
  });
}
