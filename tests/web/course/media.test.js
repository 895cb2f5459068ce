import assert from "node:assert/strict";
import test from "node:test";
import { filesOf, lessonVideo } from "../../../web/course/reader/lesson-video.js";
import { openMediaCache } from "../../../web/media-cache.js";
import { sampleScript } from "./sample-course.js";

test("a lesson's video follows the language and the translations at hand", () => {
  const spoken = (...lines) => ({ scenes: lines.map((t) => ({ t })) });
  const [russian, english, spanish] = [sampleScript(), spoken("one", "two", "three"), spoken("uno", "dos", "tres")];
  const cases = [
    ["ru", { english }, "L.mp4 L.jpg L.ru.vtt", "Раз\n\nТри"],
    ["zh", { own: spanish }, "L.mp4 L.jpg L.ru.vtt", "Раз\n\nТри"],
    ["en", { english, own: english }, "en/L.mp4 en/L.jpg en/L.en.vtt", "one\n\nthree"],
    ["pt", { english }, "en/L.mp4 en/L.jpg en/L.en.vtt", "one\n\nthree"],
    ["es", { english, own: spanish }, "en/L.mp4 en/L.jpg en/L.en.vtt en/L.es.vtt", "uno\n\ntres"],
  ];
  for (const [lang, translations, files, transcript] of cases) {
    const video = lessonVideo("L", 1, lang, { russian, ...translations });
    assert.deepEqual([filesOf(video).join(" "), video.transcript], [files, transcript], lang);
  }
  assert.equal(lessonVideo("L", 3, "ru", { russian }), null);
});

const manifestOf = (...names) =>
  JSON.stringify({ files: Object.fromEntries(names.map((rel) => [rel, { sha256: "new", size: 5 }])) });

/** A cache over a shell that refuses every file whose name starts with "bad". */
async function open(index, manifest) {
  const calls = [];
  const answers = { media_dir: "/data/media/", media_index: index, media_manifest: manifest };
  async function invoke(command, { rel } = {}) {
    if (rel) calls.push(`${command} ${rel}`);
    return rel?.startsWith("bad") || answers[command] === null ? Promise.reject(`no ${rel}`) : answers[command];
  }
  return { calls, cache: await openMediaCache({ invoke, fileUrl: (path) => `asset:${path}` }) };
}

test("without a proper manifest the saved copies stay and play", async () => {
  for (const manifest of [null, "<html>", "null", '{"error": "blocked"}']) {
    const { cache, calls } = await open({ "en/a.mp4": "old" }, manifest);
    assert.equal(await cache.refresh(), false);
    await cache.fetch(["b.mp4"]);
    assert.deepEqual(
      [cache.has(["en/a.mp4"]), cache.has(["en/a.mp4", "b.mp4"]), cache.has([]), calls],
      [true, false, false, []],
    );
    assert.equal(cache.url("en/a.mp4"), "asset:/data/media/en/a.mp4");
  }
});

test("copies that the site changed or dropped are forgotten, even one that cannot be removed", async () => {
  const index = { kept: "new", changed: "old", badly_dropped: "new" };
  const { cache, calls } = await open(index, manifestOf("kept", "changed"));
  assert.equal(await cache.refresh(), true);
  assert.deepEqual([calls, index], [["media_remove changed", "media_remove badly_dropped"], { kept: "new" }]);
  assert.deepEqual(cache.progress(["kept", "changed", "unlisted"]), { n: 2, haveN: 1, total: 10, have: 5 });
});

test("downloading all goes on past failures, stops on request and resumes without repeats", async () => {
  const rels = ["bad1", "a", "unlisted", "bad2", "b"];
  const { cache, calls } = await open({}, manifestOf("bad1", "a", "bad2", "b"));
  await cache.refresh();
  assert.deepEqual(await cache.fetchAll(rels, ({ haveN }) => haveN && cache.stop()), { failed: 1, error: "no bad1" });
  assert.deepEqual(await cache.fetchAll(rels, () => {}), { failed: 2, error: "no bad1" });
  assert.deepEqual(
    calls.map((call) => call.split(" ")[1]),
    ["bad1", "a", "bad1", "bad2", "b"],
  );
});
