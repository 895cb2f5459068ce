// The course in the interface language.

import { terms } from "../../ui/optional.js";
import { language } from "../../ui/translate.js";
import { MODULES } from "../index.js";
import { applyTranslation } from "../tr.js";
import { VIDEOS } from "../videos.js";
import { filesOf, lessonVideo } from "./lesson-video.js";

/**
 * @typedef {import("../tr.js").CourseModule} CourseModule
 * @typedef {import("../index.js").Lesson & {module: CourseModule, number: number, video: import("./lesson-video.js").LessonVideo | null}} Lesson
 *   `number` is its place in the module, from 1
 * @typedef {{modules: CourseModule[], lessons: Lesson[]}} Course `lessons` run through all modules in reading order
 */

/** Whatever cannot be loaded stays Russian. @param {string} lang @param {string} name @returns {Promise<Record<string, any>>} a module's exports, whatever the overlay holds */
const overlay = (lang, name) => import(`../${lang}/${name}.js`).catch(() => ({}));

/** @param {string} lang @returns {Promise<Record<string, any>[]>} */
async function loadTranslation(lang) {
  if (lang === "ru") return [{}, {}, {}];
  return Promise.all([overlay(lang, "index"), overlay(lang, "videos"), overlay("en", "videos")]);
}

/** @returns {Promise<Course>} */
async function buildCourse() {
  const lang = language();
  const [[texts, own, english], glossary] = await Promise.all([loadTranslation(lang), terms.load()]);
  glossary?.setTermSources({ own: texts.TERMS });
  const modules = MODULES.map((module) => applyTranslation(module, texts.MODULES?.[module.id]));
  const lessons = modules.flatMap((module) => {
    const scripts = {
      russian: VIDEOS[module.id],
      english: english.default?.[module.id],
      own: own.default?.[module.id],
    };
    return module.lessons.map((lesson, i) => ({
      ...lesson,
      module,
      number: i + 1,
      video: lessonVideo(lesson.id, i + 1, lang, scripts),
    }));
  });
  return { modules, lessons };
}

/** @type {Promise<Course> | undefined} */
let loading;

/** Builds the course once per page: changing the language reloads the page. */
export function loadCourse() {
  loading ??= buildCourse();
  return loading;
}

/** @param {Course} course */
export const mediaFiles = ({ lessons }) => lessons.flatMap(({ video }) => (video ? filesOf(video) : []));
