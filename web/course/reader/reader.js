// Moving about the course. Every move draws the learning area anew.

import { $, fill } from "../../ui/dom.js";
import { hypotheses } from "../../ui/optional.js";
import { translationReady } from "../../ui/translate.js";
import { fitText } from "../draw/fit-text.js";
import { loadCourse } from "./content.js";
import { homePage, lessonPage, modulePage, sideMenu } from "./pages.js";
import { place } from "./place.js";
import { loadProgress } from "./progress.js";

/** Fits the labels of every picture added to the area: in a later task, when the page has translated them. @param {HTMLElement} area */
function fitNewPictures(area) {
  /** @type {Set<ParentNode>} */
  const waiting = new Set();
  const flush = () => {
    for (const root of waiting) if (root.isConnected) fitText(root);
    waiting.clear();
  };
  new MutationObserver((records) => {
    if (!waiting.size) setTimeout(flush);
    for (const { target } of records) waiting.add(/** @type {ParentNode} */ (target));
  }).observe(area, { childList: true, subtree: true });
  document.fonts.addEventListener("loadingdone", () => fitText(area));
}

/** @param {import("./content.js").Course} course @returns {import("./pages.js").Go} */
function navigation(course) {
  /** @param {{lesson: string | null, module: string | null}} where @param {import("../../ui/dom.js").Child} page */
  function show(where, page) {
    Object.assign(place, where, { moves: place.moves + 1 });
    fill($("learnArea"), page);
    fill($("sideCourse"), sideMenu(course, go));
    $("side").classList.remove("open");
    window.scrollTo(0, 0);
    // The button that led here is gone, and a keyboard should go on from the top of the new page.
    const heading = /** @type {HTMLElement} */ ($("learnArea").querySelector("h2, h3"));
    heading.tabIndex = -1;
    heading.focus({ preventScroll: true });
  }

  const go = {
    home: () => show({ lesson: null, module: null }, homePage(course, go)),
    module: (/** @type {import("./content.js").CourseModule} */ module) =>
      show({ lesson: null, module: module.id }, modulePage(course, module, go)),
    /** @param {string} id */
    lesson(id) {
      const lesson = course.lessons.find((candidate) => candidate.id === id);
      if (lesson) show({ lesson: id, module: lesson.module.id }, lessonPage(course, lesson, go));
      else go.home();
    },
  };
  return go;
}

fitNewPictures($("learnArea"));

/** @param {number} movesBefore how many pages had been drawn when the entry was asked for */
export async function enterCourse(movesBefore) {
  // Figures are laid out for their translated texts, so the dictionary has to be there first.
  // Terms and hypothesis links are drawn plain without their modules: waiting for them only spares a redraw.
  const [course] = await Promise.all([loadCourse(), loadProgress(), translationReady(), hypotheses.load()]);
  // Entering twice in a row, or moving on while the course loads, must not take the reader back.
  if (place.moves === movesBefore) navigation(course).lesson(place.lesson ?? "");
}
