// What the reader, the translations and the work mode take for granted about the course's data.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import test from "node:test";
import { LANGUAGES } from "../../../scripts/i18n/lines.js";
import { FIGURES } from "../../../web/course/figures.js";
import { COURSE_TERMS } from "../../../web/course/glossary.js";
import { BLOCK_TYPES, MODULES } from "../../../web/course/index.js";
import { SIMS } from "../../../web/course/sims.js";
import { VIDEOS } from "../../../web/course/videos.js";
import { STAGES } from "../../../web/ui/addresses.js";
import { stripTerms, termKeys } from "../../../web/ui/markup.js";
import { SITE_URL } from "../../support/layer.js";

const ROOT = new URL("../../../", import.meta.url);
const SUB_TABS = { test: ["one", "scan"], ref: ["cat", "ind", "plank"] };
/** The check form offers the bots beside the catalogue's ideas. */
const BOTS = ["grid", "carry"];
const FRAMES = ["title", "fig", "app", "points", "end"];

const meta = JSON.parse(readFileSync(new URL("meta.json", SITE_URL), "utf8"));
const terms = new Set([...meta.glossary, ...COURSE_TERMS].map(([term]) => term));
const lessons = MODULES.flatMap((module) => module.lessons);
const lessonIds = new Set(lessons.map(({ id }) => id));
const blocks = lessons.flatMap(({ id, blocks }) => blocks.map((block, i) => ({ ...block, at: `${id}, block ${i}` })));
const blocksOf = (...types) => blocks.filter(({ type }) => types.includes(type));
const scenes = Object.entries(VIDEOS).flatMap(([id, { scenes }]) =>
  scenes.map((scene, i) => ({ ...scene, at: `video ${id}, scene ${i}` })),
);

const repeated = (values) => values.filter((value, i) => values.indexOf(value) !== i);
const isPlain = (text) => text.trim() !== "" && !/\[\[|\]\]|\*\*/.test(text);
const markupOf = ({ text, caption, q, options = [], explain, steps = [] }) =>
  [text, caption, q, ...options, explain, ...steps.map((step) => step.caption)].filter((field) => field !== undefined);

/** The program's own sources as [path, text]; translations repeat the Russian keys and are checked when built. */
const TRANSLATIONS = new RegExp(`^web/(i18n|course/(${LANGUAGES.join("|")}))/`);
const programSources = () =>
  ["web/", "lib/"]
    .flatMap((folder) => readdirSync(new URL(folder, ROOT), { recursive: true }).map((name) => folder + name))
    .filter((path) => /\.(js|json|html|cpp|h)$/.test(path) && !TRANSLATIONS.test(path))
    .map((path) => [path, readFileSync(new URL(path, ROOT), "utf8")]);

test("modules and lessons are numbered in order, and every lesson has a quiz", () => {
  assert.deepEqual(
    MODULES.map((module) => module.lessons.length),
    [3, 6, 7, 5, 5, 5, 4, 4, 4, 6, 5, 6, 4, 5, 9],
  );
  for (const [position, module] of MODULES.entries()) {
    assert.equal(module.id, `m${String(position).padStart(2, "0")}`);
    assert.equal(module.summary.length, 3, module.id);
    assert.ok([module.title, ...module.summary].every(isPlain), module.id);
    for (const [i, { id, title, minutes, blocks }] of module.lessons.entries()) {
      assert.equal(id, `${module.id}-${i + 1}`);
      assert.ok(isPlain(title) && Number.isInteger(minutes) && minutes > 0, id);
      assert.ok(
        blocks.some(({ type }) => type === "quiz"),
        id,
      );
    }
  }
});

test("every block is well formed for its kind", () => {
  for (const block of blocks) {
    assert.ok(BLOCK_TYPES.includes(block.type) && block.type !== "video", block.at);
    for (const text of markupOf(block)) assert.ok(isPlain(stripTerms(text)), `${block.at}: broken markup in ${text}`);
  }
  for (const { steps, at } of blocksOf("anim")) assert.ok(steps.length >= 2 && steps.every((s) => s.caption), at);
  for (const { q, options, answer, explain, at } of blocksOf("quiz")) {
    assert.ok(q && explain && Number.isInteger(answer) && options[answer], at);
    assert.ok(options.length >= 3 && repeated(options).length === 0, at);
  }
  for (const { date, sources, at } of blocksOf("checked")) {
    assert.equal(new Date(date).toJSON()?.slice(0, 10), date, at);
    for (const [title, address] of sources) assert.ok(isPlain(title) && /^https?:\/\/\S+$/.test(address), at);
  }
});

