// Course translations are overlays that carry texts alone. Structure, answers and addresses always come from the
// Russian module, so an overlay cannot break a lesson: whatever it lacks is shown in Russian.

/**
 * @typedef {import("./index.js").CourseModule & {translated?: boolean}} CourseModule
 * @typedef {import("./videos.js").VideoScript} VideoScript
 * @typedef {Record<string, any> | null} BlockTexts
 * @typedef {{title: string, summary: string[], lessons: Record<string, {title: string, blocks: BlockTexts[]}>}} ModuleTexts
 */

/** The translatable fields of each block kind, besides an animation's captions and a note's source titles. @type {Record<string, string[]>} */
export const FIELDS = {
  text: ["text"],
  measured: ["text", "source"],
  figure: ["caption"],
  quiz: ["q", "options", "explain"],
  try: ["label"],
};

export const SCENE_FIELDS = ["t", "head", "kicker", "points"];

/** @param {Record<string, unknown>} record @param {string[]} [fields] @returns {Record<string, any>} */
const pick = (record, fields = []) =>
  Object.fromEntries(fields.filter((field) => (record[field] ?? null) !== null).map((field) => [field, record[field]]));

/** @param {import("./index.js").Block} block @returns {BlockTexts} */
export function blockTexts(block) {
  const texts = pick(block, FIELDS[block.type]);
  if (block.type === "anim") texts.steps = block.steps.map((step) => step.caption);
  if (block.type === "checked" && block.sources.length) texts.sources = block.sources.map(([title]) => title);
  return Object.keys(texts).length ? texts : null;
}

/** A module in the shape of its overlay. @param {CourseModule} module @returns {ModuleTexts} */
export function moduleTexts({ title, summary, lessons }) {
  const entries = lessons.map((lesson) => [lesson.id, { title: lesson.title, blocks: lesson.blocks.map(blockTexts) }]);
  return { title, summary, lessons: Object.fromEntries(entries) };
}

/** @param {CourseModule} module @param {VideoScript} video */
export function videoTexts({ title, summary }, video) {
  return { title, summary, scenes: video.scenes.map((scene) => pick(scene, SCENE_FIELDS)) };
}

/** FNV-1a over UTF-16 code units, as 8 hex digits. @param {string} text */
export function hashText(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193);
  return (hash >>> 0).toString(16).padStart(8, "0");
}

/** Identifies the Russian texts that an overlay was made from. @param {CourseModule} module */
export const fingerprint = (module) => hashText(JSON.stringify(moduleTexts(module)));

/** @param {CourseModule} module @param {VideoScript} video */
export const videoFingerprint = (module, video) => hashText(JSON.stringify(videoTexts(module, video)));

/** @param {import("./index.js").Block} block @param {BlockTexts} texts @returns {import("./index.js").Block} */
function applyToBlock(block, texts) {
  if (!texts) return block;
  /** @type {Record<string, any>} */
  const result = { ...block, ...pick(texts, FIELDS[block.type]) };
  if (block.type === "anim") {
    result.steps = block.steps.map((step, i) => ({ ...step, caption: texts.steps?.[i] ?? step.caption }));
  }
  if (block.type === "checked") {
    result.sources = block.sources.map(([title, address], i) => [texts.sources?.[i] ?? title, address]);
  }
  return /** @type {import("./index.js").Block} */ (result);
}

/**
 * @param {import("./index.js").Lesson} lesson
 * @param {{title: string, blocks: BlockTexts[]} | undefined} texts
 * @returns {import("./index.js").Lesson}
 */
function applyToLesson(lesson, texts) {
  if (!texts) return lesson;
  return {
    ...lesson,
    title: texts.title,
    blocks: lesson.blocks.map((block, i) => applyToBlock(block, texts.blocks[i])),
  };
}

/** @param {CourseModule} module @param {ModuleTexts} [translation] @returns {CourseModule} */
export function applyTranslation(module, translation) {
  if (!translation) return module;
  const lessons = module.lessons.map((lesson) => applyToLesson(lesson, translation.lessons[lesson.id]));
  return { ...module, title: translation.title, summary: translation.summary, lessons, translated: true };
}

/** @param {VideoScript} video @param {{scenes: object[]}} translation @returns {VideoScript} */
export function applyVideo(video, translation) {
  return { ...video, scenes: video.scenes.map(({ say: _, ...scene }, i) => ({ ...scene, ...translation.scenes[i] })) };
}
