// The course as an assistant reads it: a search over the lessons and one lesson's prose, in the user's language.
import { applyTranslation } from "../course/tr.js";
import { stripTerms } from "../ui/markup.js";

/**
 * @typedef {object} CourseSource
 * @property {(query: string, lang: string) => Promise<{lesson: string, module: string, title: string, snippet: string}[]>} search
 * @property {(id: string, lang: string) => Promise<{id: string, title: string, text: string}>} lesson
 */

const MIN_WORD = 3;
const MAX_HITS = 8;
const SNIPPET = { lead: 60, length: 160 };

/** @param {import("../course/index.js").Lesson} lesson */
const proseOf = ({ blocks }) =>
  blocks
    .filter((block) => block.type === "text" && block.text)
    .map((block) => stripTerms(/** @type {import("../course/index.js").TextBlock} */ (block).text))
    .join("\n\n");

/** @param {string} text @param {string} word */
function snippetOf(text, word) {
  const start = Math.max(0, text.toLowerCase().indexOf(word) - SNIPPET.lead);
  return text
    .slice(start, start + SNIPPET.length)
    .replace(/\s+/g, " ")
    .trim();
}

/** Short words would match everywhere, except in Chinese, where most words have two characters. @param {string} word */
const isSearchable = (word) => word.length >= (/\p{Script=Han}/u.test(word) ? MIN_WORD - 1 : MIN_WORD);

/**
 * @param {object} course
 * @param {() => Promise<import("../course/index.js").CourseModule[]>} course.modules
 * @param {(lang: string) => Promise<Record<string, any>>} course.translations overlays by module id
 * @returns {CourseSource}
 */
export function createCourse({ modules, translations }) {
  /** @param {string} lang */
  async function lessonsIn(lang) {
    /** @type {Record<string, any>} */
    const overlays = await translations(lang).catch(() => ({}));
    return (await modules()).flatMap((module) =>
      applyTranslation(module, overlays[module.id]).lessons.map((lesson) => ({
        module: module.id,
        id: lesson.id,
        title: lesson.title,
        text: proseOf(lesson),
      })),
    );
  }

  return {
    async search(query, lang) {
      const words = query.toLowerCase().split(/\s+/).filter(isSearchable);
      if (!words.length) return [];
      /** @param {{title: string, text: string}} lesson */
      const holdsAll = ({ title, text }) => words.every((word) => `${title}\n${text}`.toLowerCase().includes(word));
      const hits = (await lessonsIn(lang)).filter(holdsAll).slice(0, MAX_HITS);
      return hits.map(({ id, module, title, text }) => ({
        lesson: id,
        module,
        title,
        snippet: snippetOf(text, words[0]),
      }));
    },

    async lesson(id, lang) {
      const lesson = (await lessonsIn(lang)).find((candidate) => candidate.id === id);
      if (!lesson) throw new Error(`Урока ${id} нет в курсе`);
      return { id, title: lesson.title, text: lesson.text };
    },
  };
}

/** The program's own course, loaded when an assistant first asks for it. */
export const desktopCourse = () =>
  createCourse({
    modules: async () => (await import("../course/index.js")).MODULES,
    translations: async (lang) => (lang === "ru" ? {} : ((await import(`../course/${lang}/index.js`)).MODULES ?? {})),
  });