test("no term is defined twice, and every link to a term or a lesson resolves, in the course and in the program", () => {
  assert.deepEqual(repeated([...meta.glossary, ...COURSE_TERMS].map(([term]) => term)), []);
  for (const [term, definition] of COURSE_TERMS) assert.ok(isPlain(term) && isPlain(definition), term);

  const inLessons = blocks.flatMap((block) =>
    markupOf(block)
      .flatMap(termKeys)
      .map((key) => [block.at, key]),
  );
  assert.deepEqual(
    inLessons.filter(([, key]) => !terms.has(key)),
    [],
  );

  const dangling = programSources().flatMap(([path, text]) => {
    // In code, double brackets also open attributes and nested arrays, but outside Russian text or before a quote.
    const russianLines = text.match(/^.*[а-я].*$/gm) ?? [];
    const keys = russianLines.flatMap(termKeys).filter((key) => /^\p{L}[^"`,]*$/u.test(key));
    const ids = text.match(/\bm\d\d-\d+\b/g) ?? [];
    const links = [...keys.filter((key) => !terms.has(key)), ...ids.filter((id) => !lessonIds.has(id))];
    return links.map((link) => `${path}: ${link}`);
  });
  assert.deepEqual(dangling, []);
});

test("lessons use every simulator and figure, and each figure draws with the arguments given to it", () => {
  assert.deepEqual(new Set(blocksOf("sim").map(({ sim }) => sim)), new Set(Object.keys(SIMS)));

  const simulators = programSources().filter(([path]) => path.startsWith("web/course/sims/"));
  const isShown = (name) =>
    blocks.some(({ fig }) => fig === name) || simulators.some(([, text]) => text.includes(name));
  assert.deepEqual(
    Object.keys(FIGURES).filter((name) => !isShown(name)),
    [],
  );

  const drawings = [...blocksOf("figure", "anim"), ...scenes.filter(({ fig }) => fig)];
  for (const { fig, args, steps = [{ args }], at } of drawings) {
    assert.ok(Object.hasOwn(FIGURES, fig), `${at}: ${fig}`);
    const pictures = steps.map((step) => FIGURES[fig](step.args));
    for (const picture of pictures) assert.doesNotMatch(picture, /NaN|undefined/, at);
    assert.equal(repeated(pictures).length, 0, `${at}: two steps look the same`);
  }
});

test("research boxes name known hypotheses, and try buttons lead to a stage and an idea that exist", () => {
  for (const { refs = [], at } of blocksOf("measured")) {
    for (const code of refs) assert.ok(Object.hasOwn(meta.hypotheses, code), `${at}: ${code}`);
  }
  const ideas = [...meta.strategies.map(({ key }) => key), ...BOTS];
  for (const { label, stage, sub, strategy, symbol, at } of blocksOf("try")) {
    assert.ok(isPlain(label) && STAGES.includes(stage), at);
    assert.ok(!sub || SUB_TABS[stage]?.includes(sub), at);
    assert.ok(!strategy || ideas.includes(strategy), at);
    assert.ok(!symbol || meta.symbols.includes(symbol), at);
  }
});

test("where a lesson counts the hypothesis cards by verdict, it counts the cards the program serves", () => {
  const served = Object.values(meta.hypotheses);
  const counted = blocks.filter(({ text }) => /\(([✅❌⏸🟡])\)/u.test(text ?? ""));
  assert.ok(counted.length > 0, "no lesson counts the cards any more");
  for (const { text, at } of counted) {
    assert.match(text, new RegExp(`\\b${served.length} гипотез`), at);
    for (const [, count, status] of text.matchAll(/(\d+)[^\d(]*\(([✅❌⏸🟡])\)/gu)) {
      assert.equal(Number(count), served.filter((card) => card.status === status).length, `${at}: ${status}`);
    }
    const [, checked] = text.match(/(\d+) из этих гипотез программа проверила/) ?? [];
    assert.equal(Number(checked), served.filter((card) => card.ownStatus).length, `${at}: checked by the program`);
  }
});

test("each module's video runs from its title card to its summary, in lines that can be read aloud", () => {
  for (const module of MODULES) {
    const { lessons: owners, scenes } = VIDEOS[module.id];
    assert.ok(scenes.length >= 9 && scenes.length <= 12 && scenes[0].title && scenes.at(-1).end, module.id);
    assert.equal(owners.length, scenes.length, module.id);
    for (const number of owners) assert.ok(module.lessons[number - 1], `${module.id}: lesson ${number}`);
  }
  for (const scene of scenes) {
    assert.equal(FRAMES.filter((frame) => scene[frame]).length, 1, scene.at);
    assert.ok(isPlain(scene.t) && !/\d/.test(scene.t), scene.at);
  }
});
