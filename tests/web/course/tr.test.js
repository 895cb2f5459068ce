import assert from "node:assert/strict";
import test from "node:test";
import { isStale } from "../../../web/course/stale.js";
import { applyTranslation, applyVideo, fingerprint, hashText, moduleTexts } from "../../../web/course/tr.js";
import { sampleModule, sampleScript } from "./sample-course.js";

test("an overlay changes texts alone, and what it lacks stays Russian", () => {
  const module = sampleModule();
  const blocks = [
    null,
    { caption: "A picture", fig: "other" },
    { steps: ["One"] },
    { q: "How many?", options: ["One", "Two", "Three"], explain: null, answer: 0 },
    { sources: ["The law"] },
  ];
  const overlay = { title: "Coins", summary: ["a", "b", "c"], lessons: { "m01-1": { title: "Keys", blocks } } };

  const expected = { ...sampleModule(), title: "Coins", summary: ["a", "b", "c"], translated: true };
  const [, figure, anim, quiz, note] = expected.lessons[0].blocks;
  expected.lessons[0].title = "Keys";
  figure.caption = "A picture";
  anim.steps[0].caption = "One";
  Object.assign(quiz, { q: "How many?", options: ["One", "Two", "Three"] });
  note.sources[0][0] = "The law";

  assert.deepEqual(applyTranslation(module, overlay), expected);
  assert.deepEqual(module, sampleModule());
  assert.equal(applyTranslation(module, undefined), module);
});

test("the fingerprint follows the texts and nothing else", () => {
  assert.equal(hashText("abc"), "1a47e90b");
  const module = sampleModule();
  const before = fingerprint(module);
  const textless = moduleTexts(module).lessons["m01-1"].blocks.flatMap((texts, i) => (texts ? [] : i));
  assert.deepEqual(textless, [1, 5]);
  module.lessons[0].blocks[1].args = {};
  module.lessons[0].blocks[3].answer = 2;
  assert.equal(fingerprint(module), before);
  module.lessons[0].blocks[2].steps[1].caption = "Иначе";
  assert.notEqual(fingerprint(module), before);
});

test("a translated script keeps its frames and loses the Russian pronunciation", () => {
  const { scenes } = applyVideo(sampleScript(), { scenes: [{ t: "One" }, { t: "Two" }] });
  assert.deepEqual(scenes, [
    { t: "One", title: true },
    { t: "Two", fig: "custody" },
    { t: "Три", end: true },
  ]);
});

test("a checked fact ages the day after six calendar months", () => {
  for (const [date, lastFreshDay, firstStaleDay] of [
    ["2026-11-09", "2027-05-09", "2027-05-10"],
    ["2026-08-31", "2027-03-03", "2027-03-04"],
  ]) {
    assert.deepEqual([isStale(date, lastFreshDay), isStale(date, firstStaleDay)], [false, true], date);
  }
});
