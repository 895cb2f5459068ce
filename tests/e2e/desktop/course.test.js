// A learner's journey through the real program: what was read, answered and watched is there after a restart.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { ADDRESSES } from "../../../config/app.js";
import { MODULES } from "../../../web/course/index.js";
import { stripTerms } from "../../../web/ui/markup.js";
import { startDesktop, until } from "../../support/desktop.js";
import { lessonFiles, SUBTITLE } from "../../support/lesson-files.js";
import { hostOf, startStandIn } from "../../support/standin.js";

const [lesson] = MODULES[0].lessons;

let app;
let standIn;

before(async () => {
  standIn = await startStandIn();
  app = await startDesktop({ env: standIn.env });
});
after(async () => {
  await app.close();
  standIn.close();
});

async function openLesson() {
  await app.waitFor(() => "ready" in document.body.dataset && window.quarvelMediaLocal !== undefined);
  await app.click("#side [data-mode=learn]");
  await app.click("[data-mod=m00]");
  await app.click(`[data-lesson=${lesson.id}]`);
}

const shows = (selector, text) =>
  app.waitFor((query, part) => document.querySelector(query).textContent.includes(part), selector, text);

test("a quiz answer and a finished lesson are kept in the data folder", async () => {
  const quiz = lesson.blocks.find(({ type }) => type === "quiz");
  const wrong = stripTerms(quiz.options[(quiz.answer + 1) % quiz.options.length]);
  await openLesson();
  await app.waitFor((text) => {
    [...document.querySelectorAll(".opt")].find((option) => option.textContent === text).click();
    return true;
  }, wrong);
  await app.click(".lesson-foot button:not(.sec)");
  await until(() => JSON.parse(readFileSync(join(app.dataDir, "progress.json"))).lessons[lesson.id].done);
  await app.evaluate(() => localStorage.removeItem("quarvel.progress"));

  await app.restart();
  await openLesson();
  await shows(".quiz", "Не совсем.");
  await shows(".opt.no", wrong);
  await shows(".opt.ok", stripTerms(quiz.options[quiz.answer]));
  await shows(`[data-lesson=${lesson.id}]`, "✓");
});

test("downloaded videos play with their subtitles when the site is gone", async () => {
  const files = lessonFiles(lesson.id);
  const described = [...files].map(([name, body]) => [
    name,
    { sha256: createHash("sha256").update(body).digest("hex"), size: body.length },
  ]);
  const manifest = { files: { ...Object.fromEntries(described), "m00-2.mp4": { sha256: "0", size: 3e6 } } };
  standIn.serve(hostOf(ADDRESSES.media), ({ url }) =>
    url.pathname === "/media/manifest.json"
      ? { json: manifest }
      : { body: files.get(url.pathname.slice("/media/".length)) },
  );
  await app.restart();
  await shows("#mediaStatus", "0 из 4 (0 из 3 МБ)");
  await app.evaluate(() => document.getElementById("mediaAll").click());
  await shows("#mediaStatus", "3 из 4 (0 из 3 МБ) · Не удалось скачать: 1 (Файл m00-2.mp4 скачался с ошибкой");

  standIn.serve(hostOf(ADDRESSES.media), (_request, response) => void response.destroy());
  await app.restart();
  await shows("#mediaStatus", "Нет связи с сайтом. Сохранено файлов роликов: 3;");
  await openLesson();
  await app.waitFor(() =>
    Object.assign(document.querySelector("video"), { muted: true })
      .play()
      .then(() => true),
  );
  const cue = await app.waitFor(() => {
    const { currentTime, textTracks } = document.querySelector("video");
    return currentTime > 0.2 && textTracks[0].activeCues[0].text;
  });
  assert.equal(cue, SUBTITLE);
  assert.deepEqual(
    app.errors.filter((error) => !String(error).includes("Failed to load resource")),
    [],
  );
});
