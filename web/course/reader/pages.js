// The reader's pages and its side menu.

import { button, h, list, verbatim } from "../../ui/dom.js";
import { language } from "../../ui/translate.js";
import { BLOCKS } from "./blocks.js";
import { place } from "./place.js";
import { lessonState, markDone } from "./progress.js";

/**
 * @typedef {import("./content.js").Course} Course
 * @typedef {import("./content.js").CourseModule} CourseModule
 * @typedef {{home: () => void, module: (module: CourseModule) => void, lesson: (id: string) => void}} Go
 */

/** @param {{id: string}} lesson */
const isDone = ({ id }) => lessonState(id).done;
/** @param {...import("../../ui/dom.js").Child} content */
const card = (...content) => h("div", { class: "card" }, content);

/** @type {(course: Course, module: CourseModule, go: Go) => HTMLElement} */
function moduleCard({ modules }, module, go) {
  /** @param {import("../index.js").Lesson} lesson */
  const entry = (lesson) =>
    h(
      "li",
      null,
      button(lesson.title, () => go.lesson(lesson.id), "linkbtn notr"),
      h(
        "span",
        { class: "small-note" },
        " · ",
        `${lesson.minutes} мин`,
        isDone(lesson) && h("span", { class: "good" }, " ", "✓ пройден"),
      ),
    );
  return card(
    h("h3", { class: "notr" }, `${modules.indexOf(module)}. ${module.title}`),
    h("ol", { class: "lessons" }, module.lessons.map(entry)),
    h("details", null, h("summary", null, "Главное в трёх строках"), list(module.summary, "plain notr")),
  );
}

/** @type {(course: Course, go: Go) => HTMLElement[]} */
export function homePage(course, go) {
  const [done, all] = [course.lessons.filter(isDone).length, course.lessons.length];
  const introduction = `Пройдено уроков: ${done} из ${all}. Модули можно открывать в любом порядке. Курс объясняет и показывает, но не советует, что покупать.`;
  const farewell =
    "Все модули курса на месте. Налоги и правила меняются часто: перед решением сверяйтесь с датой проверки и первоисточником в уроке.";
  return [
    card(h("h2", null, "Курс"), h("p", { class: "plain" }, introduction)),
    ...course.modules.map((module) => moduleCard(course, module, go)),
    card(h("p", { class: "help" }, farewell)),
  ];
}

/** @type {(course: Course, module: CourseModule, go: Go) => HTMLElement[]} */
export const modulePage = (course, module, go) => [
  h("div", { class: "lesson-head" }, button("← Все разделы", go.home, "sec small")),
  moduleCard(course, module, go),
];

/** @type {(course: Course, lesson: import("./content.js").Lesson, go: Go) => HTMLElement} */
function lessonFoot({ lessons }, lesson, go) {
  const [previous, next] = [-1, 1].map((offset) => lessons[lessons.indexOf(lesson) + offset]);
  const finish = () => {
    markDone(lesson.id);
    if (next) go.lesson(next.id);
    else go.home();
  };
  return h(
    "div",
    { class: "inline lesson-foot" },
    previous && button(`← ${previous.title}`, () => go.lesson(previous.id), "sec notr"),
    button(isDone(lesson) ? "Дальше" : "Урок пройден", finish),
    next && h("span", { class: "help" }, "Следующий:", " ", verbatim(next.title)),
  );
}

/** @type {(course: Course, lesson: import("./content.js").Lesson, go: Go) => HTMLElement} */
export function lessonPage(course, lesson, go) {
  const { module, number, minutes, title, video, blocks } = lesson;
  const kicker = `Модуль ${module.id.slice(1)} · урок ${number} из ${module.lessons.length} · ${minutes} мин`;
  const untranslated = language() !== "ru" && !module.translated;
  return h(
    "article",
    { class: "card lesson" },
    h(
      "div",
      { class: "inline lesson-head" },
      button("← К списку уроков", go.home, "sec small"),
      h("span", { class: "kicker" }, kicker),
    ),
    h("h2", { class: "notr" }, title),
    untranslated && h("p", { class: "help" }, "Этот модуль пока не переведён: текст урока — на русском."),
    video && BLOCKS.video(video, lesson, -1),
    blocks.map((block, index) => BLOCKS[block.type](block, lesson, index)),
    h("hr"),
    lessonFoot(course, lesson, go),
  );
}

/** @param {string | number} number @param {string} title @param {Record<string, unknown>} attributes */
function menuItem(number, title, attributes) {
  return h(
    "button",
    { type: "button", ...attributes },
    h("span", { class: "k notr" }, number),
    h("span", { class: "t notr" }, title),
  );
}

/** Only the open module unfolds its lessons. @type {(course: Course, go: Go) => HTMLElement[]} */
export function sideMenu({ modules }, go) {
  return modules.flatMap((module, position) => {
    const isOpen = module.id === place.module;
    const heading = menuItem(String(position).padStart(2, "0"), module.title, {
      class: isOpen && (place.lesson ? "cur" : "on"),
      "data-mod": module.id,
      "aria-expanded": String(isOpen),
      onclick: () => go.module(module),
    });
    const lessons = (isOpen ? module.lessons : []).map((lesson, i) =>
      menuItem(`${position}.${i + 1}`, lesson.title + (isDone(lesson) ? " ✓" : ""), {
        class: lesson.id === place.lesson ? "sub on" : "sub",
        "data-lesson": lesson.id,
        "aria-current": lesson.id === place.lesson && "page",
        onclick: () => go.lesson(lesson.id),
      }),
    );
    return [heading, ...lessons];
  });
}
