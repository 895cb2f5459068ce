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

/** The texts a value can become: itself, or each of its counted forms, which may be chosen by another count. */
const formsOf = (value) =>
  typeof value === "string"
    ? [value]
    : Object.entries(value ?? {}).flatMap(([k, v]) => (k === "count" ? [] : typeof v === "object" ? formsOf(v) : [v]));

/** "нет|answer": a text in one of its senses. */
const SENSE = /\|[a-z]+$/;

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

/** A count in a Russian text followed by the word it counts, perhaps with an adjective between. */
const NOUN =
  "свеч(?:а|и|ей|ах|е|у|\\.)?|попыт(?:ка|ки|ок|ках|ке|ку)|монет(?:а|ы|е|ах|у)?|лет|года?|дн(?:ей|я|ь|\\.)|день|" +
  "уровн(?:ей|я|ь)|уровень|выплат[аыу]?|сесси[йия]|окон|окна|вариант(?:ов|а)?|строк[иа]?|старт(?:ов|а)?|" +
  "сдел(?:ок|ки|ка)|месяц(?:ев|а)?|столбик(?:ов|а)?|комбинаци[йия]|покуп(?:ок|ки|ка)|иде[йяи]|случа(?:ев|я|й)|раза?";
const COUNTED = new RegExp(`\\{\\d\\} (?:[а-яё]+(?:ых|их|ой|ей|ая|яя|ие|ые|ую) )?(?:${NOUN})(?![а-яё])`, "g");

test("ru: every text that counts something has its forms by the count, unless the code chooses them", () => {
  const table = JSON.parse(readFileSync(join(ROOT, "web/i18n/ru.json"), "utf8"));
  /** Texts that differ only in the counted word are forms that the code chooses among. */
  const shapes = new Map();
  const counted = [...keys.keys()].flatMap((key) =>
    [...key.matchAll(COUNTED)].map((match) => {
      const shape = `${key.slice(0, match.index)}#${key.slice(match.index + match[0].length)}`;
      shapes.set(shape, (shapes.get(shape) ?? 0) + 1);
      return { key, shape };
    }),
  );
  const unchosen = counted.filter(({ key, shape }) => shapes.get(shape) === 1 && !Object.hasOwn(table, key));
  assert.equal(sample([...new Set(unchosen.map(({ key }) => key))]), sample([]), "a count without its forms");
  assert.equal(sample(Object.keys(table).filter((key) => !keys.has(key))), sample([]), "used nowhere");
  const faults = Object.entries(table).flatMap(([key, value]) => {
    if (value === key) return []; // reads right for every value that it takes
    const leaves = (forms) =>
      typeof forms === "string" ? [forms] : ["one", "few", "many", "other"].flatMap((form) => leaves(forms?.[form]));
    return leaves(value)
      .filter(
        (form) => typeof form !== "string" || placeholdersOf(form) !== placeholdersOf(key) || !sameLinks(form, key),
      )
      .map((form) => `${key} → ${form}`);
  });
  assert.equal(sample(faults), sample([]));
});

for (const lang of LANGUAGES) {
  test(`${lang}: every text of the sources is translated, and nothing else`, () => {
    const dict = dictionary(lang);
    assert.equal(sample([...keys.keys()].filter((key) => !Object.hasOwn(dict, key))), sample([]), "untranslated");
    assert.equal(sample(Object.keys(dict).filter((key) => !keys.has(key))), sample([]), "used nowhere");
  });

  test(`${lang}: a text used in more than one sense reads differently in each`, () => {
    const dict = dictionary(lang);
    const faults = [...keys.keys()]
      .filter((key) => SENSE.test(key))
      .flatMap((key) => {
        const plain = key.replace(SENSE, "");
        if (!keys.has(plain)) return [`${key}: the plain text is used nowhere`];
        return dict[key] === dict[plain] ? [`${key} and ${plain} → ${dict[plain]}`] : [];
      });
    assert.equal(sample(faults), sample([]));
  });

  test(`${lang}: translations keep their values and glossary links`, () => {
    const faults = Object.entries(dictionary(lang)).flatMap(([key, value]) => {
      const forms = formsOf(value);
      if (!forms.length || !forms.every((form) => typeof form === "string" && form)) return [`${key}: no text`];
      if (typeof value === "object" && value.other === undefined) return [`${key}: no "other" form`];
      return forms
        .filter((form) => placeholdersOf(form) !== placeholdersOf(key) || !sameLinks(form, key))
        .map((form) => `${key} → ${form}`);
    });
    assert.equal(sample(faults), sample([]));
  });

  test(`${lang}: numbers in translations and the course write the decimal point, and group thousands as the page does`, async () => {
    // English and Chinese group thousands with a comma; Spanish and Portuguese with a narrow no-break blank, never
    // with a point, nor with a wider blank than the page's own figures show. A point before three digits is a
    // group unless the Russian text writes that number with a decimal comma ("3,125" BTC).
    const wrong =
      lang === "en" || lang === "zh"
        ? [/\d,(?!\d{3}(?!\d))\d/g]
        : [/\d,\d/g, /(?<![\d.])[1-9]\d{0,2}\.\d{3}(?![\d.])/g, /\d\u00a0\d{3}(?!\d)/g];
    const faultsIn = (name, texts, russian) => {
      const decimals = new Set(
        JSON.stringify(russian)
          .match(/\d+,\d+/g)
          ?.map((n) => n.replace(",", ".")),
      );
      const text = JSON.stringify(texts) ?? "";
      return wrong.flatMap((fault) =>
        [...text.matchAll(fault)]
          .filter(({ 0: found }) => !decimals.has(found))
          .map(({ index }) => `${name}: ${text.slice(Math.max(0, index - 12), index + 10)}`),
      );
    };
    const faults = Object.entries(dictionary(lang)).flatMap(([key, value]) => faultsIn(key, formsOf(value), key));
    for (const [name, { texts }] of await loadDocuments(ROOT))
      faults.push(...faultsIn(name, textsOf((await loadOverlay(ROOT, lang, name))?.texts), texts));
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
