import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";
import { applyTranslation, fingerprint } from "../../../web/course/tr.js";
import { sampleModule, sampleScript } from "../course/sample-course.js";

const TOOL = fileURLToPath(new URL("../../../scripts/i18n/course.js", import.meta.url));

/** A repository that holds a course of one module. */
function sampleProject(t) {
  const root = mkdtempSync(join(tmpdir(), "translation-"));
  t.after(() => rmSync(root, { recursive: true }));
  const git = (...args) => execFileSync("git", ["-c", "user.name=t", "-c", "user.email=t@t", ...args], { cwd: root });
  const write = (file, name, value) =>
    writeFileSync(join(root, "web/course", file), `export const ${name} = ${JSON.stringify(value)};`);
  mkdirSync(join(root, "web/course"), { recursive: true });
  writeFileSync(join(root, "package.json"), '{"type": "module"}');
  write("glossary.js", "COURSE_TERMS", [["Ключ", "Тайна"]]);
  write("videos.js", "VIDEOS", { m01: sampleScript() });
  git("init", "-q");
  return {
    commit(module) {
      write("index.js", "MODULES", [module]);
      git("add", ".");
      git("commit", "-qm", "Edit the course");
    },
    run(command, input = "") {
      const { stdout, stderr } = spawnSync("node", [TOOL, ...command.split(" ")], { cwd: root, input });
      return `${stdout}${stderr}`.trim();
    },
    load: (file) => import(join(root, "web/course/en", file)),
  };
}

test("a translator's numbered lines become an overlay, and an edit costs only the edited line", async (t) => {
  const project = sampleProject(t);
  const module = sampleModule();
  project.commit(module);

  assert.match(
    project.run("print en m01"),
    /^1 Монеты\n2 Раз\n.*\n6 В \[1\|кошельке\] лежит \*\*\[2\|Ключ\]\*\*\.\n.*\n10 Адреса$/s,
  );
  const faults = project.run(
    "build en m01",
    "1 Coins\n2 One\n3 Two\n4 Три\n5 Keys\n6 A [2|key] is **here**.\n77 Stray",
  );
  assert.match(faults, /line 4: .*Russian.*\nline 6: .*2 links.*\nnot a numbered line.*\n.*6 left/);
  project.run(
    "build en m01",
    "4 Three\n6 A **[2|key]** is in a [1|wallet].\n7 List:\n8 How many?\n9 Law\n10 Addresses",
  );

  module.lessons[1].title = "Новые адреса";
  project.commit(module);
  assert.equal(project.run("status en"), "m01 stale\nglossary missing\nvideos missing");
  assert.equal(project.run("print en m01"), "1 Новые адреса");
  project.run("build en m01", "1 New addresses");
  project.run("build en glossary", "1 Key\n2 A secret");
  project.run("build en videos");
  assert.equal(project.run("status en"), "m01 current\nglossary current\nvideos current");

  const { MODULES, TERMS } = await project.load("index.js");
  const { lessons } = applyTranslation(module, MODULES.m01);
  assert.equal(MODULES.m01.src, fingerprint(module));
  assert.equal(lessons[0].blocks[0].text, "A **[[Ключ|key]]** is in a [[Кошелёк|wallet]].\n\nList:\n- One\n- BTC");
  assert.equal(lessons[1].title, "New addresses");
  assert.deepEqual(TERMS, { Ключ: ["Key", "A secret"] });
  assert.deepEqual((await project.load("videos.js")).default.m01.scenes, [{ t: "One" }, { t: "Two" }, { t: "Three" }]);
});
