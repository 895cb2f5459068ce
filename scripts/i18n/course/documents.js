// The files of a course translation, and what is already translated in them.

import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { fingerprint, hashText, moduleTexts, videoFingerprint, videoTexts } from "../../../web/course/tr.js";
import { pairLines } from "../lines.js";

const TOOL_ROOT = fileURLToPath(new URL("../../..", import.meta.url));
const BIOME = join(TOOL_ROOT, "node_modules/.bin/biome");

export const COURSE = "web/course";

const importFile = (...path) => import(pathToFileURL(join(...path)).href);
const withSource = (src, texts) => ({ src, ...texts });

/**
 * Every translatable document of the Russian course under `root`, by name. `src` identifies its `texts`, and
 * `exportsFor` gives the exports of its overlay file for the translated texts.
 */
export async function loadDocuments(root) {
  const { MODULES } = await importFile(root, COURSE, "index.js");
  const { COURSE_TERMS } = await importFile(root, COURSE, "glossary.js");
  const { VIDEOS } = await importFile(root, COURSE, "videos.js");
  const scripted = MODULES.filter((module) => VIDEOS[module.id]);
  const perScript = (make) =>
    Object.fromEntries(scripted.map((module) => [module.id, make(module, VIDEOS[module.id])]));

  const moduleDocument = (module) => ({
    src: fingerprint(module),
    texts: moduleTexts(module),
    exportsFor: (texts) => ({ default: { id: module.id, ...withSource(fingerprint(module), texts) } }),
  });
  const glossary = {
    src: hashText(JSON.stringify(COURSE_TERMS)),
    texts: Object.fromEntries(COURSE_TERMS.map((entry) => [entry[0], entry])),
    exportsFor: (texts) => ({ SRC: glossary.src, default: texts }),
  };
  const videos = {
    src: Object.values(perScript(videoFingerprint)).join(),
    texts: perScript(videoTexts),
    exportsFor: (texts) => ({
      default: perScript((module, video) => withSource(videoFingerprint(module, video), texts[module.id])),
    }),
  };
  return new Map([
    ...MODULES.map((module) => [module.id, moduleDocument(module)]),
    ["glossary", glossary],
    ["videos", videos],
  ]);
}

/** An overlay's texts and the `src` of the document they were made from; null when there is no such file. */
export async function loadOverlay(root, lang, name) {
  const file = join(root, COURSE, lang, `${name}.js`);
  if (!existsSync(file)) return null;
  const { default: texts, SRC } = await importFile(file);
  const scriptSources = () => Object.values(texts).map((script) => script.src);
  return { texts, src: name === "videos" ? scriptSources().join() : (SRC ?? texts.src) };
}

/** The documents as each earlier commit had them, newest first. */
async function* earlierDocuments(root) {
  const russian = ["index.js", "glossary*", "videos*", "m[0-9]*"].map((name) => `${COURSE}/${name}`);
  const git = (...args) => execFileSync("git", args, { cwd: root, maxBuffer: 2 ** 28 });
  for (const commit of String(git("log", "--format=%H", "--", ...russian)).match(/\w+/g) ?? []) {
    const copy = mkdtempSync(join(tmpdir(), "course-"));
    try {
      execFileSync("tar", ["-x", "-C", copy], { input: git("archive", commit, "package.json", COURSE) });
      yield await loadDocuments(copy).catch(() => new Map());
    } finally {
      rmSync(copy, { recursive: true });
    }
  }
}

/**
 * Russian line → translated line, from all overlays of a language. An overlay whose source has changed since is
 * paired with the source it was made from, found in the history, so that only the changed lines are left to do.
 */
export async function translatedLines(root, lang, documents) {
  const unpaired = new Map();
  for (const name of documents.keys()) {
    const overlay = await loadOverlay(root, lang, name);
    if (overlay) unpaired.set(name, overlay);
  }
  const pairs = [];
  const pairWith = (sources) => {
    for (const [name, overlay] of unpaired) {
      if (sources.get(name)?.src !== overlay.src) continue;
      pairs.push({ name, lines: pairLines(sources.get(name).texts, overlay.texts) });
      unpaired.delete(name);
    }
    return unpaired.size === 0;
  };
  if (!pairWith(documents)) for await (const earlier of earlierDocuments(root)) if (pairWith(earlier)) break;
  return (name) => {
    const ownLast = [...pairs].sort((a, b) => Number(a.name === name) - Number(b.name === name));
    return new Map(ownLast.flatMap(({ lines }) => lines));
  };
}

export function writeOverlay(root, lang, name, exports) {
  const statement = ([key, value]) =>
    `export ${key === "default" ? key : `const ${key} =`} ${JSON.stringify(value, null, 2)};\n`;
  const file = join(root, COURSE, lang, `${name}.js`);
  writeFileSync(file, Object.entries(exports).map(statement).join("\n"));
  // In the form that the style check expects of every script, by this project's formatter and its settings.
  execFileSync(BIOME, ["format", "--write", file], { cwd: TOOL_ROOT, stdio: "ignore" });
}

/** Lists the overlays that a language's folder holds in its index. */
export function writeIndex(root, lang) {
  const folder = join(root, COURSE, lang);
  const ids = readdirSync(folder).flatMap((file) => file.match(/^m\d\d(?=\.js$)/) ?? []);
  const terms = existsSync(join(folder, "glossary.js"))
    ? 'export { default as TERMS } from "./glossary.js";'
    : "export const TERMS = {};";
  const imports = ids.map((id) => `import ${id} from "./${id}.js";\n`).join("");
  writeFileSync(join(folder, "index.js"), `${imports}\n${terms}\n\nexport const MODULES = { ${ids.join(", ")} };\n`);
}
