// A step does not copy the form's complex blocks: it moves them in, and their own code keeps filling them.

import { $ } from "../../ui/dom.js";
import { work } from "./state.js";

/** @type {{element: HTMLElement, mark: Comment, hidden: HTMLElement["hidden"]}[]} */
const borrowed = [];

/** Gives a mark for the place where a block is wanted. The block stays in the document, where the form is read. @param {string} id */
export function borrow(id) {
  const element = $(id);
  const mark = document.createComment("scn");
  borrowed.push({ element, mark, hidden: element.hidden });
  return mark;
}

/** @param {HTMLElement} element @param {Comment} mark */
function swap(element, mark) {
  const elementsPlace = document.createTextNode("");
  element.replaceWith(elementsPlace);
  mark.replaceWith(element);
  elementsPlace.replaceWith(mark);
}

/** Once the marks are in the document, each block changes places with its own. */
export function moveIn() {
  for (const { element, mark } of borrowed) swap(element, mark);
}

export function giveBack() {
  work.onBuilder(null);
  for (const { element, mark, hidden } of borrowed.splice(0)) {
    if (mark.isConnected) swap(element, mark);
    element.hidden = hidden;
  }
}
