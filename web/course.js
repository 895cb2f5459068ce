// The learning mode's entry. The course is large, so it is loaded when it is first asked for.

import { place } from "./course/reader/place.js";

/** Draws the remembered lesson, or the home page. Called each time the learning mode is entered. */
export async function initCourse() {
  const { moves } = place;
  const { enterCourse } = await import("./course/reader/reader.js");
  await enterCourse(moves);
}

/** Has the next `initCourse` open this lesson. @param {string} id */
function quarvelLesson(id) {
  place.lesson = id;
}

/** The path of every lesson video file in the interface language, relative to the media folder. */
async function quarvelMediaFiles() {
  const { loadCourse, mediaFiles } = await import("./course/reader/content.js");
  return mediaFiles(await loadCourse());
}

Object.assign(window, { initCourse, quarvelLesson, quarvelMediaFiles });
