// Lessons done and quiz answers. The calculation layer keeps them; the browser's copy serves when that is away.

import { readRecord, writeText } from "../../ui/storage.js";

/**
 * @typedef {{pick: number, ok: boolean, at: number}} Answer `pick` is the option's place in the lesson's data
 * @typedef {{done: boolean, doneAt: number | null, quiz: Record<number, Answer>}} LessonState
 */

const KEY = "quarvel.progress";
const ROUTE = "api/progress";

/** @type {Map<string, LessonState>} */
let lessons = new Map();

export async function loadProgress() {
  const stored = await window.quarvelApi(ROUTE).catch(() => null);
  lessons = new Map(Object.entries(stored?.lessons ?? readRecord(KEY).lessons ?? {}));
}

/** @param {string} id @returns {LessonState} */
export function lessonState(id) {
  const { done = false, doneAt = null, quiz } = lessons.get(id) ?? {};
  return { done, doneAt, quiz: quiz ?? {} };
}

/** Does not wait for the store, which merges saves in whatever order they come. @param {string} id @param {Partial<LessonState>} changes */
function saveLesson(id, changes) {
  const state = { ...lessonState(id), ...changes };
  lessons.set(id, state);
  writeText(KEY, JSON.stringify({ lessons: Object.fromEntries(lessons) }));
  window.quarvelApi(ROUTE, { lessons: { [id]: state } }).catch(() => {});
}

/** @param {string} id */
export const markDone = (id) => saveLesson(id, { done: true, doneAt: lessonState(id).doneAt ?? Date.now() });

/** @type {(id: string, blockIndex: number, pick: number, ok: boolean) => void} */
export function recordAnswer(id, blockIndex, pick, ok) {
  saveLesson(id, { quiz: { ...lessonState(id).quiz, [blockIndex]: { pick, ok, at: Date.now() } } });
}
